/*
 * Draws and measures one of three vessel head shapes, chosen by p.Kind, from the single block of
 * sizes p. A and B turn the entered diameter into the outer and inner rim radii, and X0, E, M, Top
 * and KnuckleOf derive the remaining points of the profile from them. The views are layered:
 * DrawSectionSizes calls DrawSection, which calls DrawMain, so a change to the outline shows in
 * all three. SizesDrawable checks the conditions under which the square roots and tangent points
 * exist, so it has to pass before Draw; DrawPreview makes that check itself after swapping in its
 * sample sizes.
 */
#include "ziru/heads/bot_circle.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <optional>
#include <limits>
#include <numbers>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "ziru/draw/view_scale.h"
#include "ziru/base/working_copy.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

constexpr double kPi = std::numbers::pi;

// Reflection in the axis reverses the sense of travel, so a knuckle arc built from mirrored points
// needs direction -1 where the right-hand one has 1.
Pt Mirror(Pt p) { return {-p.x, p.y}; }

// Surface and enclosed volume of revolution of one profile: a spherical cap about (0, yc) of radius
// rho from its pole up to T1, the knuckle about Ck (radius rk) from T1 up to T2 on the line x = xi,
// then the cylinder x = xi up to the height h.
struct Revolved {
  double area, volume;
};
// Expects a knuckle whose ok flag is set. The caller picks the surface through yc and rho: with yc
// = R + s, rho = R + s starts at the outer pole y = 0, and rho = R starts at the inner pole y = s.
Revolved RevolveTorispherical(double yc, double rho, const Bot_circle::Knuckle& k, double rk, double xi, double h) {
  const double y0 = yc - rho, y1 = k.T1.y;
  const double capArea = 2 * kPi * rho * (y1 - y0);
  // Integral of pi * (rho² - (y - yc)²) from the pole y0 up to the tangent point y1.
  const double capVolume = kPi * (rho * rho * (y1 - y0) - (std::pow(y1 - yc, 3) - std::pow(y0 - yc, 3)) / 3);
  const double cx = k.Ck.x, cy = k.Ck.y;
  const double theta1 = std::atan2(k.T1.y - cy, k.T1.x - cx);  // the knuckle runs from here up to 0
  // Integral of 2 * pi * x * rk over the angle, with x = cx + rk * cos(theta). T1 lies below the
  // knuckle centre, so theta1 is negative and the difference 0 - theta1 comes out positive.
  const double knuckleArea = 2 * kPi * rk * (cx * (0 - theta1) + rk * (0 - std::sin(theta1)));
  const double u1 = k.T1.y - cy;
  // Antiderivative of sqrt(rk² - u²). At the ends of the knuckle rounding can push u slightly past
  // rk, so max and clamp keep sqrt and asin inside their domains.
  auto half = [rk](double u) { return (u * std::sqrt(std::max(rk * rk - u * u, 0.0)) + rk * rk * std::asin(std::clamp(u / rk, -1.0, 1.0))) / 2; };
  // Integral of pi * (cx + sqrt(rk² - u²))², where u is the height relative to the knuckle centre
  // and runs from u1 up to 0. The square expands into the three terms here.
  const double knuckleVolume = kPi * ((cx * cx + rk * rk) * (0 - u1) - (0 - u1 * u1 * u1) / 3 + 2 * cx * (half(0) - half(u1)));
  const double cylinderArea = 2 * kPi * xi * (h - k.T2.y);
  const double cylinderVolume = kPi * xi * xi * (h - k.T2.y);
  return {capArea + knuckleArea + cylinderArea, capVolume + knuckleVolume + cylinderVolume};
}

}  // namespace

Bot_circle::Bot_circle(int kind) { InitParams(kind); }

