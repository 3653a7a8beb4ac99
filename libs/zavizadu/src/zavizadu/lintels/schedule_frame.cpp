#include "zavizadu/lintels/schedule_frame.h"

#include <cmath>

namespace zavizadu {

namespace {
constexpr double kScheduleHalfTurn = 180.0, kScheduleQuarterTurn = 90.0, kScheduleFullTurn = 360.0;
// Beyond this a direction counts as the other side of a quarter turn: a table at 90 reads from the right.
constexpr double kScheduleAngleTolerance = 1e-6;

double ScheduleRadians(double degrees) { return degrees * M_PI / kScheduleHalfTurn; }

double ScheduleNormalized(double degrees) {
  double a = std::fmod(degrees, kScheduleFullTurn);
  if (a < 0) a += kScheduleFullTurn;
  return a >= kScheduleFullTurn - kScheduleAngleTolerance ? 0.0 : a;
}

bool ScheduleUpright(double degrees) {
  const double a = ScheduleNormalized(degrees);
  return a <= kScheduleQuarterTurn + kScheduleAngleTolerance || a > kScheduleFullTurn - kScheduleQuarterTurn + kScheduleAngleTolerance;
}

}  // namespace

bool ScheduleTurnedOver(double x, double y, double angle, double middleX, double middleY) {
  const double a = ScheduleRadians(angle);
  // The left normal of the x axis: the table drawn as it is lies on its right.
  return (middleX - x) * -std::sin(a) + (middleY - y) * std::cos(a) > 0;
}

ScheduleFrame UprightScheduleFrame(double x, double y, double angle, bool turnedOver, double width, double height) {
  // The rectangle in the old frame's directions: u along its x axis from 0 to the width, v across it
  // from -height to 0 (or 0 to height when turned over).
  const double a = ScheduleRadians(angle);
  const double ux = std::cos(a), uy = std::sin(a), vx = -std::sin(a), vy = std::cos(a);
  const auto at = [&](double u, double v) { return ScheduleFrame{x + u * ux + v * vx, y + u * uy + v * vy, 0}; };
  ScheduleFrame f;
  if (ScheduleUpright(angle)) {
    f = at(0, turnedOver ? height : 0);
    f.angle = ScheduleNormalized(angle);
  } else {
    f = at(width, turnedOver ? 0 : -height);
    f.angle = ScheduleNormalized(angle + kScheduleHalfTurn);
  }
  return f;
}

}  // namespace zavizadu
