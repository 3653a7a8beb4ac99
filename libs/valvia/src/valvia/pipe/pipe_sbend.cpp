// What only the S-bent pipe draws: its second bend and last straight, and its preview dimensions.

#include "valvia/base/draw_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "valvia/pipe/pipe.h"
#include "valvia/pipe/pipe_lines.h"

namespace valvia {
namespace {

constexpr int kCcw = 1;
constexpr int kCw = -1;

// A quarter about a centre between its point on the left (or right) and the point below it.
void Arc(double xc, double yc, double radius, double x1, double y1, double x2, double y2, int direction, int style) {
  dt::ArcByPoint(xc, yc, radius, x1, y1, x2, y2, direction, style);
}

}  // namespace

// The pipe runs l1 to the right from the origin and bends down; its second bend starts at height
// top and ends at Y. With d = 48 and l3 = 100, R is 192, top is -292 and Y is -484. A hatched call
// traces just the bounds of a hatch that the caller has already opened.
void CPipe::DrawSBendMain(bool hatched, bool labelled) {
  const double r = rec_.d / 2.0, R = 4.0 * rec_.d, s = rec_.s;
  const double l1 = rec_.l1, l2 = rec_.l2s, l3 = rec_.l3;
  const double Y = -2 * R - l3, top = -R - l3;
  const int turn = rec_.turn;
  const bool axis = GetAxis() && !hatched;
  const bool section = GetView() == 1;
  if (turn == 90 || turn == 270) {
    if (hatched) return;  // no section of a bend that leaves the plane
    const double x = l1 + R;
    Seg(x + r, top, x + r, Y, kOutline);
    Seg(x - r, top, x - r, Y, kOutline);
    // At 90 the pipe's open end is seen as two circles; at 270 a half round is all that shows.
    if (turn == 90) {
      dt::Circle(x, Y, r, kOutline);
      // The inner circle of a 3262 pipe comes from its nominal bore, that of the other pipes from
      // the wall thickness.
      dt::Circle(x, Y, Designation() == kDesignation3262 ? rec_.dy / 2.0 : r - s, kOutline);
    } else {
      dt::ArcByAngle(x, Y, r, 0, 180, kCw, kOutline);
    }
    if (axis) Seg(x, top, x, Y - r, kAxis);
  } else {
    const bool back = turn == 180;
    // A pipe that folds back turns about a point left of its descending straight, one that goes on
    // about a point right of it. With d = 48 and l1 = l2 = 200, cx and xe are 200 and 0, or 584
    // and 784.
    const double cx = back ? l1 : l1 + 2 * R;  // the second bend's centre, at height `top`
    const double xe = back ? l1 - l2 : l1 + 2 * R + l2;
    const double xs = cx;  // where the last straight starts
    if (hatched) {
      // Each wall as one chain: across where the bend starts, the outline, across the far end, back
      // along the inner surface.
      for (const bool nearSide : {true, false}) {
        // outer is the pipe's outside surface and inner its bore, both as radii about the bend's
        // centre. With R = 192, r = 24 and s = 3, the near wall lies between 168 and 171.
        const double outer = nearSide ? R - r : R + r;
        const double inner = nearSide ? R - r + s : R + r - s;
        const double yOut = nearSide ? Y + r : Y - r, yIn = nearSide ? Y + r - s : Y - r + s;
        const double startOut = back ? cx + outer : cx - outer, startIn = back ? cx + inner : cx - inner;
        Seg(startIn, top, startOut, top, kOutline);
        if (back) {
          // The end points must follow the direction: swapped, they would give the other three
          // quarters of the circle. The inner arc below runs the opposite way and therefore takes
          // kCw.
          Arc(cx, top, outer, cx, yOut, startOut, top, kCcw, kOutline);
        } else {
          Arc(cx, top, outer, startOut, top, cx, yOut, kCcw, kOutline);
        }
        Seg(xs, yOut, xe, yOut, kOutline);
        Seg(xe, yOut, xe, yIn, kOutline);
        Seg(xe, yIn, xs, yIn, kOutline);
        if (back) {
          Arc(cx, top, inner, startIn, top, cx, yIn, kCw, kOutline);
        } else {
          Arc(cx, top, inner, startIn, top, cx, yIn, kCcw, kOutline);
        }
      }
      return;
    }
    if (back) {
      Arc(cx, top, R - r, cx, Y + r, cx + R - r, top, kCcw, kOutline);
      Arc(cx, top, R + r, cx, Y - r, cx + R + r, top, kCcw, kOutline);
    } else {
      Arc(cx, top, R - r, cx - R + r, top, cx, Y + r, kCcw, kOutline);
      Arc(cx, top, R + r, cx - R - r, top, cx, Y - r, kCcw, kOutline);
    }
    Seg(xs, Y + r, xe, Y + r, kOutline);
    Seg(xs, Y - r, xe, Y - r, kOutline);
    Seg(xe, Y + r, xe, Y - r, kOutline);
    if (section) {
      for (const double radius : {R - r + s, R + r - s}) {
        if (back) {
          Arc(cx, top, radius, cx + radius, top, cx, top - radius, kCw, kOutline);
        } else {
          Arc(cx, top, radius, cx - radius, top, cx, top - radius, kCcw, kOutline);
        }
      }
      Seg(xs, Y + r - s, xe, Y + r - s, kOutline);
      Seg(xs, Y - r + s, xe, Y - r + s, kOutline);
    }
    if (axis) {
      if (back) {
        Arc(cx, top, R, cx, Y, cx + R, top, kCcw, kAxis);
      } else {
        Arc(cx, top, R, cx - R, top, cx, Y, kCcw, kAxis);
      }
      Seg(xs, Y, xe, Y, kAxis);
    }
  }
  if (labelled) {
    const double xe = turn == 0 ? l1 + 2 * R + l2 : turn == 180 ? l1 - l2 : l1 + R;
    dt::Point(xe, Y, kMarker);
    dt::Text(-20, 7, 0, 15, 1.0, 0, "1");
    dt::Text(xe + 20, Y - 20, 0, 15, 1.0, 0, "2");
  }
}

// Draws the last straight, seen from above, as a box one diameter wide whose right edge is x; sign
// picks the side of the main axis it lies on. Its left edge starts at innerStart, so that it can
// begin at the first straight's outline instead of the axis.
void CPipe::DrawSBendEndOn(int sign, double x, double length, double innerStart) {
  const double D = rec_.d, r = D / 2.0;
  Seg(x, sign * length, x, 0, kOutline);
  Seg(x - D, sign * length, x - D, sign * innerStart, kOutline);
  Seg(x, sign * length, x - D, sign * length, kOutline);
  if (GetAxis()) Seg(x - r, -sign * (r + kAxisOvershoot), x - r, sign * (length + kAxisOvershoot), kAxis);
}

// E is the axis of the descending straight, seen end-on here, and F the far end of a pipe that
// goes on. At 90 and 270 the view also decides the side on which the last straight lies.
void CPipe::DrawSBendTop(bool labelled) {
  const int view = GetView();
  const double r = rec_.d / 2.0, R = 4.0 * rec_.d;
  const double l1 = rec_.l1, l2 = rec_.l2s;
  const double E = l1 + R, F = l1 + 2 * R + l2;
  const int turn = rec_.turn;
  const bool axis = GetAxis();
  if (turn == 0) {
    Seg(E, r, F, r, kOutline);
    Seg(E, -r, F, -r, kOutline);
    Seg(F, r, F, -r, kOutline);
    // The same two end points give a half round bulging to the left in view 10 and to the right
    // otherwise.
    dt::ArcByPoint(E, 0, r, E, -r, E, r, view == 10 ? kCw : kCcw, kOutline);
    if (axis) Seg(-kAxisOvershoot, 0, F + kAxisOvershoot, 0, kAxis);
  } else if (turn == 180) {
    // A last straight no longer than the first is hidden along its whole length, so just the axis
    // is added. With l1 = 100 and l2 = 250, the piece from -150 to 0 sticks out and is drawn.
    if (l1 >= l2) {
      if (axis) Seg(-kAxisOvershoot, 0, l1 + R + r + kAxisOvershoot, 0, kAxis);
    } else {
      // The last straight reaches behind the start.
      Seg(l1 - l2, r, 0, r, kOutline);
      Seg(l1 - l2, -r, 0, -r, kOutline);
      Seg(l1 - l2, r, l1 - l2, -r, kOutline);
      if (axis) Seg(l1 - l2 - kAxisOvershoot, 0, l1 + R + r + kAxisOvershoot, 0, kAxis);
    }
  } else if (view == 2) {
    DrawSBendEndOn(turn == 90 ? -1 : 1, l1 + R + r, R + l2, r);
  } else {
    // The outline on the side of the last straight stops at that straight's left edge, one radius
    // before E; the opposite one runs on to E.
    Seg(turn == 90 ? l1 + R - r : l1 + R, r, 0, r, kOutline);
    Seg(turn == 90 ? l1 + R : l1 + R - r, -r, 0, -r, kOutline);
    Seg(0, r, 0, -r, kOutline);
    DrawSBendEndOn(turn == 90 ? 1 : -1, l1 + R + r, R + l2, 0);
    if (turn == 90) {
      DrawEllipseArc(E, 0, r, r, 0, 180);
    } else {
      DrawEllipseArc(E, 0, r, r, 180, 0);
    }
    if (axis) Seg(-kAxisOvershoot, 0, E + r + kAxisOvershoot, 0, kAxis);
  }
  if (labelled) {
    double xo = F, yo = 0;
    if (turn == 180) {
      xo = l1 - l2;
    } else if (turn == 90 || turn == 270) {
      const bool minus = (turn == 90 && view == 2) || (turn == 270 && view == 10);
      xo = E;
      // This sign has to agree with the one passed to DrawSBendEndOn, or the label would land on
      // the wrong side. With d = 48 and l2 = 200 the end is 392 from the axis.
      yo = minus ? -(R + l2) : R + l2;
      if (view == 10) dt::Point(0, 0, kMarker);
    }
    const double t = turn == 180 ? 7 : 20, h = turn == 180 ? 10 : 7, k = turn == 180 ? 7 : 15;
    dt::Point(xo, yo, kMarker);
    dt::Text(-t, h, 0, k, 1.0, 0, "1");
    dt::Text(xo + t, yo - h, 0, k, 1.0, 0, "2");
  }
  if (turn == 180 && view == 10) SwapFirstAndLast();
}

void CPipe::DrawSPreviewDimensions(int view) {
  const double R = 4.0 * rec_.d;
  const double l1 = rec_.l1, l2 = rec_.l2s, l3 = rec_.l3;
  const int turn = rec_.turn;
  DrawDimH("L1", 0, 0, l1, 0, 25, 1, 15, 1, false);
  if (view == 0 || view == 1) {
    DrawDimV("L3", R + l1, -R, R + l1, -R - l3, -15, 1, 15, 1, false);
    const double y = -l3 - 2 * R;
    // At 90 and 270 the last straight is seen end-on here, so its length is dimensioned in view 2
    // instead.
    if (turn == 0) DrawDimH("L2", 2 * R + l1, y, 2 * R + l1 + l2, y, -35, 1, 15, 1, false);
    if (turn == 180) DrawDimH("L2", 0, y, l2, y, -35, 1, 15, 1, false);
  }
  if (view == 0) {
    DrawSBendMain(false, true);
  } else if (view == 1) {
    // The hatch is closed before the outline is drawn, so that the outline's lines do not become
    // bounds of the hatch.
    dt::Hatch(0, rec_.hatchAngle, rec_.hatchStep, 0, 0, 0);
    DrawSBendMain(true, false);
    dt::EndObj();
    DrawSBendMain(false, true);
  } else if (view == 2) {
    if (turn == 0) DrawDimH("L2", 2 * R + l1, 0, 2 * R + l1 + l2, 0, 25, 1, 15, 1, false);
    if (turn == 90) DrawDimV("L2", R + l1, -R, R + l1, -R - l2, -15, 1, 15, 1, false);
    if (turn == 270) DrawDimV("L2", R + l1, R, R + l1, R + l2, -15, 1, 15, 1, false);
    DrawSBendTop(true);
  }
}

}  // namespace valvia
