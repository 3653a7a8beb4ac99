/*
 * Draws a flange plug in its main, section, hole-layout and end views. Plug261107::Draw builds an
 * AtkDrawing for one pass; its constructor turns diameters into radii and works out the face
 * positions, and its Draw picks the methods by view number. The section starts from the main
 * outline, adds the hole edges and then traces the cut area again as hatch contours. In the main
 * and section views x runs along the axis from the boss's front at 0 to the back face at b. The
 * formulas expect sizes that have passed SizesDrawable.
 */
#include <algorithm>
#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "hostapi/geometry.h"
#include "platform/numtext.h"
#include "ziru/plugs/plug261107.h"
#include "ziru/plugs/plug_geometry.h"

namespace ziru {
namespace {

using plugs::Pen;

// One drawing pass of an ATK plug with its derived sizes.
class AtkDrawing {
 public:
  AtkDrawing(const Plug261107& e, Canvas& c, int view) : e_(e), p_(e.p), c_(c), pen_{c}, view_(view) {
    R = p_.D / 2.0, R1 = p_.D1 / 2.0, R2 = p_.D2 / 2.0, R3 = p_.D3 / 2.0, rho = p_.d / 2.0, r2 = p_.d2 / 2.0;
    // x0 is the plate's face around the boss and xe the face at the bolt holes. With b = 12, b1 =
    // 10 and h = 2, x0 = 2 and xe = 4; execution 5 counts h from the front instead, so xe = 2.
    x0 = double(p_.b) - p_.b1;
    xe = p_.isp == 5 ? p_.h : x0 + p_.h;
    isp = p_.isp;
    cone = isp == 3 || isp == 6;
    preview = !e.DrawingElement();
  }

  void Draw() {
    switch (view_) {
      case 1: Section(); break;
      case 2: case 3: Layout(); break;
      case 4: LeftView(); break;
      case 6: plugs::DrawPlateView(c_, R, R1, rho, p_.n, e_.GetAxis(), e_.DrawingPreview()); break;
      case 14:
        // The sized section is the plain section with dimensions on top, so a change to Section
        // shows in both views.
        Section();
        Sizes();
        break;
      default: Main(false); break;
    }
  }

 private:
  double BossEdge() const {  // yb: where the front of the boss meets the axis side
    if (isp == 5) return R2;
    // The slope is 45 degrees, so the radius shrinks by the distance travelled along x: r2 = 10
    // with x0 = 2 leaves 8 at the front.
    return cone ? r2 - xe : r2 - x0;
  }

  // With sec set, lines across the whole height give way to the pieces that remain when the plug
  // is cut open, and Section completes the picture.
  void Main(bool sec) {
    const int h = p_.h;
    pen_.Line(p_.b, -R, p_.b, R);
    pen_.Both(p_.b, R, xe, R);
    if (!sec) pen_.Line(xe, -R, xe, R);
    if (isp == 1 || isp == 2 || isp == 4) {
      pen_.Line(0, x0 - r2, 0, r2 - x0);
      pen_.Both(0, r2 - x0, x0, r2);
      if (!sec) pen_.Line(x0, -R2, x0, R2);
      else pen_.Both(x0, r2, x0, R2);
    }
    if (isp == 1 || isp == 4) {
      pen_.Both(x0, R2, xe, R2 + h);
      if (sec) pen_.Both(xe, R2 + h, xe, R);
    }
    if (isp == 2) {
      pen_.Both(x0, R2, xe, R2);
      if (sec) pen_.Both(xe, R2, xe, R);
    }
    if (cone) {
      double t = 0, s = 0;
      // A 45-degree slope that does not reach the axis ends in a flat: r2 = 10, xe = 5 and h = 3
      // give t = 5 at the front and s = 7 at x0. Otherwise the cone comes to a point, and s
      // follows by proportion: r2 = 4, xe = 5 and x0 = 2 give 1.6. The division needs xe > 0.
      if (xe < r2) {
        t = r2 - xe, s = r2 - h;
        pen_.Line(0, -t, 0, t);
      } else {
        s = x0 * r2 / xe;
      }
      if (!sec) {
        pen_.Both(0, t, x0, s);
        pen_.Line(x0, -R3, x0, R3);
      } else {
        pen_.Both(0, t, xe, r2);
        pen_.Both(x0, s, x0, R3);
        pen_.Both(xe, r2, xe, R2);
        pen_.Both(xe, R2, x0, R2);
        pen_.Both(xe, R3, xe, R);
      }
      pen_.Both(x0, R3, xe, R3);
    }
    if (isp == 5) {
      if (sec) pen_.Both(h, R2 + h, h, R);
      // When R3 lies beyond R2 the recess cuts off the start of the chamfer, which then begins at
      // x = R3 - R2: radii 15 and 17 give 2.
      if (R2 <= R3) {
        pen_.Line(0, r2, 0, -r2);
        pen_.Both(0, r2, R3 - R2, R3);
        pen_.Both(R3 - R2, R3, h, R2 + h);
      } else {
        pen_.Line(0, -R2, 0, R2);
        pen_.Both(0, R2, h, R2 + h);
      }
    }
    if (e_.GetAxis()) {
      pen_.Line(-2, 0, p_.b + 2, 0, kStyleAxis);
      pen_.Both(xe - 2, R1, p_.b + 2, R1, kStyleAxis);
      if (isp == 4) pen_.Both(x0 - 2, R3, x0 + p_.h2 + 2, R3, kStyleAxis);
    }
    if (preview && e_.DrawingPreview()) {
      const double xm = isp == 5 ? 0 : x0;
      c_.PointMark({xm, 0}, kStylePointMark);
      pen_.Line(-10, 0, -10.001, 0, kStyleAxis);
      c_.Text({-10, -10}, 8, "1");
      c_.PointMark({double(p_.b), 0}, kStylePointMark);
      pen_.Line(p_.b + 10, 0, p_.b + 10.001, 0, kStyleAxis);
      c_.Text({p_.b + 5.0, 5}, 8, "2");
      if (!p_.showNames || view_ == 0 || view_ == 1) {
        const double xu = isp == 5 && view_ == 0 ? 0 : (cone && sec ? xe : x0);
        Dim(false, {double(p_.b), -R}, {0, -BossEdge()}, -10, 1, "b");
        Dim(true, {double(p_.b), R}, {double(p_.b), -R}, 15, 1, "D");
        Dim(true, {xu, p_.Du / 2.0}, {xu, -p_.Du / 2.0}, -xu - 15, 1, "Dу");
      }
    }
  }

