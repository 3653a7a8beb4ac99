/*
 * Turns and moves a drawn group, skipping steps that change nothing, and reports the same frame to
 * an active hatch log.
 */
#include "manway/part/group_frame.h"

#include "hostapi/object_moves.h"
#include "manway/base/hatch_log.h"

namespace manway {

void TransformGroup(dt::reference group, double x, double y, double angle) {
  if (group == 0) return;
  if (angle != 0) dt::RotateObj(group, 0, 0, angle);
  if (x != 0 || y != 0) dt::MoveGroup(group, x, y);
  if (HatchLog* log = ActiveHatchLog()) log->Transform(x, y, angle);
}

}  // namespace manway
