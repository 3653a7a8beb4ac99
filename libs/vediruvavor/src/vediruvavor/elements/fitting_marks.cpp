/*
 * Draws small marks for dialog sketches from the host's lines, arcs and radius dimension. The
 * functions share no state and draw at once, so the caller must have the target open.
 */
#include "vediruvavor/elements/fitting_marks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "hostapi/arrays.h"
#include "hostapi/dimension_records.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace vent {
namespace {

constexpr std::uint16_t kRadialTextStyle = 3;
constexpr std::int32_t kRadialTextKind = 3;

}  // namespace

void DrawConnectionMarker(double x, double y, double width, double height, double angle) {
  // For 100 by 60 the cut is 9 and the outline starts (-41, -30), (41, -30), (50, -21). The
  // corners run in order round the rectangle, and the modulo below closes it.
  const double c = 0.15 * std::min(width, height), hw = width / 2, hh = height / 2;
  const dt::MathPoint corners[8] = {{-hw + c, -hh}, {hw - c, -hh}, {hw, -hh + c}, {hw, hh - c},
                                    {hw - c, hh},   {-hw + c, hh}, {-hw, hh - c}, {-hw, -hh + c}};
  const double cs = dt::CosD(angle), sn = dt::SinD(angle);
  const auto at = [&](dt::MathPoint p) { return dt::MathPoint{x + p.x * cs - p.y * sn, y + p.x * sn + p.y * cs}; };
  for (int i = 0; i < 8; ++i) {
    const dt::MathPoint a = at(corners[i]), b = at(corners[(i + 1) % 8]);
    dt::LineSeg(a.x, a.y, b.x, b.y, dt::kStyleMain);
  }
}

void DrawRoundConnectionMarker(double x, double y, double diameter, double angle) {
  dt::Macro(0);
  for (int i = 0; i < 4; ++i) {
    // With angle 0 the arcs cover 10-80, 100-170, 190-260 and 280-350, leaving gaps of 20 degrees.
    const double from = angle + 90 * i + 10;
    dt::ArcByAngle(x, y, diameter / 2, from, from + 70, 1, dt::kStyleMain);
  }
  dt::EndObj();
}

dt::reference DrawRadialDim(double x, double y, double angle, double radius) {
  // The host's radius dimension from its 57-byte record: "R" and the value, no texts of our own.
  dt::DiamDimRecord r;
  std::memset(&r, 0, sizeof r);
  r.reserved0 = kRadialTextStyle;
  r.textKind = kRadialTextKind;
  r.flags = dt::kDimRadiusSign;
  // The text array is left empty. It must exist while the dimension is created and is released
  // afterwards.
  r.texts = dt::CreateArray(dt::kDimLineArray, sizeof(dt::DimTextLine));
  r.reserved14 = 1;
  r.firstArrow = 1;
  r.angle = angle;
  r.xc = x, r.yc = y, r.radius = radius;
  const dt::reference dim = dt::RadDimension(r);
  if (r.texts != 0) dt::DeleteArray(r.texts);
  return dim;
}

}  // namespace vent
