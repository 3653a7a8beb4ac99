/*
 * Draws the valve's views from its record: Draw places the outlines itself or hands the views 1, 3
 * and 12 to DrawSimplified. View 0, like a number without a case of its own, leaves the switch and
 * reaches the main view below it. In the main and top views the origin is the left pipe end on the
 * axis; in the end views it is the pipe's centre.
 */
#include <cmath>

#include "hostapi/draw.h"
#include "valvia/outlines/outline_draw.h"
#include "valvia/valves/valve.h"

// The shut-off valve's views: the full ones from the fixed Dy 15 and Dy 20 outlines (only L enters the
// Dy 15 main body), the simplified ones from L and H.

namespace valvia {
namespace {

constexpr int kValveMain = 1, kValveThin = 2, kValveAxial = 3;
constexpr double kValveSame = 0.001;
constexpr double kValveWheel = 25;  // half the handwheel

}  // namespace

void CValve::Draw(int view) {
  const ValveParams& r = rec_;
  const bool dy20 = r.dy == 20;
  // Dy 20 moves the neck's centre from 27.5 to 32.5 and lifts its base by 1.5; the axis line then
  // ends at 2 * 5 + 57 = 67 instead of 57.
  const double s = dy20 ? 5 : 0, t = dy20 ? 1.5 : 0, xc = 27.5 + s;
  // Half the height of the pipe ends. It also sets the handwheel's level h - a / 2, which is 85 -
  // 6.925 = 78.075 for the default record.
  const double a = r.dy == 15 ? 13.85 : 15.6;
  const double l = r.l, h = r.h;
  switch (view) {
    case 1:
    case 3:
    case kSimpleMain:
      DrawSimplified(view == 3 ? 3 : kSimpleMain);
      return;
    case 2:
      DrawOutlineAt("ValveTopUpper", xc, 0);
      DrawOutlineAt(dy20 ? "ValveTopBody20" : "ValveTopBody15", 0, 0);
      if (GetAxis()) dt::LineSeg(-2, 0, 2 * s + 57, 0, kValveAxial);
      return;
    case 4:
      DrawOutlineAt("ValveUpper", -0.04, 0.32);
      DrawOutlineAt(std::fabs(r.dy - 15) < kValveSame ? "ValveLeftEnd15" : "ValveLeftEnd20", 0, 0);
      if (GetAxis()) {
        dt::LineSeg(-a - 2, 0, a + 2, 0, kValveAxial);
        dt::LineSeg(0, -a - 2, 0, h - a / 2 + 2, kValveAxial);
      }
      return;
    case 6:
      dt::Circle(0, 0, a, kValveMain);
      dt::Circle(0, 0, r.dy / 2.0, kValveThin);
      dt::LineSeg(0, a, 0, h - a / 2, kValveMain);
      dt::LineSeg(-kValveWheel, h - a / 2, kValveWheel, h - a / 2, kValveMain);
      if (GetAxis()) {
        dt::LineSeg(-a - 2, 0, a + 2, 0, kValveAxial);
        // The axis stops at a because the solid stem starts there.
        dt::LineSeg(0, -a - 2, 0, a, kValveAxial);
      }
      return;
    default:
      break;
  }
  // The main view: the neck's base joins the body top at 13.5 + t, the rest stands on fixed heights.
  for (int side : {-1, 1}) dt::LineSeg(xc + side * 14, 13.5 + t, xc + side * 14, 24, kValveMain);
  // For Dy 15 this arc about (11, 13.5) runs from (11, 11) to (13.5, 13.5), so it joins the body's
  // top line to the neck line at xc - 14. The next arc mirrors it on the right.
  dt::ArcByAngle(xc - 16.5, 13.5 + t, 2.5, 270, 0, 1, kValveMain);
  dt::ArcByAngle(xc + 16.5, 13.5 + t, 2.5, 180, 270, 1, kValveMain);
  DrawOutlineAt("ValveUpper", xc, 0);
  if (dy20) {
    DrawOutlineAt("ValveBody20", 0, 0);
  } else {
    DrawOutlineAt("ValveEnd15", 0, 0);
    DrawOutlineMirroredAt("ValveEnd15", l, 0);
    dt::LineSeg(8, 11, 11, 11, kValveMain);
    dt::LineSeg(44, 11, l - 8, 11, kValveMain);
    dt::LineSeg(8, -11, l - 8, -11, kValveMain);
  }
  if (GetAxis()) {
    dt::LineSeg(-2, 0, 2 * s + 57, 0, kValveAxial);
    dt::LineSeg(xc, -16, xc, 81.5, kValveAxial);
  }
}

void CValve::DrawSimplified(int view) {
  const ValveParams& r = rec_;
  const double a = r.dy == 15 ? 13.85 : 15.6;
  const double l = r.l, c = l / 2, top = r.h - a / 2;
  dt::LineSeg(l, a, l, -a, kValveMain);
  dt::LineSeg(0, a, 0, -a, kValveMain);
  // The two diagonals cross at L / 2 on the axis, the point from which the stem rises or about
  // which the handwheel is drawn.
  dt::LineSeg(0, a, l, -a, kValveMain);
  dt::LineSeg(l, a, 0, -a, kValveMain);
  if (view == 3) {
    dt::Circle(c, 0, kValveWheel, kValveMain);
  } else {
    dt::LineSeg(c, 0, c, top, kValveMain);
    dt::LineSeg(c - kValveWheel, top, c + kValveWheel, top, kValveMain);
  }
  if (GetAxis()) {
    dt::LineSeg(-2, 0, l + 2, 0, kValveAxial);
    if (view == 3) dt::LineSeg(c, -27, c, 27, kValveAxial);
  }
}

}  // namespace valvia
