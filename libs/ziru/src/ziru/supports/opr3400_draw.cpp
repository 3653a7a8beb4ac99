/*
 * Draws the view asked for onto a Canvas from the sizes in r, without changing the element. Draw
 * sets up shared heights and a set of lambdas, each drawing one piece in its own local coordinates
 * (plate and ribs from the front, a rib's side, the overlay sheet, the plan of one support), and
 * the switch at the end places them through ShiftedCanvas. Turned views are made by
 * foreshortening: depths along the rib are multiplied by cos phi and widths by sin phi. There is
 * no general hidden-line removal, so edges partly covered by another piece are cut by calculation.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "ziru/base/lib_strings.h"
#include "ziru/supports/opr3400.h"
#include "ziru/supports/shifted_canvas.h"
#include "ziru/supports/support_drawing.h"
#include "ziru/supports/support_ids.h"
#include "ziru/draw/angles.h"

// The vertical support's and the lug's views. The origin is base point 0, on the bolt hole's axis at
// the underside of the base plate; y runs up the vessel wall. A turned view looks at the support
// from the angle phi (90 main, 60 view 1, 30 views 6 and 8, 0 side).

namespace ziru {
namespace {

constexpr int kStyleHidden = 4;
constexpr double kSheetHoleR = 3.6468086;
constexpr double kSheetThreadR = 5.0;
constexpr double kPlanThreadDepth = 1.0825531754;

// Where the line through p at `angle` degrees meets the vertical x = xv.
std::optional<Pt> AtVertical(Pt p, double angle, double xv) {
  const double c = std::cos(DegToRad(angle));
  // A line this close to vertical runs parallel to x = xv and has no usable meeting point; callers
  // then leave the edge out.
  if (std::fabs(c) < 1e-12) return std::nullopt;
  return Pt{xv, p.y + std::tan(DegToRad(angle)) * (xv - p.x)};
}

// Holds the foreshortening factors: c = cos phi for depths away from the wall, n = sin phi for
// widths along it. View 0 has n = 1 and c practically 0, view 4 the reverse.
struct View {
  int id;
  double c, n;
};

View ViewOf(int view) {
  const double phi = view == 0 ? 90 : view == 1 ? 60 : view == 6 || view == 8 ? 30 : 0;
  return {view, std::cos(DegToRad(phi)), std::sin(DegToRad(phi))};
}

}  // namespace

void Opr3400::Draw(Canvas& target, int view) const {
  const View v = ViewOf(view);
  const bool lug = Lug();
  const double h = r.height, T = r.baseThick, ho = r.holeOffset, ts = r.topSetback;
  const double gap = r.ribGap, rt = r.ribThick, drop = r.ribDrop;
  // yr is where the rib meets the wall and yd where its sloped edge ends. The default support has
  // its corner cut by topSetback, giving yr = 220 - 6 = 214 and yd = 220 - 60 = 160; the lug has
  // no such cut, so yr = h.
  const double yr = lug ? h : h - ts, yd = h - drop;
  const bool axis = GetAxis();
  const bool marksOn = !DrawingElement() && !turning;

  // Draws one half of the plate and ribs as seen from the front, centred on x = 0; callers run it
  // with sigma 1 and -1. Lines that span both halves, and the plate's receding side, are drawn
  // only in the positive pass so that they do not appear twice.
  auto body = [&](Canvas& canvas, double sigma) {
    const double d = v.n * r.width / 2, u = sigma * v.n * gap / 2, t = sigma * v.n * (gap / 2 + rt);
    const double m = !lug && view != 0 ? h - ts : h;
    canvas.Line({sigma * d, 0}, {sigma * d, T}, kStyleMain);
    // View 6 is skipped because its case draws the ribs itself from side profiles.
    if (view != 6) {
      canvas.Line({u, T}, {u, m}, kStyleMain);
      canvas.Line({t, T}, {t, m}, kStyleMain);
      if (!lug || view == 0) canvas.Line({u, m}, {t, m}, kStyleMain);
    }
    if (view == 0) canvas.Line({u, yd}, {t, yd}, kStyleMain);
    if (sigma > 0) {
      if (view != 0) {
        // The plate's side recedes to the right in view 1 and to the left otherwise. In view 1 the
        // default support has d = 43.3 and ends at 43.3 + 0.5 * 85 = 85.8.
        const double a = view == 1 ? 1 : -1, c = a * (d + v.c * r.length);
        canvas.Line({a * d, T}, {c, T}, kStyleMain);
        canvas.Line({a * d, 0}, {c, 0}, kStyleMain);
        canvas.Line({c, T}, {c, 0}, kStyleMain);
      }
      canvas.Line({d, T}, {-d, T}, kStyleMain);
      canvas.Line({d, 0}, {-d, 0}, kStyleMain);
    }
  };

  // Draws the cut plate on one side of the bolt hole. The section normally stops at a wavy break
  // line one hole diameter from the axis; on the wall side of a support in view 4 it runs on to
  // the plate's edge at -ho. With `boundary` the closing edges are added, which the hatch needs
  // for a closed contour.
  auto holeSection = [&](Canvas& canvas, double sigma, bool boundary) {
    const double wall = sigma * r.holeD / 2;
    canvas.Line({wall, T}, {wall, 0}, kStyleMain);
    if (view == 0 || (view == 4 && sigma > 0) || lug) {
      const double g = sigma * r.holeD;
      canvas.Polyline({{g, 0}, {g + 1, T / 4}, {g - 1, T / 2}, {g + 1, 3 * T / 4}, {g, T}}, kStyleThin);
      if (boundary) {
        canvas.Line({wall, T}, {g, T}, kStyleMain);
        canvas.Line({wall, 0}, {g, 0}, kStyleMain);
      }
    } else if (boundary) {
      canvas.Line({wall, T}, {-ho, T}, kStyleMain);
      canvas.Line({wall, 0}, {-ho, 0}, kStyleMain);
      canvas.Line({-ho, 0}, {-ho, T}, kStyleMain);
    }
    if (axis && !boundary && sigma > 0) canvas.Line({0, -2}, {0, T + 2}, kStyleAxis);
  };

  // The section is issued twice: once as visible lines with the axis, then between BeginHatch and
  // EndHatch as the contour to fill. The axis must stay out of the second pass, as it is no part
  // of the contour.
  auto hatchedHoles = [&](Canvas& canvas) {
    holeSection(canvas, 1, false);
    holeSection(canvas, -1, false);
    canvas.BeginHatch(r.hatchAngle, r.hatchStep);
    holeSection(canvas, 1, true);
    holeSection(canvas, -1, true);
    canvas.EndHatch();
  };

  auto baseMarks = [&](Canvas& canvas) {
    if (!marksOn) return;
    // Has to match GetBasePos for base 1, which puts the second point at ts - ho in view 4.
    const double x0 = view == 4 ? ts - ho : 0;
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.PointMark({x0, h}, kStylePointMark);
    canvas.Text({-40, -40}, 30, "1");
    canvas.Text({x0 - 40, h + 20}, 30, "2");
  };
  auto pointMark = [&](Canvas& canvas, Pt at, double height) {
    if (!marksOn) return;
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.Text(at, height, "1");
  };

  // The lug seen from above: the vessel circle touches the origin.
  struct Top {
    bool ok = false;
    Pt a1, s1, i;
    double r0 = 0;
  };
  auto top = [&]() {
    Top out;
    // The circle is that of the surface the lug touches: the sheet's outer face when there is a
    // sheet, otherwise the vessel wall. The defaults with a sheet give 550 + 6 = 556.
    out.r0 = double(r.baseR) + (r.withSheet ? double(r.s) : 0.0);
    const Pt centre{0, out.r0};
    const auto a1 = supports::LowerCut(centre, out.r0, r.width / 2.0);
    const auto s1 = supports::LowerCut(centre, out.r0, r.sheetWidth / 2.0);
    // theta divides by s1->x, so a zero half width is refused here; callers test ok before using
    // the points.
    if (!a1 || !s1 || !(r.baseR > 0) || !(s1->x > 0)) return out;
    // The sheet's end face is radial: i lies on the radius through s1, but at baseR. With the
    // default sizes s1 is about (52.5, 2.5) and i about (51.9, 8.5).
    const double theta = -std::atan((out.r0 - s1->y) / s1->x);
    out.a1 = *a1;
    out.s1 = *s1;
    out.i = {r.baseR * std::cos(theta), out.r0 + r.baseR * std::sin(theta)};
    out.ok = true;
    return out;
  };

  // Draws a rib's side outline with x measured from the hole axis and foreshortened by cos phi;
  // sigma -1 mirrors it for view 8. Passing b as false omits the short edge from the top to the
  // wall, which view 6 uses for the ribs' second faces. View 4 also closes the plate, hatches the
  // hole and sets the marks.
  auto ribProfile = [&](Canvas& canvas, double sigma, bool b) {
    // From the wall outward: the plate's wall edge, the end of the top edge, the rib's outer end
    // and the plate's outer end. For the default support in view 4 they are -22, -16, 98 and 63,
    // so the rib reaches past the plate.
    const double xw = -v.c * ho, xs = v.c * (ts - ho), xr = v.c * (r.ribLength - ho), xe = v.c * (r.length - ho);
    if (b && (!lug || view == 6)) canvas.Line({sigma * xs, h}, {sigma * xw, yr}, kStyleMain);
    canvas.Line({sigma * xs, h}, {sigma * xr, yd}, kStyleMain);
    canvas.Line({sigma * xe, T}, {sigma * xr, yd}, kStyleMain);
    if (view == 4) {
      if (!lug) {
        canvas.Line({xw, 0}, {xw, yr}, kStyleMain);
      } else {
        canvas.Line({xs, h}, {xw, h}, kStyleMain);
        // With a sheet its own edge at x = -ho stands here instead; by default that edge runs from
        // -22.5 to 152.5 and covers the lug's 0 to 130.
        if (!r.withSheet) canvas.Line({xw, 0}, {xw, h}, kStyleMain);
      }
      canvas.Line({xw, 0}, {xe, 0}, kStyleMain);
      canvas.Line({xe, 0}, {xe, T}, kStyleMain);
      canvas.Line({xe, T}, {xw, T}, kStyleMain);
      hatchedHoles(canvas);
      baseMarks(canvas);
    }
    const double p = v.n * rt;
    if (view == 1 || view == 8) {
      if (!lug) {
        canvas.Line({sigma * (xs - p), h}, {sigma * (xw - p), yr}, kStyleMain);
        canvas.Line({sigma * (xs - p), h}, {sigma * xs, h}, kStyleMain);
      } else {
        canvas.Line({sigma * xs, h}, {sigma * (xw - p), yr}, kStyleMain);
      }
    }
    if (view == 8) {
      // B is the top end of the second rib's near face, one thickness and one gap away from the
      // first rib.
      const double B = xs - p - v.n * gap;
      if (!lug) {
        canvas.Line({sigma * B, h}, {sigma * (B - v.c * ts), yr}, kStyleMain);
        canvas.Line({sigma * (B - p), h}, {sigma * (B - v.c * ts - p), yr}, kStyleMain);
        canvas.Line({sigma * B, h}, {sigma * (B - p), h}, kStyleMain);
      } else {
        const double D = v.n * gap + p;
        canvas.Line({sigma * (xs - D), h}, {sigma * (xw - p - D), yr}, kStyleMain);
      }
      const double run = sigma * (xr - xs);
      if (std::fabs(run) > 1e-9) {
        const double theta = std::atan(drop / run) * 180 / std::numbers::pi;
        // The first rib hides the lower part of the second one's slope, so the slope stops at the
        // first rib's wall edge. For the default support it starts at x = 54.4, y = 220 and is cut
        // at x = 22.1, y = 200.4.
        if (const auto P = AtVertical({sigma * B, h}, -theta, sigma * (xw - p)))
          canvas.Line({sigma * B, h}, *P, kStyleMain);
      }
    }
  };

  // Draws the overlay sheet centred on x = 0 and on half the lug's height. psi must be the view's
  // own phi, as it foreshortens the width, the thickness and the holes' 15 inset from the edges.
  // With the default sizes the sheet spans y from 65 - 87.5 = -22.5 to 152.5, and its two holes
  // sit diagonally at 142.5 and -12.5.
  auto sheet = [&](Canvas& canvas, double psi) {
    if (!lug || !r.withSheet) return;
    const double sp = std::sin(DegToRad(psi));
    const double p = h / 2, q = r.sheetHeight / 2.0, rr = sp * r.sheetWidth / 2, t = sp * r.s;
    const double g = SheetHoleOffset(), yA = p + q - g, yB = p - q + g;
    auto hole = [&](Pt c) {
      // Only the second sheet version has the threaded holes, shown as a full circle for the bore
      // and a broken thin arc for the thread.
      if (!r.sheetVersion2) return;
      canvas.Circle(c, kSheetHoleR, kStyleMain);
      supports::ArcOf(canvas, c, kSheetThreadR, 20, 290, kStyleThin);
      if (axis && view == 0) {
        canvas.Line({c.x - kSheetHoleR - 2, c.y}, {c.x + kSheetHoleR + 2, c.y}, kStyleAxis);
        canvas.Line({c.x, c.y - kSheetHoleR - 2}, {c.x, c.y + kSheetHoleR + 2}, kStyleAxis);
      }
    };
    auto across = [&](double x1, double x2) {
      canvas.Line({x1, p + q}, {x2, p + q}, kStyleMain);
      canvas.Line({x1, p - q}, {x2, p - q}, kStyleMain);
    };
    auto upright = [&](double x) { canvas.Line({x, p - q}, {x, p + q}, kStyleMain); };
    if (view == 0) {
      across(-rr, rr);
      upright(-rr);
      upright(rr);
      hole({15 - rr, yA});
      hole({rr - 15, yB});
    } else if (view == 1) {
      across(-rr - t, rr);
      upright(-rr - t);
      upright(rr - t);
      upright(rr);
      hole({-rr - (t - sp * 15), yA});
      hole({rr - t - sp * 15, yB});
    } else if (view == 8) {
      across(-rr, rr + t);
      upright(-rr);
      upright(t - rr);
      upright(rr + t);
      hole({rr + t - sp * 15, yA});
      hole({sp * 15 + t - rr, yB});
    } else if (view == 6) {
      across(-rr - t, rr);
      upright(-rr);
      upright(-rr - t);
      // The sheet's right edge is partly covered by the lug in this view, so it is drawn in two
      // pieces: below the plate here, and above the rib further down.
      canvas.Line({rr, p - q}, {rr, 0}, kStyleMain);
      const double a = v.n * gap / 2 + v.c * ts + v.n * rt;
      const double run = v.c * (r.ribLength - ho) - v.c * (ts - ho);
      // a is the outer end of the second rib's top edge. A sheet edge beyond it runs down to the
      // rib's slope, a nearer one stops at the top edge. The default lug has rr = 26.25 against a
      // = 29.24, so the edge ends at h.
      if (rr >= a && std::fabs(run) > 1e-9) {
        const double theta = std::atan(drop / run) * 180 / std::numbers::pi;
        if (const auto P = AtVertical({a, h}, -theta, rr)) canvas.Line({rr, p + q}, *P, kStyleMain);
      } else {
        canvas.Line({rr, h}, {rr, p + q}, kStyleMain);
      }
      hole({sp * 15 - rr, yA});
      hole({rr - sp * 15, yB});
    }
  };

  // Draws the plan of one support around its bolt hole, with the wall side at y = ho and the ribs
  // running towards negative y.
  auto plan = [&](Canvas& canvas) {
    const double w = r.width / 2.0, far = -(double(r.length) - ho), ribEnd = -(double(r.ribLength) - ho);
    canvas.Line({-w, ho}, {w, ho}, kStyleMain);
    canvas.Line({-w, far}, {w, far}, kStyleMain);
    canvas.Line({w, ho}, {w, far}, kStyleMain);
    canvas.Line({-w, ho}, {-w, far}, kStyleMain);
    for (double x : {gap / 2, gap / 2 + rt})
      for (double sigma : {1.0, -1.0}) {
        // The rib is visible only where it projects past the plate, and dashed across it. By
        // default it is solid from -63 to -98 and hidden from -63 to 22.
        canvas.Line({sigma * x, far}, {sigma * x, ribEnd}, kStyleMain);
        canvas.Line({sigma * x, far}, {sigma * x, ho}, kStyleHidden);
      }
    for (double sigma : {1.0, -1.0}) {
      canvas.Line({sigma * gap / 2, ribEnd}, {sigma * (gap / 2 + rt), ribEnd}, kStyleMain);
      canvas.Line({sigma * gap / 2, far}, {sigma * (gap / 2 + rt), far}, kStyleMain);
    }
    canvas.Circle({0, 0}, r.holeD / 2.0, kStyleMain);
    const Pt thread{0, ho - r.threadOffset};
    // The bore is the nominal radius less the thread depth, 6 - 1.08 = 4.92 by default, with the
    // thin thread arc at 6.
    canvas.Circle(thread, r.threadD / 2.0 - kPlanThreadDepth, kStyleMain);
    supports::ArcOf(canvas, thread, r.threadD / 2.0, 1, 290, kStyleThin);
    if (axis) canvas.Line({-r.threadD / 2.0 - 2, thread.y}, {r.threadD / 2.0 + 2, thread.y}, kStyleAxis);
  };

  Canvas& canvas = target;
  switch (view) {
    case 0:
      body(canvas, 1);
      body(canvas, -1);
      hatchedHoles(canvas);
      sheet(canvas, 90);
      baseMarks(canvas);
      break;
    case 4: {
      ribProfile(canvas, 1, true);
      if (lug && r.withSheet) {
        const Top t = top();
        if (t.ok) {
          // Carries the curved sheet's ends over from the top view, measured from the plate's wall
          // edge at -ho. By default the end face shows as a strip between about -57.0 and -51.0,
          // and the third vertical is the contact edge at -50.
          const double e1 = t.a1.y - t.i.y - ho, t1 = t.i.y - t.s1.y;
          const double y1 = h / 2 - r.sheetHeight / 2.0, y2 = h / 2 + r.sheetHeight / 2.0;
          canvas.Line({-ho, y1}, {e1, y1}, kStyleMain);
          canvas.Line({-ho, y2}, {e1, y2}, kStyleMain);
          for (double x : {e1, e1 + t1, -ho}) canvas.Line({x, y1}, {x, y2}, kStyleMain);
        }
      }
      break;
    }
    case 1: {
      pointMark(canvas, {15, -30}, 22);
      ribProfile(canvas, 1, true);
      ShiftedCanvas shifted(canvas, -v.n * (gap + rt), 0);
      ribProfile(shifted, 1, true);
      // Places the front drawing so that its outer rib edge, at n * (gap / 2 + rt), falls on the
      // rib profile's wall edge xw. The sheet uses the same shift to stay centred on the plate.
      const double xb = -v.c * ho - v.n * gap / 2 - v.n * rt;
      ShiftedCanvas bodies(canvas, xb, 0);
      body(bodies, 1);
      body(bodies, -1);
      sheet(bodies, 60);
      break;
    }
    case 6: {
      pointMark(canvas, {15, -30}, 22);
      const double xw = -v.c * ho, q = v.n * rt, xs = v.c * (ts - ho), xr = v.c * (r.ribLength - ho);
      // Centre of the lug or support at the wall, right of the first rib by half the gap and one
      // thickness. The sheet belongs there, while the plate below is moved on by c * length
      // because this view faces its free end.
      const double xg = v.n * gap / 2 + xw + q;
      {
        ShiftedCanvas sheetCanvas(canvas, xg, 0);
        sheet(sheetCanvas, 30);
      }
      canvas.Line({xw, T}, {xw, yr}, kStyleMain);
      canvas.Line({xr, yd}, {xr + q, yd}, kStyleMain);
      if (lug) canvas.Line({xs, h}, {xs + q, h}, kStyleMain);
      ribProfile(canvas, 1, true);
      {
        ShiftedCanvas second(canvas, v.n * (gap + rt), 0);
        ribProfile(second, 1, true);
        second.Line({xs, h}, {xs + q, h}, kStyleMain);
        second.Line({xr, yd}, {xr + q, yd}, kStyleMain);
      }
      {
        ShiftedCanvas thin(canvas, v.n * rt, 0);
        // These two profiles are the ribs' other faces, one thickness to the right of the first
        // pair; the short lines at the top and at yd join the faces.
        ribProfile(thin, 1, false);
        ShiftedCanvas far(canvas, v.n * (2 * rt + gap), 0);
        ribProfile(far, 1, false);
      }
      {
        ShiftedCanvas bodies(canvas, xg + v.c * r.length, 0);
        body(bodies, 1);
        body(bodies, -1);
      }
      const double xi = v.n * (gap + rt) + xw;
      if (std::fabs(xr - xs) > 1e-9) {
        const double theta = std::atan(drop / (xr - xs)) * 180 / std::numbers::pi;
        // The second rib's wall edge shows only down to the first rib's slope. With the default
        // support it runs from y = 214 to about 200.4.
        if (const auto P = AtVertical({xs + q, h}, -theta, xi)) canvas.Line({xi, yr}, *P, kStyleMain);
      }
      break;
    }
    case 8: {
      pointMark(canvas, {15, -30}, 22);
      ribProfile(canvas, -1, true);
      // The mirror image of view 1's shift, matching the profile drawn with sigma -1 just above.
      const double shift = -(-v.c * ho - v.n * gap / 2 - v.n * rt);
      ShiftedCanvas bodies(canvas, shift, 0);
      body(bodies, 1);
      body(bodies, -1);
      sheet(bodies, 30);
      break;
    }
    case 2: {
      if (!lug) break;
      const Top t = top();
      // top() puts the sheet's outer face at the origin; lowering by s brings the vessel wall
      // there instead, so the origin stays on the wall with or without a sheet.
      ShiftedCanvas lowered(canvas, 0, r.withSheet ? -double(r.s) : 0.0);
      if (t.ok) {
        // The plate's corners touch the curved surface at a1, so its length and the hole offset
        // are measured from there and not from the origin.
        const double ye = t.a1.y - r.length;
        const Pt centre{0, t.r0};
        for (double sigma : {1.0, -1.0}) {
          if (sigma > 0) {
            lowered.Line({r.width / 2.0, ye}, {-r.width / 2.0, ye}, kStyleMain);
            lowered.Circle({0, t.a1.y - ho}, r.holeD / 2.0, kStyleMain);
            auto clockwise = [&](double rho, Pt from) {
              CircularArc arc;
              arc.centre = centre;
              arc.r = rho;
              arc.from = from;
              arc.to = {-from.x, from.y};
              arc.direction = -1;
              lowered.CircArc(arc);
            };
            if (r.withSheet) {
              clockwise(t.r0, t.s1);
              clockwise(r.baseR, t.i);
              lowered.Line(t.s1, t.i, kStyleMain);
              lowered.Line({-t.s1.x, t.s1.y}, {-t.i.x, t.i.y}, kStyleMain);
            } else {
              clockwise(t.r0, t.a1);
            }
          }
          lowered.Line({sigma * r.width / 2, ye}, {sigma * r.width / 2, t.a1.y}, kStyleMain);
          for (double x : {gap / 2, gap / 2 + rt})
            if (const auto face = supports::LowerCut(centre, t.r0, sigma * x)) lowered.Line({sigma * x, ye}, *face, kStyleMain);
          if (axis && sigma > 0) {
            lowered.Line({0, (r.withSheet ? double(r.s) : 0.0) + 2}, {0, ye - 2}, kStyleAxis);
            lowered.Line({r.holeD / 2.0 + 2, t.a1.y - ho}, {-(r.holeD / 2.0 + 2), t.a1.y - ho}, kStyleAxis);
          }
        }
      }
      pointMark(canvas, {15, 10}, 13);
      break;
    }
    case 3:
    case 9: {
      if (lug) break;
      const bool dims = view == 9;
      const double d = r.circleD / 2.0;
      if (axis || dims) canvas.Circle({0, 0}, d, kStyleAxis);
      const double c60 = std::cos(DegToRad(60)), c30 = std::cos(DegToRad(30));
      const struct {
        double x, y, angle;
      } frames[] = {{d, 0, -90}, {-c60 * d, c30 * d, 30}, {-c60 * d, -c30 * d, 150}};
      // The supports stand at 0, 120 and 240 degrees on the bolt circle, and each is turned by its
      // position less 90 so that its wall side faces outward. With circleD = 340 the second is at
      // (-85, 147.2), turned by 30.
      for (int k = 0; k < 3; ++k) {
        ShiftedCanvas local(canvas, frames[k].x, frames[k].y, frames[k].angle);
        plan(local);
        // In local coordinates the circle's centre is at y = -d, so the axis runs through it by 2.
        // The first support is skipped because its axis is drawn below with the common ones.
        if (axis && !dims && k > 0) local.Line({0, ho + 2}, {0, -d - 2}, kStyleAxis);
      }
      if (axis && !dims) canvas.Line({-d - 2, 0}, {0, 0}, kStyleAxis);
      if (axis) {
        canvas.Line({0, 0}, {d + ho + 2, 0}, kStyleAxis);
        canvas.Line({0, -d - 2}, {0, d + 2}, kStyleAxis);
      }
      if (dims) {
        Callout holes;
        holes.centre = {d, 0};
        holes.r = r.holeD / 2.0;
        holes.shelf = ho / c30;
        holes.angle = 30;
        holes.textArgument = 1;
        holes.direction = 1;
        holes.text = LoadLibStr(ids::kThreeHoles);
        canvas.Leader(holes);
        // From 180 to 120 and from 240 to 180 clockwise: the 60° between neighbouring supports.
        for (const auto& [a1, a2] : {std::pair{120.0, 180.0}, std::pair{180.0, 240.0}}) {
          // The arc lies 40 outside the plates' wall edges: 170 + 22 + 40 = 232 with the default
          // sizes.
          canvas.Angle(AngleAbout({0, 0}, d + ho + 40, a1, a2));
        }
        Callout circle;
        circle.centre = {0, 0};
        circle.r = d;
        circle.shelf = 20;
        circle.angle = 45;
        circle.textArgument = 1;
        circle.direction = 0;
        canvas.Leader(circle);
      }
      pointMark(canvas, {30, 30}, 50);
      break;
    }
    default:
      break;
  }
}

}  // namespace ziru
