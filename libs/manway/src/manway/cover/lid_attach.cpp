// Where a manhole assembly puts the cover's handles (points 0 and 1) and its fasteners (point 2).
#include <cmath>

#include "manway/base/resource_ids.h"
#include "manway/cover/lid.h"
#include "hostapi/point_geometry.h"

namespace manway {
namespace {

// Answers a manhole assembly's questions about the cover: which execution suits it, which parts
// attach at each point, with what parameters, and where they stand in each view. Points 0 and 1
// are the handles, at -A and A from the axis; point 2 is the fasteners, on the bolt circle. Here x
// grows from the contact side towards the cover's back, opposite to the drawing routines.
constexpr std::int32_t kHandle = 1013;
constexpr int kFastenerPoint = 2;

// The comparison is exact, so a diameter that is not precisely a listed one takes the caller's
// fallback.
bool OneOf(double value, std::initializer_list<double> values) {
  for (double v : values) {
    if (v == value) return true;
  }
  return false;
}

// The handles' offset from the axis by assembly kind and nominal diameter.
double HandleOffset(std::int32_t assemblyKind, double dy) {
  // For kind 3, a diameter of 600 gives 215, 450 gives 190 and 400 gives 160. Kind 8 differs from
  // 6 and 7 only at 450: 150 instead of 125.
  switch (assemblyKind) {
    case 2:
    case 3:
    case 5:
      if (OneOf(dy, {700, 800})) return 250;
      if (OneOf(dy, {500, 600})) return 215;
      if (dy == 450) return 190;
      return 160;
    case 6:
    case 7: return OneOf(dy, {500, 600, 700, 800}) ? 150 : 125;
    case 8: return OneOf(dy, {450, 500, 600, 700, 800}) ? 150 : 125;
    default: return 0;
  }
}

}  // namespace

std::int32_t TLid::AdaptToHost(std::int32_t assemblyKind, std::int32_t variant) {
  std::int32_t execution = 0;
  switch (assemblyKind) {
    case 2: execution = variant == 2 ? 1 : variant == 3 ? 2 : 0; break;
    case 3: execution = variant == 1 ? 1 : variant == 2 ? 2 : 0; break;
    case 5: execution = variant; break;
    case 6: execution = 3; break;
    case 7: execution = 2; break;
    case 8: execution = 4; break;
    default: break;
  }
  // Zero means that no execution matches, for example kind 2 with variant 1; the cover then keeps
  // its execution and sizes.
  if (execution == 0) return 0;
  SetExecution(execution);
  // The sizes depend on the execution, so they must be looked up again after it changes.
  Recalc();
  return 0;
}

bool TLid::GetChildType(std::int32_t pointIndex, std::int32_t, std::int32_t assemblyKind, std::int32_t,
                        std::int32_t& childId, std::int32_t& second) {
  second = 0;
  if (pointIndex == 0 || pointIndex == 1) {
    childId = kHandle;
    return true;
  }
  if (pointIndex == kFastenerPoint) {
    childId = assemblyKind >= 6 && assemblyKind <= 8 ? cmd::kStudJoint : cmd::kBoltJoint;
    return true;
  }
  return false;
}

bool TLid::GetAttachPoint(double& first, double& second) {
  first = 0.0;
  second = Part().D5 / 2 + Part().a / 2;
  return true;
}

void TLid::GetHostPointParams(std::int32_t, std::int32_t pointIndex, double& diameter, double& further,
                              double& pressure, double& fourth, double& fifth, double& sixth, std::int32_t& count) {
  further = fourth = fifth = sixth = 0.0;
  pressure = Common().pressure;
  // A handle point reports a single part and the bolt circle's diameter; only the fasteners take
  // the hole count and diameter.
  if (pointIndex != kFastenerPoint) {
    count = 1;
    diameter = Part().D1;
    return;
  }
  count = Part().n;
  switch (Part().Kind) {
    case kLidKind2008: diameter = Part().d; break;
    case kLidKind2009: diameter = 23.0; break;
    // These are twice the hole radii drawn for this kind, 9 and 11.5, and must change with them.
    case kLidKind2095: diameter = Execution() == 1 ? 18.0 : 23.0; break;
    default: break;
  }
}

void TLid::GetHostPointPlace(std::int32_t assemblyKind, std::int32_t pointIndex, double& x, double& y, double& angle,
                             bool& inFront) {
  const LidPart& p = Part();
  const double A = HandleOffset(assemblyKind, p.Dy);
  const double X = Common().x;
  const std::int16_t view = View();
  const bool section = view == boltset::kViewSection;
  const bool fasteners = pointIndex == kFastenerPoint;
  inFront = false;
  // Points 0, 1 and 2: y is -A, A or the bolt circle's radius.
  const double pointY = pointIndex == 0 ? -A : pointIndex == 1 ? A : p.D1 / 2;
  const int execution = Execution();
  // With X = 0 and b2 = 30, execution 1 gives 30 and executions 2 and 3 give 36; execution 4 is
  // measured from b1 instead.
  double S0 = X + p.b2;
  if (execution == 2 || execution == 3) S0 = X + p.b2 + 6;
  if (execution == 4) S0 = X + p.b1 - 4 - p.h;
  const double S2 = execution == 3 ? X + p.b1 + 9 : X + p.b1 + 3;
  const bool s2Listed = execution >= 1 && execution <= 3;
  // Where put is not called, as for an unlisted execution, x and y keep the caller's values and
  // inFront stays false.
  auto put = [&](bool front, double px, double py) {
    inFront = front;
    x = px;
    y = py;
  };
  if (view == boltset::kViewTop) {
    put(true, fasteners ? 0 : X, pointY);
  } else if (view == boltset::kViewMain || section || view == boltset::kViewSide) {
    const bool sideView = view == boltset::kViewSide;
    // Seen from the side both handles fall on the axis, so their offset is dropped.
    const double py = sideView && !fasteners ? 0 : pointY;
    const bool front = fasteners && section;
    switch (p.Kind) {
      case kLidKind2008:
        if (execution >= 1 && execution <= 4) put(front, S0, py);
        break;
      case kLidKind2009: {
        // This is the dish's outer surface at the distance A - 4 from the axis. With X = 0, R =
        // 1000, a = 150 and A = 250 it gives about 119.3, below the apex at 150. The clamp keeps
        // the root real when A - 4 exceeds R.
        const double H1 = X + p.a - p.R + std::sqrt(std::max(0.0, p.R * p.R - (A - 4) * (A - 4)));
        const double S1 = execution == 1 ? X + p.b1 : X + p.b1 + 6;
        if (fasteners) {
          put(front, sideView ? X + p.b1 : S1, py);
        } else {
          // In the side view one handle hides the other, so only point 1 is marked as in front.
          put(sideView && pointIndex == 1, H1, py);
        }
        break;
      }
      case kLidKind2095:
        if (s2Listed) put(front, S2, py);
        break;
      default: break;
    }
  }
  // The fasteners' point stands half a pitch off the vertical in the face view.
  if (fasteners && view == boltset::kViewTop && p.n >= 1) {
    angle = 180.0 / p.n;
    dt::Rotate(x, y, 0, 0, angle);
  } else {
    angle = fasteners && view != boltset::kViewTop ? 180.0 : 0.0;
  }
}

}  // namespace manway