void Bot_circle::InitParams(int kind) {
  // ExtraData exposes p as raw bytes, so the whole block is reset before the defaults are filled
  // in.
  p = {};
  p.Kind = static_cast<std::int16_t>(kind);
  p.OuterDiam = 1;
  p.Diam = 500;
  p.Height = kind == 1 ? 40 : 120;
  p.Thickn = 5;
  p.RCircle = 600;
  p.rBort = 50;
  p.InPipe = 0;
  p.HatchAngle = 45;
  p.HatchStep = 2;
  p.CalcMass = 0;
}

double Bot_circle::A() const {
  // For kind 3 the rim is cut along a radius of the spheres, so outer and inner rim radii are in
  // the ratio (R + s) : R instead of differing by s. With D = 500 outside, R = 600 and s = 5, A is
  // 250 and B is 600 * 250 / 605 = 247.93.
  if (p.Kind == 3) return p.OuterDiam ? p.Diam / 2 : (p.RCircle + p.Thickn) * (p.Diam / 2) / p.RCircle;
  return p.OuterDiam ? p.Diam / 2 : p.Diam / 2 + p.Thickn;
}

double Bot_circle::B() const {
  if (p.Kind == 3) return p.OuterDiam ? p.RCircle * (p.Diam / 2) / (p.RCircle + p.Thickn) : p.Diam / 2;
  return A() - p.Thickn;
}

// With InPipe set the rim is cut parallel to the axis, so the inner edge has the same x as the
// outer one; otherwise it sits at B on the radial cut.
double Bot_circle::X0() const { return p.InPipe ? A() : B(); }

// Height at which the outer sphere, centred at y = R + s, reaches x = A. It needs A no greater
// than R + s, which SizesDrawable checks for kind 3.
double Bot_circle::E() const {
  const double ro = p.RCircle + p.Thickn, a = A();
  return ro - std::sqrt(ro * ro - a * a);
}

double Bot_circle::M() const {
  const double ro = p.RCircle + p.Thickn, a = A(), x0 = X0();
  // The root containing a cancels against the one inside E, leaving R + s - sqrt(R² - x0²), the
  // inner sphere's height at x0. For the 500 / 600 / 5 outer-diameter case with a radial cut, E is
  // 54.07 and M is 58.62.
  return E() + (std::sqrt(ro * ro - a * a) - std::sqrt(p.RCircle * p.RCircle - x0 * x0));
}

double Bot_circle::Top() const {
  if (p.Kind == 1) return A() + p.Height;
  if (p.Kind == 2) return p.Height;
  return M();
}

Bot_circle::Knuckle Bot_circle::KnuckleOf(double rc, double xi, double rk) const {
  Knuckle k;
  const Pt cs{0, p.RCircle + p.Thickn};
  // The centre of a circle touching the crown from inside is rc - rk away from the crown's centre,
  // and touching x = xi puts it at xi - rk. The remaining leg of that right triangle gives its
  // height. For R = 50, s = 5, xi = 20 and rk = 10 the leg is sqrt(1600 - 100) = 38.73, so Ck =
  // (10, 16.27).
  const double under = (rc - rk) * (rc - rk) - (xi - rk) * (xi - rk);
  // Written as negated comparisons so that NaN is rejected too. The result then keeps ok = false,
  // and its points must not be used.
  if (!(under >= 0) || !(rc - rk > 0)) return k;
  k.Ck = {xi - rk, cs.y - std::sqrt(under)};
  k.T2 = {xi, k.Ck.y};
  // The tangent point lies on the ray from the crown's centre through Ck, stretched from length rc
  // - rk to rc. In the example above f is 1.25 and T1 = (12.5, 6.59).
  const double f = rc / (rc - rk);
  k.T1 = {cs.x + f * (k.Ck.x - cs.x), cs.y + f * (k.Ck.y - cs.y)};
  k.ok = true;
  return k;
}

