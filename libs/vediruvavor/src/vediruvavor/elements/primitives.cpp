/*
 * Draws the plain line work that the element classes share, straight through the host's drawing
 * calls and without keeping any state, so pieces appear in the order of the calls. DrawRectCentred
 * goes through DrawRectSides, and DrawBrokenDuct takes both of its break curves from BreakCurve.
 * PointsOnLine only tests and draws nothing.
 */
#include "vediruvavor/elements/primitives.h"

#include <cmath>

#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace vent {
namespace {

constexpr double kShortest = 0.05;
// Fractions along the curve, paired by index with the sideways weights below. Both end weights are
// 0, so the curve starts and ends on its base line. With dx = 100 and ly = 3 the points are (0,
// 0), (10, 1.5), (50, -1.2), (80, 1.5) and (100, 0).
constexpr double kBreakF[] = {0, 0.1, 0.5, 0.8, 1};
constexpr double kBreakW[] = {0, 0.5, -0.4, 0.5, 0};

void BreakCurve(double x0, double y0, double dx, double dy, double lx, double ly) {
  dt::Bezier(0, dt::kStyleThin);
  for (int i = 0; i < 5; ++i) dt::Point(x0 + dx * kBreakF[i] + lx * kBreakW[i], y0 + dy * kBreakF[i] + ly * kBreakW[i], 0);
  dt::EndObj();
}

}  // namespace

int DrawGuardedLine(double x1, double y1, double x2, double y2, int style) {
  if (std::hypot(x2 - x1, y2 - y1) <= kShortest) return 0;
  return dt::LineSeg(x1, y1, x2, y2, style);
}

void DrawRectSides(double x, double y, double length, double height, bool left, bool right, bool bottom, bool top) {
  const double yb = y - height / 2, yt = y + height / 2, xe = x + length;
  if (bottom) dt::LineSeg(x, yb, xe, yb, 1);
  if (right) {
    dt::LineSeg(xe, yb, xe, y, 1);
    dt::LineSeg(xe, y, xe, yt, 1);
  }
  if (top) dt::LineSeg(xe, yt, x, yt, 1);
  if (left) {
    dt::LineSeg(x, yt, x, y, 1);
    dt::LineSeg(x, y, x, yb, 1);
  }
}

void DrawRectCentred(double cx, double cy, double length, double height) {
  DrawRectSides(cx - length / 2, cy, length, height, true, true, true, true);
}

void DrawSegmentOutline(double x1, double y1, double x2, double y2, double width, bool startEnd, bool endEnd,
                        bool rightSide, bool leftSide, int style) {
  // Right and left are as seen from P1 to P2: for (0, 0) to (10, 0) and width 4, r1 is (0, -2) and
  // l1 is (0, 2).
  const double a = dt::AngleOf(x1, y1, x2, y2);
  const dt::MathPoint r1 = dt::MovePoint(x1, y1, a - 90, width / 2), l1 = dt::MovePoint(x1, y1, a + 90, width / 2);
  const dt::MathPoint r2 = dt::MovePoint(x2, y2, a - 90, width / 2), l2 = dt::MovePoint(x2, y2, a + 90, width / 2);
  if (rightSide) dt::LineSeg(r1.x, r1.y, r2.x, r2.y, style);
  if (endEnd) {
    dt::LineSeg(r2.x, r2.y, x2, y2, style);
    dt::LineSeg(x2, y2, l2.x, l2.y, style);
  }
  if (leftSide) dt::LineSeg(l2.x, l2.y, l1.x, l1.y, style);
  if (startEnd) {
    dt::LineSeg(l1.x, l1.y, x1, y1, style);
    dt::LineSeg(x1, y1, r1.x, r1.y, style);
  }
}

void DrawBrokenDuct(double x, double y, double length, double height, bool acrossLength) {
  const double yb = y - height / 2, yt = y + height / 2, xe = x + length;
  if (acrossLength) {
    // The long sides stop where the curves start, which keeps the gap open: a length of 100 from x
    // = 0 gives l = 3, with curves at 47 and 53.
    const double l = 0.03 * length, xm = x + length / 2;
    BreakCurve(xm - l, yb, 0, height, l, 0);
    BreakCurve(xm + l, yb, 0, height, l, 0);
    dt::LineSeg(x, yb, x, yt, 1);
    dt::LineSeg(xe, yb, xe, yt, 1);
    dt::LineSeg(x, yt, xm - l, yt, 1);
    dt::LineSeg(x, yb, xm - l, yb, 1);
    dt::LineSeg(xe, yt, xm + l, yt, 1);
    dt::LineSeg(xe, yb, xm + l, yb, 1);
  } else {
    const double l = 0.03 * height;
    BreakCurve(x, y - l, length, 0, 0, l);
    BreakCurve(x, y + l, length, 0, 0, l);
    dt::LineSeg(x, yb, xe, yb, 1);
    dt::LineSeg(xe, yt, x, yt, 1);
    dt::LineSeg(x, yb, x, y - l, 1);
    dt::LineSeg(x, yt, x, y + l, 1);
    dt::LineSeg(xe, yt, xe, y + l, 1);
    dt::LineSeg(xe, yb, xe, y - l, 1);
  }
}

bool PointsOnLine(dt::MathPoint p1, dt::MathPoint p2, dt::MathPoint p3, dt::MathPoint p4) {
  if (std::hypot(p1.x - p2.x, p1.y - p2.y) < 0.1) return true;
  const double a = dt::AngleOf(p3.x, p3.y, p4.x, p4.y);
  const auto onLine = [&](dt::MathPoint p) {
    // The line has no ends here: a point far beyond P3 or P4 still counts if it is within 0.1 of
    // its foot.
    const dt::MathPoint foot = dt::PerpendicularFoot(p.x, p.y, p3.x, p3.y, a);
    return std::hypot(p.x - foot.x, p.y - foot.y) <= 0.1;
  };
  return onLine(p1) && onLine(p2);
}

}  // namespace vent
