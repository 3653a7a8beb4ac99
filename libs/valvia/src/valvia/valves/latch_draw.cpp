/*
 * Draws the gate valve in each of its views. Draw picks the view: the simplified, top and end-on
 * symbols finish on their own, while views 0 and 4 go on to share the body halves and the drive.
 * Flanges and body halves are drawn by one routine called twice, with a sign s that mirrors the
 * shape and lets lines common to both halves be drawn once, when s is positive. Full views lie
 * between x = -L and 0 with the valve's centre at -L/2; only the handwheel top view is centred on
 * the origin. Outline names are put together from sizes cut to whole numbers, so sizes outside the
 * lists get no outline or a default one.
 */
#include <cmath>

#include "hostapi/draw.h"
#include "valvia/outlines/outline_draw.h"
#include "valvia/valves/latch.h"
#include "libkit/whole_number.h"

// The gate valve's views: flanges, body and simplified symbols computed from the row, the cast and
// forged details from the fixed outlines chosen by P, Dy, Do and the drive.

namespace valvia {
namespace {

constexpr int kLatchMain = 1, kLatchThin = 2, kLatchAxial = 3;
// The record holds floats, and 1.6f is not equal to the double 1.6, so pressures are compared with
// this margin.
constexpr double kLatchSame = 0.001;
constexpr double kLatchPi = 3.14159265358979323846;

int Whole(double v) { return libkit::WholeOr0<int>(v); }  // cut toward zero

// The y of the upper point where the vertical x = x meets the circle about (xc, 0); false when none.
bool UpperCut(double x, double xc, double r, double& y) {
  const double dx = x - xc;
  // A vertical that just touches the circle counts as a cut, with y = 0.
  if (std::fabs(dx) > r) return false;
  y = std::sqrt(r * r - dx * dx);
  return true;
}

}  // namespace

void DrawLatchTopView(float p, float dy, float d0) {
  const int bore = Whole(dy);
  const bool listed = bore == 50 || bore == 80 || bore == 100 || bore == 150;
  // A class left null is skipped below. For P 1.6 and Dy 50 only the first is set, and
  // LatchQuarter1_6_50 is drawn in four quadrants.
  const char* classes[3] = {nullptr, nullptr, nullptr};
  // The three pressure tests stand on their own, each with its own test of the bore.
  if (p - 1.6 < kLatchSame) classes[0] = "1_6";
  if (Whole(p) == 4) classes[1] = "4";
  if (Whole(p) == 16) classes[2] = "16";
  const int quadrants[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (const int(&q)[2] : quadrants) {
    for (const char* c : classes) {
      if (c && listed) DrawOutlineInQuadrant(std::string("LatchQuarter") + c + "_" + std::to_string(bore), q[0], q[1]);
    }
  }
  const int wheel = Whole(d0);
  // The wheel does not depend on the bore test: an unlisted bore loses the quarters but keeps its
  // handwheel.
  if (wheel == 240 || wheel == 400 || wheel == 540) DrawOutlineAt("LatchTopHandwheel" + std::to_string(wheel), 0, 0);
}

void CLatch::Draw(int view) {
  // Cases that return are complete; cases 0 and 4 break out to the body and drive calls at the
  // end.
  const LatchParams& r = rec_;
  const double l = r.l, xc = -l / 2, rr = r.d / 2.0;
  const bool electric = Electric();
  const double htop = electric ? r.h2 : r.h;
  switch (view) {
    case 1:
    case 3:
      DrawSimplified();
      return;
    case 2:
      if (electric) {
        DrawTopElectric();
        DrawFlange(1, 0);
        DrawFlange(-1, -l);
      } else {
        DrawLatchTopView(r.p, r.dy, r.d0);
        if (GetAxis()) {
          // The axis must clear the longer of the body and the wheel: L 180 and Do 240 give -122
          // to 122.
          const double m = l > r.d0 ? l : r.d0;
          dt::LineSeg(m / 2 + 2, 0, -m / 2 - 2, 0, kLatchAxial);
        }
      }
      return;
    case 6: {
      dt::Circle(0, 0, rr, kLatchMain);
      dt::Circle(0, 0, r.dy / 2.0, kLatchThin);
      const double h = r.h;
      // From a point inside or on the flange circle there is no pair of tangents to draw, and the
      // division by H is also avoided for H = 0.
      if (h > rr) {
        // Tangent points from (0, H) to the flange circle.
        const double yt = rr * rr / h;
        // For D 160 and H 345 the radius is 80, so yt = 6400 / 345 = 18.55 and xt = 77.82.
        const double xt = std::sqrt(rr * rr - yt * yt);
        dt::LineSeg(xt, yt, 0, h, kLatchMain);
        dt::LineSeg(-xt, yt, 0, h, kLatchMain);
      }
      dt::LineSeg(-r.d0 / 2.0, h, r.d0 / 2.0, h, kLatchMain);
      if (GetAxis()) {
        dt::LineSeg(-rr - 2, 0, rr + 2, 0, kLatchAxial);
        dt::LineSeg(0, -rr - 2, 0, h + 2, kLatchAxial);
      }
      return;
    }
    case 0: {
      DrawFlange(1, 0);
      DrawFlange(-1, -l);
      // The same height as the top of the upper plate in DrawBody, so the yoke stands on it. D
      // 160, b 14 and hh 3 give 80 + 22 + 28 + 3 = 133.
      const double yj = rr + 22 + 2.0 * r.b + r.hh;
      DrawYoke(xc, yj);
      break;
    }
    case 4:
      dt::Circle(xc, 0, rr, kLatchMain);
      dt::Circle(xc, 0, r.dy / 2.0, kLatchThin);
      dt::Circle(xc, 0, r.d2 / 2.0, kLatchMain);
      DrawLeftParts();
      if (GetAxis()) {
        dt::LineSeg(xc - rr - 2, 0, xc + rr + 2, 0, kLatchAxial);
        dt::LineSeg(xc, -rr - 2, xc, htop + 2, kLatchAxial);
      }
      break;
    default:
      return;
  }
  DrawBody(1, 0);
  DrawBody(-1, -l);
  DrawDrive(xc, htop);
}

void CLatch::DrawFlange(int s, double x) {
  const LatchParams& r = rec_;
  const double rr = r.d / 2.0, e = r.d2 / 2.0, h = r.hh, b = r.b, l = r.l, xc = -l / 2;
  // Steps t inward from the raised face: with hh 3, u(h) is -3 for the flange at 0 and -177 for
  // the one at -180.
  auto u = [&](double t) { return x - s * t; };
  // Turns the two corner arcs to the mirrored side: 270 to 360 and 0 to 90 degrees for s = 1, 180
  // to 270 and 90 to 180 for s = -1.
  const double theta = s > 0 ? 0 : 90;
  dt::LineSeg(x, -e, x, e, kLatchMain);
  dt::LineSeg(u(h), -rr, u(h), rr, kLatchMain);
  dt::LineSeg(x, e, u(h), e + h, kLatchMain);
  dt::LineSeg(x, -e, u(h), -e - h, kLatchMain);
  dt::LineSeg(u(h), rr, u(h + b), rr, kLatchMain);
  dt::LineSeg(u(h), -rr, u(h + b), -rr, kLatchMain);
  dt::ArcByAngle(u(h + b) - 5.0 * s, e + 5, 5, 270 - theta, 360 - theta, 1, kLatchMain);
  dt::ArcByAngle(u(h + b) - 5.0 * s, -e - 5, 5, theta, 90 + theta, 1, kLatchMain);
  const int view = GetView();
  const bool electric = Electric();
  // The axes belong to the whole valve, so only one of the two calls draws them.
  if (s > 0) {
    if (GetAxis()) dt::LineSeg(x + 2, 0, -l - 2, 0, kLatchAxial);
    if (view == 0) dt::LineSeg(xc, -rr - 2, xc, (electric ? r.h2 : r.h) + 2.0, kLatchAxial);
  }
  const double xb = u(h + b);
  if (view == 2 && electric) {
    // The radius of the outer drive circle in DrawTopElectric; flange lines stop there so that
    // they do not run under the drive. For D2 102 it is 63.5.
    const double rj = e + 12.5;
    double yc = 0;
    // With L 180, hh 3 and b 14 the back face at -17 is 73 from the centre, beyond 63.5, so it
    // stays one unbroken line.
    if (UpperCut(xb, xc, rj, yc) && yc < rr) {
      dt::LineSeg(xb, -rr, xb, -yc, kLatchMain);
      dt::LineSeg(xb, rr, xb, yc, kLatchMain);
    } else {
      dt::LineSeg(xb, -rr, xb, rr, kLatchMain);
    }
    const double xn = xb - 5.0 * s;
    double xi = xc;
    if (e < rj) {
      const double reach = std::sqrt(rj * rj - e * e);
      const double candidate = xc + s * reach;  // the cut on the flange's side of the drive
      // The cut is used only if it lies between the flange and the drive's centre. With the sizes
      // above, the reach is 37.83 and the body edge runs from -22 to -52.17.
      if ((xn - candidate) * s >= 0 && (candidate - xc) * s >= 0) xi = candidate;
    }
    dt::LineSeg(xn, e, xi, e, kLatchMain);
    dt::LineSeg(xn, -e, xi, -e, kLatchMain);
  } else {
    dt::LineSeg(xb, -rr, xb, rr, kLatchMain);
  }
}

void CLatch::DrawBody(int s, double x) {
  const LatchParams& r = rec_;
  const double rr = r.d / 2.0, e = r.d2 / 2.0, h = r.hh, b = r.b, xc = -r.l / 2;
  const bool main = GetView() == 0;
  auto u = [&](double t) { return x - s * t; };
  // The belly is an arc of radius 40 about (xc, -(e - 15)) that touches a side arc of radius 30.
  // Their centres are 70 apart and 45 apart in height, so the offset along x is the root of 70 *
  // 70 - 45 * 45 = 2875.
  const double uu = std::sqrt(2875.0);
  const double xa = xc + s * uu;
  // The arcs touch on the line between their centres, 40 of its 70 units from the middle one,
  // hence 4/7 in x and 3/7 in y. Changing one radius means changing all these numbers.
  const double xt = xc + s * (4.0 / 7.0) * uu, yt = -(e + 30 - 45.0 * 3 / 7);
  if (main) {
    dt::LineSeg(u(h + b + 5), -e, xa, -e, kLatchMain);
    // This arc spans both halves, so it is drawn once.
    if (s > 0) dt::ArcBy3Points(xc + (4.0 / 7.0) * uu, yt, xc, -(e + 25), xc - (4.0 / 7.0) * uu, yt, kLatchMain);
    dt::ArcByPoint(xa, -(e + 30), 30, xt, yt, xa, -e, -s, kLatchMain);
  }
  const double x1 = xc + s * (e - 12.5);
  if (main) {
    dt::LineSeg(x1, e + 10, x1, rr + 25, kLatchMain);
  } else {
    // In view 4 the neck rises from behind the flange circle, so its side starts on that circle
    // instead of at the body's fillet.
    double y = 0;
    if (UpperCut(x1, xc, rr, y)) dt::LineSeg(x1, rr + 25, x1, y, kLatchMain);
  }
  dt::LineSeg(x1, rr + 26 + b, x1, rr + 26 + b + h, kLatchMain);
  if (main) {
    dt::LineSeg(u(h + b + 5), e, x1 + 10.0 * s, e, kLatchMain);
    dt::ArcByPoint(x1 + 10.0 * s, e + 10, 10, x1, e + 10, x1 + 10.0 * s, e, s, kLatchMain);
  }
  dt::ArcByPoint(x1 + 5.0 * s, rr + 25, 5, x1, rr + 25, x1 + 5.0 * s, rr + 30, -s, kLatchMain);
  // The plates stack upward from rr + 30. For D 160, b 14 and hh 3 the lower one lies between 110
  // and 120 and the upper one between 123 and 133, with the gap hh between them.
  const double yj = rr + 22 + 2.0 * b + h;
  const double x2 = xc + s * (e + 12.5), x3 = xc - s * (e + 12.5);
  dt::LineSeg(x2, rr + 30, x2, rr + 26 + b, kLatchMain);
  // Horizontal edges run the full width from x2 to its mirror x3, so the second call leaves them
  // out.
  if (s > 0) {
    for (double y : {rr + 30, rr + 26 + b, rr + 26 + b + h}) dt::LineSeg(x2, y, x3, y, kLatchMain);
  }
  dt::LineSeg(x2, rr + 26 + b + h, x2, yj, kLatchMain);
  dt::LineSeg(xc + s * e, rr + 28, xc + s * e, yj + 2, kLatchAxial);
  if (s > 0) dt::LineSeg(x2, yj, x3, yj, kLatchMain);
}

void CLatch::DrawTopElectric() {
  const LatchParams& r = rec_;
  const double xc = -r.l / 2, e = r.d2 / 2.0;
  double radii[3] = {0, 0, 0};
  switch (Whole(r.d0)) {
    case 240:
      radii[0] = 23, radii[1] = 36, radii[2] = 40.92;
      break;
    case 400:
      radii[0] = 38.5, radii[1] = 60, radii[2] = 68.2;
      break;
    case 540:
      radii[0] = 52, radii[1] = 81.5, radii[2] = 95.47;
      break;
    default:
      break;
  }
  for (double radius : radii) dt::Circle(xc, 0, radius, kLatchMain);
  dt::Circle(xc, 0, e, kLatchAxial);
  // DrawFlange cuts its lines against this circle, so the 12.5 here and there must stay equal.
  dt::Circle(xc, 0, e + 12.5, kLatchMain);
  dt::LineSeg(xc, -(e + 14.5), xc, e + 14.5, kLatchAxial);
}

void CLatch::DrawLeftParts() {
  const LatchParams& r = rec_;
  const double xc = -r.l / 2;
  const int dy = Whole(r.dy);
  struct Key {
    double p;
    int dy;
    const char* body;
    double y0;
  };
  static const Key keys[] = {
      {1.6, 50, "A", 133},   {1.6, 80, "B", 156.5}, {1.6, 100, "B", 166.5}, {1.6, 150, "D", 207},
      {4, 50, "A", 140},     {4, 80, "B", 161.5},   {4, 100, "B", 183},     {4, 150, "D", 230},
      {16, 50, "G", 176.5},  {16, 80, "G", 206},    {16, 100, "E", 231.5},  {16, 150, "C", 294},
  };
  for (const Key& k : keys) {
    // The first entry that matches both P and Dy is drawn and ends the search; a pair not listed
    // draws nothing.
    if (std::fabs(r.p - k.p) >= kLatchSame || k.dy != dy) continue;
    // The electric drive changes the body for just this one size.
    const bool fBody = k.p == 16 && k.dy == 150 && Electric();
    DrawOutlineAt(std::string("LatchLeftBody") + (fBody ? "F" : k.body), xc, k.y0);
    return;
  }
}

void CLatch::DrawSimplified() {
  const LatchParams& r = rec_;
  // The symbol lies between 0 and L, not -L and 0, which is where GetBasePos puts the ends for
  // views 1 and 3.
  const double l = r.l, rr = r.d / 2.0, h = r.h, d0 = r.d0;
  dt::LineSeg(0, rr, 0, -rr, kLatchMain);
  dt::LineSeg(l, rr, l, -rr, kLatchMain);
  dt::LineSeg(l, rr, 0, -rr, kLatchMain);
  dt::LineSeg(l, -rr, 0, rr, kLatchMain);
  if (GetView() == 1) {
    dt::LineSeg(l, rr, l / 2, h, kLatchMain);
    dt::LineSeg(0, rr, l / 2, h, kLatchMain);
    dt::LineSeg(l / 2, 0, l / 2, h, kLatchMain);
    dt::LineSeg(l / 2 + d0 / 2, h, l / 2 - d0 / 2, h, kLatchMain);
  } else {
    dt::LineSeg(l / 2, d0 / 2, l / 2, -d0 / 2, kLatchMain);
  }
  if (GetAxis()) dt::LineSeg(-2, 0, l + 2, 0, kLatchAxial);
}

void CLatch::DrawYoke(double x, double y) {
  const LatchParams& r = rec_;
  const bool electric = Electric();
  const int d0 = Whole(r.d0);
  double t = 0;
  if (d0 == 400) {
    if (electric && Whole(r.p) == 16) {
      t = Whole(r.dy) == 50 ? 9.78 : Whole(r.dy) == 80 ? 15.28 : Whole(r.dy) == 100 ? -10.21 : 0;
    } else if (!electric && r.p == 16) {
      t = Whole(r.dy) == 50 ? 4.94 : Whole(r.dy) == 80 ? 10.44 : Whole(r.dy) == 100 ? -30.06 : 0;
    }
    // Dy 150 is settled last and replaces what the tests above have set.
    if (r.p - 1.6 < kLatchSame && r.dy == 150) t = electric ? 64.28 : 44.44;
    if (r.p == 4 && r.dy == 150) t = electric ? 70.78 : 40.94;
    DrawOutlineAt("LatchYoke400", x, y, t);
    return;
  }
  if (d0 == 540) {
    DrawOutlineAt("LatchYoke540", x, y, electric ? 122.45 : 39.45);
    return;
  }
  // Any Do other than 400 and 540 arrives here and gets the 240 yoke.
  const int dy = Whole(r.dy);
  const bool p4 = Whole(r.p) == 4;
  if (electric) {
    t = dy == 50 ? (p4 ? 36.77 : 38.77) : dy == 80 ? 105.26 : dy == 100 ? (p4 ? 83.76 : 95.27) : 0;
  } else {
    t = dy == 50 ? 21.87 : dy == 80 ? 103.37 : dy == 100 ? 93.37 : 0;
    // P 4 lowers the handwheel value: for Dy 50, 21.87 - 7 = 14.87.
    if (p4) t -= dy == 50 ? 7 : dy == 80 ? 5 : dy == 100 ? 16.5 : 0;
  }
  DrawOutlineAt("LatchYoke240", x, y, t);
}

void CLatch::DrawDrive(double x, double htop) {
  const int d0 = Whole(rec_.d0);
  // Unlike the top view, an unlisted Do falls back to the 240 drive.
  const int size = d0 == 400 || d0 == 540 ? d0 : 240;
  if (Electric()) {
    const double c = size == 400 ? 118.33 : size == 540 ? 159.76 : 71;
    DrawOutlineAt("LatchElectric" + std::to_string(size), x, htop - c);
  } else {
    // The outline's origin lies c below the top of the valve, so H 345 with the 240 wheel places
    // it at 309.232.
    const double c = size == 400 ? 66.3 : size == 540 ? 83 : 35.768;
    DrawOutlineAt("LatchHandwheel" + std::to_string(size), x, htop - c);
  }
}

}  // namespace valvia
