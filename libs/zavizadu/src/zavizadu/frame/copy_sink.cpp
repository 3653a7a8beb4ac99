#include "zavizadu/frame/copy_sink.h"

#include <vector>

#include "appbase/binding/host_binding.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "libkit/copy_pairs.h"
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
    const auto grouped = [&](dt::reference object) { return IsLibraryGrouped(document, object); };
    const std::vector<CopiedObject> pairs =
        libkit::PairCopies(dt::SelectedObjects(), dt::GroupMembers(result.newObjects), result, grouped);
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