double Bot_circle::KnuckleHeight() const {
  // The inner knuckle with the inner pole at the origin.
  const double bin = p.OuterDiam ? p.Diam / 2 - p.Thickn : p.Diam / 2;
  const double R = p.RCircle, r = p.rBort;
  const double under = (R - r) * (R - r) - (bin - r) * (bin - r);
  // When no tangent circle exists the answer is infinity, which passes through the max below, so
  // any finite height compares as too small.
  const double t = under >= 0 ? R - std::sqrt(under) : std::numeric_limits<double>::infinity();
  return std::max(t, 0.0001);
}

Bot_circle::Measures Bot_circle::Measure() const {
  Measures m;
  const double s = p.Thickn, R = p.RCircle, h = p.Height;
  if (p.Kind == 1) {
    const double a = A(), b = B();
    // Hemisphere 2 * pi * b² plus cylinder 2 * pi * b * h; the open edge's ring is not counted in
    // either area.
    m.innerArea = 2 * kPi * b * (b + h);
    m.outerArea = 2 * kPi * a * (a + h);
    m.cavity = kPi * b * b * (2 * b / 3 + h);
    m.wall = kPi * a * a * (2 * a / 3 + h) - m.cavity;
  } else if (p.Kind == 2) {
    const double a = A(), b = B(), r = p.rBort;
    const Knuckle outer = KnuckleOf(R + s, a, r + s), inner = KnuckleOf(R, b, r);
    const Revolved o = RevolveTorispherical(R + s, R + s, outer, r + s, a, h);
    const Revolved i = RevolveTorispherical(R + s, R, inner, r, b, h);
    m.outerArea = o.area;
    m.innerArea = i.area;
    m.cavity = i.volume;
    m.wall = o.volume - i.volume;
  } else {
    double ri = 0, ro = 0;
    const double rs = R + s;
    if (p.InPipe) {
      ri = ro = p.Diam / 2;
    } else if (p.OuterDiam) {
      ro = p.Diam / 2;
      ri = R * ro / rs;
    } else {
      ri = p.Diam / 2;
      ro = rs * ri / R;
    }
    // Heights of the inner and outer spherical caps, each measured from its own pole up to its
    // rim.
    const double hi = R - std::sqrt(R * R - ri * ri), ho = rs - std::sqrt(rs * rs - ro * ro);
    m.innerArea = 2 * kPi * R * hi;
    m.outerArea = 2 * kPi * rs * ho;
    m.cavity = hi * (kPi * hi / 3) * (3 * R - hi);
    if (p.InPipe) {
      // The outer cap plus a cylinder of length L, the height between the two rims, encloses wall
      // and cavity together; removing the cavity leaves the wall.
      const double d = p.Diam / 2, L = std::sqrt(rs * rs - d * d) - std::sqrt(R * R - d * d);
      m.wall = ho * (kPi * ho / 3) * (3 * rs - ho) + kPi * d * d * L - m.cavity;
    } else {
      // A radial cut makes the wall the difference of two spherical sectors with the same cone
      // angle, each of volume 2 * pi * R² * h / 3, so no separate term for the rim is needed.
      m.wall = (rs * rs * ho - R * R * hi) * 2 * kPi / 3;
    }
  }
  return m;
}

int Bot_circle::GetMenuId() const { return ids::kHeadContextMenu; }

bool Bot_circle::GetBasePos(int base, BasePos& pos) const {
  // An unsupported view still reports success but leaves pos as the caller passed it.
  if (!CanView(GetView())) return true;
  pos.y = base == 0 ? Top() : 0.0;
  return true;
}

