/*
 * Moves, turns and mirrors drawing objects by rewriting the coordinates and angles in their
 * records. Motion and Mirror hold the plane maths; MoveObjectData and MirrorObjectData pick the
 * fields by the type held in the object's variant, and a type with no branch stays as it is.
 * MoveWithParts and MirrorWithParts gather the roots with their parts and put each one through the
 * same map. Mirroring leaves the macros' mirrored flag alone, so a caller who wants the frames
 * turned over calls TurnFramesOver as well.
 */
#include "host/motion/object_motion.h"

#include <cmath>
#include <type_traits>

#include "hostapi/macro_frame.h"

namespace host {
namespace {

constexpr double kMotionDegToRad = 3.14159265358979323846 / 180.0;
// A direction this near to upright has no side of its own.
constexpr double kUpright = 1e-9;

// A leader's shelf lies along its view's x axis, its texts upright on it; after a turn or a mirror it
// runs on the side its line arrives going to (away from the line, never folding back over it and its
// texts). A line arriving upright, along the shelf's axis (a slope's arrow under its text: it crosses
// no text whichever way the shelf runs) or none leaves the shelf the side the motion turned it to.
void KeepShelfAway(LeaderData& d, Pt turnedShelf) {
  // After a quarter turn the shelf's x is only rounding noise (the cosine of 90 degrees comes out
  // near 6e-17), so its sign means nothing and the old side stays.
  int side = std::fabs(turnedShelf.x) > kUpright ? (turnedShelf.x > 0 ? 1 : -1) : d.shelfDirection;
  if (!d.points.empty()) {
    const Pt last = d.points.back(), from = d.points.size() > 1 ? d.points[d.points.size() - 2] : d.origin;
    const double ax = last.x - from.x, ay = last.y - from.y, length = std::hypot(ax, ay);
    // The tolerance grows with the line's length, so it judges slope and not size. Coincident
    // points give length 0, both tests fail and the side chosen above stands.
    if (std::fabs(ax) > kUpright * length && std::fabs(ay) > kUpright * length) side = ax > 0 ? 1 : -1;
  }
  d.shelfDirection = side;
}

}  // namespace

// With centre (10, 0), angle 90 and dx 5, the point (12, 0) is (2, 0) from the centre, turns to
// (0, 2) and lands on (15, 2).
Pt Motion::Apply(Pt p) const {
  const Pt v = ApplyVector({p.x - centre.x, p.y - centre.y});
  return {centre.x + v.x + dx, centre.y + v.y + dy};
}

Pt Motion::ApplyVector(Pt v) const {
  if (angle == 0) return v;
  const double c = std::cos(angle * kMotionDegToRad);
  const double s = std::sin(angle * kMotionDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void MoveObjectData(Object& object, const Motion& m) {
  auto move = [&](Pt& p) { p = m.Apply(p); };
  std::visit(
      [&](auto& d) {
        using T = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<T, SegmentData>) {
          move(d.a);
          move(d.b);
        } else if constexpr (std::is_same_v<T, CircleData>) {
          move(d.c);
        } else if constexpr (std::is_same_v<T, ArcData>) {
          move(d.c);
          // Both ends turn by the same amount, so the sweep and its sense stay. The sums are not
          // wrapped: 350 turned by 20 is stored as 370.
          d.a1 += m.angle;
          d.a2 += m.angle;
        } else if constexpr (std::is_same_v<T, EllipseData> || std::is_same_v<T, EllipseArcData>) {
          move(d.c);
          // An elliptic arc's a1 and a2 are measured from its first axis, so turning the axis
          // carries them along; adding the angle to them too would turn the arc twice.
          d.angle += m.angle;
        } else if constexpr (std::is_same_v<T, CurveData>) {
          for (auto& p : d.points) move(p);
        } else if constexpr (std::is_same_v<T, PointData>) {
          move(d.p);
        } else if constexpr (std::is_same_v<T, AuxLineData> || std::is_same_v<T, TextData> ||
                             std::is_same_v<T, SignData>) {
          move(d.p);
          d.angle += m.angle;
        } else if constexpr (std::is_same_v<T, HatchData>) {
          move(d.origin);
          d.angle += m.angle;
          for (auto& b : d.boundary) {
            move(b.segment.a);
            move(b.segment.b);
            move(b.arc.c);
            b.arc.a1 += m.angle;
            b.arc.a2 += m.angle;
            move(b.circle.c);
          }
        } else if constexpr (std::is_same_v<T, DimensionData>) {
          move(d.p1);
          move(d.p2);
          move(d.centre);
          const Pt offset = m.ApplyVector({d.dx, d.dy});
          d.dx = offset.x;
          d.dy = offset.y;
          d.angle += m.angle;
          d.ang1 += m.angle;
          d.ang2 += m.angle;
        } else if constexpr (std::is_same_v<T, LeaderData>) {
          move(d.origin);
          for (auto& p : d.points) move(p);
          for (auto& p : d.branches) move(p);
          // The points must be moved first, since KeepShelfAway reads the line in its new place. A
          // plain shift leaves the shelf on its side.
          if (m.angle != 0) KeepShelfAway(d, m.ApplyVector({static_cast<double>(d.shelfDirection >= 0 ? 1 : -1), 0}));
        } else if constexpr (std::is_same_v<T, LevelMarkData>) {
          move(d.point);
          move(d.shelfEnd);
        } else if constexpr (std::is_same_v<T, MacroData>) {
          move(d.placement);
          d.angle += m.angle;
        }
      },
      object.data);
}

Pt Mirror::Apply(Pt p) const {
  // Doubling the line's angle gives the reflection matrix directly: a line at 90 degrees through
  // the origin has c = -1 and s = 0, so (3, 4) goes to (-3, 4).
  const double c = std::cos(2 * direction * kMotionDegToRad), s = std::sin(2 * direction * kMotionDegToRad);
  const double x = p.x - through.x, y = p.y - through.y;
  return {through.x + x * c + y * s, through.y + x * s - y * c};
}

Pt Mirror::ApplyVector(Pt v) const {
  const double c = std::cos(2 * direction * kMotionDegToRad), s = std::sin(2 * direction * kMotionDegToRad);
  return {v.x * c + v.y * s, v.x * s - v.y * c};
}

// In a line at 90 degrees the direction 30 becomes 150; in one at 0 it becomes -30, as the result
// is not wrapped.
double Mirror::ApplyAngle(double angle) const { return 2 * direction - angle; }

void MirrorObjectData(Object& object, const Mirror& m) {
  auto move = [&](Pt& p) { p = m.Apply(p); };
  // An arc keeps its ends: its angles are reflected and it runs the other way round.
  auto arc = [&](ArcData& a) {
    move(a.c);
    a.a1 = m.ApplyAngle(a.a1);
    a.a2 = m.ApplyAngle(a.a2);
    // A quarter arc from 0 to 90 mirrored in an upright line gets the angles 180 and 90; run the
    // old way round it would cover 270 degrees instead of 90.
    a.dir = -a.dir;
  };
  std::visit(
      [&](auto& d) {
        using T = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<T, SegmentData>) {
          move(d.a);
          move(d.b);
        } else if constexpr (std::is_same_v<T, CircleData>) {
          move(d.c);
        } else if constexpr (std::is_same_v<T, ArcData>) {
          arc(d);
        } else if constexpr (std::is_same_v<T, EllipseData>) {
          move(d.c);
          d.angle = m.ApplyAngle(d.angle);
        } else if constexpr (std::is_same_v<T, EllipseArcData>) {
          // The first axis is reflected; directions measured from it change sign.
          move(d.c);
          d.angle = m.ApplyAngle(d.angle);
          d.a1 = -d.a1;
          d.a2 = -d.a2;
          d.dir = -d.dir;
        } else if constexpr (std::is_same_v<T, CurveData>) {
          for (auto& p : d.points) move(p);
        } else if constexpr (std::is_same_v<T, PointData>) {
          move(d.p);
        } else if constexpr (std::is_same_v<T, AuxLineData> || std::is_same_v<T, SignData> ||
                             std::is_same_v<T, TextData>) {
          // A text's base point and direction are reflected; its letters are not.
          move(d.p);
          d.angle = m.ApplyAngle(d.angle);
        } else if constexpr (std::is_same_v<T, HatchData>) {
          move(d.origin);
          d.angle = m.ApplyAngle(d.angle);
          for (auto& b : d.boundary) {
            move(b.segment.a);
            move(b.segment.b);
            arc(b.arc);
            move(b.circle.c);
          }
        } else if constexpr (std::is_same_v<T, DimensionData>) {
          move(d.p1);
          move(d.p2);
          move(d.centre);
          const Pt offset = m.ApplyVector({d.dx, d.dy});
          d.dx = offset.x;
          d.dy = offset.y;
          d.angle = m.ApplyAngle(d.angle);
          d.ang1 = m.ApplyAngle(d.ang1);
          d.ang2 = m.ApplyAngle(d.ang2);
          d.direction = -d.direction;
        } else if constexpr (std::is_same_v<T, LeaderData>) {
          move(d.origin);
          for (auto& p : d.points) move(p);
          for (auto& p : d.branches) move(p);
          KeepShelfAway(d, m.ApplyVector({static_cast<double>(d.shelfDirection >= 0 ? 1 : -1), 0}));
        } else if constexpr (std::is_same_v<T, LevelMarkData>) {
          move(d.point);
          move(d.shelfEnd);
        } else if constexpr (std::is_same_v<T, MacroData>) {
          // The x axis takes the reflected direction; whether the frame turns over is the caller's.
          move(d.placement);
          d.angle = m.ApplyAngle(d.angle);
        }
      },
      object.data);
}

bool MirrorWithParts(const Documents& documents, const std::vector<ObjectRef>& roots, const Mirror& mirror) {
  for (const ObjectRef r : roots) documents.GeometryChanged(r);
  const auto objects = documents.WithParts(roots);
  for (Object* o : objects) MirrorObjectData(*o, mirror);
  return !objects.empty();
}

void TurnFramesOver(const Documents& documents, const std::vector<ObjectRef>& roots) {
  for (Object* o : documents.WithParts(roots))
    if (auto* m = std::get_if<MacroData>(&o->data)) m->mirrored = !m->mirrored;
}

// Mirroring in this line leaves the macro's own placement and angle as they were: the placement
// lies on it, and 2 * angle - angle is angle again.
Mirror OwnAxis(const MacroData& macro) { return Mirror{macro.placement, macro.angle}; }

Pt FrameVector(const MacroData& macro, Pt local) {
  // The frame is put at the origin, as a vector takes the macro's turn and mirroring but not its
  // placement.
  const dt::MathPoint d = dt::MacroFrame{{0, 0}, macro.angle, macro.mirrored}.VectorToDocument(local.x, local.y);
  return {d.x, d.y};
}

bool MoveWithParts(const Documents& documents, const std::vector<ObjectRef>& roots, const Motion& motion) {
  for (const ObjectRef r : roots) documents.GeometryChanged(r);
  const auto objects = documents.WithParts(roots);
  // Parts take the very motion of their roots: their points are not relative to the macro's
  // placement, so moving the macro's record alone would leave its drawing behind.
  for (Object* o : objects) MoveObjectData(*o, motion);
  return !objects.empty();
}

}  // namespace host
