/*
 * Draws the centre mark of a circle or an arc as at most two axis-style segments. CentreMarker
 * takes the centre and radius from the base object, works out the arm ends and passes them in
 * pairs to AddAxisSegment, which adds each segment to the document.
 */
#include <cmath>

#include "host/api_model.h"
#include "hostapi/centre_marks.h"

namespace dt {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kDefaultOvershoot = 2.0;

reference AddAxisSegment(host::Pt a, host::Pt b) {
  host::Object o;
  o.type = LINESEG_OBJ;
  o.style = kStyleAxis;
  o.data = host::SegmentData{a, b};
  return api::Docs().Add(std::move(o)).value();
}

}  // namespace

reference CentreMarker(const CentreMarkRecord& record) {
  const host::Object* base = api::Docs().FindObject(api::ObjectRef(record.base));
  if (!base) return 0;
  host::Pt c;
  double r = 0;
  if (const auto* circle = std::get_if<host::CircleData>(&base->data)) {
    c = circle->c;
    r = circle->r;
  } else if (const auto* arc = std::get_if<host::ArcData>(&base->data)) {
    c = arc->c;
    r = arc->r;
  } else {
    return 0;
  }
  const double overshoot = record.overshoot > 0 ? record.overshoot : kDefaultOvershoot;
  // Kind 1 measures the arms from the centre alone, the others go past the curve: radius 10 with
  // overshoot 2 reaches 12.
  const double reach = record.kind == 1 ? overshoot : r + overshoot;
  // Arm i points at angle + 90·i; the base record's geometry is already the document's.
  auto end = [&](int arm) {
    const double degrees = record.angle + 90.0 * arm;
    double cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
    // Whole quarter turns stay exact, so that level and upright lines are exactly level and upright.
    if (std::fmod(degrees, 90.0) == 0) {
      // The second modulo brings negative turns into 0..3: -90 degrees gives -1, then 3, the
      // downward arm.
      const int quarter = ((static_cast<int>(degrees / 90.0) % 4) + 4) % 4;
      const double table[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
      cs = table[quarter][0];
      sn = table[quarter][1];
    }
    return host::Pt{c.x + reach * cs, c.y + reach * sn};
  };
  reference first = 0;
  for (int axis = 0; axis < 2; ++axis) {
    const bool forward = record.arms[axis] != 0;
    const bool backward = record.arms[axis + 2] != 0;
    reference made = 0;
    // Arms axis and axis + 2 are opposite, so together they make one segment through the centre.
    if (forward && backward) {
      made = AddAxisSegment(end(axis + 2), end(axis));
    } else if (forward) {
      made = AddAxisSegment(c, end(axis));
    } else if (backward) {
      made = AddAxisSegment(c, end(axis + 2));
    }
    // The first segment made stands for the mark; with no arm switched on the result stays 0.
    if (!first) first = made;
  }
  return first;
}

}  // namespace dt
