/*
 * Turns the recorded points into an ordered list of straight pieces, bends and S-bends without
 * drawing anything. PlanRun walks the segments pairwise, shortens both neighbours of a corner by
 * the length its bend takes, and carries the shortened start on to the next corner. The caller
 * must check `ok` before using the steps.
 */
#include "vediruvavor/elements/duct_run_plan.h"

#include <cmath>

#include "hostapi/geometry.h"

namespace vent {
namespace {

constexpr double kPlanShortestPiece = 2.1;
constexpr double kPlanNoTurn = 0.5;
constexpr double kPlanSameDirection = 0.1;
constexpr double kPlanFullTurn = 360;

double RunDist(dt::MathPoint a, dt::MathPoint b) { return dt::DistancePntPnt(a.x, a.y, b.x, b.y); }
double RunDir(dt::MathPoint a, dt::MathPoint b) { return dt::AngleOf(a.x, a.y, b.x, b.y); }
dt::MathPoint RunToward(dt::MathPoint p, dt::MathPoint target, double d) { return dt::MovePoint(p.x, p.y, RunDir(p, target), d); }

void AddStraight(RunPlan& plan, dt::MathPoint from, dt::MathPoint to) {
  RunStep s;
  s.kind = RunStep::kStraight;
  s.from = from, s.to = to;
  // The step is kept even when too short to draw, so the caller still sees its ends.
  s.build = RunDist(from, to) > kPlanShortestPiece;
  plan.steps.push_back(s);
}

void AddSegment(RunPlan& plan, dt::MathPoint from, dt::MathPoint to, bool offset, int piece) {
  if (!offset) return AddStraight(plan, from, to);
  RunStep s;
  s.kind = RunStep::kOffset;
  s.piece = piece;
  plan.steps.push_back(s);
}

}  // namespace

// Matches the turns SnapHeading makes: 45 to the left arrives as 45 and to the right as 315, both
// inside these ranges. The lower bounds sit slightly under 22.5 and 292.5 to absorb rounding.
bool TakesBend45(double t) { return (t >= 22.499995 && t < 67.5) || (t >= 292.49995 && t < 315.5); }

RunPlan PlanRun(const std::vector<dt::MathPoint>& points, const std::vector<bool>& offsets, const RunBends& bends) {
  RunPlan plan;
  const std::size_t n = offsets.size();
  if (n == 0 || points.size() < 2 * n) return plan;
  dt::MathPoint p0 = points[0], p1 = points[1];
  bool k = offsets[0];
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const dt::MathPoint p2 = points[2 * i + 2], p3 = points[2 * i + 3];
    const bool next = offsets[i + 1];
    const double a1 = RunDir(p0, p1), a2 = RunDir(p2, p3);
    dt::MathPoint corner = p2;
    if (std::fabs(a1 - a2) > kPlanNoTurn && !k && !next) {
      // The turn seen in a system at the corner along the first segment.
      double t = a2 - a1;
      if (t < 0) t += kPlanFullTurn;
      const bool bend45 = TakesBend45(t);
      const double r = bend45 ? bends.r45 : bends.r90;
      // Length the bend takes from each segment. With width 200 and radius 100 a 90-degree bend
      // takes 200, a 45-degree one about 82.8.
      const double tangent = bend45 ? dt::TanD(22.5) * (bends.width / 2 + r) : bends.width / 2 + r;
      // p0 may already be shortened by the previous corner, so a middle segment must have room for
      // both its bends.
      if (RunDist(p0, p1) < tangent || RunDist(p2, p3) < tangent) {
        plan.steps.clear();
        return plan;
      }
      p1 = RunToward(p1, p0, tangent);
      corner = RunToward(p2, p3, tangent);
      RunStep bend;
      bend.kind = RunStep::kBend;
      bend.from = p1;
      bend.angle = a1;
      bend.code = bend45 ? bends.c45 : bends.c90;
      // Tests whether a counter-clockwise turn from a1 reaches a2: 300 plus 90 wraps to 30, so a2
      // of 30 gives direction 1 and a2 of 210 gives 0.
      double b = a1 + (bend45 ? 45 : 90);
      if (b >= kPlanFullTurn) b -= kPlanFullTurn;
      if (std::fabs(b - kPlanFullTurn) < 0.001) b = 0;
      bend.direction = std::fabs(b - a2) < kPlanSameDirection ? 1 : 0;
      if (r < kPlanSameDirection) plan.bendMissing = true;
      // The bend goes into the list before the straight piece that leads to it. Without a radius
      // no bend is added, but the segments stay shortened.
      if (r >= kPlanSameDirection) plan.steps.push_back(bend);
      AddSegment(plan, p0, p1, k, static_cast<int>(i));
    } else {
      AddSegment(plan, p0, p1, k, static_cast<int>(i));
    }
    p0 = corner, p1 = p3;
    k = next;
  }
  AddSegment(plan, p0, p1, k, static_cast<int>(n - 1));
  plan.ok = true;
  return plan;
}

}  // namespace vent
