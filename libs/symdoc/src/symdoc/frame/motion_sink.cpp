#include "symdoc/frame/motion_sink.h"

#include <cstdint>
#include <vector>

#include "hostapi/object_notify.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "libkit/macro_sink.h"
#include "symdoc/app/detail_views.h"
#include "symdoc/app/library_binding.h"
#include "symdoc/symbols/incline_motion.h"

namespace symdoc {
namespace {

class MotionSink final : public libkit::MacroSink {
 public:
  // The host tells the step on the sheet; an incline keeps its ends in its own view.
  bool Notify(dt::reference object, const dt::Object2DNotifyResult& result) override {
    const bool motion = result.type == dt::kObjectMoved || result.type == dt::kObjectRotated ||
                        result.type == dt::kObjectMirrored || result.type == dt::kObjectScaled;
    if (!motion || !BindSymdocHost() || !HasActiveDocument()) return true;
    if (!result.copy) {
      InclineFollowsMotion(static_cast<std::int32_t>(object), libkit::NoticeInViewOf(object, result));
      return true;
    }
    // A copy is told once for the whole selection: its copies took the sources' ends along unmoved.
    dt::Object2DNotifyResult moved = result;
    moved.copy = false;
    std::vector<std::int32_t> macros;
    for (const dt::reference copy : dt::GroupMembers(result.newObjects))
      if (dt::ObjectType(copy) == dt::MACRO_OBJ) macros.push_back(static_cast<std::int32_t>(copy));
    for (const std::int32_t copy : macros) InclineFollowsMotion(copy, libkit::NoticeInViewOf(copy, moved));
    // A copied reference never refills its source's view.
    DetachCopiedViews(macros);
    return true;
  }
};

// At namespace scope, so it outlives whatever takes its advice back at unload.
MotionSink sink;

}  // namespace

bool AdviseMotionSink() { return sink.Advise(); }
void UnadviseMotionSink() { sink.Unadvise(); }

}  // namespace symdoc