  // Where the inner hole edge starts.
  double HoleStart() const {
    // The hole's inner edge may run into the 45-degree chamfer before it reaches the face. In
    // execution 5 the chamfer starts at (0, R2), so the meeting point is the plain difference,
    // limited to h.
    if (isp == 5) return R1 - rho < R2 + p_.h ? R1 - rho - R2 : p_.h;
    dt::MathPoint q{};
    // The chamfer starts at (x0, R2) here. With x0 = 2, R2 = 18.5 and an edge at 19.5 they meet at
    // x = 3, short of xe = 4. Parallel lines or a later meeting give xe.
    const double at = dt::IntersectLinLin(x0, R2, 45, 0, R1 - rho, 0, q) ? q.x : xe;
    return std::min(xe, at);
  }

  void Section() {
    Main(true);
    const double N = HoleStart(), in = R1 - rho, out = R1 + rho, b = p_.b, h = p_.h;
    pen_.Both(N, in, b, in);
    pen_.Both(xe, out, b, out);
    if (isp == 4) plugs::DrawGroove(c_, x0, R3, p_.b2, p_.h2, p_.r);
    double xg = 0;
    if (isp == 5) {
      pen_.Both(0, r2, x0, r2);
      pen_.Both(x0, r2, x0, R3);
      dt::MathPoint q{};
      // Follows the chamfer back from its outer end to the recess radius. This gives R3 - R2, the
      // point Main uses, and it counts when positive; otherwise the recess edge runs to the front
      // at 0.
      if (R1 - rho >= R2 + h && dt::IntersectLinLin(h, R2 + h, 225, 0, R3, 0, q) && q.x > 0) xg = q.x;
      pen_.Both(x0, R3, xg, R3);
    }
    // Lines up to EndHatch bound the hatched area, so edges already drawn are traced again. Each
    // contour has to close: first the rim outside the holes on both sides, then the middle part,
    // whose front depends on the execution.
    c_.BeginHatch(p_.hatchAngle, p_.hatchStep);
    for (int e : {1, -1}) {
      pen_.Line(xe, e * out, b, e * out);
      pen_.Line(xe, e * out, xe, e * R);
      pen_.Line(xe, e * R, b, e * R);
      pen_.Line(b, e * R, b, e * out);
    }
    pen_.Line(b, -in, b, in);
    pen_.Both(b, in, N, in);
    if (isp == 1 || isp == 2 || isp == 4) {
      pen_.Line(0, x0 - r2, 0, r2 - x0);
      pen_.Both(0, r2 - x0, x0, r2);
    }
    // Closes the contour between boss and hole: along the chamfer to the hole if the hole cuts it,
    // otherwise up the whole chamfer and along the face.
    auto chamferToHoles = [&] {
      if (N < xe) {
        pen_.Both(x0, R2, N, in);
      } else {
        pen_.Both(x0, R2, xe, R2 + h);
        pen_.Both(xe, R2 + h, xe, in);
      }
    };
    if (isp == 1) {
      pen_.Both(x0, r2, x0, R2);
      chamferToHoles();
    } else if (isp == 2) {
      pen_.Both(x0, r2, x0, R2);
      pen_.Both(x0, R2, xe, R2);
      pen_.Both(xe, R2, xe, in);
    } else if (cone) {
      const double t = xe < r2 ? r2 - xe : 0;
      if (xe < r2) pen_.Line(0, -t, 0, t);
      pen_.Both(0, t, xe, r2);
      pen_.Both(xe, r2, xe, R2);
      pen_.Both(xe, R2, x0, R2);
      pen_.Both(x0, R2, x0, R3);
      pen_.Both(x0, R3, xe, R3);
      pen_.Both(xe, R3, xe, in);
    } else if (isp == 4) {
      // The face is left open over the groove's width, and the repeated DrawGroove call closes the
      // contour there.
      pen_.Both(x0, r2, x0, R3 - p_.b2 / 2.0);
      pen_.Both(x0, R3 + p_.b2 / 2.0, x0, R2);
      plugs::DrawGroove(c_, x0, R3, p_.b2, p_.h2, p_.r);
      chamferToHoles();
    } else if (isp == 5) {
      pen_.Line(0, r2, 0, -r2);
      pen_.Both(0, r2, x0, r2);
      pen_.Both(x0, r2, x0, R3);
      pen_.Both(x0, R3, 0, R3);
      pen_.Both(0, R3, 0, R2);
      if (R1 - rho < R2 + h) {
        pen_.Both(0, R2, N, in);
      } else {
        pen_.Both(0, R2, h, R2 + h);
        pen_.Both(h, R2 + h, h, in);
      }
    }
    c_.EndHatch();
  }

