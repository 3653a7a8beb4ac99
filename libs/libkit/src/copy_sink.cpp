#include "libkit/copy_sink.h"

#include "hostapi/objects.h"
#include "hostapi/selection.h"

namespace libkit {

bool CopySink::Notify(dt::reference /*object*/, const dt::Object2DNotifyResult& result) {
  if (result.type != dt::kObjectMoved || !result.copy || result.newObjects == 0 || !Ready()) return true;
  Copied(PairCopies(dt::SelectedObjects(), dt::GroupMembers(result.newObjects), result,
                    [this](dt::reference copy) { return Kept(copy); }),
         result);
  return true;
}

}  // namespace libkit
