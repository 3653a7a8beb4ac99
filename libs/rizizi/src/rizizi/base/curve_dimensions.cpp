/*
 * Draws rows of vertical and horizontal dimensions to points of a host curve, found either at
 * equal x steps or by dividing the curve. Both functions turn the host's view coordinates into
 * local ones with LocalSystem before handing them to DrawLinearDim. DimCurveByStep sets up its own
 * coordinate system and removes it at the end; DimCurvePoints works in the one already in force.
 */
#include "rizizi/base/curve_dimensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rizizi/base/dimension_helpers.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "rizizi/base/parray.h"

namespace rizizi {
namespace {

// The host's curve calls speak the view's coordinates; the dimensions are drawn in the local system
// in force. These map between the two through the host's own mapping of two local points.
struct LocalSystem {
  // unit is not normalised: its length is the scale.
  dt::MathPoint origin, unit;  // where local (0, 0) and the local x direction lie in the view
  double scale = 1;
  LocalSystem() {
    origin = dt::PointToSheet(0, 0);
    const dt::MathPoint x = dt::PointToSheet(1, 0);
    unit = {x.x - origin.x, x.y - origin.y};
    scale = std::hypot(unit.x, unit.y);
    // Coinciding images would make ToLocal divide by zero, so an unrotated 1:1 system is used.
    if (scale == 0) {
      unit = {1, 0};
      scale = 1;
    }
  }
  double Angle() const { return std::atan2(unit.y, unit.x) * 180 / 3.14159265358979323846; }
  dt::MathPoint ToLocal(dt::MathPoint p) const {
    const double dx = p.x - origin.x, dy = p.y - origin.y;
    // unit is as long as the scale, so one division normalises it and the other undoes the
    // scaling. With unit (2, 0), a view offset of (10, 4) becomes (5, 2).
    return {(dx * unit.x + dy * unit.y) / (scale * scale), (-dx * unit.y + dy * unit.x) / (scale * scale)};
  }
};

}  // namespace

void DimCurveByStep(dt::reference curve, const CurveStepDims& p) {
  if (!curve || !dt::ExistObj(curve) || std::fabs(p.step) < 0.0001 || p.count == 0) return;
  // From here coordinates are relative to (x0, y0), hence the subtraction from xe and ye below.
  // The guard stands before this call, so every path that reaches it also reaches DeleteMtr.
  dt::Mtr(p.x0, p.y0, 0, 1);
  // Tells whether whole steps miss the end: length 105 with 4 steps of 25 leaves 5, so the end
  // gets its own dimension.
  const bool rest = std::fabs(p.length - p.count * p.step) > 0.01;
  const double s = p.stepSide ? -1 : 1;
  const double base = (p.g - p.c) * p.scale;
  DimOptions host;
  PArray<PointDimen> points(true, 1);
  for (int i = 1; i <= p.count; ++i) {
    const double x = i * p.step;
    std::vector<dt::MathPoint> found;
    const LocalSystem local0;
    const dt::MathPoint at = dt::PointToSheet(x, 0);
    // The cutting line is vertical in the local system, so the system's rotation is added to 90
    // degrees.
    dt::IntersectCurvLin(curve, at.x, at.y, 90 + local0.Angle(), found);
    if (found.size() > 2) found.resize(2);
    dt::MathPoint lower{x, 0};
    bool any = false;
    for (const auto& q : found) {
      const dt::MathPoint local = local0.ToLocal(q);
      if (std::hypot(local.x, local.y) <= 0.0001) continue;
      auto* d = new PointDimen{p.atPoint ? local.x : 0, 0, local.x, local.y};
      if (i == p.count && !rest) {
        d->xb = p.xe - p.x0;
        d->yb = p.ye - p.y0;
      }
      points.Add(d);
      if (!any || local.y < lower.y) lower = local;
      any = true;
    }
    if (i == 1) DrawLinearDim(0, {0, p.c}, {p.step, lower.y}, 0, base + 10 * s, 0, p.scale, host);
    if (i == p.count) {
      if (rest) {
        // Levels below the curve are 10 for the first step, 20 for the total and 30 for the
        // remainder. A single step has no total, so the remainder moves up to 20.
        const double k = p.count > 1 ? 3 : 2;
        DrawLinearDim(0, {0, p.c}, {p.xe - p.x0, p.ye - p.y0}, 0, base + 10 * k * s, 0, p.scale, host);
      }
      if (p.count > 1) {
        DimOptions total;
        total.prefix = true;
        total.step = p.step;
        total.count = p.count;
        DrawLinearDim(0, {0, p.c}, {p.count * p.step, lower.y}, 0, base + 20 * s, 0, p.scale, total);
      }
    }
  }
  std::vector<PointDimen> list;
  for (const PointDimen* d : points) list.push_back(*d);
  if (p.sort) {
    // Ordering by height makes the stacked lines follow the heights and brings equal heights
    // together, which the comparison with the last kept point relies on.
    std::stable_sort(list.begin(), list.end(), [](const PointDimen& a, const PointDimen& b) { return a.yb < b.yb; });
    std::vector<PointDimen> kept;
    for (const PointDimen& d : list) {
      if (!kept.empty() && std::fabs(kept.back().yb - d.yb) < 0.001) {
        // Of two points at one height one goes: the larger x with the point side flag, else the smaller.
        const bool keepNew = p.pointSide ? d.xb < kept.back().xb : d.xb > kept.back().xb;
        if (keepNew) kept.back() = d;
        continue;
      }
      kept.push_back(d);
    }
    list = std::move(kept);
  }
  const double side = p.pointSide ? 1 : -1;
  int made = 0;
  for (const PointDimen& d : list) {
    const double offset = p.atPoint ? 0 : p.scale * p.f + side * (10 + 10 * made);
    // Only dimensions really drawn advance the level, so one refused as too short leaves no gap.
    if (DrawLinearDim(1, {d.xa, d.ya}, {d.xb, d.yb}, offset, 0, 0, p.scale, host)) ++made;
  }
  dt::DeleteMtr();
}

void DimCurvePoints(dt::reference curve, double x0, double y0, double c, double d, double length, int n, bool xSide,
                    bool ySide, double scale, bool atPoint) {
  if (!curve || !dt::ExistObj(curve) || length < 0.0001 || n == 0) return;
  std::vector<dt::MathPoint> points;
  if (!dt::CurvePoints(curve, n, points)) return;
  const LocalSystem system;
  DimOptions host;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const dt::MathPoint q = system.ToLocal(points[i]);
    if (std::hypot(q.x - x0, q.y - y0) <= 0.0001) continue;
    const double vOffset = atPoint ? 0 : scale * c + (xSide ? 1 : -1) * (10.0 * i + 10);
    DrawLinearDim(1, {atPoint ? q.x : x0, y0}, q, vOffset, 0, 0, scale, host);
    // With atPoint, point 0 lies at level 0 and point 1 at 10; otherwise they lie at 10 and 20. A
    // skipped point still uses up its level.
    const double steps = atPoint ? static_cast<double>(i) : static_cast<double>(i + 1);
    DrawLinearDim(0, {x0, y0}, q, 0, scale * d + (ySide ? -1 : 1) * 10 * steps, 0, scale, host);
  }
}

}  // namespace rizizi