bool Bot_circle::SizesDrawable() const {
  const double s = p.Thickn, R = p.RCircle;
  for (double v : {p.Diam, s})
    if (!std::isfinite(v) || !(v > 0)) return false;
  if (!std::isfinite(p.Height) || p.Height < 0) return false;
  // The hatch settings matter only in the two section views, so bad values do not block the main
  // view.
  if ((GetView() == 1 || GetView() == 14) && !(std::isfinite(p.HatchStep) && p.HatchStep > 0 && std::isfinite(p.HatchAngle)))
    return false;
  const double a = A(), b = B();
  if (!(b > 0)) return false;
  if (p.Kind == 1) return true;
  if (!std::isfinite(R) || !(R > 0)) return false;
  if (p.Kind == 2) {
    // A knuckle needs r < b < R, and the flange must begin below the open edge.
    const double r = p.rBort;
    if (!std::isfinite(r) || !(r > 0) || !(r < b) || !(R > b)) return false;
    // Inner and outer knuckles share one centre, because both rc - rk and xi - rk lose the
    // thickness when subtracted. Testing the outer T2 against the height therefore covers the
    // inner one as well.
    const Knuckle outer = KnuckleOf(R + s, a, r + s);
    return outer.ok && KnuckleOf(R, b, r).ok && outer.T2.y <= p.Height;
  }
  // The rim must lie on both spheres.
  return a <= R + s && X0() <= R;
}

// ---- Drawing ----

void Bot_circle::DrawMain(Canvas& canvas) const {
  const double a = A(), h = p.Height, s = p.Thickn, R = p.RCircle;
  const Pt cs{0, R + s};
  if (p.Kind == 1) {
    canvas.CircArc({{0, a}, a, {-a, a}, {a, a}, 1, kStyleMain});
    canvas.Line({-a, a}, {-a, a + h}, kStyleMain);
    canvas.Line({a, a}, {a, a + h}, kStyleMain);
    canvas.Line({-a, a + h}, {a, a + h}, kStyleMain);
  } else if (p.Kind == 2) {
    const double r = p.rBort;
    const Knuckle k = KnuckleOf(R + s, a, r + s);
    canvas.CircArc({cs, R + s, Mirror(k.T1), k.T1, 1, kStyleMain});
    canvas.CircArc({k.Ck, r + s, k.T1, k.T2, 1, kStyleMain});
    canvas.CircArc({Mirror(k.Ck), r + s, Mirror(k.T1), Mirror(k.T2), -1, kStyleMain});
    canvas.Line(k.T2, {a, h}, kStyleMain);
    canvas.Line(Mirror(k.T2), {-a, h}, kStyleMain);
    canvas.Line({-a, h}, {a, h}, kStyleMain);
  } else {
    const double x0 = X0(), e = E(), m = M();
    canvas.Line({-x0, m}, {x0, m}, kStyleMain);
    canvas.Line({a, e}, {x0, m}, kStyleMain);
    canvas.Line({-a, e}, {-x0, m}, kStyleMain);
    canvas.CircArc({cs, R + s, {-a, e}, {a, e}, 1, kStyleMain});
  }
  const double top = Top();
  if (GetAxis()) canvas.Line({0, -2}, {0, top + 2}, kStyleAxis);
  // Marks and numbers the base points: label 1 is base 0 at the open edge, label 2 is base 1 at
  // the pole.
  if (!DrawingElement()) {
    canvas.PointMark({0, top}, kStylePointMark);
    canvas.Line({0, top + 10}, {0, top + 10.01}, kStyleAxis);
    canvas.Text({5, top + 5}, 8, "1");
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.Line({0, -13}, {0, -13.01}, kStyleAxis);
    canvas.Text({-10, -13}, 8, "2");
  }
}

