#include "model/transform.h"

#include <cmath>

namespace host {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

}  // namespace

Pt Transform::Apply(Pt p) const {
  const double c = std::cos(angle * kDegToRad);
  const double s = std::sin(angle * kDegToRad);
  const double px = mirror ? -p.x : p.x;
  return {x + scale * (px * c - p.y * s), y + scale * (px * s + p.y * c)};
}

Pt Transform::Unapply(Pt p) const {
  const double c = std::cos(angle * kDegToRad);
  const double s = std::sin(angle * kDegToRad);
  const double k = scale == 0 ? 1 : scale;
  const double dx = (p.x - x) / k, dy = (p.y - y) / k;
  const double lx = dx * c + dy * s;
  return {mirror ? -lx : lx, -dx * s + dy * c};
}

Transform Transform::Then(const Transform& inner) const {
  const Pt o = Apply({inner.x, inner.y});
  // Mirroring here turns the inner system's angle the other way.
  return {o.x, o.y, mirror ? angle - inner.angle : angle + inner.angle, scale * inner.scale, mirror != inner.mirror};
}

}  // namespace host
