#include "zavizadu/frame/copy_sink.h"

#include <vector>

#include "appbase/binding/host_binding.h"
#include "libkit/copy_sink.h"
#include "zavizadu/formwork/element_copies.h"

namespace zavizadu {

namespace {

class CopySink final : public libkit::CopySink {
 protected:
  bool Ready() override {
    if (!appbase::BindHost() || !appbase::AttachActiveDocument()) return false;
    document_ = appbase::GetDocument2D();
    return static_cast<bool>(document_);
  }
  bool Kept(dt::reference copy) override { return IsLibraryGrouped(document_, copy); }
  void Copied(const std::vector<CopiedObject>& pairs, const dt::Object2DNotifyResult& /*notice*/) override {
    GroupElementCopies(document_, pairs);
    document_ = nullptr;  // the document is the host's; the sink holds it for one copy only
  }

 private:
  appbase::DocumentDriver document_;
};

// At namespace scope, so it outlives whatever takes its advice back at unload.
CopySink copySink;

}  // namespace

bool AdviseCopySink() { return copySink.Advise(); }

void UnadviseCopySink() { copySink.Unadvise(); }

}  // namespace zavizadu
