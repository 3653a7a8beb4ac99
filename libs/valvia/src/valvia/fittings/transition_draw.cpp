// Drawing the transition: the outline of its upper half mirrored below, the cone running into the small
// end through a fillet in the concave corner, and in the detailed drawing both ends bevelled.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "valvia/fittings/transition_records.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace valvia {
namespace {

constexpr int kTrsLine = dt::kStyleMain;
constexpr double kTrsAxisOver = 5;
constexpr double kTrsConeAngle = 20;  // the cone falls at 340 degrees

double TrsRad(double degrees) { return degrees * std::numbers::pi / 180; }
double TrsTan(double degrees) { return std::sin(TrsRad(degrees)) / std::cos(TrsRad(degrees)); }

// What the drawing derives for one end.
struct TrsEnd {
  // Outer diameter of the transition, bore at the end face and diameter of the adjoining pipe.
  double Do, d0, Dp;
  bool typeA;
  // The bevel rises by h over the axial length w and ends at radius k; from there an outer chamfer
  // of axial length g climbs to the outer surface.
  double h, w, k, g;
};

TrsEnd TrsEndOf(double outer, const TrasitionEnd& e) {
  TrsEnd r{outer, e.d0, e.D, e.type == 'A', 0, 0, 0, 0};
  if (r.typeA) {
    // The 2 taken off is a root face 1 wide on either side, which makes k equal to Dp / 2. For Do
    // = 26, d0 = 12 and Dp = 25, h is 5.5, w about 3.18, k 12.5 and g about 1.87. With Do equal to
    // Dp, g is 0.
    r.h = (r.Dp - r.d0 - 2) / 2;
    r.w = r.h / TrsTan(60);
    r.k = r.d0 / 2 + 1 + r.h;
    r.g = ((r.Do - r.Dp) / 2) / TrsTan(15);
  } else {
    // Type B has a fixed bevel 4 high above the same root face, so k does not depend on the pipe
    // diameter.
    r.h = 4;
    r.w = 4 / TrsTan(30);
    r.k = r.d0 / 2 + 5;
    r.g = TrsTan(9) * (r.Do / 2 - r.d0 / 2 - 5);
  }
  return r;
}

// The fillet in the concave corner of the cone (through (l, D/2) at 340 degrees) and the small
// cylinder (the horizontal through (xe, ye)): its centre and its tangent points on either line.
struct TrsFillet {
  double cx, cy, t1x, t1y, t2x, t2y;
};

TrsFillet TrsCornerFillet(double l, double yTop, double ye, double r) {
  // (nx, ny) is the unit normal of the cone line. The centre must lie r above the cylinder, which
  // gives cy, and r from the cone along this normal, which gives cx.
  const double nx = std::sin(TrsRad(kTrsConeAngle)), ny = std::cos(TrsRad(kTrsConeAngle));
  TrsFillet f{};
  f.cy = ye + r;
  f.cx = l + (r - (f.cy - yTop) * ny) / nx;
  // Stepping back by r along the normal gives the tangent point on the cone. For l = 30, yTop =
  // 13, ye = 7.5 and r = 15, the centre is near (47.76, 22.5) and the cone ends near (42.63,
  // 8.41).
  f.t1x = f.cx - r * nx;
  f.t1y = f.cy - r * ny;
  f.t2x = f.cx;
  f.t2y = ye;
  return f;
}

class TrsPainter {
 public:
  // A sign of 1 draws the upper half and -1 its mirror image, so callers give upper-half
  // coordinates for both.
  TrsPainter(const TrasitionParams& p, double sign) : p_(p), s_(sign) {}
  void Seg(double x1, double y1, double x2, double y2) const { dt::LineSeg(x1, s_ * y1, x2, s_ * y2, kTrsLine); }
  // Spans both halves and ignores the sign, so it is called once per edge and not once per half.
  void Cross(double x, double half) const { dt::LineSeg(x, half, x, -half, kTrsLine); }
  // The cone from (l, D/2) with its fillet, ending at (xe, D1/2).
  void ConeAndFillet(const TrsFillet& f, double xe) const {
    Seg(p_.l, p_.D_out / 2.0, f.t1x, f.t1y);
    Seg(f.t2x, f.t2y, xe, p_.D1_out / 2.0);
    // Mirroring reverses the sense of rotation, so the direction changes with the sign; otherwise
    // the lower half would get the rest of the circle.
    dt::ArcByPoint(f.cx, s_ * f.cy, p_.r, f.t1x, s_ * f.t1y, f.t2x, s_ * f.t2y, s_ > 0 ? 1 : -1, kTrsLine);
  }

