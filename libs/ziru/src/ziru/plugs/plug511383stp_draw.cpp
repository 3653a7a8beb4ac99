/*
 * Turns the sizes in p into lines, arcs and dimensions on a Canvas, with one short-lived
 * StpDrawing for each Draw call. Its constructor derives the radii and axial positions once, then
 * Draw() picks the routine for the view. In the side views x runs along the plug's axis from the
 * boss tip at 0 to the plate's far face at b, and y is the radius, so mirrored pairs go through
 * Pen::Both. Section draws the contour with Main and then traces the cut areas again for the
 * hatch, so a change of shape has to be made in both.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "platform/numtext.h"
#include "ziru/plugs/plug511383stp.h"
#include "ziru/plugs/plug_geometry.h"

namespace ziru {
namespace {

using plugs::Pen;

// One drawing pass of an STP plug with its derived sizes.
class StpDrawing {
 public:
  // Keeps references to the plug and the canvas, so the object must not outlive the Draw call that
  // made it.
  StpDrawing(const plug511383stp& e, Canvas& c, int view) : e_(e), p_(e.p), c_(c), pen_{c}, view_(view) {
    R = p_.D / 2.0, R1 = p_.D1 / 2.0, R2 = p_.D2 / 2.0, R3 = p_.D3 / 2.0, rho = p_.d / 2.0, r2 = p_.d2 / 2.0;
    h = p_.h, b = p_.b;
    xe = h + p_.h1;
    isp = p_.isp;
    cpos = isp == 4 ? xe : h;
    // The boss side slopes at 45 degrees and reaches r2 at cpos, so its radius at x = 0 is r2 -
    // cpos: d2 = 6 and h = 2 leave t = 1. With t at zero or below the boss is a cone starting on
    // the axis.
    t = r2 - cpos;
    Q = R2 + p_.h1;
    in = R1 - rho;
    // Read in view 14 alone, to hold back Sizes(); the letters and point marks ask
    // DrawingPreview() instead.
    preview = !e.DrawingElement();
  }

  void Draw() {
    switch (view_) {
      case 1: Section(); break;
      case 2: case 3: Layout(); break;
      case 4: LeftView(); break;
      case 6: plugs::DrawPlateView(c_, R, R1, rho, p_.n, e_.GetAxis(), e_.DrawingPreview()); break;
      case 14:
        Section();
        if (!preview) Sizes();
        break;
      default: Main(false); break;
    }
  }

 private:
  // Radius of the boss at x = h. In execution 4 the boss goes on to xe, so the radius is h1 less
  // on the 45-degree side, or follows from similar triangles on the cone: h = 2, r2 = 5.5 and xe =
  // 6 give 1.83. The division is reached with t <= 0, where SizesDrawable demands xe > 0.
  double BossU() const {
    if (isp != 4) return r2;
    return t > 0 ? r2 - p_.h1 : h * r2 / xe;
  }

  // The chamfer of executions 1 and 7 from the face at h to the plate face or the hole edge.
  void Chamfer() {
    // Q is the radius at which the 45-degree slope meets the plate face. If it lies past the
    // holes' inner edge, the slope stops at that edge, which then leads on to xe: h = 2, R2 = 17
    // and in = 17.5 stop it at x = 2.5.
    if (Q <= in) {
      pen_.Both(h, R2, xe, Q);
      pen_.Both(xe, in, xe, Q);
    } else {
      const double xq = h + in - R2;
      pen_.Both(h, R2, xq, in);
      pen_.Both(xe, in, xq, in);
    }
  }

  void Front() {
    if (t > 0) {
      pen_.Both(0, t, h, isp == 4 ? r2 - p_.h1 : r2);
      pen_.Line(0, t, 0, -t);
    } else {
      pen_.Both(0, 0, h, isp == 4 ? h * r2 / xe : r2);
    }
  }

  void Main(bool sec) {
    pen_.Line(b, -R, b, R);
    pen_.Both(b, R, xe, R);
    pen_.Both(xe, R, xe, in);
    if (sec) {
      pen_.Both(b, R1 + rho, xe, R1 + rho);
      pen_.Both(b, in, xe, in);
    }
    // Execution 4 in view 0 gets one line from R2 to -R2 further down instead.
    if (!(view_ == 0 && isp == 4)) pen_.Both(h, R2, h, BossU());
    Front();
    if (e_.GetAxis()) pen_.Line(-2, 0, b + 2, 0, kStyleAxis);
    if (isp == 1 || isp == 7) {
      Chamfer();
    } else if (isp == 2) {
      pen_.Both(h, R2, xe, R2);
      pen_.Both(xe, in, xe, R2);
    } else if (isp == 4) {
      pen_.Both(xe, in, xe, R3);
      pen_.Both(h, R3, xe, R3);
      pen_.Both(h, R2, h, R3);
      // The recess between the boss and the ring shows in the section alone.
      if (sec) {
        pen_.Both(h, R2, xe, R2);
        pen_.Both(xe, r2, xe, R2);
        pen_.Both(xe, r2, h, BossU());
      }
    }
    if (isp == 7 && sec) plugs::DrawGroove(c_, h, R3, p_.b5, p_.h2, p_.r1);
    if (isp == 7 && e_.GetAxis()) pen_.Both(h - 2, R3, h + p_.h2 + 2, R3, kStyleAxis);
    if (view_ == 0) {
      const double s = isp == 4 ? R2 : r2;
      pen_.Line(h, s, h, -s);
      if (isp == 1 || isp == 7) pen_.Line(xe, Q, xe, -Q);
      if (isp == 2) pen_.Line(xe, R2, xe, -R2);
      if (isp == 4) pen_.Line(xe, R3, xe, -R3);
    }
    if (e_.GetAxis()) pen_.Both(b + 2, R1, xe - 2, R1, kStyleAxis);
    if (e_.DrawingPreview()) {
      c_.PointMark({0, 0}, kStylePointMark);
      c_.Text({-10, -4}, 8, "1");
      c_.PointMark({b, 0}, kStylePointMark);
      c_.Text({b + 5, 5}, 8, "2");
      if (!p_.showNames || view_ == 0 || view_ == 1) {
        const double xu = isp == 7 ? xe : h;
        Letter(false, {b, -R}, {0, -t}, -10, "b");
        Letter(true, {b, R}, {b, -R}, 15, "D");
        Letter(true, {xu, p_.Du / 2.0}, {xu, -p_.Du / 2.0}, -15, "Dу");
      }
    }
  }

  void Section() {
    Main(true);
    // The outline leaves out the strip from in to R1 + rho, so the bolt holes stay blank: one area
    // spans the axis between -in and in, and two more lie at the rim.
    c_.BeginHatch(p_.hatchAngle, p_.hatchStep);
    pen_.Line(b, -in, b, in);
    pen_.Both(b, in, xe, in);
    for (int e : {1, -1}) {
      pen_.Line(b, e * (R1 + rho), xe, e * (R1 + rho));
      pen_.Line(b, e * R, xe, e * R);
      pen_.Line(b, e * (R1 + rho), b, e * R);
      pen_.Line(xe, e * (R1 + rho), xe, e * R);
    }
    if (t > 0) {
      pen_.Both(0, t, cpos, r2);
      pen_.Line(0, t, 0, -t);
    } else {
      pen_.Both(0, 0, cpos, r2);
    }
    if (isp == 1 || isp == 7) {
      Chamfer();
      if (isp == 1) {
        pen_.Both(h, r2, h, R2);
      } else {
        // The face is split to leave the groove's mouth open: R3 = 12.5 and b5 = 4 leave out 10.5
        // to 14.5, which DrawGroove closes.
        pen_.Both(h, R2, h, R3 + p_.b5 / 2.0);
        pen_.Both(h, r2, h, R3 - p_.b5 / 2.0);
        plugs::DrawGroove(c_, h, R3, p_.b5, p_.h2, p_.r1);
      }
    } else if (isp == 2) {
      pen_.Both(xe, in, xe, R2);
      pen_.Both(xe, R2, h, R2);
      pen_.Both(h, r2, h, R2);
    } else if (isp == 4) {
      pen_.Both(xe, in, xe, R2);
      pen_.Both(xe, R2, h, R2);
      pen_.Both(h, R3, h, R2);
      pen_.Both(h, R3, xe, R3);
      pen_.Both(xe, r2, xe, R3);
    }
    c_.EndHatch();
  }

  void Letter(bool vertical, Pt a, Pt bb, double offset, const char* text) {
    LinearDim d = DimBetween(vertical, a, bb, offset);
    d.MeasuredOr(false, text);
    c_.Dimension(d);
  }

  void Dim(bool vertical, Pt a, Pt bb, double offset, int arrows = 1, int holes = 0) {
    LinearDim d = DimBetween(vertical, a, bb, offset, arrows);
    if (holes > 0) d.prefix = platform::Sprintf(LoadLibFormat(ids::kHolesPrefix).c_str(), holes);
    c_.Dimension(d);
  }

  void Angle(Pt centre, double radius) { c_.Angle(AngleAbout(centre, radius, 90, 135)); }

  void Sizes() {
    const double s = 1;  // the view's scale is the host's own
    const bool four = isp == 4;
    Dim(true, {cpos, r2}, {cpos, -r2}, -20, p_.d2 <= 12 ? 2 : 1);
    Dim(true, {b, R}, {b, -R}, 30);
    Dim(true, {b, R1}, {b, -R1}, 20);
    Dim(true, {h, R2}, {h, -R2}, four ? -h * s - 30 : -h * s - 40);
    if (four || isp == 7) Dim(true, {h, R3}, {h, -R3}, four ? -h * s - 40 : -h * s - 30);
    Dim(true, {xe, R1 + rho}, {xe, in}, -10, 1, p_.n);
    // A cone has no flat at its tip, so its length dimensions start on the axis.
    const double tp = std::max(t, 0.0), Rs = four ? R3 : R2;
    Dim(false, {0, -tp}, {b, -R}, -30);
    // The offset includes the distance from Rs to the rim: R = 37.5 and Rs = 17.5 give -40.
    Dim(false, {0, -tp}, {h, -Rs}, (Rs - R) * s - 20, 2);
    Dim(false, {xe, R}, {h, Rs}, (R - Rs) * s + 20, 2);
    const double radius = std::min(R2 - r2, 15.0);
    // A pointed boss has the slope r2 / cpos rather than a fixed 45 degrees, so it gets no angle
    // dimension.
    if (t > 0) Angle({0, -t}, radius);
    if (isp == 1 || isp == 7) Angle({h, -R2}, radius);
    if (isp == 7) {
      Dim(false, {h, -R3}, {h + p_.h2, -R3}, (R3 - R) * s - 10, 2);
      Dim(true, {h, -R3 - p_.b5 / 2.0}, {h, -R3 + p_.b5 / 2.0}, -10, 2);
      RadiusDim r;
      // Must stay the same centre as in DrawGroove, or the radius dimension leaves its arc.
      r.centre = {h + p_.h2 - p_.r1, -R3};
      r.r = p_.r1;
      r.angle = 15;
      c_.Radius(r);
    }
  }

  void Layout() {
    plugs::HoleLayout l;
    l.R1 = R1, l.rho = rho, l.n = p_.n, l.sizes = view_ == 3, l.preview = e_.DrawingPreview(), l.leader = 30;
    plugs::DrawHoleLayout(c_, l, platform::Sprintf(LoadLibFormat(ids::kHolesPrefix).c_str(), int(p_.n)));
  }

  void LeftView() {
    plugs::DrawPlateView(c_, R, R1, rho, p_.n, e_.GetAxis(), e_.DrawingPreview());
    // For a pointed boss the last radius is 0.
    std::vector<double> radii = {R2, r2, std::max(t, 0.0)};
    if (isp == 4) radii.push_back(R3);
    for (double r : radii) c_.Circle({0, 0}, r, kStyleMain);
    if (isp != 7) return;
    if (in >= Q) {
      c_.Circle({0, 0}, Q, kStyleMain);
    } else {
      // The circle Q is cut by the holes: an arc about each hole's direction between two holes.
      const double phi = plugs::HoleCutAngle(Q, R1, rho), alpha = 360.0 / p_.n, psi = alpha / 2 - phi;
      // phi is half the angle a hole takes out of the circle Q, and psi half of what remains
      // between two holes. With n = 4, Q = 21.5, R1 = 25 and rho = 4.5, phi is about 7 and psi 38,
      // so the first arc runs from -38 to 38 degrees, between the holes at -45 and 45.
      for (int i = 0; i < p_.n; ++i) {
        const double a1 = (i * alpha - psi) * M_PI / 180, a2 = (i * alpha + psi) * M_PI / 180;
        c_.CircArc({{0, 0}, Q, {Q * std::cos(a1), Q * std::sin(a1)}, {Q * std::cos(a2), Q * std::sin(a2)}, 1,
                    kStyleMain});
      }
    }
    c_.Circle({0, 0}, R3 + p_.b5 / 2.0, kStyleMain);
    c_.Circle({0, 0}, R3 - p_.b5 / 2.0, kStyleMain);
  }

  const plug511383stp& e_;
  const PlugStpParams& p_;
  Canvas& c_;
  Pen pen_;
  int view_;
  double R = 0, R1 = 0, R2 = 0, R3 = 0, rho = 0, r2 = 0, h = 0, b = 0, xe = 0, cpos = 0, t = 0, Q = 0, in = 0;
  int isp = 0;
  bool preview = false;
};

}  // namespace

void plug511383stp::Draw(Canvas& canvas, int view) const {
  StpDrawing drawing(*this, canvas, view);
  drawing.Draw();
}

}  // namespace ziru
