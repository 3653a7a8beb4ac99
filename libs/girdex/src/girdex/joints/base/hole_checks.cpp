/*
 * Checks one member's bolt holes by turning its profile, view and row layout into available
 * distances and comparing them with required ones. X and Y are the clearances on the two sides of
 * the holes, with A and C as their minimums; F is the least pitch and M the least row spacing.
 * Each failed comparison adds its own message, so one call can report several.
 */
#include "girdex/joints/base/hole_checks.h"

#include <algorithm>
#include <cmath>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/joints/base/edge_distance.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

constexpr double kPitchFactor = 2.5;
constexpr double kFlangeEdgeFactor = 1.2;
constexpr double kMargin = 0.1;

}  // namespace

void CheckHoles(const ProfileStruct& member, const HoleCheck& c, JointErrors& errors) {
  if (c.cutEdgeTooClose) errors.Add(ids::kStrCutEdgeTooClose, c.n);
  const int kind = ProfileKind(member.gost);
  const bool flag = (member.flags & profile_flag::kTopView) != 0;
  const bool top = kind == kKindIBeam && flag;
  double thickness = member.thickness;
  if (kind == kKindChannel && flag) thickness = member.webThickness;  // a channel seen from above
  const double d = c.d, R = member.radius;
  double W = top ? member.width : (flag ? member.width : member.height) - thickness;
  const double T = kind == kKindIBeam && !flag ? c.t : 0;
  const double A = MinEdgeDistance(d, R, T);
  const double C = (kind == kKindAngle || top || (kind == kKindChannel && flag)) ? kFlangeEdgeFactor * d : A;
  const double flangeOwn = kind == kKindAngle ? thickness : 0;
  // The -1 values switch off the pitch and row tests, but not the edge test: a layout outside 1 to
  // 4 leaves X and Y at -1, which is reported as too close.
  double F = -1, X = -1, Y = -1, M = -1;
  if (c.layout == 1) {
    const double N = c.useA1 ? c.a1 : c.lineOffset;
    F = kPitchFactor * d;
    if (top) {
      W *= 0.5;
      X = std::fabs(W - c.a1) - thickness * 0.5;
      // The nearer flange edge counts: at width 100, an a1 of 70 and one of 30 both give 30.
      Y = c.a1 > W ? 2 * W - c.a1 : c.a1;
    } else {
      X = N - thickness;
      // W already lacks the thickness, so an angle gets it back here: width 100, thickness 8 and
      // offset 50 give 8 + (92 - 50) = 50.
      Y = flangeOwn + (W - N);
    }
  } else if (c.layout >= 2 && c.layout <= 4) {
    F = kPitchFactor * d;
    if (top) {
      // Y needs the full width, so it has to be taken before W is halved for the distances to the
      // web.
      Y = std::min(c.a1, std::fabs(W - c.a2 - c.a1));
      W *= 0.5;
      X = std::min(std::fabs(W - c.a1) - thickness * 0.5, std::fabs(W - c.a1 - c.a2) - thickness * 0.5);
    } else {
      X = c.a1 - thickness;
      Y = flangeOwn + (W - c.a2 - c.a1);
    }
    // Holes in neighbouring rows are half a pitch apart along the member and must keep 2.5 d
    // diagonally. For d 20 and pitch 60, Q is 2500 - 900 = 1600 and the rows need 40. A negative Q
    // means the pitch alone suffices, and M drops to 1.
    const double Q = 6.25 * d * d - 0.25 * c.pitch * c.pitch;
    M = Q >= 0 ? std::sqrt(Q) : 1;
  }
  if (c.pitch > 0 && c.pitch < F) errors.Add(ids::kStrPitchTooSmall, c.n);
  if (X - A < kMargin || Y - C < kMargin) errors.Add(ids::kStrEdgeTooClose, c.n);
  if (M > 0 && c.a2 < M) errors.Add(ids::kStrRowsTooClose, c.n);
}

}  // namespace girdex
