#pragma once

// The geometry of a vertical section plane through a plan: its angle, its offset from the origin and
// the mapping of element points between the plan and the section view.

namespace vent {

struct PlanPoint {
  double x = 0;
  double y = 0;
};

// A line angle, read within one turn, brought into (95, 275] degrees: a section seen from the side
// of direction 1 is kept at that angle (from the other side half a turn on, within one turn).
double SectionAngle(double angle);
// The foot of the perpendicular from `point` onto the line through `origin` at `angle` degrees.
PlanPoint FootOnLine(PlanPoint origin, double angle, PlanPoint point);
// The signed distance of the line from (0, 0): negative when its foot lies at 180 degrees or more.
double SectionOffset(PlanPoint origin, double angle, PlanPoint* foot = nullptr);
// The point lies within 1.2 of the line.
bool PointNearLine(PlanPoint origin, double angle, PlanPoint point);
// The line meets the segment's own line no further from either end than the segment is long (+0.1).
bool SegmentCrossesLine(PlanPoint origin, double angle, PlanPoint s, PlanPoint c);
// The side of the line a point lies on: 1 left of its direction (or on it beyond 0.1), -1 right, 0
// within 0.1 of the line.
int SideOfLine(PlanPoint origin, double angle, PlanPoint point);

// A plan point (x, y, z) in the section view of angle `angle`: the position along the plane (its x
// against the angle's direction when `reversed`, `SectionXReversed`), the height, the depth across
// it. ToPlan undoes it.
void ToSection(double angle, bool reversed, double& x, double& y, double& z);
void ToPlan(double angle, bool reversed, double& x, double& y, double& z);

// The sheet direction that carries a rectangular section's height (the size not drawn across the
// run): the depth for a run lying in the sheet, the sheet's x for one seen along its axis.
struct SheetVector {
  double x = 0, y = 0, z = 0;
};
SheetVector HeightSide(bool runInSheet);
// Whether that side, taken into the other view, still carries the height there; otherwise the
// element shows its other side and its sizes change places.
bool HeightSideKept(const SheetVector& mapped, bool runInSheet);

}  // namespace vent