void Bot_circle::DrawSection(Canvas& canvas) const {
  DrawMain(canvas);
  const double a = A(), b = B(), h = p.Height, s = p.Thickn, R = p.RCircle;
  const Pt cs{0, R + s};
  // The inner contour, then the wall's boundary walked round once.
  if (p.Kind == 1) {
    const CircularArc inner{{0, a}, b, {-b, a}, {b, a}, 1, kStyleMain};
    canvas.CircArc(inner);
    canvas.Line({-b, a}, {-b, a + h}, kStyleMain);
    canvas.Line({b, a}, {b, a + h}, kStyleMain);
    // The calls up to EndHatch describe a closed region, so each piece has to start where the
    // previous one ends. The inner contour is issued again here because it is also part of that
    // boundary.
    canvas.BeginHatch(p.HatchAngle, p.HatchStep);
    canvas.CircArc({{0, a}, a, {-a, a}, {a, a}, 1, kStyleMain});
    canvas.Line({a, a}, {a, a + h}, kStyleMain);
    canvas.Line({a, a + h}, {b, a + h}, kStyleMain);
    canvas.Line({b, a + h}, {b, a}, kStyleMain);
    canvas.CircArc(inner);
    canvas.Line({-b, a}, {-b, a + h}, kStyleMain);
    canvas.Line({-b, a + h}, {-a, a + h}, kStyleMain);
    canvas.Line({-a, a + h}, {-a, a}, kStyleMain);
    canvas.EndHatch();
  } else if (p.Kind == 2) {
    const double r = p.rBort;
    const Knuckle o = KnuckleOf(R + s, a, r + s), i = KnuckleOf(R, b, r);
    const CircularArc crown{cs, R, Mirror(i.T1), i.T1, 1, kStyleMain};
    const CircularArc right{i.Ck, r, i.T1, i.T2, 1, kStyleMain};
    const CircularArc left{Mirror(i.Ck), r, Mirror(i.T1), Mirror(i.T2), -1, kStyleMain};
    canvas.CircArc(crown);
    canvas.CircArc(right);
    canvas.CircArc(left);
    canvas.Line(i.T2, {b, h}, kStyleMain);
    canvas.Line(Mirror(i.T2), {-b, h}, kStyleMain);
    canvas.BeginHatch(p.HatchAngle, p.HatchStep);
    canvas.CircArc({cs, R + s, Mirror(o.T1), o.T1, 1, kStyleMain});
    canvas.CircArc({o.Ck, r + s, o.T1, o.T2, 1, kStyleMain});
    canvas.Line(o.T2, {a, h}, kStyleMain);
    canvas.Line({a, h}, {b, h}, kStyleMain);
    canvas.Line({b, h}, i.T2, kStyleMain);
    canvas.CircArc(right);
    canvas.CircArc(crown);
    canvas.CircArc(left);
    canvas.Line(Mirror(i.T2), {-b, h}, kStyleMain);
    canvas.Line({-b, h}, {-a, h}, kStyleMain);
    canvas.Line({-a, h}, Mirror(o.T2), kStyleMain);
    canvas.CircArc({Mirror(o.Ck), r + s, Mirror(o.T1), Mirror(o.T2), -1, kStyleMain});
    canvas.EndHatch();
  } else {
    const double x0 = X0(), e = E(), m = M();
    const CircularArc inner{cs, R, {-x0, m}, {x0, m}, 1, kStyleMain};
    canvas.CircArc(inner);
    canvas.BeginHatch(p.HatchAngle, p.HatchStep);
    canvas.CircArc({cs, R + s, {-a, e}, {a, e}, 1, kStyleMain});
    canvas.Line({a, e}, {x0, m}, kStyleMain);
    canvas.CircArc(inner);
    canvas.Line({-x0, m}, {-a, e}, kStyleMain);
    canvas.EndHatch();
  }
}

