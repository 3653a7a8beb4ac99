#include "host/model/transform.h"

#include <cmath>

namespace host {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Whether an angle is a whole number of quarter turns, and which: 0 or 2 keep the axes, 1 or 3 swap them.
std::optional<int> QuarterTurns(double angle) {
  const double q = angle / 90.0;
  const double r = std::round(q);
  if (std::fabs(q - r) > 1e-9) return std::nullopt;
  return static_cast<int>(((static_cast<long long>(r) % 4) + 4) % 4);
}

}  // namespace

Pt Transform::Apply(Pt p) const {
  const double c = std::cos(angle * kDegToRad);
  const double s = std::sin(angle * kDegToRad);
  const double px = (mirror ? -p.x : p.x) * sx, py = p.y * sy;
  return {x + scale * (px * c - py * s), y + scale * (px * s + py * c)};
}

Pt Transform::Unapply(Pt p) const {
  const double c = std::cos(angle * kDegToRad);
  const double s = std::sin(angle * kDegToRad);
  const double k = scale == 0 ? 1 : scale;
  const double dx = (p.x - x) / k, dy = (p.y - y) / k;
  const double lx = (dx * c + dy * s) / (sx == 0 ? 1 : sx);
  return {mirror ? -lx : lx, (-dx * s + dy * c) / (sy == 0 ? 1 : sy)};
}

double Transform::ApplyLength(double l) const { return l * scale * (sx == sy ? sx : std::sqrt(sx * sy)); }

std::optional<Transform> Transform::Then(const Transform& inner) const {
  const Pt o = Apply({inner.x, inner.y});
  // A mirror here turns the inner system's angle the other way (it passes the stretch, both being
  // along the axes).
  const double innerAngle = mirror ? -inner.angle : inner.angle;
  Transform t{o.x, o.y, angle + innerAngle, scale * inner.scale, inner.sx, inner.sy, mirror != inner.mirror};
  if (!Stretched()) {
    t.scale *= sx;
    return t;
  }
  // The outer stretch passes the inner turn only when the turn keeps or swaps the axes.
  const std::optional<int> quarters = QuarterTurns(innerAngle);
  if (!quarters) return std::nullopt;
  const bool swap = *quarters % 2 == 1;
  t.sx *= swap ? sy : sx;
  t.sy *= swap ? sx : sy;
  return t;
}

}  // namespace host
