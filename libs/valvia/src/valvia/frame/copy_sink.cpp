#include "valvia/frame/copy_sink.h"

#include <vector>

#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "libkit/copy_pairs.h"
#include "libkit/macro_sink.h"
#include "valvia/pipeline/pipeline_copies.h"

namespace valvia {

namespace {

class CopySink final : public libkit::MacroSink {
 public:
  bool Notify(dt::reference /*object*/, const dt::Object2DNotifyResult& result) override {
    if (result.type != dt::kObjectMoved || !result.copy || result.newObjects == 0) return true;
    const std::vector<dt::reference> sources = dt::SelectedObjects();
    const std::vector<dt::reference> copies = dt::GroupMembers(result.newObjects);
    GroupPipeLineCopies(libkit::PairCopies(sources, copies, result));
    return true;
  }
};

// At namespace scope, so it outlives whatever takes its advice back at unload.
CopySink copySink;

}  // namespace

bool AdviseCopySink() { return copySink.Advise(); }

void UnadviseCopySink() { copySink.Unadvise(); }

}  // namespace valvia
