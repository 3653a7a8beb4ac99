/*
 * Plane geometry for section lines and the change of axes between plan and section. A line is
 * given by an origin and an angle in degrees; the tests project points onto it or intersect it
 * with a segment, each with its own tolerance. ToSection and ToPlan are inverses when called with
 * the same angle and reversed flag. They turn about the plan's zero point, not the line's origin,
 * so depth is measured from that zero.
 */
#include "vediruvavor/documents/section_geometry.h"

#include <cmath>
#include <numbers>

#include "vediruvavor/base/vent_helpers.h"

namespace vent {
namespace {

constexpr double kSectionNearLine = 1.2;
constexpr double kSectionOnLine = 0.1;
constexpr double kSectionCrossSlack = 0.1;
// A foot at this direction or beyond counts as the far side of the origin.
constexpr double kSectionFarSide = 179.99999;

double SectionRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }
// The mapping's sines leave noise in the last digits; points are kept to a nanometre, so a point
// taken into a section and back is the plan's own (3600, not 3599.9999999999995).
double Clean(double v) {
  constexpr double kUnits = 1e9;
  const double r = std::round(v * kUnits) / kUnits;
  // Adding 0.0 turns a negative zero into a plain one. A value too large to scale is returned
  // unrounded.
  return std::isfinite(r) ? r + 0.0 : v;
}
double SectionDistance(PlanPoint a, PlanPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Gives both directions of a line one angle, above 95 and up to 275: 30 and 210 both become 210,
// 100 and 280 both become 100.
double SectionAngle(double angle) {
  // The steps below reach the range only from within one turn.
  double a = DegreesInTurn(angle);
  if (a < 180) a += 180;
  if (a > 275 && a < 360) a += 180;
  if (a < 180) a += 180;
  if (a >= 360) a -= 360;
  return a;
}

PlanPoint FootOnLine(PlanPoint origin, double angle, PlanPoint point) {
  const double ux = std::cos(SectionRadians(angle)), uy = std::sin(SectionRadians(angle));
  const double t = (point.x - origin.x) * ux + (point.y - origin.y) * uy;
  return {origin.x + t * ux, origin.y + t * uy};
}

double SectionOffset(PlanPoint origin, double angle, PlanPoint* foot) {
  const PlanPoint f = FootOnLine(origin, angle, {0, 0});
  if (foot) *foot = f;
  const double distance = std::hypot(f.x, f.y);
  double direction = std::atan2(f.y, f.x) * 180.0 / std::numbers::pi;
  if (direction < 0) direction += 360;
  // The sign tells on which side of zero the line passes: a foot at (0, 300) gives 300, one at (0,
  // -300) gives -300. The limit just under 180 lets a foot on the negative x axis count as
  // negative despite rounding noise.
  return distance > 0 && direction >= kSectionFarSide ? -distance : distance;
}

bool PointNearLine(PlanPoint origin, double angle, PlanPoint point) {
  return SectionDistance(FootOnLine(origin, angle, point), point) <= kSectionNearLine;
}

bool SegmentCrossesLine(PlanPoint origin, double angle, PlanPoint s, PlanPoint c) {
  const double ux = std::cos(SectionRadians(angle)), uy = std::sin(SectionRadians(angle));
  const double dx = c.x - s.x, dy = c.y - s.y;
  // The cross product of both directions, so a segment of no length also ends here.
  const double denominator = ux * dy - uy * dx;
  if (std::fabs(denominator) < 1e-12) return false;  // parallel lines never meet
  const double t = ((s.x - origin.x) * dy - (s.y - origin.y) * dx) / denominator;
  const PlanPoint x{origin.x + t * ux, origin.y + t * uy};
  // The crossing lies on the segment's own line, so it is between the ends when neither end is
  // farther away than the length. The slack accepts a crossing up to 0.1 past an end.
  const double length = SectionDistance(s, c) + kSectionCrossSlack;
  return SectionDistance(s, x) <= length && SectionDistance(c, x) <= length;
}

int SideOfLine(PlanPoint origin, double angle, PlanPoint point) {
  if (SectionDistance(FootOnLine(origin, angle, point), point) < kSectionOnLine) return 0;
  const double ux = std::cos(SectionRadians(angle)), uy = std::sin(SectionRadians(angle));
  // Positive to the left of the line's direction: at angle 0 from zero, the point (5, 3) gives 1.
  const double localY = -(point.x - origin.x) * uy + (point.y - origin.y) * ux;
  return localY >= 0 ? 1 : -1;
}

void ToSection(double angle, bool reversed, double& x, double& y, double& z) {
  const double c = std::cos(SectionRadians(angle)), s = std::sin(SectionRadians(angle));
  double along = x * c + y * s;
  const double across = -x * s + y * c;
  if (reversed) along = -along;
  x = Clean(along);
  // The height moves to y before z takes the depth. At angle 270, plan point (3600, 500, 2700)
  // becomes (-500, 2700, 3600), or x = 500 when reversed.
  y = z;
  z = Clean(across);
}

void ToPlan(double angle, bool reversed, double& x, double& y, double& z) {
  const double c = std::cos(SectionRadians(angle)), s = std::sin(SectionRadians(angle));
  // Reversal is undone before turning back, the opposite order to ToSection.
  const double along = reversed ? -x : x;
  const double across = z;
  const double height = y;
  x = Clean(along * c - across * s);
  y = Clean(along * s + across * c);
  z = height;
}

SheetVector HeightSide(bool runInSheet) { return runInSheet ? SheetVector{0, 0, 1} : SheetVector{1, 0, 0}; }

bool HeightSideKept(const SheetVector& mapped, bool runInSheet) {
  // The absolute value accepts an axis that the mapping has flipped.
  return std::fabs(runInSheet ? mapped.z : mapped.x) > 0.5;
}

}  // namespace vent