  // The preview shows the letter in place of a measured value. The hole count is put in front in a
  // real drawing alone.
  void Dim(bool vertical, Pt a, Pt b, double offset, int arrows, const char* letter, int holes = 0) {
    LinearDim d = DimBetween(vertical, a, b, offset, arrows);
    if (preview) {
      d.MeasuredOr(false, letter);
    } else if (holes > 0) {
      d.prefix = platform::Sprintf(LoadLibFormat(ids::kHolesPrefix).c_str(), holes);
    }
    c_.Dimension(d);
  }

  void Angle(Pt centre, double radius, double a1, double a2) { c_.Angle(AngleAbout(centre, radius, a1, a2)); }

  void Sizes() {
    if (preview && !p_.showNames) return;
    const double b = p_.b, h = p_.h, yb = BossEdge(), s = 1;  // the view's scale is the host's own
    // The grooved execution has more dimensions, so its outer ones move 10 further out to make
    // room.
    const bool four = isp == 4;
    if (isp == 5) Dim(false, {h, R}, {0, R2}, 10, 2, "h");
    else Dim(false, {xe, R}, {x0, R2}, 10, 2, "h");
    Dim(false, {b, -R}, {x0, isp == 5 ? -R3 : -R2}, four ? -20 : -10, 1, "b1");
    Dim(false, {b, -R}, {0, -yb}, four ? -30 : -20, 1, "b");
    Dim(true, {b, R}, {b, -R}, four ? 30 : 20, 1, "D");
    Dim(true, {b, R1}, {b, -R1}, four ? 20 : 10, 1, "D1");
    Dim(true, {xe, R1 + rho}, {xe, R1 - rho}, -xe * s - 10, 1, "n отв. d", p_.n);
    // A cone that comes to a point has no front edge to measure the angle from, so the dimension
    // is skipped.
    if (!cone || r2 >= xe) Angle({0, -yb}, 15, 90, 135);
    const double xd = cone ? xe : isp == 5 ? 0 : x0;
    Dim(true, {xd, r2}, {xd, -r2}, isp == 5 ? -10 : -xd * s - 20, isp != 5 && p_.d2 <= 10 ? 2 : 1, "d2");
    switch (isp) {
      case 1:
        Angle({x0, -R2}, 15, 90, 135);
        Dim(true, {x0, R2}, {x0, -R2}, -x0 - 30, 1, "D2");
        break;
      case 2: Dim(true, {x0, R2}, {x0, -R2}, -x0 - 30, 1, "D4"); break;
      case 3: case 6:
        Dim(true, {x0, R2}, {x0, -R2}, -x0 - 30, 1, "D3");
        Dim(true, {x0, R3}, {x0, -R3}, -x0 - 40, 1, "D4");
        break;
      case 4: {
        Dim(true, {x0, -R3 - p_.b2 / 2.0}, {x0, -R3 + p_.b2 / 2.0}, -x0 - 20, p_.b2 <= 10 ? 2 : 1, "b2");
        Dim(false, {x0, -R2}, {x0 + p_.h2, -R3}, (R2 - R) * s - 10, 2, "h2");
        RadiusDim r;
        // The centre lies one radius short of the groove's bottom: x0 = 2, h2 = 3 and r = 2 put it
        // at x = 3.
        r.centre = {x0 + p_.h2 - p_.r, -R3};
        r.r = p_.r;
        if (preview) {
          r.measured = false;
          r.text = "r";
        }
        c_.Radius(r);
        Dim(true, {x0, R3}, {x0, -R3}, -x0 - 30, 1, "D8");
        Dim(true, {x0, R2}, {x0, -R2}, -x0 - 40, 1, "D2");
        break;
      }
      case 5:
        Dim(true, {0, R3}, {0, -R3}, -20, 1, "D6");
        Dim(true, {0, R2}, {0, -R2}, -30, 1, "D2");
        break;
      default: break;
    }
  }

