#include "zavizadu/frame/copy_sink.h"

#include <map>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "libkit/macro_sink.h"
#include "zavizadu/formwork/element_copies.h"

namespace zavizadu {

namespace {

class CopySink final : public libkit::MacroSink {
 public:
  bool Notify(dt::reference /*object*/, const dt::Object2DNotifyResult& result) override {
    if (result.type != dt::kObjectMoved || !result.copy || result.newObjects == 0) return true;
    if (!appbase::BindHost() || !appbase::AttachActiveDocument()) return true;
    const appbase::DocumentDriver document = appbase::GetDocument2D();
    if (!document) return true;
    // The host tells the copy's shift on the sheet; each view's copies took it in their own view.
    const std::vector<dt::reference> sources = dt::SelectedObjects();
    std::map<dt::reference, std::vector<dt::reference>> byView;
    for (const dt::reference copy : dt::GroupMembers(result.newObjects)) byView[dt::ObjectView(copy)].push_back(copy);
    std::vector<CopiedObject> pairs;
    for (const auto& [view, copies] : byView) {
      const dt::Object2DNotifyResult shift = libkit::NoticeInViewOf(copies.front(), result);
      for (const CopiedObject& pair : PairCopies(document, sources, copies, shift.x0, shift.y0)) pairs.push_back(pair);
    }
    GroupElementCopies(document, pairs);
    return true;
  }
};

// At namespace scope, so it outlives whatever takes its advice back at unload.
CopySink copySink;

}  // namespace

bool AdviseCopySink() { return copySink.Advise(); }

void UnadviseCopySink() { copySink.Unadvise(); }

}  // namespace zavizadu
