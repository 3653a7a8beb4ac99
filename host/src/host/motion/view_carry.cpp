/*
 * Converts points, vectors and scale factors from one view's coordinates to another's by way of
 * the sheet. The builders pair two view maps, with a default map standing for the sheet itself,
 * and note when the two are equal so that values pass through untouched. ViewCarry then does the
 * mapping, while FrameBetweenViews gives the step between two views as a Transform.
 */
#include "host/motion/view_carry.h"

#include <cmath>

#include "host/render/vec.h"

namespace host {
namespace {

using render::operator-;
using render::operator*;

bool SameMap(const render::ViewMap& a, const render::ViewMap& b) {
  return a.origin == b.origin && a.scale == b.scale && a.angle == b.angle;
}

ViewCarry Between(const render::ViewMap& from, const render::ViewMap& to) {
  return ViewCarry{from, to, SameMap(from, to)};
}

render::ViewMap CurrentMap(const Document& document) { return render::ViewMapFor(document, document.currentView); }

// Within this of a whole quarter turn two views' axes are taken as lying along each other.
constexpr double kAxesAlong = 1e-9;

}  // namespace

Pt ViewCarry::Point(Pt p) const {
  if (same) return p;
  const Pt sheet = from.Apply(p);
  // Undoes the target view's map: off with its origin, back by its angle, then divided by its
  // scale. With the target at origin (10, 0), scale 0.5 and no turn, the sheet point (15, 0)
  // becomes (10, 0).
  const Pt local = render::ViewMap{{}, 1, -to.angle}.Turn(sheet - to.origin);
  return local * (1 / to.scale);
}

Pt ViewCarry::Vector(Pt v) const {
  if (same) return v;
  const Pt sheet = from.Turn(v) * from.scale;
  return render::ViewMap{{}, 1, -to.angle}.Turn(sheet) * (1 / to.scale);
}

std::optional<std::pair<double, double>> ViewCarry::Factors(double kx, double ky) const {
  // Equal factors fit any turn between the views. Unequal ones keep their places at a half turn,
  // swap at a quarter turn and have no answer at a slant.
  if (same || kx == ky) return std::pair{kx, ky};
  const double turn = render::Radians(from.angle - to.angle);
  if (std::fabs(std::sin(turn)) < kAxesAlong) return std::pair{kx, ky};
  if (std::fabs(std::cos(turn)) < kAxesAlong) return std::pair{ky, kx};
  return std::nullopt;
}

ViewCarry CarryInto(const Document& document, ViewRef into) {
  return Between(CurrentMap(document), render::ViewMapFor(document, into));
}

ViewCarry CarryInto(const Documents& documents, ObjectRef object) {
  const ObjectPlace at = documents.Locate(object);
  if (!at || !at.document) return {};
  return CarryInto(*at.document, at.object->view);
}

ViewCarry CarryOntoSheet(const Document& document) { return Between(CurrentMap(document), {}); }

ViewCarry CarryFromSheet(const Document& document, ViewRef into) {
  return Between({}, render::ViewMapFor(document, into));
}

Transform FrameBetweenViews(const Document& document, ViewRef from, ViewRef into) {
  const render::ViewMap a = render::ViewMapFor(document, from), b = render::ViewMapFor(document, into);
  Transform t;
  const Pt shift = render::ViewMap{{}, 1, -b.angle}.Turn(a.origin - b.origin) * (1 / b.scale);
  t.x = shift.x;
  t.y = shift.y;
  t.angle = a.angle - b.angle;
  t.scale = a.scale / b.scale;
  return t;
}

}  // namespace host
