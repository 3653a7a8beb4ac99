#include "dadezuvo/frame/copy_sink.h"

#include <vector>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/copies/plan_copies.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "libkit/copy_pairs.h"
#include "libkit/macro_sink.h"

namespace dadezuvo {

namespace {

class CopySink final : public libkit::MacroSink {
 public:
  bool Notify(dt::reference /*object*/, const dt::Object2DNotifyResult& result) override {
    if (result.type != dt::kObjectMoved || !result.copy || result.newObjects == 0) return true;
    // The attributes are written from the library's attribute-type file: its settings name it.
    if (!appbase::BindHost() || !appbase::AttachActiveDocument()) return true;
    App().InitOnce();
    const std::vector<dt::reference> sources = dt::SelectedObjects();
    const std::vector<dt::reference> copies = dt::GroupMembers(result.newObjects);
    // Only macros (the plan's objects) and texts (their switching marks) are kept by the library.
    const auto kept = [](dt::reference o) {
      const int type = dt::ObjectType(o);
      return type == dt::MACRO_OBJ || type == dt::TEXT_OBJ;
    };
    OwnCopies(libkit::PairCopies(sources, copies, result, kept), result);
    return true;
  }
};

// At namespace scope, so it outlives whatever takes its advice back at unload.
CopySink copySink;

}  // namespace

bool AdviseCopySink() { return copySink.Advise(); }

void UnadviseCopySink() { copySink.Unadvise(); }

}  // namespace dadezuvo