void Bot_circle::DrawSectionSizes(Canvas& canvas) const {
  DrawSection(canvas);
  const double a = A(), b = B(), h = p.Height, s = p.Thickn, R = p.RCircle, D = p.Diam;
  const bool doc = !inPreview_;
  const Pt cs{0, R + s};
  // The wall dimension's text is placed by the wall in sheet units (the i32 after its arrows).
  const double wallValue = -s * DimensionScale(doc);
  // Converting a double outside the range of int is undefined behaviour, so a huge or non-finite
  // value falls back to 0.
  const int wallPlacement = std::isfinite(wallValue) && std::fabs(wallValue) < 2e9 ? static_cast<int>(wallValue) : 0;
  auto dim = [&](bool vertical, Pt p1, Pt p2, double offset, int arrows, const char* text, bool diameter,
                 int afterArrows = 0) {
    LinearDim d = DimBetween(vertical, p1, p2, offset, arrows);
    d.afterArrows = afterArrows;
    d.MeasuredOr(doc, text);
    d.textArgument = doc && diameter ? 1 : 0;
    canvas.Dimension(d);
  };
  // The radii: in the document an empty item places the measured value (none on the knuckle), in
  // the preview the letters go as a prefix; the leader's length follows the radius in the sheet.
  auto radius = [&](Pt centre, double rho, double angle, const char* text) {
    constexpr int kRadiusItem = 90;
    constexpr int kRadiusTextArgument = 3;
    const bool knuckle = std::string_view(text) == "r";
    RadiusDim d;
    d.centre = centre;
    d.r = rho;
    d.angle = angle;
    d.measured = doc;
    d.textArgument = doc ? kRadiusTextArgument : 0;
    if (doc && !knuckle) d.itemValue = kRadiusItem;
    if (!doc) {
      d.text = text;
      d.textAsPrefix = true;
    }
    const bool first = p.Kind == 1;
    d.secondArrow = first ? 0 : 1;
    d.afterLength = first ? -1 : 0;
    const double length = doc ? rho * DimensionScale(doc) - 10 : rho - 5;
    d.length = first ? 20 : std::isfinite(length) && std::fabs(length) < 2e9 ? static_cast<int>(length) : 0;
    canvas.Radius(d);
  };
  auto direction = [](Pt from, Pt to) { return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi; };
  if (p.Kind == 1) {
    canvas.Line({0, a}, {2, a}, kStyleAxis);
    canvas.Line({0, a}, {-2, a}, kStyleAxis);
    if (!GetAxis()) {
      canvas.Line({0, a}, {0, a + 2}, kStyleAxis);
      canvas.Line({0, a}, {0, a - 2}, kStyleAxis);
    }
    dim(false, {-D / 2, a + h}, {D / 2, a + h}, 20, 1, "D", true);
    dim(true, {-a, a + h}, {-a, a}, -10, 2, "h", false);
    dim(false, {a, a + h}, {b, a + h}, 10, 2, "s", false, wallPlacement);
    radius({0, a}, b, 200, "oR");
  } else if (p.Kind == 2) {
    const Knuckle i = KnuckleOf(R, b, p.rBort);
    dim(false, {-D / 2, h}, {D / 2, h}, 20, 1, "D", true);
    dim(true, {-a, h}, {0, p.OuterDiam ? 0.0 : s}, -10, doc ? 1 : 2, "h", false);
    dim(false, {a, h}, {b, h}, 10, 2, "s", false, wallPlacement);
    // Aims halfway between the pole at -90 degrees and the mirrored T1, that is, at the middle of
    // the crown's left half. With T1 at (12.5, 6.59) and the centre at (0, 55) the direction is
    // 104.48, giving -97.24.
    radius(cs, R, -direction(i.T1, cs) / 2 - 45, "oR");
    // The direction from T2 to Ck is exactly 180, so this is half of T1's polar angle about Ck:
    // the middle of the knuckle, as T2 lies at angle 0. For the same numbers it is -37.76.
    radius(i.Ck, p.rBort, (direction(i.T1, i.Ck) - direction(i.T2, i.Ck)) / 2, "r");
  } else {
    const double e = E(), m = M(), L = m - e;
    const bool atOuterRim = p.OuterDiam && !p.InPipe;
    const double y = atOuterRim ? e : m;
    const double k = DimensionScale(doc);
    // At the outer rim the measured points lie L below the inner edge, so L is added to carry the
    // dimension line past the top of the head. In the document L is first scaled by k.
    const double offset = atOuterRim ? (doc ? L * k + 10 : L + 15) : (doc ? 10 : 15);
    dim(false, {-D / 2, y}, {D / 2, y}, offset, 1, "D", true);
    dim(true, {0, s}, {0, 0}, doc ? a * k + 10 : a, 2, "s", false);
    double angle = -direction({b, m}, cs) / 2 - 45;
    if (doc) {
      // The leader point P on the inner sphere, clear of the rim, and the sphere drawn on to it.
      auto across = [&](double y) { return R * R - (y - cs.y) * (y - cs.y); };
      std::optional<Pt> leaderPoint;
      // Prefers a point 10 outside the half diameter if the sphere is that wide at m + 10, which
      // keeps the point below that height; otherwise it takes the left point at m + 20. If the
      // sphere reaches neither, the angle computed above stays.
      if (across(m + 10) >= 0 && std::sqrt(across(m + 10)) > D / 2 + 10) {
        const double x = -D / 2 - 10, d = R * R - x * x;
        if (d >= 0) leaderPoint = Pt{x, cs.y - std::sqrt(d)};
      } else if (across(m + 20) >= 0) {
        leaderPoint = Pt{-std::sqrt(across(m + 20)), m + 20};
      }
      if (leaderPoint) {
        angle = direction(*leaderPoint, cs) - 180;
        // The thin arc starts 360 / (pi * R) degrees beyond the leader point, a length of 2 along
        // the sphere for any R, and runs back to the left rim point.
        const double from = (angle - 360 / (kPi * R)) * kPi / 180, to = -direction({X0(), m}, cs) * kPi / 180;
        canvas.CircArc({cs, R, {cs.x + R * std::cos(from), cs.y + R * std::sin(from)},
                        {cs.x + R * std::cos(to), cs.y + R * std::sin(to)}, 1, kStyleThin});
      }
    }
    radius(cs, R, angle, "oR");
  }
}

