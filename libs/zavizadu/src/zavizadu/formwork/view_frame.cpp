/*
 * Reads the frame of a placed view's macro and puts a newly pasted view into such a frame.
 * ReadViewFrame has to run while the replaced macro still exists; PlaceViewInFrame then moves,
 * turns and, if needed, mirrors the new one.
 */
#include "zavizadu/formwork/view_frame.h"

#include <algorithm>
#include <cmath>

#include "zavizadu/drawing/object_walkers.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/formwork/view_geometry.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/objects.h"
#include "hostapi/symmetry.h"

namespace zavizadu {

namespace {
constexpr double kFullTurn = 360.0;
}  // namespace

double NormalizedAngle(double degrees) {
  double a = std::fmod(degrees, kFullTurn);
  if (a < 0) a += kFullTurn;
  // -90 becomes 270. Values within the minimum angle below a full turn, such as 359.9995, become
  // 0, so a rounding remainder does not count as a turn.
  return a >= kFullTurn - kMinPlacementAngle ? 0.0 : a;
}

bool ReadViewFrame(const appbase::DocumentDriver& document, dt::reference macro, ViewFrame& frame) {
  if (!ObjectExists(document, macro)) return false;
  if (!document->ReadPlacement(macro, frame.x, frame.y, frame.angle)) return false;
  frame.angle = NormalizedAngle(frame.angle);
  frame.mirrored = dt::GetMacroMirrored(macro);
  return true;
}

dt::reference PlaceViewInFrame(const appbase::DocumentDriver& document, dt::reference group, const ViewFrame& frame) {
  const dt::reference macro = appbase::FindFirstMacro(document, group);
  if (macro == 0) return 0;
  double ox = 0, oy = 0, oa = 0;
  document->ReadPlacement(macro, ox, oy, oa);
  document->MoveObject(group, frame.x - ox, frame.y - oy);
  const double angle = NormalizedAngle(frame.angle);
  const bool turned = angle > kMinPlacementAngle;
  if (turned) {
    // Turning the group brings the corner points round; the macro's own share is taken back next,
    // and its angle is then set through its placement.
    document->RotateObject(group, frame.x, frame.y, angle);
    // The macro turned with its parts; its placement says so.
    document->RotateObject(macro, frame.x, frame.y, -angle);
  }
  document->SetMacroPlacement(macro, frame.x, frame.y, turned ? angle : 0.0, 0);
  if (frame.mirrored) {
    CPointObjWalker all, own;
    all.Walk(document, group, dt::POINT_OBJ);
    own.Walk(document, macro, dt::POINT_OBJ);
    const double a = angle * M_PI / 180.0;
    for (const WalkedPoint& p : all.points) {
      // Points that are parts of the macro are left out; only the loose corner points are
      // reflected here.
      const bool part = std::any_of(own.points.begin(), own.points.end(), [&](const WalkedPoint& q) { return q.object == p.object; });
      if (!part) dt::SymmetryObj(p.object, frame.x, frame.y, frame.x + std::cos(a), frame.y + std::sin(a), false);
    }
  }
  return macro;
}

}  // namespace zavizadu
