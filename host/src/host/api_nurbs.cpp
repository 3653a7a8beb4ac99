// B-splines by control points, kept as the polylines that follow them.

#include <algorithm>
#include <cmath>

#include "host/api_model.h"
#include "hostapi/nurbs.h"

namespace dt {
namespace {

constexpr int kSamplesPerSpan = 24;

// The clamped uniform knots of n control points of degree p.
std::vector<double> ClampedKnots(int n, int p) {
  // Five control points of degree 3 give 0 0 0 0 1 2 2 2 2. Each end repeats p + 1 times, which
  // makes the curve start and end on its outer control points.
  std::vector<double> knots(static_cast<std::size_t>(n + p + 1));
  const int spans = n - p;
  for (int i = 0; i < n + p + 1; ++i) {
    if (i <= p) {
      knots[i] = 0;
    } else if (i >= n) {
      knots[i] = spans;
    } else {
      knots[i] = i - p;
    }
  }
  return knots;
}

// De Boor in homogeneous coordinates.
host::Pt Evaluate(const std::vector<host::Pt>& pts, const std::vector<double>& w, const std::vector<double>& knots,
                  int p, double t) {
  const int n = static_cast<int>(pts.size());
  // Finds the span with knots[k] <= t < knots[k + 1]. Stopping at n - 1 keeps the last parameter,
  // t = n - p, in the last span instead of running past the control points.
  int k = p;
  while (k < n - 1 && t >= knots[k + 1]) ++k;
  struct H {
    double x, y, w;
  };
  std::vector<H> d(static_cast<std::size_t>(p + 1));
  for (int j = 0; j <= p; ++j) {
    const host::Pt& q = pts[k - p + j];
    const double wj = w[k - p + j];
    // Points are blended already multiplied by their weights and divided once at the end;
    // NurbsPoint takes only weights above zero, so that divisor is not zero.
    d[j] = {q.x * wj, q.y * wj, wj};
  }
  for (int r = 1; r <= p; ++r) {
    // j runs downwards so that d[j - 1] still holds the previous round's value.
    for (int j = p; j >= r; --j) {
      const double left = knots[j + k - p];
      const double right = knots[j + 1 + k - r];
      const double a = right > left ? (t - left) / (right - left) : 0.0;
      d[j] = {(1 - a) * d[j - 1].x + a * d[j].x, (1 - a) * d[j - 1].y + a * d[j].y, (1 - a) * d[j - 1].w + a * d[j].w};
    }
  }
  return {d[p].x / d[p].w, d[p].y / d[p].w};
}

}  // namespace

bool Nurbs(int degree, int closed, int style) {
  host::DrawingContext* context = api::Context();
  if (!context || degree < 1) return false;
  host::OpenObject o;
  o.type = POLYLINE_OBJ;
  o.style = style;
  o.curve.closed = closed != 0;
  o.curve.smooth = false;
  // A nonzero degree marks this open polyline as a spline; NurbsPoint refuses one without it.
  o.splineDegree = degree;
  context->openObjects.push_back(std::move(o));
  return true;
}

bool NurbsPoint(double x, double y, double weight) {
  host::DrawingContext* context = api::Context();
  host::OpenObject* o = context ? context->Innermost(POLYLINE_OBJ) : nullptr;
  if (!o || o->splineDegree == 0 || !(weight > 0)) return false;
  // Stored after the local systems in force at this call, so systems changed later do not move the
  // point.
  o->curve.points.push_back(api::Current().Apply({x, y}));
  o->weights.push_back(weight);
  return true;
}

namespace api {

reference EndSpline(host::OpenObject open) {
  std::vector<host::Pt> control = std::move(open.curve.points);
  std::vector<double> weights = std::move(open.weights);
  if (control.size() < 2) return 0;
  if (open.curve.closed) {
    // Repeating the first point and its weight brings the curve back to its start.
    control.push_back(control.front());
    weights.push_back(weights.front());
  }
  const int n = static_cast<int>(control.size());
  // Too few points lower the degree: three points with degree 5 give degree 2 and a single span.
  const int p = std::min(open.splineDegree, n - 1);
  const std::vector<double> knots = ClampedKnots(n, p);
  const int spans = n - p;
  std::vector<host::Pt> points;
  // Both ends are included, so one span gives 25 points.
  for (int i = 0; i <= spans * kSamplesPerSpan; ++i)
    points.push_back(Evaluate(control, weights, knots, p, static_cast<double>(i) / kSamplesPerSpan));
  if (host::DrawingContext* context = Context(); context != nullptr) {
    if (host::OpenObject* hatch = context->Innermost(HATCH_OBJ)) {
      for (std::size_t i = 1; i < points.size(); ++i) {
        host::BoundaryPiece piece;
        piece.segment = {points[i - 1], points[i]};
        hatch->hatch.boundary.push_back(piece);
      }
      // The hatch took the curve as boundary segments and no object was made, so this 1 is not a
      // reference.
      return 1;
    }
  }
  host::Object o;
  o.type = POLYLINE_OBJ;
  o.style = open.style;
  open.curve.points = std::move(points);
  open.curve.closed = false;  // a closed spline ends where it began
  o.data = std::move(open.curve);
  return Docs().Add(std::move(o)).value();
}

}  // namespace api
}  // namespace dt