void Bot_circle::Draw(Canvas& canvas, int view) const {
  if (view == 1) DrawSection(canvas);
  else if (view == 14) DrawSectionSizes(canvas);
  else DrawMain(canvas);
}

void Bot_circle::DrawPreview(Canvas& canvas, int view) {
  // The sample sizes are written into p itself because the drawing methods read it directly. Kind,
  // OuterDiam and InPipe are kept, so the sample shows the chosen variant, and p is put back at
  // the end.
  const SphericalHeadParams saved = p;
  p.Thickn = 5;
  p.HatchAngle = 45;
  p.HatchStep = 2;
  if (p.Kind == 1) {
    p.Diam = p.OuterDiam ? 50 : 40;
    // Only whether there is a cylindrical part survives into the sample, not its length.
    p.Height = p.Height != 0 ? 10 : 0;
  } else if (p.Kind == 2) {
    p.Diam = p.OuterDiam ? 50 : 40;
    p.Height = 20;
    p.RCircle = 50;
    p.rBort = 10;
  } else {
    // Both values give the same sample: with R = 40 and s = 5, an inner diameter of 62.22222
    // corresponds to an outer one of 62.22222 * 45 / 40 = 70.
    p.Diam = p.OuterDiam ? 70 : 62.22222;
    p.RCircle = 40;
  }
  // DrawSectionSizes reads this flag to show letters in place of measured values, so it must be
  // set before Draw and cleared afterwards.
  inPreview_ = true;
  if (SizesDrawable()) Draw(canvas, view);
  inPreview_ = false;
  p = saved;
}

bool Bot_circle::FillSpc(SpcTexts& out) const {
  out.name = p.Kind == 1   ? "Днище полусферическое"
             : p.Kind == 2 ? "Днище торосферическое"
                           : "Днище сферическое неотбортованное";
  out.mass = DoubleToStr(p.CalcMass);
  return true;
}

void Bot_circle::Assign(const Bot_circle& other) {
  if (&other == this) return;
  CopyFrom(other);
  // The size block is copied here, separately from CopyFrom; inPreview_ is left alone because it
  // belongs to a drawing in progress.
  p = other.p;
}

bool Bot_circle::Edit() { return EditOnWorkingCopy(*this, p.Kind); }

std::unique_ptr<CElement> Bot_circle::Clone() const { return CloneByAssign(*this, p.Kind); }

}  // namespace ziru
