/*
 * Draws welded hooks, stamped hooks and lugs line by line for each view. DrawHook builds a
 * HookDrawing, which copies the row's sizes once, and its Draw picks a routine by type, view and
 * execution. The shared frame has the vessel wall passing through the origin, with the device
 * towards negative x; Cut and PlateOnVessel find where straight edges and the bent plate meet that
 * wall. Lugs stand upright in their main and left views, so routines written for the lying frame
 * are run through a FrameCanvas turned by -90 degrees.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "hostapi/line_circle_geometry.h"
#include "hostapi/geometry.h"
#include "ziru/lifting/frame_canvas.h"
#include "ziru/lifting/pivot13716.h"

namespace ziru {
namespace {

// One drawing pass of a hook or lug. The vessel wall is the circle of radius R about (R, 0); the
// device stands left of it.
class HookDrawing {
 public:
  HookDrawing(const Pivot13716& e, Canvas& c, int view) : e_(e), c_(c), view_(view) {
    for (int i = 0; i < 13; ++i) h_[i] = e.p.hook.h[i];
    R = e.p.hook.head.Rad;
    type = e.p.Tipe;
    isp = e.p.isp;
    plate = !e.p.noPlate;
    axis = e_.GetAxis();
    // p and q are the top and bottom of a hook: with the welded defaults 40 / 2 = 20 and 20 - 70 =
    // -50.
    p = h(4) / 2;
    q = p - h(1);
  }

  void Draw() {
    Markers();
    if (type == kLug) {
      if (view_ == 2) LugTop(c_);
      else if (view_ == 4 && isp == 1) LugEnd(c_);
      else if (view_ == 4 && isp == 3) {
        // Turning by -90 maps (x, y) to (y, -x), so the lying profile stands up: the default lug's
        // far end at x = -86 lands at height 86.
        FrameCanvas f(c_, -90);
        LugProfile(f);
      } else if (view_ == 4) {
        LugSide();
      } else {
        LugMain();
      }
      return;
    }
    if (view_ == 2) {
      if (type == kWeldedHook) WeldedPlan(c_);
      else StampedPlan(c_);
    } else if (view_ == 4) {
      HookSide(c_);
    } else if (type == kWeldedHook) {
      WeldedMain(c_);
    } else {
      StampedMain(c_);
    }
  }

 private:
  // Counts from 1 where the element counts from 0, so h(9) is p.hook.h[8].
  double h(int i) const { return h_[i - 1]; }
  static void L(Canvas& c, double x1, double y1, double x2, double y2, int style = kStyleMain) {
    c.Line({x1, y1}, {x2, y2}, style);
  }
  // Direction 1 runs counterclockwise from `from` to `to` and -1 clockwise, so mirroring an arc
  // about the x axis flips the sign.
  static void A(Canvas& c, Pt centre, double r, Pt from, Pt to, int direction) {
    c.CircArc({centre, r, from, to, direction, kStyleMain});
  }
  static void Rect(Canvas& c, double x1, double y1, double x2, double y2) {
    L(c, x1, y1, x2, y1);
    L(c, x2, y1, x2, y2);
    L(c, x2, y2, x1, y2);
    L(c, x1, y2, x1, y1);
  }
  void Hatch(Canvas& c, auto draw) const {
    c.BeginHatch(e_.p.hatchAngle, e_.p.hatchStep);
    draw();
    c.EndHatch();
  }

  // The near point where the circle of radius r about (R, 0) meets the line y = const.
  std::optional<double> Cut(double r, double y) const {
    // Written to refuse NaN as well as a line that misses the circle. For R = 550, r = 558 and y =
    // 30 the result is 550 - 557.19 = -7.19, a little right of the -8 found on the axis.
    if (!(std::fabs(y) <= r)) return std::nullopt;
    return R - std::sqrt(r * r - y * y);
  }

  struct PlateCuts {
    bool ok = false;
    Pt O, I;
  };

  // Takes half the plate's width a and its thickness b, finds O on the circle R + b, then follows
  // the end edge to the wall. The welded defaults with R = 550 give a = 30, b = 8, O = (-7.19, 30)
  // and I = (0.80, 29.58). With `draw` false it just computes.
  PlateCuts PlateOnVessel(Canvas& c, bool draw) const {
    const double a = type == kStampedHook ? h(2) : (type == kWeldedHook || (type == kLug && isp == 2)) ? h(8) / 2 : h(7) / 2;
    const double b = type == kStampedHook ? h(3) : h(9);
    PlateCuts out;
    const auto ox = Cut(R + b, a);
    if (!ox) return out;
    out.O = {*ox, a};
    const double theta = std::atan(a / (R + b - *ox));
    // The line through O at -theta meets the vessel circle: its near point.
    const double ux = std::cos(-theta), uy = std::sin(-theta);
    const double fx = *ox - R, fy = a;
    const double bb = fx * ux + fy * uy, cc = fx * fx + fy * fy - R * R, disc = bb * bb - cc;
    if (disc < 0) return out;
    const double s = -bb - std::sqrt(disc);
    out.I = {*ox + s * ux, a + s * uy};
    out.ok = true;
    if (draw) {
      L(c, out.I.x, out.I.y, out.O.x, out.O.y);
      L(c, out.I.x, -out.I.y, out.O.x, -out.O.y);
      // StampedPlan draws the stamped hook's outer arcs itself, because they stop at the fillets.
      if (type != kStampedHook) {
        A(c, {R, 0}, R + b, out.O, {out.O.x, -out.O.y}, 1);
        A(c, {R, 0}, R, out.I, {out.I.x, -out.I.y}, 1);
      }
    }
    return out;
  }

  // The mark goes where GetBasePos puts base 0 of a device without a plate; change the two
  // together.
  void Markers() {
    if (!e_.DrawingPreview()) return;
    const bool stamped = type == kStampedHook;
    double x = 0, y = 0;
    if (!stamped) {
      if (type == kWeldedHook && !plate && view_ != 4) x = -h(9);
      if (type == kLug && !plate && view_ != 2) y = h(9);
    }
    c_.PointMark({x, y}, kStylePointMark);
    const double xt = !plate && view_ != 4 ? -7 : 7, yt = stamped ? -6 : -13;
    c_.Text({xt, yt}, stamped || !plate ? 7 : 10, "1");
  }

  void WeldedMain(Canvas& c) const {
    // The hook is measured from the outer face of the plate, so leaving the plate out does not
    // move it.
    const double x9 = -h(9);
    L(c, x9, p, x9 - h(5), p);
    L(c, x9, -p, x9 - h(6) + h(11), -p);
    L(c, x9 - h(6), -p - h(11), x9 - h(6), q + h(12));
    A(c, {x9 - h(6) + h(11), -p - h(11)}, h(11), {x9 - h(6) + h(11), -p}, {x9 - h(6), -p - h(11)}, 1);
    L(c, x9 - h(2) + h(12), q, x9 - h(6) - h(12), q);
    A(c, {x9 - h(6) - h(12), q + h(12)}, h(12), {x9 - h(6) - h(12), q}, {x9 - h(6), q + h(12)}, 1);
    L(c, x9 - h(2), p - h(5), x9 - h(2), q + h(12));
    A(c, {x9 - h(2) + h(12), q + h(12)}, h(12), {x9 - h(2) + h(12), q}, {x9 - h(2), q + h(12)}, -1);
    L(c, x9 - h(2), p - h(5), x9 - h(5), p);
    if (!plate) {
      L(c, x9, p, x9, -p);
      return;
    }
    const double g = p + h(13), k = g - h(7);
    L(c, x9, g, x9, k);
    if (view_ == 1) Hatch(c, [&] { Rect(c, x9, k, 0, g); });
    // From outside, the bent plate shows the edges of its ends, at O.x and I.x. The section runs
    // along the axis, where the wall is at x = 0, so there the plate is drawn as a plain
    // rectangle.
    if (isp == 1 && view_ != 1) {
      const PlateCuts cuts = PlateOnVessel(c, false);
      if (cuts.ok) {
        L(c, x9, g, cuts.I.x, g);
        L(c, x9, k, cuts.I.x, k);
        L(c, cuts.I.x, k, cuts.I.x, g);
        L(c, cuts.O.x, k, cuts.O.x, g);
      }
    }
    if (isp == 2 || view_ == 1) {
      L(c, 0, k, 0, g);
      L(c, 0, g, x9, g);
      L(c, 0, k, x9, k);
    }
  }

  // Ignores `plate`, as do the other stamped views: the foot is drawn as one piece with the hook.
  void StampedMain(Canvas& c) const {
    const double h7 = h(7);
    A(c, {h(5) - h7, p - h(5)}, h(5), {h(5) - h7, p}, {-h7, p - h(5)}, 1);
    A(c, {h(6) - h7 + h(8), -p - h(8)}, h(8), {h(6) - h7 + h(8), -p}, {h(6) - h7, -p - h(8)}, 1);
    L(c, -h7, p - h(5), -h7, q + h(11));
    A(c, {h(11) - h7, q + h(11)}, h(11), {-h7, q + h(11)}, {h(11) - h7, q}, 1);
    L(c, h(6) - h7, -p - h(8), h(6) - h7, q + h(11));
    A(c, {h(6) - h7 - h(11), q + h(11)}, h(11), {h(6) - h7, q + h(11)}, {h(6) - h7 - h(11), q}, -1);
    L(c, h(6) - h7 - h(11), q, h(11) - h7, q);
    if (isp == 1) {
      const PlateCuts cuts = PlateOnVessel(c, false);
      if (cuts.ok) {
        L(c, cuts.O.x, p, cuts.O.x, -p);
        L(c, cuts.I.x, p, cuts.I.x, -p);
        L(c, cuts.I.x, p, h(5) - h7, p);
        L(c, cuts.I.x, -p, h(6) - h7 + h(8), -p);
      }
      return;
    }
    L(c, -h(3), p, -h(3), -p);
    L(c, 0, p, 0, -p);
    L(c, 0, p, h(5) - h7, p);
    L(c, 0, -p, h(6) - h7 + h(8), -p);
  }

  void WeldedPlan(Canvas& c) const {
    const double b = h(3) / 2, xe = -h(9) - h(2);
    L(c, xe, b, xe, -b);
    L(c, -h(5), b, -h(5), -b);
    if (!plate) {
      L(c, -h(9), b, -h(9), -b);
    } else if (isp != 1) {
      Rect(c, -h(9), -h(8) / 2, 0, h(8) / 2);
    }
    // The hook's sides run on to the curved outer face at y = b, so they end slightly past -h(9):
    // at -7.97 instead of -8 with the defaults.
    const auto s = plate && isp == 1 ? Cut(R + h(9), b) : std::nullopt;
    if (plate && isp == 1) PlateOnVessel(c, true);
    const double to = s ? *s : -h(9);
    L(c, xe, b, to, b);
    L(c, xe, -b, to, -b);
    if (axis) L(c, xe - 2, 0, (plate ? 0 : -h(9)) + 2, 0, kStyleAxis);
  }

  // The fillet of radius r in the corner of the line y = yl (towards +y) and the circle of radius rc
  // about (R, 0), on the device's side: outside the circle, nearest the device.
  std::optional<dt::Coupling> LineCircleFillet(double yl, double rc, double r) const {
    dt::LineCircleCoupling found[8];
    const int n = dt::dtCouplingLineCircle(R, 0, rc, 0, yl, 0, r, found);
    std::optional<dt::Coupling> best;
    for (int i = 0; i < n; ++i) {
      const dt::Coupling f{found[i].centre, found[i].onLine, found[i].onCircle};
      const bool outside = std::hypot(f.centre.x - R, f.centre.y) > rc;
      // Two candidates can lie above the line and outside the circle, one on each side of the
      // vessel; the smaller x is the device's side.
      if (f.centre.y > yl && outside && (!best || f.centre.x < best->centre.x)) best = f;
    }
    return best;
  }

  void FilletPair(Canvas& c, const dt::Coupling& f, double r, double toX, double y) const {
    const Pt F{f.centre.x, f.centre.y}, T{f.onFirst.x, f.onFirst.y}, U{f.onSecond.x, f.onSecond.y};
    L(c, T.x, T.y, toX, y);
    L(c, T.x, -T.y, toX, -y);
    A(c, F, r, T, U, 1);
    A(c, {F.x, -F.y}, r, {T.x, -T.y}, {U.x, -U.y}, -1);
  }

  void StampedPlan(Canvas& c) const {
    const double b = h(3), h7 = h(7), r = h(9);
    L(c, -h7, b, -h7, -b);
    double s = 0;
    if (isp == 1) {
      const PlateCuts cuts = PlateOnVessel(c, true);
      if (cuts.ok) {
        s = cuts.I.x;
        // The two fillets share a centre: r against the outer face and r + b against the wall give
        // the same point, so the thickness stays b round the bend. The defaults give radii 6 and
        // 12 about (-11.87, 12).
        if (const auto f = LineCircleFillet(b, R + b, r)) {
          FilletPair(c, *f, r, -h7, b);
          A(c, {R, 0}, R + b, {f->onSecond.x, f->onSecond.y}, cuts.O, -1);
          A(c, {R, 0}, R + b, {f->onSecond.x, -f->onSecond.y}, {cuts.O.x, -cuts.O.y}, 1);
        }
        if (const auto f = LineCircleFillet(0, R, r + b)) FilletPair(c, *f, r + b, -h7, 0);
      }
    } else {
      // The corner of the hook's side and the plate, and of the axis and the wall.
      for (auto [rr, y, x] : {std::tuple{r, b, -b}, std::tuple{r + b, 0.0, 0.0}}) {
        // On a flat wall the shared centre needs no search: with the defaults (-6 - 6, 6 + 6) and
        // (0 - 12, 0 + 12) are both (-12, 12).
        const Pt F{x - rr, y + rr}, T{x - rr, y}, U{x, y + rr};
        L(c, T.x, T.y, -h7, y);
        L(c, T.x, -T.y, -h7, -y);
        A(c, F, rr, T, U, 1);
        A(c, {F.x, -F.y}, rr, {T.x, -T.y}, {U.x, -U.y}, -1);
        L(c, U.x, U.y, x, h(2));
        L(c, U.x, -U.y, x, -h(2));
      }
      L(c, -b, h(2), 0, h(2));
      L(c, -b, -h(2), 0, -h(2));
    }
    if (axis) L(c, (isp == 2 ? 0 : s) + 2, 0, -h7 - 2, 0, kStyleAxis);
  }

  void HookSide(Canvas& c) const {
    // The welded hook is h(3) thick about the axis, the stamped one h(3) on each side of it, with
    // a line at x = 0 between the halves.
    const double s = type == kWeldedHook ? h(3) / 2 : h(3);
    L(c, -s, p, -s, q);
    L(c, s, p, s, q);
    L(c, -s, q, s, q);
    if (type == kWeldedHook) {
      const double r = h(8) / 2;
      if (plate) Rect(c, -r, p + h(13) - h(7), r, p + h(13));
      L(c, -s, p, s, p);
      L(c, -s, p - h(5), s, p - h(5));
      if (axis) L(c, 0, (plate ? p + h(13) - h(7) : q) - 2, 0, (plate ? p + h(13) : p) + 2, kStyleAxis);
      return;
    }
    const double m = h(2) - h(8), n = p - h(8);
    L(c, 0, p, 0, q);
    L(c, m, p, -m, p);
    L(c, m, -p, s, -p);
    L(c, -m, -p, -s, -p);
    L(c, h(2), -n, h(2), n);
    L(c, -h(2), -n, -h(2), n);
    A(c, {m, n}, h(8), {h(2), n}, {m, p}, 1);
    A(c, {-m, n}, h(8), {-h(2), n}, {-m, p}, -1);
    A(c, {m, -n}, h(8), {h(2), -n}, {m, -p}, -1);
    A(c, {-m, -n}, h(8), {-h(2), -n}, {-m, -p}, 1);
    if (axis) L(c, 0, p + 2, 0, q - 2, kStyleAxis);
  }

  // The lug's profile seen from the side of its hole.
  void LugProfile(Canvas& c) const {
    // The eye is a circle of radius h(4) touching the far end: by default top = -(80 + 6) = -86
    // and xh = 40 - 86 = -46.
    const double r = h(2) / 2, top = -(h(1) + h(9)), xh = h(4) - (h(1) + h(9)), rh = h(6) / 2;
    dt::MathPoint t2[2];
    const int n = dt::TanLinePointCircle(-h(9), -r, xh, 0, h(4), t2);
    if (n > 0) {
      const dt::MathPoint t = n > 1 && t2[1].y < t2[0].y ? t2[1] : t2[0];
      A(c, {xh, 0}, h(4), {t.x, t.y}, {top, 0}, -1);
      A(c, {xh, 0}, h(4), {t.x, -t.y}, {top, 0}, 1);
      if (isp == 3) {
        L(c, t.x, t.y, -h(9), -r);
        L(c, t.x, -t.y, -h(9), r);
      }
    }
    c.Circle({xh, 0}, rh, kStyleMain);
    if (isp == 3) {
      if (!plate) {
        L(c, -h(9), -r, -h(9), r);
      } else {
        Rect(c, -h(9), -h(7) / 2, 0, h(7) / 2);
        if (view_ == 1) Hatch(c, [&] { Rect(c, -h(9), -h(7) / 2, 0, h(7) / 2); });
      }
    } else {
      const double a = isp == 2 || view_ == 4 ? h(3) / 2 : r;
      if (const auto cut = Cut(R + h(9), a)) {
        L(c, xh, r, *cut, a);
        L(c, xh, -r, *cut, -a);
        if (isp == 2 && view_ == 4) L(c, *cut, -r, *cut, r);
        if (!plate && isp == 1) A(c, {R, 0}, R + h(9), {*cut, a}, {*cut, -a}, 1);
      }
      if (plate && isp == 1) {
        PlateOnVessel(c, view_ == 0 || view_ == 1);
        if (view_ == 1) Hatch(c, [&] { PlateOnVessel(c, true); });
      }
    }
    if (axis) {
      // LugSide draws the long axis of execution 2 itself, as its length depends on the plate.
      if (isp != 2) L(c, 2, 0, -h(1) - h(9) - 2, 0, kStyleAxis);
      L(c, xh, -rh - 2, xh, rh + 2, kStyleAxis);
    }
  }

  void LugEnd(Canvas& c) const {
    const double r = h(3) / 2, top = h(9) + h(1);
    L(c, r, top, -r, top);
    const auto cut = Cut(R + h(9), h(2) / 2);
    if (!cut) return;
    const double d = -*cut;
    L(c, r, -d, r, top);
    L(c, -r, -d, -r, top);
    L(c, -r, -d, r, -d);
    if (plate) {
      L(c, h(7) / 2, h(9), r, h(9));
      L(c, -h(7) / 2, h(9), -r, h(9));
      // PlateOnVessel works in the lying frame, so its x becomes the height -x here: O.x = -2.48
      // for the default lug is drawn at 2.48.
      const PlateCuts cuts = PlateOnVessel(c, false);
      if (!cuts.ok) return;
      L(c, h(7) / 2, -cuts.O.x, -h(7) / 2, -cuts.O.x);
      L(c, h(7) / 2, -d, -h(7) / 2, -d);
      L(c, h(7) / 2, -d, h(7) / 2, h(9));
      L(c, -h(7) / 2, -d, -h(7) / 2, h(9));
    }
    if (axis) {
      const double yh = -(h(4) - (h(9) + h(1)));
      L(c, r + 2, yh, -r - 2, yh, kStyleAxis);
      L(c, 0, -d - 2, 0, top + 2, kStyleAxis);
    }
  }

  void LugSection(Canvas& c) const {
    const double r = h(3) / 2, top = h(9) + h(1), yh = h(9) + h(1) - h(4);
    if (view_ == 1) {
      L(c, -r, yh + h(6) / 2, r, yh + h(6) / 2);
      L(c, -r, yh - h(6) / 2, r, yh - h(6) / 2);
      if (plate) Hatch(c, [&] { Rect(c, -h(7) / 2, 0, h(7) / 2, h(9)); });
      // Two separate fields leave the hole clear: by default 6 to 26 and 66 to 86, around the hole
      // centre at 46.
      Hatch(c, [&] {
        Rect(c, -r, h(9), r, yh - h(6) / 2);
        Rect(c, -r, yh + h(6) / 2, r, top);
      });
    }
    if (plate) Rect(c, -h(7) / 2, 0, h(7) / 2, h(9));
    const double w = plate ? h(7) / 2 : r;
    L(c, -w, h(9), w, h(9));
    L(c, r, h(9), r, top);
    L(c, -r, h(9), -r, top);
    L(c, r, top, -r, top);
    if (axis) L(c, 0, (plate ? 0 : h(9)) - 2, 0, top + 2, kStyleAxis);
  }

  // Execution 1 shows the lug's broad side; execution 3, or 2 without a plate, shows the thin side
  // as a plain section; execution 2 with a plate shows the thin side on the bent plate.
  void LugMain() {
    const double b = h(3) / 2, yh = h(9) + h(1) - h(4);
    if (isp == 1) {
      FrameCanvas f(c_, -90);
      LugProfile(f);
    } else if (isp == 3 || !plate) {
      LugSection(c_);
    } else {
      FrameCanvas f(c_, -90);
      PlateOnVessel(f, true);
      if (const auto s = Cut(R + h(9), b)) {
        const double x1 = -h(1) - h(9);
        L(f, *s, b, x1, b);
        L(f, *s, -b, x1, -b);
        L(f, x1, b, x1, -b);
        if (view_ == 0) {
          L(f, -yh + h(6) / 2, b, -yh + h(6) / 2, -b);
          L(f, -yh - h(6) / 2, b, -yh - h(6) / 2, -b);
        }
      }
      if (axis) L(f, 2, 0, -h(1) - h(9) - 2, 0, kStyleAxis);
    }
    // LugProfile has already drawn the hole's axis for execution 1.
    if (axis && (isp == 2 || isp == 3)) L(c_, b + 2, yh, -b - 2, yh, kStyleAxis);
  }

  void LugTop(Canvas& c) const {
    // Execution 1 turns the lug a quarter, and its plate with it: the default half sizes are 40 by
    // 4 on 62.5 by 30, otherwise 4 by 40 on 30 by 62.5.
    const bool one = isp == 1;
    const double lx = one ? h(2) / 2 : h(3) / 2, ly = one ? h(3) / 2 : h(2) / 2;
    const double px = one ? h(7) / 2 : h(8) / 2, py = one ? h(8) / 2 : h(7) / 2;
    Rect(c, -lx, -ly, lx, ly);
    if (plate) Rect(c, -px, -py, px, py);
    if (axis) {
      const double ox = (plate ? std::max(px, lx) : lx) + 2, oy = (plate ? std::max(py, ly) : ly) + 2;
      L(c, -ox, 0, ox, 0, kStyleAxis);
      L(c, 0, -oy, 0, oy, kStyleAxis);
    }
  }

  void LugSide() {
    {
      FrameCanvas f(c_, -90);
      LugProfile(f);
    }
    if (!plate) {
      if (axis) L(c_, 0, h(9) - 2, 0, h(9) + h(1) + 2, kStyleAxis);
      return;
    }
    const PlateCuts cuts = PlateOnVessel(c_, false);
    // When the plate does not meet the wall, the profile alone is left, without plate or long
    // axis.
    if (!cuts.ok) return;
    L(c_, h(7) / 2, -cuts.O.x, -h(7) / 2, -cuts.O.x);
    L(c_, h(7) / 2, -cuts.I.x, -h(7) / 2, -cuts.I.x);
    L(c_, h(7) / 2, -cuts.I.x, h(7) / 2, h(9));
    L(c_, -h(7) / 2, -cuts.I.x, -h(7) / 2, h(9));
    L(c_, h(7) / 2, h(9), h(2) / 2, h(9));
    L(c_, -h(7) / 2, h(9), -h(2) / 2, h(9));
    if (axis) L(c_, 0, -cuts.I.x - 2, 0, h(9) + h(1) + 2, kStyleAxis);
  }

  const Pivot13716& e_;
  Canvas& c_;
  int view_;
  double h_[13] = {};
  double R = 0, p = 0, q = 0;
  int type = 0, isp = 0;
  bool plate = true, axis = false;
};

}  // namespace

void Pivot13716::DrawHook(Canvas& c, int view) const {
  HookDrawing drawing(*this, c, view);
  drawing.Draw();
}

}  // namespace ziru
