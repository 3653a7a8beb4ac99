// Fitting a pipe between the start of travel and a picked target.
#include <cmath>

#include "valvia/base/angles.h"
#include "hostapi/geometry.h"
#include "valvia/pipe/pipe.h"

namespace valvia {
namespace {

// Whether the target lies ahead of the start along the direction of travel (I: the foot of the target
// on the line through the start square to the travel).
bool Ahead(double angle, int q, double x1, double y1, double x2, double y2, const dt::MathPoint& i) {
  // The quadrant tells which single coordinate is enough to compare. The default case serves
  // travel along an axis, with whatever is not 0, 90 or 180 taken as 270.
  switch (q) {
    case 1:
      return i.x < x2;
    case 2:
      return i.y < y2;
    case 3:
      return i.x > x2;
    case 4:
      return i.y > y2;
    default:
      if (angle == 0) return x1 < x2;
      if (angle == 90) return y1 < y2;
      if (angle == 180) return x1 > x2;
      return y1 > y2;
  }
}

}  // namespace

// Splits the way to the target into a distance along the travel and one across it, and leaves the
// shape to FitBend or FitSBend. Travel at 0 degrees from (0, 0) to (300, 200) gives along = 300
// and across = 200. Targets within 0.01 of the start are refused.
bool CPipe::FitToPoints(double x1, double y1, double x2, double y2, double angle, int /*strict*/) {
  rec_.part1 = rec_.part2 = rec_.part3 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double d = std::hypot(dx, dy);
  if (d <= 0.01) return false;
  NormalizeAngle(angle);
  int q = 0;
  AngleQuadrant(angle, q);
  // A vertical way would divide by zero, hence the separate case. The arctangent cannot tell
  // opposite directions apart, but being 180 degrees out only changes signs, which fabs then
  // removes.
  const double deviation = std::fabs(dx) < 0.001 ? 90.0 - angle : dt::AtanD(dy / dx) - angle;
  const double along = std::fabs(d * dt::CosD(deviation));
  const double across = std::fabs(d * dt::SinD(deviation));
  return IsS() ? FitSBend(angle, q, x1, y1, x2, y2, along, across) : FitBend(angle, q, x1, y1, x2, y2, along, across);
}

// Uses one right-angle bend, and fails when the target is not ahead.
bool CPipe::FitBend(double angle, int q, double x1, double y1, double x2, double y2, double along, double across) {
  const double R = 4.0 * rec_.d;
  rec_.a = 90;
  dt::MathPoint i{};
  dt::IntersectLinLin(x2, y2, angle, x1, y1, angle + 90, i);
  if (!Ahead(angle, q, x1, y1, x2, y2, i)) return false;
  // A bend takes up R both ways. When either distance is shorter, the pipe becomes a straight as
  // long as the way along the travel, and the offset across is left over.
  if (along < R || across < R) {
    rec_.l1 = static_cast<float>(along);
    rec_.part2 = rec_.part3 = 0;
    return true;
  }
  bool left = false;
  switch (q) {
    case 1:
      left = i.y > y1;
      break;
    case 2:
      left = i.x < x1;
      break;
    case 3:
      left = i.y < y1;
      break;
    case 4:
      left = i.x > x1;
      break;
    default:
      left = angle == 0 ? y1 < y2 : angle == 90 ? x1 > x2 : angle == 180 ? y1 > y2 : x1 < x2;
      break;
  }
  SetTrend(left);
  rec_.part2 = rec_.part3 = 1;
  // The bend covers R of each distance. For D = 26.8, R is 107.2, so 300 along and 200 across give
  // L1 = 192.8 and L2 = 92.8.
  rec_.l1 = static_cast<float>(along - R);
  rec_.l3 = static_cast<float>(across - R);
  return true;
}

bool CPipe::FitSBend(double angle, int q, double x1, double y1, double x2, double y2, double along, double across) {
  const double D = rec_.d, R = 4.0 * D;
  dt::MathPoint i{};
  dt::IntersectLinLin(x2, y2, angle, x1, y1, angle + 90, i);
  bool ahead = false;
  switch (q) {
    case 1:
      ahead = i.x < x2;
      break;
    case 2:
      ahead = i.y < y2;
      break;
    case 3:
      ahead = i.x > x2;
      break;
    case 4:
      ahead = i.y > y2;
      break;
    default:
      ahead = angle == 0 ? i.x < x2 : angle == 90 ? i.y < y2 : angle == 180 ? i.x > x2 : i.y > y2;
      break;
  }
  // A target exactly level with the start does not count as ahead and gets the turn of 180.
  rec_.turn = ahead ? 0 : 180;
  dt::MathPoint j{};
  dt::IntersectLinLin(x2, y2, angle + 90, x1, y1, angle, j);
  bool left = false;
  switch (q) {
    case 1:
      left = j.y < y2;
      break;
    case 2:
      left = j.x > x2;
      break;
    case 3:
      left = j.y > y2;
      break;
    case 4:
      left = j.x < x2;
      break;
    default:
      left = angle == 0 ? y2 > y1 : angle == 90 ? x2 < x1 : angle == 180 ? y2 < y1 : x2 > x1;
      break;
  }
  SetTrend(left);
  constexpr float kLeast = 0.001f;
  if (along <= 8 * D) {
    // No room for two bends one after the other: the second folds back under the first.
    rec_.turn = 180;
    bool behind = false;
    switch (q) {
      case 1:
        behind = i.x > x2;
        break;
      case 2:
        behind = i.y > y2;
        break;
      case 3:
        behind = i.x < x2;
        break;
      case 4:
        behind = i.y < y2;
        break;
      default:
        behind = angle == 0 ? i.x > x2 : angle == 90 ? i.y > y2 : angle == 180 ? i.x < x2 : i.y < y2;
        break;
    }
    // With a turn of 180 the end lies at L1 - L2, so one straight takes the whole distance and the
    // other is left at the least length: 100 ahead needs L1 = 100, 100 behind needs L2 = 100.
    rec_.l1 = behind ? kLeast : static_cast<float>(along);
    rec_.l2s = behind ? static_cast<float>(along) : kLeast;
  } else if (rec_.turn == 180) {
    rec_.l1 = kLeast;
    rec_.l2s = static_cast<float>(along);
  } else {
    // Both bends together take 2R, and the rest is shared equally. For D = 26.8 and 500 along,
    // each straight is 250 - 107.2 = 142.8, and 142.8 + 214.4 + 142.8 makes 500 again.
    rec_.l1 = rec_.l2s = static_cast<float>(along / 2 - R);
  }
  // The two bends alone drop 8D, so a smaller distance across still gives a drop of about 8D.
  rec_.l3 = across > 8 * D ? static_cast<float>(across - 8 * D) : kLeast;
  return true;
}

}  // namespace valvia