 private:
  const TrasitionParams& p_;
  double s_;
};

class TrsDrawing {
 public:
  TrsDrawing(const TrasitionParams& p, bool axis)
      : p_(p), axis_(axis), e1_(TrsEndOf(p.D_out, p.large)), e2_(TrsEndOf(p.D1_out, p.small)) {
    // The small cylinder stops where the chamfer and bevel of that end begin, or at L when the
    // ends are plain. It needs e2_, which the initialiser list has already set.
    xe_ = p.detailed ? p.L - e2_.w - e2_.g : double{p.L};
    fillet_ = TrsCornerFillet(p.l, p.D_out / 2.0, p.D1_out / 2.0, p.r);
  }

  void Main(bool cut) const {
    for (double s : {1.0, -1.0}) Outline(TrsPainter(p_, s));
    if (axis_) dt::LineSeg(-kTrsAxisOver, 0, p_.L + kTrsAxisOver, 0, dt::kStyleAxis);
    if (cut) {
      if (p_.detailed) {
        DetailedCut();
      } else {
        SimpleCut();
      }
      return;
    }
    const TrsPainter up(p_, 1);
    const double D2 = p_.D_out / 2.0, D12 = p_.D1_out / 2.0;
    if (!p_.detailed) {
      up.Cross(p_.l, D2);
      return;
    }
    up.Cross(e1_.w, e1_.k);
    // Without a chamfer this edge would fall on the one just drawn, so it is left out.
    if (e1_.g != 0) up.Cross(e1_.w + e1_.g, D2);
    up.Cross(p_.l, D2);
    // For type A, k is half the pipe diameter, and the record may hold a pipe wider than the end.
    // The smaller diameter keeps this edge line within the outer surface.
    up.Cross(p_.L - e2_.w, e2_.typeA ? std::min(double{p_.D1_out}, double{p_.small.D}) / 2.0 : e2_.k);
    if (e2_.g != 0) up.Cross(p_.L - e2_.w - e2_.g, D12);
  }

  void Side(bool fromLarge) const {
    std::vector<double> radii;
    const double D2 = p_.D_out / 2.0, D12 = p_.D1_out / 2.0, d2 = p_.d_in / 2.0, d12 = p_.d1_in / 2.0;
    if (!p_.detailed) {
      radii = fromLarge ? std::vector<double>{d12, d2, D2} : std::vector<double>{d12, D12, D2};
    } else if (fromLarge) {
      // For type A with a pipe as wide as the end, the circle of radius k is already the outer
      // one, so D2 is added only when it differs or the end is of type B.
      if (p_.D_out > p_.large.D || p_.large.type == 'B') radii.push_back(D2);
      radii.insert(radii.end(), {d12, d2, e1_.d0 / 2, e1_.d0 / 2 + 1, e1_.k});
    } else {
      if (p_.D1_out > p_.small.D || p_.small.type == 'B') radii.push_back(D12);
      radii.insert(radii.end(), {d12, e2_.d0 / 2, e2_.d0 / 2 + 1, e2_.k, D2});
    }
    // Equal half axes make each of these a circle.
    for (double r : radii) dt::Ellipse(0, 0, r, r, 0, kTrsLine);
    if (!axis_) return;
    const double a = D2 + kTrsAxisOver;
    dt::LineSeg(0, -a, 0, a, dt::kStyleAxis);
    dt::LineSeg(-a, 0, a, 0, dt::kStyleAxis);
  }

 private:
  // The outer outline of one half, from the large end's axis point to the small end's.
  void Outline(const TrsPainter& h) const {
    const double D2 = p_.D_out / 2.0, D12 = p_.D1_out / 2.0, L = p_.L;
    if (!p_.detailed) {
      h.Seg(0, 0, 0, D2);
      h.Seg(0, D2, p_.l, D2);
      h.ConeAndFillet(fillet_, xe_);
      h.Seg(L, D12, L, 0);
      return;
    }
    h.Seg(0, 0, 0, e1_.d0 / 2 + 1);
    DetailedWall(h);
    h.Seg(L, e2_.d0 / 2 + 1, L, 0);
  }

