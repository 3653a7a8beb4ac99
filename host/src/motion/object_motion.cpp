#include "motion/object_motion.h"

#include <cmath>
#include <type_traits>

namespace host {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

}  // namespace

Pt Motion::Apply(Pt p) const {
  const Pt v = ApplyVector({p.x - centre.x, p.y - centre.y});
  return {centre.x + v.x + dx, centre.y + v.y + dy};
}

Pt Motion::ApplyVector(Pt v) const {
  if (angle == 0) return v;
  const double c = std::cos(angle * kDegToRad);
  const double s = std::sin(angle * kDegToRad);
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
          d.a1 += m.angle;
          d.a2 += m.angle;
        } else if constexpr (std::is_same_v<T, EllipseData>) {
          move(d.c);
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
        } else if constexpr (std::is_same_v<T, MacroData>) {
          move(d.placement);
          d.angle += m.angle;
        }
      },
      object.data);
}

bool MoveWithParts(const Documents& documents, const std::vector<ObjectRef>& roots, const Motion& motion) {
  const auto objects = documents.WithParts(roots);
  for (Object* o : objects) MoveObjectData(*o, motion);
  return !objects.empty();
}

}  // namespace host
