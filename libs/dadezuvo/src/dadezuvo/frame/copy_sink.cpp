#include "dadezuvo/frame/copy_sink.h"

#include <vector>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/copies/plan_copies.h"
#include "hostapi/objects.h"
#include "libkit/copy_sink.h"

namespace dadezuvo {

namespace {

class CopySink final : public libkit::CopySink {
 protected:
  bool Ready() override {
    // The attributes are written from the library's attribute-type file: its settings name it.
    if (!appbase::BindHost() || !appbase::AttachActiveDocument()) return false;
    App().InitOnce();
    return true;
  }
  // Only macros (the plan's objects) and texts (their switching marks) are kept by the library.
  bool Kept(dt::reference copy) override {
    const int type = dt::ObjectType(copy);
    return type == dt::MACRO_OBJ || type == dt::TEXT_OBJ;
  }
  void Copied(const std::vector<libkit::CopyPair>& pairs, const dt::Object2DNotifyResult& notice) override {
    OwnCopies(pairs, notice);
  }
};

// At namespace scope, so it outlives whatever takes its advice back at unload.
CopySink copySink;

}  // namespace

bool AdviseCopySink() { return copySink.Advise(); }

void UnadviseCopySink() { copySink.Unadvise(); }

}  // namespace dadezuvo
