#include "valvia/frame/copy_sink.h"

#include <vector>

#include "libkit/copy_sink.h"
#include "valvia/pipeline/pipeline_copies.h"

namespace valvia {

namespace {

class CopySink final : public libkit::CopySink {
 protected:
  void Copied(const std::vector<libkit::CopyPair>& pairs, const dt::Object2DNotifyResult& /*notice*/) override {
    GroupPipeLineCopies(pairs);
  }
};

// At namespace scope, so it outlives whatever takes its advice back at unload.
CopySink copySink;

}  // namespace

bool AdviseCopySink() { return copySink.Advise(); }

void UnadviseCopySink() { copySink.Unadvise(); }

}  // namespace valvia
