/*
 * Draws one vessel flange on a canvas, in the view whose number is passed in. The constructor
 * copies the flange's rows and settles the kind, code and face offsets; Draw then picks a side
 * view (4 or 6), the hole layout (14) or the profile, drawn as two halves. The lower half reuses
 * lastA_ and the dimensions reuse the neck fillet, so the upper half comes first and the
 * dimensions last. In the profile x runs along the axis from the face at 0 and y is the radius;
 * view 1 adds the inner edges and the hatching.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "ziru/flanges/flng_vess.h"
#include "ziru/draw/angles.h"
#include "hostapi/geometry.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

// The same constant shapes the arc and feeds its radius dimension, so the two stay in step.
constexpr double kFilletRadius = 7.0;
// The tangent of 18.44 degrees is about 1/3, so the neck's radius shrinks by 1 for every 3 along
// x.
constexpr double kNeckSlope = -18.44;
constexpr double kGrooveFlank = 23.0;  // the octagonal ring's groove flanks, degrees from the axis
constexpr double kGrooveWidth = 5.0;   // the tongue and groove faces of 13.621-73 and Н13-1
constexpr double kMarkOffset = 35.0;
constexpr double kFlangeMarkHeight = 20.0;
constexpr double kPreviewDimHeight = 20.0;
constexpr double kDimHeight = 5.0;
constexpr int kPreviewHole = 2;  // the hole of the left half the layout shows: in the preview
constexpr int kDrawingHole = 3;  // and in the drawing


// One drawing pass of a flange: the row as drawn (a 28759.2 row shown as its FlngRow13620), the kind
// it is drawn as and the flags of the pass.
class FlangeDrawing {
 public:
  // The order matters: kind_ may be replaced first, and row28_, code_, part_ and both face offsets
  // are then derived from the replaced value. The flange, the canvas and the fillet are held by
  // reference and have to outlive the pass.
  FlangeDrawing(const CFlngVess& e, Canvas& c, int view, CFlngVess::Fillet& fillet)
      : e_(e), c_(c), view_(view), fillet_(fillet) {
    r_ = e.Row28759();
    t_ = e.Row13620();
    kind_ = e.Kind();
    // A part 2 row is converted here and treated as a FlngRow13620 from then on, so later code has
    // to ask row28_ or kind_; e_.Kind() still gives the flange's own kind.
    if (kind_ == kFlangeKind28759 && CFlngVess::Part28759(r_.gost) == 2) {
      t_ = CFlngVess::AsRow13620(r_);
      kind_ = kFlangeKind13620;
    }
    row28_ = kind_ == kFlangeKind28759;
    code_ = row28_ ? 0 : CFlngVess::GostCode(t_);
    part_ = row28_ ? CFlngVess::Part28759(r_.gost) : 0;
    f1_ = CFlngVess::FaceOffset(kind_, r_, t_, 1);
    f2_ = CFlngVess::FaceOffset(kind_, r_, t_, 2);
    axis_ = e.GetAxis();
    preview_ = e.DrawingPreview();
    element_ = e.DrawingElement();
    H11_ = kind_ == kFlangeKind11;
  }

  void Draw() {
    if (preview_) {
      c_.PointMark({0, 0}, kStylePointMark);
      c_.Text({view_ == 14 ? kMarkOffset : -kMarkOffset, 0}, kFlangeMarkHeight, "1");
      if (view_ == 0 || view_ == 1) {
        const double x2 = row28_ ? r_.H : t_.b;
        c_.PointMark({x2, 0}, kStylePointMark);
        c_.Text({x2 + kMarkOffset, 0}, kFlangeMarkHeight, "2");
      }
    }
    // Views 4 and 6 share the rim, the bore and the holes; 4 adds the circles of the face and 6
    // those of the back.
    if (view_ == 4) {
      DrawSideView(D2(), N(), Hole(), Duct(), D1());
      DrawLeftViewCircles();
    } else if (view_ == 6) {
      DrawSideView(D2(), N(), Hole(), Duct(), D1());
      if (row28_) {
        c_.Circle({0, 0}, r_.D6 / 2.0, kStyleMain);
        c_.Circle({0, 0}, r_.D7 / 2.0, kStyleThin);
      } else {
        // S is used as a diameter for kFlangeKind11 and as a wall thickness otherwise: a dDuct of
        // 100 with S 8 gives a radius of 58, and so does S 116 in the first case.
        c_.Circle({0, 0}, H11_ ? t_.S / 2.0 : t_.dDuct / 2.0 + t_.S, kStyleMain);
      }
    } else if (view_ == 14) {
      DrawHoleLayout(D2(), N(), Hole(), D1());
    } else {
      // The upper half sets lastA_ for the lower one and fillet_ for the dimensions, so these
      // calls can't be reordered.
      DrawMainHalf(1);
      DrawMainHalf(-1);
      if (e_.Annotate()) DrawDimensions();
      if (view_ == 1) {
        // The bolt hole parts each half of the section into an outer and an inner area, so the
        // hatching gets four seed points: 1 inside the rim and 1 outside the inner edge at the
        // back, above and below the axis.
        const double xh = B() - 1, y1 = D1() / 2 - 1;
        const double y2 = row28_ ? Duct() / 2 + 1 : H11_ ? t_.S / 2.0 + 1 : Duct() / 2 + t_.S + 1;
        c_.HatchAround({{xh, y1}, {xh, -y1}, {xh, y2}, {xh, -y2}}, e_.p.hatchAngle, e_.p.hatchStep);
      }
    }
  }

 private:
  // Values found in both rows are read through these accessors, so the views common to both need
  // no branch of their own.
  double D1() const { return row28_ ? r_.D1 : t_.D1; }
  double D2() const { return row28_ ? r_.D2 : t_.D2; }
  double D3() const { return row28_ ? r_.D3 : t_.D3; }
  double D4() const { return row28_ ? r_.D4 : t_.D4; }
  double A() const { return row28_ ? r_.a : t_.a; }
  double B() const { return row28_ ? r_.b : t_.b; }
  double Duct() const { return row28_ ? r_.dDuct : t_.dDuct; }
  double Hole() const { return row28_ ? r_.d : t_.d; }
  int N() const { return row28_ ? r_.n : t_.n; }

  void L(double x1, double y1, double x2, double y2, int style = kStyleMain) { c_.Line({x1, y1}, {x2, y2}, style); }

  // The neck fillet of a FlngRow28759 flange: between the back of the plate and the neck's slope, on
  // the neck's side of the plate and the plate's side of the slope.
  bool NeckFillet(dt::Coupling& out) const {
    // Circles of one radius touch two crossing lines in four positions, one in each corner, hence
    // four places.
    dt::Coupling found[4];
    const int count = dt::CouplingLineLine(r_.b, 0, 90, r_.H, r_.D6 / 2.0, kNeckSlope, kFilletRadius, found);
    const double slope = std::tan(DegToRad(kNeckSlope));
    for (int i = 0; i < count; ++i) {
      const dt::Coupling& f = found[i];
      // This is the height of the slope line at the centre's x: a centre 30 short of H gives D6/2
      // + 10. A centre above it and behind the plate lies in the wanted corner.
      const double neckY = r_.D6 / 2.0 + (f.centre.x - r_.H) * slope;
      if (f.centre.x > r_.b && f.centre.y > neckY) {
        out = f;
        return true;
      }
    }
    return false;
  }

  // Draws the back, the bore and then the face of one half, s being the sign of y. Lines that
  // cross the axis are drawn once, when s > 0.
  void DrawMainHalf(int s) {
    if (row28_) {
      if (s > 0) {
        L(r_.H, r_.D6 / 2.0, r_.H, -r_.D6 / 2.0);
        dt::Coupling f{};
        const bool found = NeckFillet(f);
        if (found) {
          const Pt c{f.centre.x, f.centre.y}, t1{f.onFirst.x, f.onFirst.y}, t2{f.onSecond.x, f.onSecond.y};
          c_.CircArc({c, kFilletRadius, t1, t2, 1, kStyleMain});
          // Mirroring in the axis reverses the arc's sense of rotation, hence -1 where the upper
          // arc has 1.
          c_.CircArc({{c.x, -c.y}, kFilletRadius, {t1.x, -t1.y}, {t2.x, -t2.y}, -1, kStyleMain});
          L(r_.H, r_.D6 / 2.0, t2.x, t2.y);
          L(r_.H, -r_.D6 / 2.0, t2.x, -t2.y);
          // DrawDimensions centres the radius dimension on this point.
          fillet_ = {c.x, c.y, t1.x, t1.y, t2.x, t2.y};
          if (view_ == 1) {
            L(r_.b, r_.D1 / 2.0, t1.x, t1.y);
            L(r_.b, -r_.D1 / 2.0, t1.x, -t1.y);
            if (e_.p.dimensions) {
              // Thin lines carry the plate's back and the neck's slope on from the tangent points
              // to (b, D7/2), where the D7 dimension is attached.
              L(t1.x, t1.y, r_.b, r_.D7 / 2.0, kStyleThin);
              L(t2.x, t2.y, r_.b, r_.D7 / 2.0, kStyleThin);
              L(t1.x, -t1.y, r_.b, -r_.D7 / 2.0, kStyleThin);
              L(t2.x, -t2.y, r_.b, -r_.D7 / 2.0, kStyleThin);
            }
          }
        }
        // Outside the section the back edge runs unbroken from rim to rim; in view 1 it stops at
        // the fillet's tangent points instead.
        if (view_ != 1) L(r_.b, r_.D1 / 2.0, r_.b, -r_.D1 / 2.0);
      }
      if (view_ == 1) L(f1_, s * r_.dDuct / 2.0, r_.H, s * r_.dDuct / 2.0);
      DrawFaceHalf(s);
      return;
    }
    // For kGost13622 b counts from f1_ and not from 0, so the plate's back lies f1_ further along
    // the axis.
    const double x0 = code_ == kGost13622 ? f1_ + t_.b : t_.b;
    if (s > 0) L(x0, t_.D1 / 2.0, x0, -t_.D1 / 2.0);
    if (view_ == 1) {
      const double xh = x0 - t_.h;
      const double xi = H11_ ? x0 - t_.h - std::tan(DegToRad(30)) * (t_.S - t_.dDuct) / 2.0 : x0 - t_.h - t_.S;
      const double y = s * t_.dDuct / 2.0;
      if (code_ == kGost13556 || code_ == kGostGH11) {
        // The bore's edge is rounded with a radius of 5, from (0, y + 5s) on the face to (5, y) on
        // the bore. Passing s as the direction makes the lower arc the mirror image of the upper.
        c_.CircArc({{5, y + 5 * s}, 5, {0, y + 5 * s}, {5, y}, s, kStyleMain});
        L(5, y, xi, y);
      } else {
        L(f1_, y, xh, y);
      }
      const double yN = H11_ ? s * t_.S / 2.0 : s * (t_.dDuct / 2.0 + t_.S);
      // A recess h deep is cut into the plate's back at radius yN; its floor crosses the axis, so
      // one half draws it for both.
      L(xh, yN, x0, yN);
      if (s > 0) L(xh, yN, xh, -yN);
    }
    DrawFaceHalf(s);
  }

  void DrawFaceHalf(int s) {
    const bool v1 = view_ == 1;
    if (row28_) {
      if (part_ == 3 && r_.perform == 1) {
        const double a = DrawRaisedFace(s, r_.D1, r_.D4, r_.D2, r_.d);
        DrawPlateAndHole(s, a, r_.D1, r_.b, r_.H, r_.D2, r_.d);
        if (v1 && s > 0) {
          // The recess of diameter D3 is 5 deep; its floor and both its sides are drawn in the s >
          // 0 call.
          L(5, r_.D3 / 2.0, 5, -r_.D3 / 2.0);
          L(0, -r_.D3 / 2.0, 5, -r_.D3 / 2.0);
          L(0, r_.D3 / 2.0, 5, r_.D3 / 2.0);
        }
      } else if (part_ == 3 && r_.perform == 2) {
        DrawFlatFace(s, r_.D1, r_.D4, r_.b, r_.D2, r_.H, r_.d);
      } else if (part_ == 3 && r_.perform == 3) {
        DrawChamferFace(s, r_.D1, r_.D2, r_.D3, r_.D4, r_.d, r_.b, r_.H);
      } else if (part_ == 3 && r_.perform == 4) {
        DrawFlatFace(s, r_.D1, r_.D4, r_.b, r_.D2, r_.H, r_.d);
        if (v1) {
          // A ring a wide is left standing around a recess f1_ deep, so the recess has the radius
          // D4/2 - a.
          const double u = s * (r_.D4 / 2.0 - r_.a);
          if (s > 0) L(f1_, -u, f1_, u);
          L(0, u, f1_, u);
        }
      } else if (part_ == 4) {
        const double a = DrawRaisedFace(s, r_.D1, r_.D4, r_.D2, r_.d);
        DrawPlateAndHole(s, a, r_.D1, r_.b, r_.H, r_.D2, r_.d);
        if (v1) {
          // The groove is centred on D3/2, with half width w at its floor and k at the face. With
          // a = 8 and h = 8, w is 4 and k is 4 + 8 * tan 23 = 7.4.
          const double v = s * r_.D3 / 2.0, w = r_.a / 2.0, k = w + r_.h * std::tan(DegToRad(kGrooveFlank));
          L(r_.h, v + w, 0, v + k);
          L(r_.h, v - w, 0, v - k);
          L(r_.h, v - w, r_.h, v + w);
          if (axis_) L(-2, v, r_.h + 2, v, kStyleAxis);
        }
      }
      return;
    }
    // These flanges have no neck, so b serves both as the back of the plate and as the end of the
    // axis line.
    const double b = t_.b;
    switch (code_) {
      case kGost13620: case kGostH11: case kGostGH11:
        // A G of 0 tells DrawChamferFace that there is no groove to draw.
        DrawChamferFace(s, t_.D1, t_.D2, 0, t_.D3, t_.d, b, b);
        break;
      case kGost13556:
        DrawFlatFace(s, t_.D1, 0, b, t_.D2, b, t_.d);
        break;
      case kGostH12:
        DrawFlatFace(s, t_.D1, t_.D3, b, t_.D2, b, t_.d);
        if (v1) {
          const double y = s * t_.D4 / 2.0;
          if (s > 0) L(f1_, -y, f1_, y);
          L(0, y, f1_, y);
        }
        break;
      case kGost13621: case kGostH13: {
        DrawFlatFace(s, t_.D1, code_ == kGost13621 ? t_.D4 : t_.D3, b, t_.D2, b, t_.d);
        if (v1) {
          // In the second case a and D4 are both diameters: a = 100 and D4 = 80 give v = 50 and w
          // = 10, so v - w is 40, or D4/2. For kGost13621 a is the groove's width itself.
          const double v = code_ == kGost13621 ? s * t_.D3 / 2.0 : s * t_.a / 2.0;
          const double w = code_ == kGost13621 ? s * t_.a : s * (t_.a - t_.D4) / 2.0;
          L(kGrooveWidth, v, kGrooveWidth, v - w);
          L(0, v, kGrooveWidth, v);
          L(0, v - w, kGrooveWidth, v - w);
        }
        break;
      }
      case kGost13622: {
        DrawFlatFace(s, t_.D1, t_.D3, f1_ + b, t_.D2, f1_ + b, t_.d);
        if (v1) {
          const double u = s * (t_.D3 / 2.0 - t_.a);
          if (s > 0) L(f1_, -u, f1_, u);
          L(0, u, f1_, u);
        }
        break;
      }
      default: break;
    }
  }

  // The raised face's chamfered edge; the lower half repeats the upper half's A and draws nothing.
  double DrawRaisedFace(int s, double P, double Q, double E, double F) {
    if (s < 0) return lastA_;
    lastA_ = 0;
    const double q = Q / 2, pp = P / 2;
    dt::MathPoint y{};
    // The chamfer rises at 45 degrees from (0, q), so it meets the plate's face at Y = q + f2_: q
    // = 80 and f2_ = 3 give 83. Without an intersection the edge is left out and 0 is returned.
    if (!dt::IntersectLinLin(f2_, 0, 90, 0, q, 45, y)) return 0;
    const double Y = y.y;
    L(f2_, -Y, 0, -q);
    L(f2_, Y, 0, q);
    if (view_ == 1) {
      L(0, -q, 0, q);
      L(f2_, Y, f2_, pp);
      L(f2_, -Y, f2_, -pp);
    } else {
      L(f2_, pp, f2_, -pp);
      L(0, q, 0, -q);
    }
    // Here e is the hole's edge nearest the axis. If the chamfer's foot lies above it, the hole
    // breaks into the chamfer and its line has to start there: with D2 = 180 and d = 18, e is 81,
    // and the chamfer from q = 80 reaches it at x = 1, before f2_ = 3.
    const double e = (E - F) / 2;
    if (Y > e) {
      dt::MathPoint x{};
      lastA_ = dt::IntersectLinLin(0, e, 0, 0, q, 45, x) ? x.x : 0;
    }
    return lastA_;
  }

  void DrawPlateAndHole(int s, double a, double P, double C, double Lx, double E, double F) {
    L(f2_, s * P / 2, C, s * P / 2);
    if (axis_ && s > 0) L(-2, 0, Lx + 2, 0, kStyleAxis);
    const double yE = s * E / 2;
    if (axis_) L(f2_ - 2, yE, C + 2, yE, kStyleAxis);
    if (view_ == 1) {
      // An a of 0 means that the hole starts at the plate's face, f2_. Only the edge nearest the
      // axis can start earlier, on the chamfer.
      const double r = F / 2, xs = a != 0 ? a : f2_;
      L(f2_, yE + s * r, C, yE + s * r);
      L(xs, yE - s * r, C, yE - s * r);
    }
  }

  void DrawFlatFace(int s, double P, double Q, double C, double E, double Lx, double F) {
    DrawPlateAndHole(s, 0, P, C, Lx, E, F);
    const double pp = s * P / 2;
    // With an f2_ of 0 the face is one straight line and Q isn't read, which is why kGost13556 can
    // pass 0 for it. Otherwise a step with a square edge joins 0 to f2_ at Q/2.
    if (f2_ != 0) {
      const double q = s * Q / 2;
      if (s > 0) L(0, -q, 0, q);
      if (view_ == 1) L(f2_, q, f2_, pp);
      else if (s > 0) L(f2_, -pp, f2_, pp);
      L(0, q, f2_, q);
    } else if (s > 0) {
      L(0, -pp, 0, pp);
    }
  }

  void DrawChamferFace(int s, double P, double E, double G, double Q, double F, double C, double Lx) {
    const double a = DrawRaisedFace(s, P, Q, E, F);
    DrawPlateAndHole(s, a, P, C, Lx, E, F);
    if (view_ == 1 && G != 0) {
      const double v = s * G / 2, w = s * A();
      L(kGrooveWidth, v, kGrooveWidth, v - w);
      L(0, v, kGrooveWidth, v);
      L(0, v - w, kGrooveWidth, v - w);
    }
  }

  void DrawSideView(double dbc, int n, double dh, double din, double dout) {
    const double R = dbc / 2;
    if (axis_) c_.Circle({0, 0}, R, kStyleAxis);
    // Holes start half a step round, so for n = 8 they lie at 22.5, 67.5 and so on, and none falls
    // on the centre lines.
    const double step = 360.0 / n, r = dh / 2;
    for (int i = 0; i < n; ++i) {
      const double a = DegToRad(step / 2 + i * step), cs = std::cos(a), sn = std::sin(a);
      c_.Circle({R * cs, R * sn}, r, kStyleMain);
      if (axis_) L((R - r - 2) * cs, (R - r - 2) * sn, (R + r + 2) * cs, (R + r + 2) * sn, kStyleAxis);
    }
    c_.Circle({0, 0}, din / 2, kStyleMain);
    c_.Circle({0, 0}, dout / 2, kStyleMain);
    if (axis_) {
      const double t = dout / 2 + 2;
      L(-t, 0, t, 0, kStyleAxis);
      L(0, t, 0, -t, kStyleAxis);
    }
  }

  void DrawLeftViewCircles() {
    std::vector<double> radii;
    if (row28_) {
      const double d3 = r_.D3 / 2, d4 = r_.D4 / 2;
      // The chamfer's foot is f2_ outside D4/2, as its slope is 45 degrees; it is capped at the
      // edge of the holes nearest the axis, where the chamfer is cut off.
      const double rim = std::min(f2_ + d4, (r_.D2 - r_.d) / 2.0);
      if (part_ == 3 && r_.perform == 1) radii = {d3, d4, rim};
      else if (part_ == 3 && r_.perform == 2) radii = {d4};
      else if (part_ == 3 && r_.perform == 3) radii = {d3 - r_.a, d3, d4, rim};
      else if (part_ == 3 && r_.perform == 4) radii = {d4 - r_.a, d4};
      else if (part_ == 4) {
        const double m = d3, w = r_.a / 2, k = w + r_.h * std::tan(DegToRad(kGrooveFlank));
        // Four circles show the groove: m - w and m + w bound its floor, m - k and m + k its mouth
        // at the face.
        radii = {d4, m + w, m + k, m - w, m - k};
      }
    } else if (code_ == kGost13556) {
      radii = {t_.dDuct / 2.0 + 5};
    } else {
      const double d3 = t_.D3 / 2.0;
      radii = {d3};
      if (code_ == kGost13620 || code_ == kGostH11 || code_ == kGostGH11) radii.push_back(f2_ + d3);
      if (code_ == kGostGH11) radii.push_back(t_.dDuct / 2.0 + 5);
      if (code_ == kGost13621) radii.insert(radii.end(), {t_.D4 / 2.0, d3 - t_.a});
      if (code_ == kGostH13) radii.insert(radii.end(), {t_.D4 / 2.0, t_.a / 2.0});
      if (code_ == kGost13622) radii.push_back(d3 - t_.a);
    }
    for (double r : radii) c_.Circle({0, 0}, r, kStyleMain);
  }

  void DrawHoleLayout(double dbc, int n, double d, double dout) {
    const double R = dbc / 2;
    // The circle through the hole centres is cut to its left half, running half a degree past the
    // vertical at both ends.
    if (axis_) c_.CircArc({{0, 0}, R, {R * std::cos(DegToRad(89.5)), R * std::sin(DegToRad(89.5))},
                           {R * std::cos(DegToRad(270.5)), R * std::sin(DegToRad(270.5))}, 1, kStyleAxis});
    const double step = 360.0 / n, r = d / 2;
    const int shown = element_ ? kDrawingHole : kPreviewHole;
    int k = 0;
    for (int i = 0; i < n; ++i) {
      const double alpha = step / 2 + i * step;
      // Only holes strictly left of the vertical count. For n = 8 these are 112.5, 157.5, 202.5
      // and 247.5, so the preview shows the one at 157.5 and the drawing the one at 202.5; the
      // others get just their axis mark.
      if (!(alpha > 90 && alpha < 270)) continue;
      ++k;
      const double cs = std::cos(DegToRad(alpha)), sn = std::sin(DegToRad(alpha));
      if (k == shown) {
        c_.Circle({R * cs, R * sn}, r, kStyleMain);
        if (e_.p.dimensions) DrawHoleCallout(R * cs, R * sn, r, R, n);
      }
      if (axis_) L((R - r - 2) * cs, (R - r - 2) * sn, (R + r + 2) * cs, (R + r + 2) * sn, kStyleAxis);
    }
    if (axis_) {
      const double t = dout / 2 + 2;
      L(-t, 0, dout / 2 - R + 2, 0, kStyleAxis);
      L(0, t, 0, -t, kStyleAxis);
    }
  }

  void DrawHoleCallout(double x, double y, double r, double R, int n) {
    RadiusDim hole;
    hole.centre = {x, y};
    hole.r = r;
    hole.angle = 150.0;
    hole.diameter = true;
    hole.prefix = platform::Sprintf(LoadLibFormat(ids::kHolesPrefix).c_str(), n);
    // The callout's record: text style 0 with the diameter sign, arrows 2 and 2, a leader of 20
    // with its shelf to the left.
    hole.textStyle = 0;
    hole.textArgument = 1;
    hole.firstArrow = hole.secondArrow = 2;
    hole.length = 20;
    hole.afterLength = -1;
    c_.Radius(hole);
    RadiusDim circle;
    circle.centre = {0, 0};
    circle.r = R;
    circle.diameter = true;
    // The division n / 8 drops its remainder, so the angle is 180 plus whole steps: n = 8 gives
    // 225 and n = 12 gives 210. With an even n that falls midway between two holes, keeping the
    // arrow clear of them.
    circle.angle = (n / 8) * (360.0 / n) + 180;
    circle.textStyle = 0;
    circle.firstArrow = 255;
    circle.secondArrow = 1;
    circle.length = 25;
    circle.afterLength = -1;
    c_.Radius(circle);
  }

  // A positive holes count puts the number of holes in front of the value; 0 leaves the prefix
  // alone.
  void Dim(bool vertical, Pt p1, Pt p2, double offset, int arrows, int textArgument, int holes = 0) {
    LinearDim d = DimBetween(vertical, p1, p2, offset, arrows);
    d.height = kDimHeight;
    d.textArgument = textArgument;
    if (holes > 0) d.prefix = platform::Sprintf(LoadLibFormat(ids::kHolesPrefix).c_str(), holes);
    c_.Dimension(d);
  }

  void Label(bool vertical, Pt p1, Pt p2, double offset, int arrows, const char* text) {
    LinearDim d = DimBetween(vertical, p1, p2, offset, arrows);
    d.height = kPreviewDimHeight;
    d.MeasuredOr(false, text);
    c_.Dimension(d);
  }

  void Angle(Pt centre, double radius, double a1, double a2) { c_.Angle(AngleAbout(centre, radius, a1, a2)); }

  // The preview gets a few lettered sizes and returns; the full set is for view 1 of the drawing,
  // with dimensions switched on.
  void DrawDimensions() {
    const double D1h = D1() / 2, Dyh = Duct() / 2;
    if (!element_) {
      Label(true, {f2_, -D1h}, {f2_, D1h}, -90, 1, "D1");
      Label(true, {f2_, -Dyh}, {f2_, Dyh}, -50, 1, "D y");
      if (row28_) {
        Label(false, {0, -r_.D4 / 2.0}, {r_.H, -r_.D6 / 2.0}, -2 * r_.d - 30, 1, "H");
      } else {
        const double x0 = code_ == kGost13622 ? f2_ + t_.b : t_.b;
        Label(false, {0, -t_.D3 / 2.0}, {x0, -t_.D1 / 2.0}, -2 * t_.d - 40, 1, "b");
      }
      return;
    }
    if (view_ != 1 || !e_.p.dimensions) return;
    if (row28_) {
      const double D4h = r_.D4 / 2.0, D2h = r_.D2 / 2.0, d = r_.d;
      Dim(true, {r_.H, -Dyh}, {r_.H, Dyh}, 20, 1, 1);
      Dim(true, {r_.H, -r_.D6 / 2.0}, {r_.H, r_.D6 / 2.0}, 30, 1, 1);
      // Subtracting f2_ cancels the x of the points, so these lines stack evenly with those
      // attached at x = 0.
      Dim(true, {f2_, -D1h}, {f2_, D1h}, -60 - f2_, 1, 1);
      Dim(true, {f2_, -D2h}, {f2_, D2h}, -50 - f2_, 1, 1);
      if (r_.perform != 2 && r_.perform != 4) Dim(true, {0, -r_.D3 / 2.0}, {0, r_.D3 / 2.0}, -30, 1, 1);
      if (r_.perform == 3) Dim(true, {0, r_.D3 / 2.0}, {0, r_.D3 / 2.0 - r_.a}, -20, 1, 0);
      if (r_.perform == 4) Dim(true, {0, D4h}, {0, D4h - r_.a}, -30, 1, 0);
      Dim(true, {0, -D4h}, {0, D4h}, -40, 1, 1);
      Dim(false, {0, 50}, {f1_, 50}, 0, 2, 0);
      // The first term brings the offset from D4 out to the rim, and 20, 30 and 40 then stack the
      // lines below it: radii of 110 and 80 give -50, which is 20 past the rim.
      Dim(false, {0, -D4h}, {f2_, -D1h}, -(D1h - D4h) - 20, 2, 0);
      Dim(false, {0, -D4h}, {r_.b, -D1h}, -(D1h - D4h) - 30, 1, 0);
      Dim(false, {0, -D4h}, {r_.H, -r_.D6 / 2.0}, -(D1h - D4h) - 40, 1, 0);
      Dim(true, {r_.b, -D2h + d / 2}, {r_.b, -D2h - d / 2}, 20, 1, 1, r_.n);
      RadiusDim fillet;
      fillet.centre = {fillet_.cx, fillet_.cy};
      fillet.r = kFilletRadius;
      fillet.angle = 225;
      c_.Radius(fillet);
      Dim(true, {r_.b, -r_.D7 / 2.0}, {r_.b, r_.D7 / 2.0}, -10, 1, 1);
      // The angle is given for the faces that DrawRaisedFace chamfers, and spans the 45 degrees
      // between 90 and 135.
      if ((part_ == 3 && (r_.perform == 1 || r_.perform == 3)) || part_ == 4) Angle({0, -D4h}, 20, 90, 135);
      return;
    }
    const double fp = code_ == kGost13622 ? f2_ : 0;
    // For kFlangeKind11 the wall is half the difference of S and dDuct: 120 and 100 give sn = 10
    // and sw = 10 * tan 30 = 5.8. Otherwise both equal S.
    const double sw = H11_ ? std::tan(DegToRad(30)) * (t_.S - t_.dDuct) / 2.0 : t_.S;
    const double sn = H11_ ? (t_.S - t_.dDuct) / 2.0 : t_.S;
    const double b = t_.b, h = t_.h, D3h = t_.D3 / 2.0, D4h = t_.D4 / 2.0, D2h = t_.D2 / 2.0, a = t_.a;
    const double xa = fp + b - h - sw;
    // Adding h + sw to the offset makes up for the start at xa, so the line ends up 30 behind the
    // plate's back.
    Dim(true, {xa, -Dyh}, {xa, Dyh}, h + sw + 30, 1, 1);
    Dim(true, {fp + b, -(Dyh + sn)}, {fp + b, Dyh + sn}, fp + 40, 1, 1);
    if (code_ == kGost13621) {
      Dim(true, {0, D3h}, {0, D3h - a}, -20, 1, 0);
      Dim(true, {0, -D4h}, {0, D4h}, -40, 1, 1);
    } else if (code_ == kGostH13) {
      Dim(true, {0, -a / 2}, {0, a / 2}, -30, 1, 0);
      Dim(true, {0, -D4h}, {0, D4h}, -20, 1, 1);
    } else if (code_ == kGost13622) {
      Dim(true, {0, D3h}, {0, D3h - a}, -30, 1, 0);
      Dim(false, {0, -D1h}, {f2_ + b, -D1h}, -30, 1, 0);
      Dim(false, {f2_ + b - h, 60}, {f2_ + b, 60}, 0, 2, 0);
    }
    if (code_ != kGost13622) {
      const bool flat = code_ == kGost13556;
      Dim(false, {0, flat ? -D1h : -D3h}, {b, -D1h}, flat ? -20 : -(D1h - D3h) - 30, 1, 0);
      Dim(false, {b - h, 60}, {b, 60}, 0, 2, 0);
    }
    if (code_ != kGostGH11 && code_ != kGost13556)
      Dim(true, {0, -D3h}, {0, D3h}, code_ == kGost13620 || code_ == kGost13622 ? -40 : -30, 1, 1);
    Dim(true, {f2_, -D1h}, {f2_, D1h}, -60 - f2_, 1, 1);
    Dim(true, {f2_, -D2h}, {f2_, D2h}, -50 - f2_, 1, 1);
    Dim(false, {0, 50}, {f1_, 50}, 0, 2, 0);
    Dim(false, {0, -D3h}, {f2_, -D1h}, -(D1h - D3h) - 20, 2, 0);
    Dim(true, {b, -D2h + t_.d / 2.0}, {b, -D2h - t_.d / 2.0}, 20, 1, 1, t_.n);
    if (code_ == kGostGH11 || code_ == kGost13556) {
      RadiusDim r;
      // The centre and radius repeat the rounded bore edge of DrawMainHalf and have to change with
      // it.
      r.centre = {5, Dyh + 5};
      r.r = 5;
      r.angle = -135;
      c_.Radius(r);
    }
    if (code_ == kGost13621) Dim(false, {0, D3h}, {5, D3h}, -(D3h - Dyh) - 20, 2, 0);
    if (code_ == kGost13620) Angle({0, -D3h}, 20, 90, 135);
  }

  const CFlngVess& e_;
  Canvas& c_;
  int view_;
  CFlngVess::Fillet& fillet_;
  FlngRow28759 r_{};
  FlngRow13620 t_{};
  std::uint32_t kind_ = 0;
  bool row28_ = false;
  int code_ = 0;
  int part_ = 0;
  double f1_ = 0, f2_ = 0;
  bool axis_ = false, preview_ = false, element_ = false, H11_ = false;
  // Start of the hole's inner edge on the chamfer, left by the upper half for the lower; 0 if the
  // chamfer doesn't reach the hole.
  double lastA_ = 0;
};

}  // namespace

void CFlngVess::Draw(Canvas& canvas, int view) const {
  // A new FlangeDrawing is built for each call, so changes to the row take effect at the next
  // drawing; only fillet_ outlives the pass.
  FlangeDrawing drawing(*this, canvas, view, fillet_);
  drawing.Draw();
}

}  // namespace ziru
