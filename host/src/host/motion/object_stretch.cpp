/*
 * Scales drawing objects by a Transform whose x and y factors may differ, changing a record's type
 * where its old shape cannot hold the result. Stretcher does the work for one object: CanStretch
 * says whether the result can be expressed, and Stretch then rewrites the record and relies on
 * that answer. TransformWithParts asks about every object before it changes the first, so a
 * refusal leaves all the records untouched; TransformObjectData does the same for a single record
 * and does not look for parts.
 */
#include "host/motion/object_stretch.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "hostapi/types.h"

namespace host {
namespace {

constexpr double kStretchDegToRad = 3.14159265358979323846 / 180.0;
constexpr int kChordsPerTurn = 72;  // a hatch boundary's circle under a stretch

double Deg(double rad) { return rad / kStretchDegToRad; }

// Whether a direction (degrees) lies along the x or y axis; 1 when it swaps them (along y).
int AxisOf(double angle) {
  // Counts quarter turns: 180 gives 2 and answers 0, -90 gives -1 and answers 1, while 45 gives
  // 0.5, too far from a whole number, and answers -1 for askew.
  const double q = angle / 90.0;
  if (std::fabs(q - std::round(q)) > 1e-9) return -1;
  return static_cast<int>(std::llabs(static_cast<long long>(std::round(q))) % 2);
}

struct Stretcher {
  const Transform& t;
  double kx() const { return t.scale * t.sx; }
  double ky() const { return t.scale * t.sy; }
  bool stretched() const { return t.Stretched(); }

  Pt Point(Pt p) const { return t.Apply(p); }
  // A vector (no origin).
  Pt Vector(Pt v) const {
    const Pt o = t.Apply({0, 0}), e = t.Apply(v);
    return {e.x - o.x, e.y - o.y};
  }
  // The direction a direction takes (degrees).
  double Direction(double a) const {
    const Pt v = Vector({std::cos(a * kStretchDegToRad), std::sin(a * kStretchDegToRad)});
    return Deg(std::atan2(v.y, v.x));
  }
  // A direction seen from an ellipse's centre after its axes were scaled by fa and fb.
  static double Polar(double a, double fa, double fb) {
    // With factors 2 and 1 the direction 45 becomes about 26.6. Results lie within -180 to 180, so
    // 270 under equal positive factors comes out as -90.
    return Deg(std::atan2(fb * std::sin(a * kStretchDegToRad), fa * std::cos(a * kStretchDegToRad)));
  }
  // Ellipse axis scales, for an ellipse whose first axis points along `angle`; false when it is askew.
  bool AxisScales(double angle, double& fa, double& fb) const {
    if (!stretched()) {
      fa = fb = kx();
      return true;
    }
    const int axis = AxisOf(angle);
    if (axis < 0) return false;
    // An ellipse whose first axis points along y grows by ky on that axis and by kx on the other.
    fa = axis == 0 ? kx() : ky();
    fb = axis == 0 ? ky() : kx();
    return true;
  }

  bool CanStretch(const Object& o) const {
    if (const auto* e = std::get_if<EllipseData>(&o.data)) {
      double fa = 0, fb = 0;
      return AxisScales(e->angle, fa, fb);
    }
    if (const auto* e = std::get_if<EllipseArcData>(&o.data)) {
      double fa = 0, fb = 0;
      return AxisScales(e->angle, fa, fb);
    }
    return true;
  }

  // Chords of an arc from a1 to a2 (degrees) in direction dir, as boundary segments.
  void Chords(const ArcData& a, std::vector<BoundaryPiece>& out) const {
    double sweep = a.dir >= 0 ? a.a2 - a.a1 : a.a1 - a.a2;
    // Brings the sweep into (0, 360]: from 350 to 10 with dir 1 the difference is -340, which
    // becomes 20. Equal angles give a whole circle, not an empty arc.
    sweep = std::fmod(sweep, 360.0);
    if (sweep <= 0) sweep += 360.0;
    // A chord spans 5 degrees at most: a sweep of 12 gives 2.4, rounded up to 3 chords.
    const int n = std::max(2, static_cast<int>(std::ceil(sweep / 360.0 * kChordsPerTurn)));
    auto at = [&](int i) {
      const double d = (a.a1 + (a.dir >= 0 ? 1 : -1) * sweep * i / n) * kStretchDegToRad;
      // Points are taken on the round arc and then mapped, so the chord ends lie on the stretched
      // curve itself.
      return Point({a.c.x + a.r * std::cos(d), a.c.y + a.r * std::sin(d)});
    };
    const Pt first = at(0);
    const bool full = sweep >= 360.0;
    Pt prev = first;
    for (int i = 1; i <= n; ++i) {
      BoundaryPiece piece;
      piece.kind = BoundaryPiece::kSegment;
      // A whole circle closes on its first point exactly.
      piece.segment = {prev, i == n && full ? first : at(i)};
      prev = piece.segment.b;
      out.push_back(piece);
    }
  }