  // The detailed outer wall from the large end's root face to the small end's.
  void DetailedWall(const TrsPainter& h) const {
    // Runs without a gap from the large end to the small one, because DetailedCut uses it as part
    // of a hatch boundary as well as for the outline.
    const double D2 = p_.D_out / 2.0, D12 = p_.D1_out / 2.0, L = p_.L;
    h.Seg(0, e1_.d0 / 2 + 1, e1_.w, e1_.k);
    if (e1_.g != 0) h.Seg(e1_.w, e1_.k, e1_.w + e1_.g, D2);
    h.Seg(e1_.w + e1_.g, D2, p_.l, D2);
    h.ConeAndFillet(fillet_, xe_);
    if (e2_.g != 0) h.Seg(L - e2_.w - e2_.g, D12, L - e2_.w, e2_.k);
    h.Seg(L - e2_.w, e2_.k, L, e2_.d0 / 2 + 1);
  }

  // Opens the hatch; the caller adds one closed boundary and ends it with EndObj.
  void Hatch() const { dt::Hatch(0, p_.hatchAngle, p_.hatchStep, 0, 5, 5); }

  void SimpleCut() const {
    const double D2 = p_.D_out / 2.0, D12 = p_.D1_out / 2.0, d2 = p_.d_in / 2.0, d12 = p_.d1_in / 2.0, L = p_.L;
    const double sin15 = std::sqrt(1 - std::cos(TrsRad(15)) * std::cos(TrsRad(15)));
    const double xk = ((p_.d_in - p_.d1_in) / 2.0) / sin15;
    for (double s : {1.0, -1.0}) {
      const TrsPainter h(p_, s);
      // Runs from the small end back to the large one. The first call draws the visible bore, the
      // second closes the hatch boundary, which has by then reached (L, d12).
      auto bore = [&] {
        h.Seg(L, d12, xk, d12);
        h.Seg(xk, d12, 0, d2);
      };
      bore();
      Hatch();
      h.Seg(0, d2, 0, D2);
      h.Seg(0, D2, p_.l, D2);
      h.ConeAndFillet(fillet_, xe_);
      h.Seg(L, D12, L, d12);
      bore();
      dt::EndObj();
    }
    TrsPainter(p_, 1).Cross(xk, d12);
  }

  void DetailedCut() const {
    const double d2 = p_.d_in / 2.0, d12 = p_.d1_in / 2.0, L = p_.L;
    // Lengths of the bore tapers: from the large end face to d_in, on to d1_in, and from the small
    // end face to d1_in. For d0 = 12, d_in = 10 and d1_in = 6, xb is about 4.70 and xc about 7.46,
    // so the narrow bore starts near x = 12.17.
    const double xb = ((e1_.d0 - p_.d_in) / 2) / TrsTan(12);
    const double xc = ((p_.d_in - p_.d1_in) / 2.0) / TrsTan(15);
    const double xs = ((e2_.d0 - p_.d1_in) / 2) / TrsTan(12);
    const TrsPainter up(p_, 1);
    for (double s : {1.0, -1.0}) TrsPainter(p_, s).Seg(L, e2_.d0 / 2, L - xs, d12);
    up.Cross(L - xs, d12);
    for (double s : {1.0, -1.0}) TrsPainter(p_, s).Seg(0, e1_.d0 / 2, xb, d2);
    up.Cross(xb, d2);
    for (double s : {1.0, -1.0}) TrsPainter(p_, s).Seg(xb, d2, xb + xc, d12);
    up.Cross(xb + xc, d12);
    for (double s : {1.0, -1.0}) TrsPainter(p_, s).Seg(xb + xc, d12, L - xs, d12);
    for (double s : {1.0, -1.0}) {
      const TrsPainter h(p_, s);
      // Each half is its own closed chain: up the root face, along the outer wall, down the small
      // end's root face and back through the three bore sections.
      Hatch();
      h.Seg(0, e1_.d0 / 2, 0, e1_.d0 / 2 + 1);
      DetailedWall(h);
      h.Seg(L, e2_.d0 / 2 + 1, L, e2_.d0 / 2);
      h.Seg(L, e2_.d0 / 2, L - xs, d12);
      h.Seg(L - xs, d12, xb + xc, d12);
      h.Seg(xb + xc, d12, xb, d2);
      h.Seg(xb, d2, 0, e1_.d0 / 2);
      dt::EndObj();
    }
  }

  const TrasitionParams& p_;
  bool axis_;
  TrsEnd e1_, e2_;
  double xe_ = 0;
  TrsFillet fillet_{};
};

}  // namespace

void DrawTransition(const TrasitionParams& p, int view, bool axis) {
  // The drawing keeps a reference to p, which is enough because it lives no longer than this call.
  // Other views draw nothing.
  const TrsDrawing drawing(p, axis);
  if (view == 0 || view == 1) {
    drawing.Main(view == 1);
  } else if (view == 4 || view == 6) {
    drawing.Side(view == 4);
  }
}

}  // namespace valvia
