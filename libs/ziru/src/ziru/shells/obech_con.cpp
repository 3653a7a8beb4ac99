/*
 * Models a conical shell whose upper circle may be shifted sideways by e. GetOutline reduces the
 * parameters to eight x positions of the wall lines, and Mass, SizesDrawable, Draw and Develop all
 * build on it. It divides by the sines of the generatrix directions when the wall is taken normal,
 * so SizesDrawable tests those sines before asking for that outline. The preview draws sample
 * sizes through the same Draw, and Develop sends the outer diameters and the axis angle to the
 * development library.
 */
#include "ziru/shells/obech_con.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "rizizi/external_records.h"

namespace ziru {
namespace {

constexpr double kConeSteel = 7850.0;
constexpr double kConeDeg = std::numbers::pi / 180.0;
constexpr char kSkewConeExport[] = "NEWCUTCONICSKEWAXISEX";

// Angle in degrees from the positive x axis, so a line leaning left comes out above 90. With the
// initial sizes the left generatrix, (-30,0) to (5,15), gives about 23.2 and the right one, (30,0)
// to (25,15), about 108.4.
double Direction(double x0, double y0, double x1, double y1) { return std::atan2(y1 - y0, x1 - x0) / kConeDeg; }

}  // namespace

Obech_con::Obech_con() { InitParams(); }

void Obech_con::InitParams() {
  p = {};
  p.outerDiam = 1;
  p.D = 60;
  p.d = 20;
  p.h = 15;
  p.s = 5;
  p.byAngle = 1;
  p.a = 45;
  // Agrees with the angle set above: h * tan(45°) = 15.
  p.e = 15;
  p.HatchAngle = 45;
  p.HatchStep = 2;
  SetRiziziPath(DefaultRiziziPath());
}

double Obech_con::LeftDirection() const { return Direction(-p.D / 2.0, 0, p.e - p.d / 2.0, p.h); }
double Obech_con::RightDirection() const { return Direction(p.D / 2.0, 0, p.e + p.d / 2.0, p.h); }
// The arguments are swapped against Direction because this angle starts at the vertical: e = h
// gives 45, e = 0 gives 0, and a negative e gives a negative tilt.
double Obech_con::TiltOfOffset() const { return std::atan2(double(p.e), double(p.h)) / kConeDeg; }

Obech_con::Outline Obech_con::GetOutline(bool normal) const {
  // A horizontal cut through a sloping wall is longer than its thickness, by 1 / sin of the slope.
  // With the initial sizes a wall of 5 is about 12.69 wide on the flat left side and 5.27 on the
  // steep right side.
  const double wl = normal ? p.s / std::sin(LeftDirection() * kConeDeg) : p.s;
  const double wr = normal ? p.s / std::sin(RightDirection() * kConeDeg) : p.s;
  Outline o{};
  const double l0 = -p.D / 2.0, lh = p.e - p.d / 2.0, r0 = p.D / 2.0, rh = p.e + p.d / 2.0;
  // The given diameters stay fixed and the wall grows away from them, inward from outer ones and
  // outward from inner ones. The values follow the member order of Outline: outer left, inner
  // left, inner right, outer right, first at y = 0 and then at y = h.
  if (p.outerDiam) {
    o = {l0, l0 + wl, r0 - wr, r0, lh, lh + wl, rh - wr, rh};
  } else {
    o = {l0 - wl, l0, r0, r0 + wr, lh - wl, lh, rh, rh + wr};
  }
  return o;
}

double Obech_con::Mass() const {
  // Frustums of the outer and the inner surface (oblique or not, by Cavalieri), also for parallel
  // generatrices, which have no apex.
  const Outline o = GetOutline(true);
  auto frustum = [h = double(p.h)](double R, double r) { return std::numbers::pi * h / 3 * (R * R + R * r + r * r); };
  // Half the distance between opposite wall lines serves as the radius. The initial sizes give 30
  // and 10 outside, about 21.02 and 1.02 inside, hence roughly 13128 mm³ and 0.103 kg.
  const double outer = frustum((o.oR0 - o.oL0) / 2, (o.oRh - o.oLh) / 2);
  const double inner = frustum((o.iR0 - o.iL0) / 2, (o.iRh - o.iLh) / 2);
  return (outer - inner) * 1e-9 * kConeSteel;
}

int Obech_con::GetMenuId() const { return ids::kHeadContextMenu; }

bool Obech_con::GetBasePos(int base, BasePos& pos) const {
  if (base == 0) {
    pos.x = p.e;
    pos.y = p.h;
  } else {
    pos.x = pos.y = 0;
  }
  return true;
}

bool Obech_con::SizesDrawable() const {
  for (float v : {p.D, p.d, p.h, p.s})
    if (!std::isfinite(v) || !(v > 0)) return false;
  if (!std::isfinite(p.e) || !std::isfinite(p.a)) return false;
  // A tilt of ±90° has no offset.
  if (p.byAngle && std::fabs(std::cos(p.a * kConeDeg)) < 1e-9) return false;
  const double sl = std::sin(LeftDirection() * kConeDeg), sr = std::sin(RightDirection() * kConeDeg);
  // Nearly flat generatrices are refused here, before GetOutline(true) divides by these sines.
  if (!(sl > 1e-9) || !(sr > 1e-9)) return false;
  const Outline o = GetOutline(true);
  // The opposite inner lines must not meet at either end. With the initial sizes the walls take
  // about 18 of the upper 20, which passes; s = 6 would take about 21.6 and is refused.
  if (!(o.iR0 > o.iL0) || !(o.iRh > o.iLh)) return false;
  if (GetView() == 1 || GetView() == 14) return std::isfinite(p.HatchAngle) && std::isfinite(p.HatchStep) && p.HatchStep > 0;
  return true;
}

void Obech_con::Draw(Canvas& canvas, int view) const {
  // The wall is laid off normal to the generatrices only while DrawingElement() holds; otherwise s
  // is its width across, so the same sizes give different wall lines in the two cases.
  const Outline o = GetOutline(DrawingElement());
  const double h = p.h, e = p.e;
  canvas.Line({o.oR0, 0}, {o.oL0, 0}, kStyleMain);
  canvas.Line({o.oRh, h}, {o.oLh, h}, kStyleMain);
  canvas.Line({o.oR0, 0}, {o.oRh, h}, kStyleMain);
  canvas.Line({o.oL0, 0}, {o.oLh, h}, kStyleMain);
  const double tilt = TiltOfOffset() * kConeDeg;
  // The axis overshoots both centres by 2 along its own direction. At a tilt of 45° with e = h =
  // 15 it runs from about (-1.41,-1.41) to (16.41,16.41).
  if (GetAxis()) canvas.Line({-2 * std::sin(tilt), -2 * std::cos(tilt)}, {e + 2 * std::sin(tilt), h + 2 * std::cos(tilt)}, kStyleAxis);
  const bool doc = !inPreview_;
  auto tiltSize = [&](bool measured) {
    if (p.byAngle) {
      canvas.Line({0, 0}, {0, h / 2 + 2}, kStyleThin);
      // Between the vertical and the axis, on the side the axis leans to.
      const double axisDirection = std::atan2(h, e) / kConeDeg;
      AngleDim tiltAngle;
      tiltAngle.radius = h / 2;
      // Sorting keeps a1 below a2 for either lean: e = 15, h = 15 gives 45 to 90, and e = -15
      // gives 90 to 135.
      tiltAngle.a1 = std::min(axisDirection, 90.0);
      tiltAngle.a2 = std::max(axisDirection, 90.0);
      tiltAngle.measured = measured;
      if (!measured) tiltAngle.text = " a";
      canvas.Angle(tiltAngle);
    } else {
      LinearDim d;
      d.p1 = {0, 0};
      d.p2 = {e, h};
      d.offset = h / 2;
      d.arrows = 2;
      d.measured = measured;
      if (!measured) d.text = "e";
      canvas.Dimension(d);
    }
  };
  if (!DrawingElement()) {
    tiltSize(false);
    canvas.PointMark({e, h}, kStylePointMark);
    canvas.Line({e, h + 10}, {e, h + 10.01}, kStyleAxis);
    canvas.Text({e, h + 4}, 8, "1");
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.Line({0, -10}, {0, -10.01}, kStyleAxis);
    canvas.Text({-12, -10}, 8, "2");
  }
  if (view != 1 && view != 14) return;
  canvas.Line({o.iL0, 0}, {o.iLh, h}, kStyleMain);
  canvas.Line({o.iR0, 0}, {o.iRh, h}, kStyleMain);
  canvas.BeginHatch(p.HatchAngle, p.HatchStep);
  // The two wall sections, each walked round.
  canvas.Line({o.oL0, 0}, {o.iL0, 0}, kStyleMain);
  canvas.Line({o.iL0, 0}, {o.iLh, h}, kStyleMain);
  canvas.Line({o.iLh, h}, {o.oLh, h}, kStyleMain);
  canvas.Line({o.oLh, h}, {o.oL0, 0}, kStyleMain);
  canvas.Line({o.iR0, 0}, {o.oR0, 0}, kStyleMain);
  canvas.Line({o.oR0, 0}, {o.oRh, h}, kStyleMain);
  canvas.Line({o.oRh, h}, {o.iRh, h}, kStyleMain);
  canvas.Line({o.iRh, h}, {o.iR0, 0}, kStyleMain);
  canvas.EndHatch();
  if (view != 14) return;
  auto dim = [&](LinearDim d, const char* text) {
    d.measured = doc;
    if (!doc) d.text = text;
    canvas.Dimension(d);
  };
  // The wall normal to the right generatrix, at half height.
  const Pt p1{o.iR0 + (o.iRh - o.iR0) / 2, h / 2};
  // Projects p1 onto the right outer line to find the far end of the dimension. len2 is at least h
  // * h, so it cannot be zero for a drawable height. For the initial sizes with the normal wall,
  // p1 is about (22.23,7.5), t about 0.605 and the foot about (26.97,9.08), which lies 5 away.
  const double dx = o.oRh - o.oR0, dy = h, len2 = dx * dx + dy * dy;
  const double t = ((p1.x - o.oR0) * dx + (p1.y - 0) * dy) / len2;
  LinearDim wall;
  wall.aligned = true;
  wall.p1 = p1;
  wall.p2 = {o.oR0 + t * dx, t * dy};
  wall.arrows = 2;
  dim(wall, "s");
  LinearDim lower;
  lower.p1 = {-p.D / 2.0, 0};
  lower.p2 = {p.D / 2.0, 0};
  lower.offset = doc ? -10 : -15;
  lower.textArgument = doc ? 1 : 0;
  dim(lower, "D");
  LinearDim upper;
  upper.p1 = {e - p.d / 2.0, h};
  upper.p2 = {e + p.d / 2.0, h};
  upper.offset = doc ? 10 : 15;
  upper.textArgument = doc ? 1 : 0;
  dim(upper, "d");
  LinearDim height;
  height.vertical = true;
  height.p1 = {o.oL0, 0};
  height.p2 = {o.oLh, h};
  // Keeps the dimension 10 to the left of the leftmost outer corner, counted from the lower one.
  // Corners at -30 below and 5 above give -10; -30 below and -50 above give -30.
  height.offset = o.oL0 >= o.oLh ? o.oLh - o.oL0 - 10 : -10;
  height.arrows = doc ? 1 : 2;
  dim(height, "h");
  if (doc) tiltSize(true);
}

void Obech_con::DrawPreview(Canvas& canvas, int view) {
  const ConicalShellParams saved = p;
  // As with the outline itself, outerDiam decides which diameters these are. The angle a needs no
  // sample value, since Draw takes the lean from e and h.
  p.D = p.outerDiam ? 50 : 40;
  p.d = p.outerDiam ? 20 : 10;
  p.h = 20;
  p.s = 5;
  p.e = 10;
  p.HatchAngle = 50;
  p.HatchStep = 2;
  inPreview_ = true;
  Draw(canvas, view);
  inPreview_ = false;
  p = saved;
}

bool Obech_con::FillSpc(SpcTexts& out) const {
  out.name = "Обечайка коническая";
  out.mass = DoubleToStr(Mass());
  return true;
}

bool Obech_con::Develop() {
  const Outline o = GetOutline(true);
  rizizi::CutConicSkewAxisEx record{};
  record.H = p.h;
  // Outer diameters across the normal wall, whichever kind was entered: an inner 60 with the other
  // initial sizes becomes about 77.96.
  record.D = static_cast<float>(o.oR0 - o.oL0);
  record.d = static_cast<float>(o.oRh - o.oLh);
  record.X = p.e;
  // The angle Rizizi shows: of the axis to the base (tan C = h / e, 90 for a straight cone).
  record.C = static_cast<float>(std::atan2(double(p.h), double(p.e)) / kConeDeg);
  record.Qn = 10;
  record.B = 180;
  return RunDevelopment(kSkewConeExport, &record, offsetof(rizizi::CutConicSkewAxisEx, materials), p.s);
}

}  // namespace ziru