  void Stretch(Object& o) const {
    std::visit(
        [&](auto& d) {
          using T = std::decay_t<decltype(d)>;
          if constexpr (std::is_same_v<T, SegmentData>) {
            d.a = Point(d.a);
            d.b = Point(d.b);
          } else if constexpr (std::is_same_v<T, CircleData>) {
            if (!stretched()) {
              d.c = Point(d.c);
              d.r *= kx();
            } else {
              o.type = dt::ELLIPSE_OBJ;
              // The new record is built from d in full before the assignment replaces it; after
              // that d refers to a value that is gone, so nothing may read it. The type is set
              // beside it so that the two keep agreeing.
              o.data = EllipseData{Point(d.c), d.r * kx(), d.r * ky(), t.angle};
            }
          } else if constexpr (std::is_same_v<T, ArcData>) {
            if (!stretched()) {
              d.c = Point(d.c);
              d.r *= kx();
              d.a1 = t.ApplyAngle(d.a1);
              d.a2 = t.ApplyAngle(d.a2);
            } else {
              o.type = dt::ELLIPSE_ARC_OBJ;
              // These angles are measured from the ellipse's first axis, which already carries
              // t.angle, so Polar adds no turn, unlike ApplyAngle in the unstretched case.
              o.data = EllipseArcData{Point(d.c), d.r * kx(), d.r * ky(), t.angle,
                                      Polar(d.a1, kx(), ky()), Polar(d.a2, kx(), ky()), d.dir};
            }
          } else if constexpr (std::is_same_v<T, EllipseData>) {
            double fa = 0, fb = 0;
            // The answer is not tested because CanStretch has already passed. Without that check
            // an askew ellipse would keep both factors at 0 and shrink to nothing.
            AxisScales(d.angle, fa, fb);
            d.c = Point(d.c);
            d.a *= fa;
            d.b *= fb;
            d.angle = t.ApplyAngle(d.angle);
          } else if constexpr (std::is_same_v<T, EllipseArcData>) {
            double fa = 0, fb = 0;
            AxisScales(d.angle, fa, fb);
            d.c = Point(d.c);
            d.a *= fa;
            d.b *= fb;
            d.a1 = Polar(d.a1, fa, fb);
            d.a2 = Polar(d.a2, fa, fb);
            d.angle = t.ApplyAngle(d.angle);
          } else if constexpr (std::is_same_v<T, CurveData>) {
            for (auto& p : d.points) p = Point(p);
          } else if constexpr (std::is_same_v<T, PointData>) {
            d.p = Point(d.p);
          } else if constexpr (std::is_same_v<T, AuxLineData> || std::is_same_v<T, SignData>) {
            d.p = Point(d.p);
            d.angle = Direction(d.angle);
          } else if constexpr (std::is_same_v<T, TextData>) {
            // Letters scale with the frame's height direction; a stretch widens them.
            d.p = Point(d.p);
            d.angle = Direction(d.angle);
            if (!stretched()) {
              d.height *= kx();
            } else {
              // The angle is already the new one, so t.angle is taken off to compare it with the
              // frame's own axes. With kx 2 and ky 1 a text along x keeps its height and doubles
              // its width factor; one along y doubles its height and halves the factor.
              const int axis = AxisOf(d.angle - t.angle);
              const double along = axis == 1 ? ky() : kx(), across = axis == 1 ? kx() : ky();
              d.height *= across;
              d.widthFactor *= along / across;
            }
          } else if constexpr (std::is_same_v<T, HatchData>) {
            d.origin = Point(d.origin);
            d.angle = t.ApplyAngle(d.angle);
            // A round piece can become many chords, so the boundary is rebuilt in a new list, in
            // the same order, rather than changed while it is being walked.
            std::vector<BoundaryPiece> boundary;
            for (auto b : d.boundary) {
              if (b.kind == BoundaryPiece::kSegment) {
                b.segment = {Point(b.segment.a), Point(b.segment.b)};
              } else if (stretched()) {
                Chords(b.kind == BoundaryPiece::kArc ? b.arc : ArcData{b.circle.c, b.circle.r, 0, 360, 1}, boundary);
                continue;
              } else if (b.kind == BoundaryPiece::kArc) {
                b.arc = {Point(b.arc.c), b.arc.r * kx(), t.ApplyAngle(b.arc.a1), t.ApplyAngle(b.arc.a2), b.arc.dir};
              } else {
                b.circle = {Point(b.circle.c), b.circle.r * kx()};
              }
              boundary.push_back(b);
            }
            d.boundary = std::move(boundary);
          } else if constexpr (std::is_same_v<T, DimensionData>) {
            d.p1 = Point(d.p1);
            d.p2 = Point(d.p2);
            d.centre = Point(d.centre);
            const Pt offset = Vector({d.dx, d.dy});
            d.dx = offset.x;
            d.dy = offset.y;
            d.radius = t.ApplyLength(d.radius);
            d.angle = Direction(d.angle);
            d.ang1 = Direction(d.ang1);
            d.ang2 = Direction(d.ang2);
          } else if constexpr (std::is_same_v<T, LeaderData>) {
            d.origin = Point(d.origin);
            for (auto& p : d.points) p = Point(p);
            for (auto& p : d.branches) p = Point(p);
          } else if constexpr (std::is_same_v<T, LevelMarkData>) {
            d.point = Point(d.point);
            d.shelfEnd = Point(d.shelfEnd);
          } else if constexpr (std::is_same_v<T, MacroData>) {
            d.placement = Point(d.placement);
            d.angle = Direction(d.angle);
          }
        },
        o.data);
  }
};

}  // namespace

bool TransformWithParts(const Documents& documents, const std::vector<ObjectRef>& roots, const Transform& frame) {
  for (const ObjectRef r : roots) documents.GeometryChanged(r);
  const auto objects = documents.WithParts(roots);
  const Stretcher stretcher{frame};
  for (const Object* o : objects) {
    if (!stretcher.CanStretch(*o)) return false;
  }
  for (Object* o : objects) stretcher.Stretch(*o);
  // An empty list passes the check above, so false can also mean that no object was found.
  return !objects.empty();
}

bool TransformObjectData(Object& object, const Transform& frame) {
  const Stretcher stretcher{frame};
  if (!stretcher.CanStretch(object)) return false;
  stretcher.Stretch(object);
  return true;
}

}  // namespace host