  void Layout() {
    plugs::HoleLayout l;
    l.R1 = R1, l.rho = rho, l.n = p_.n, l.sizes = view_ == 3, l.preview = e_.DrawingPreview();
    plugs::DrawHoleLayout(c_, l, platform::Sprintf(LoadLibFormat(ids::kHolesPrefix).c_str(), int(p_.n)));
  }

  // Seen along the axis, the edges of the sealing face become circles, so each radius here must
  // match a corner drawn in Main.
  void LeftView() {
    plugs::DrawPlateView(c_, R, R1, rho, p_.n, e_.GetAxis(), e_.DrawingPreview());
    std::vector<double> radii;
    const double h = p_.h;
    switch (isp) {
      case 1: radii = {R2, R2 + h, r2, r2 - x0}; break;
      case 2: radii = {R2, r2, r2 - x0}; break;
      case 3: case 6:
        radii = {R2, R3, r2};
        // The front flat exists when the slope stops short of the axis; otherwise this radius
        // would be zero or negative.
        if (xe < r2) radii.push_back(r2 - xe);
        break;
      case 4: radii = {R2, R2 + h, r2, r2 - x0, R3 + p_.b2 / 2.0, R3 - p_.b2 / 2.0}; break;
      case 5: radii = {R2, r2, R3}; break;
      default: break;
    }
    for (double r : radii) c_.Circle({0, 0}, r, kStyleMain);
    if (isp != 5) return;
    const double Rc = R2 + h;
    // Holes that stay clear of the chamfer's outer edge leave its circle whole.
    if (R1 - rho >= Rc) {
      c_.Circle({0, 0}, Rc, kStyleMain);
      return;
    }
    // The circle is cut by the holes: an arc between each two.
    const double phi = plugs::HoleCutAngle(Rc, R1, rho), alpha = 360.0 / p_.n;
    for (int i = 0; i < p_.n; ++i) {
      // Arc i runs from hole i to the next, and phi is trimmed at both ends. With 8 holes the
      // first one goes from 112.5 + phi to 157.5 - phi.
      double a1 = (i + 0.5) * alpha + 90 + phi, a2 = (i + 1.5) * alpha + 90 - phi;
      // One subtraction is enough, as the largest angle stays below 720: with 8 holes the last arc
      // starts at 427.5 + phi, which becomes 67.5 + phi.
      if (a1 > 360) a1 -= 360;
      if (a2 > 360) a2 -= 360;
      const double r1 = a1 * M_PI / 180, r2a = a2 * M_PI / 180;
      c_.CircArc({{0, 0}, Rc, {Rc * std::cos(r1), Rc * std::sin(r1)}, {Rc * std::cos(r2a), Rc * std::sin(r2a)}, 1,
                  kStyleMain});
    }
  }

  // The plug, its parameters and the canvas are held by reference, so the object is good for a
  // single call of Draw.
  const Plug261107& e_;
  const PlugAtkParams& p_;
  Canvas& c_;
  Pen pen_;
  int view_;
  double R = 0, R1 = 0, R2 = 0, R3 = 0, rho = 0, r2 = 0, x0 = 0, xe = 0;
  int isp = 0;
  bool cone = false, preview = false;
};

}  // namespace

void Plug261107::Draw(Canvas& canvas, int view) const {
  AtkDrawing drawing(*this, canvas, view);
  drawing.Draw();
}

}  // namespace ziru
