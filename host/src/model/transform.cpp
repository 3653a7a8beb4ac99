#include "model/transform.h"

#include <cmath>

namespace host {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

}  // namespace

Pt Transform::Apply(Pt p) const {
  const double c = std::cos(angle * kDegToRad);
  const double s = std::sin(angle * kDegToRad);
  return {x + scale * (p.x * c - p.y * s), y + scale * (p.x * s + p.y * c)};
}

Pt Transform::Unapply(Pt p) const {
  const double c = std::cos(angle * kDegToRad);
  const double s = std::sin(angle * kDegToRad);
  const double k = scale == 0 ? 1 : scale;
  const double dx = (p.x - x) / k, dy = (p.y - y) / k;
  return {dx * c + dy * s, -dx * s + dy * c};
}

Transform Transform::Then(const Transform& inner) const {
  const Pt o = Apply({inner.x, inner.y});
  return {o.x, o.y, angle + inner.angle, scale * inner.scale};
}

}  // namespace host
