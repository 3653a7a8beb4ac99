/*
 * Turns each kind of drawing object into strokes, dots and segments on a Canvas. DrawObject visits
 * the object's data with a Drawer, which strokes segments, circles and arcs itself and hands the
 * larger kinds to their own Draw functions, three of which (ellipse, ellipse arc, curve) are
 * below. Model coordinates go through the ViewMap first, so paths are built in sheet millimetres.
 * Auxiliary lines take a separate way, DrawAuxLine, as their ends come from the page and not from
 * the object.
 */
#include "host/render/object_layout.h"

#include <algorithm>
#include <limits>

#include "host/model/ellipse_arc.h"
#include "host/render/spline.h"

namespace host::render {
namespace {

// Sheet millimetres: neither size goes through the map, so points look alike at every view scale.
constexpr double kPointRadius = 0.4;
constexpr double kPointMarkSize = 1.5;  // half the cross of a point mark

// The visitor for Object::data. std::visit needs a call that fits every alternative, so even the
// kinds that draw nothing have an empty overload here.
struct Drawer {
  Canvas& canvas;
  const ViewMap& map;
  const RenderOptions& options;
  Pen pen;
  int style;

  void operator()(const SegmentData& s) const { canvas.Segment(map.Apply(s.a), map.Apply(s.b), pen); }
  void operator()(const CircleData& c) const {
    // Written as a negated test so that a NaN radius is turned away along with zero and negative
    // ones.
    if (!(c.r > 0)) return;
    Path p;
    p.Arc(map.Apply(c.c), map.Length(c.r), 0, 360, true);
    p.Close();
    canvas.Stroke(std::move(p), pen);
  }
  void operator()(const ArcData& a) const {
    if (!(a.r > 0)) return;
    Path p;
    p.Arc(map.Apply(a.c), map.Length(a.r), map.Angle(a.a1), map.Angle(a.a2), a.dir >= 0);
    canvas.Stroke(std::move(p), pen);
  }
  void operator()(const EllipseData& e) const { DrawEllipse(canvas, e, map, pen); }
  void operator()(const EllipseArcData& e) const { DrawEllipseArc(canvas, e, map, pen); }
  void operator()(const CurveData& c) const { DrawCurve(canvas, c, map, pen); }
  void operator()(const PointData& p) const {
    const Pt at = map.Apply(p.p);
    canvas.Dot(at, kPointRadius);
    if (style != dt::kStylePointMark) return;
    // A point mark: a cross through the point.
    canvas.Segment(at - Pt{kPointMarkSize, kPointMarkSize}, at + Pt{kPointMarkSize, kPointMarkSize}, ThinPen());
    canvas.Segment(at - Pt{kPointMarkSize, -kPointMarkSize}, at + Pt{kPointMarkSize, -kPointMarkSize}, ThinPen());
  }
  void operator()(const AuxLineData&) const {}  // needs the page: DrawAuxLine
  void operator()(const TextData& t) const { DrawText(canvas, t, map); }
  void operator()(const HatchData& h) const { DrawHatch(canvas, h, map); }
  void operator()(const DimensionData& d) const { DrawDimension(canvas, d, map, options); }
  void operator()(const LeaderData& l) const { DrawLeader(canvas, l, map, options); }
  void operator()(const SignData& s) const { DrawSign(canvas, s, map, options); }
  void operator()(const LevelMarkData& m) const { DrawLevelMark(canvas, m, map, options); }
  void operator()(const MacroData&) const {}
  void operator()(const SpcObjectData&) const {}  // a line of the bill of materials, not of the drawing
};

}  // namespace

void DrawObject(Canvas& canvas, const Object& object, const ViewMap& map, const RenderOptions& options) {
  // Set for the length of the visit and put back to 0 after it, so that what is drawn next on this
  // canvas does not carry this object's reference.
  canvas.object = object.ref.value();
  canvas.stampCell = 0;
  std::visit(Drawer{canvas, map, options, PenForStyle(object.style, canvas.curveStyles), object.style}, object.data);
  canvas.object = 0;
}

void DrawAuxLine(Canvas& canvas, const AuxLineData& line, const ViewMap& map, const Page& page) {
  const Pt p = map.Apply(line.p);
  const Pt u = Dir(map.Angle(line.angle));
  // Testing u.x is enough for the direction: an angle that is not finite spoils sine and cosine
  // together.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(u.x)) return;
  // The infinite line p + t u cut to the page (Liang-Barsky).
  double t0 = -std::numeric_limits<double>::infinity(), t1 = std::numeric_limits<double>::infinity();
  // A point at t is inside edge i while t * d[i] <= q[i]. With x0 = 0, x1 = 100, p.x = 20 and u =
  // (1, 0), the left edge gives t = 20 / -1 = -20 and the right one 80 / 1 = 80.
  const double d[4] = {-u.x, u.x, -u.y, u.y};
  const double q[4] = {p.x - page.x0, page.x1 - p.x, p.y - page.y0, page.y1 - p.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: the line is wholly outside it or not bounded by it. As u has unit
    // length, the other axis still bounds both ends, so t0 and t1 end up finite.
    if (std::abs(d[i]) < 1e-12) {
      if (q[i] < 0) return;
      continue;
    }
    const double t = q[i] / d[i];
    if (d[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 >= t1) return;
  canvas.Segment(p + u * t0, p + u * t1, ThinPen());
}

void DrawEllipse(Canvas& canvas, const EllipseData& e, const ViewMap& map, Pen pen) {
  if (!(e.a > 0 && e.b > 0)) return;
  // Four quarter arcs as Bezier pieces, made in the ellipse's own axes.
  constexpr double k = 0.5522847498307936;
  const Pt u = Dir(e.angle), v = Perp(u);
  // Control points are laid out along the ellipse's axes and only then mapped, so a turned view
  // needs no angle of its own here.
  auto at = [&](double x, double y) { return map.Apply(e.c + u * x + v * y); };
  const double a = e.a, b = e.b;
  Path p;
  p.MoveTo(at(a, 0));
  p.CurveTo(at(a, k * b), at(k * a, b), at(0, b));
  p.CurveTo(at(-k * a, b), at(-a, k * b), at(-a, 0));
  p.CurveTo(at(-a, -k * b), at(-k * a, -b), at(0, -b));
  p.CurveTo(at(k * a, -b), at(a, -k * b), at(a, 0));
  p.Close();
  canvas.Stroke(std::move(p), pen);
}

void DrawEllipseArc(Canvas& canvas, const EllipseArcData& e, const ViewMap& map, Pen pen) {
  if (!(e.a > 0 && e.b > 0)) return;
  // Short chords in the model, each mapped: the view may turn or scale, the points stay exact.
  const double sweep = EllipseArcSweep(e);
  // About 3 degrees a chord, but at least eight: a sweep of 90 gives 30 pieces, one of 10 gives 8
  // and not 4.
  const int pieces = std::max(8, static_cast<int>(std::ceil(std::abs(sweep) / 3.0)));
  Path p;
  p.MoveTo(map.Apply(EllipsePointAt(e, e.a1)));
  for (int i = 1; i <= pieces; ++i) p.LineTo(map.Apply(EllipsePointAt(e, e.a1 + sweep * i / pieces)));
  canvas.Stroke(std::move(p), pen);
}

void DrawCurve(Canvas& canvas, const CurveData& curve, const ViewMap& map, Pen pen) {
  std::vector<Pt> points;
  points.reserve(curve.points.size());
  for (const Pt& q : curve.points) points.push_back(map.Apply(q));
  // The spline is fitted to the mapped points, on the sheet; the check for two points below serves
  // the plain polyline only.
  if (curve.smooth) {
    canvas.Stroke(SplineThrough(points, curve.closed), pen);
    return;
  }
  if (points.size() < 2) return;
  Path p;
  p.MoveTo(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) p.LineTo(points[i]);
  if (curve.closed) p.Close();
  canvas.Stroke(std::move(p), pen);
}

}  // namespace host::render
