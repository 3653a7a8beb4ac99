/*
 * Works out the block of rows for n luminaires and where the first one stands, keeping no state
 * between calls. LayoutLuminaires turns the luminaire to suit the rules, has ChooseRowsAndColumns
 * split the count, then settles the block's span and centres it. SpreadRow may replace that
 * centred offset and the gap in a direction holding more than one luminaire. The position starts
 * at the room's corner and is moved along the room's turned axes.
 */
#include "dadezuvo/group/arrangement.h"

#include <algorithm>
#include <cmath>

namespace dadezuvo {

namespace {

constexpr double kArrangeDegree = 3.14159265358979323846 / 180.0;

int Whole(double v) { return static_cast<int>(std::floor(v)); }

void Move(double& x, double& y, double angle, double distance) {
  x += distance * std::cos(angle * kArrangeDegree);
  y += distance * std::sin(angle * kArrangeDegree);
}

}  // namespace

void ChooseRowsAndColumns(double extentAcross, double sizeAcross, int n, int& rows, int& perRow, double extentAlong,
                          double sizeAlong, double gapAcross, double gapAlong) {
  const double c = std::max(gapAcross, 0.0), d = std::max(gapAlong, 0.0);
  // One gap is added to the extent because the last luminaire needs none after it: extent 5000,
  // size 600 and gap 1500 give 6500 / 2100, so 3 rows.
  rows = sizeAcross + c > 0 ? std::max(1, Whole((extentAcross + c) / (sizeAcross + c))) : 1;
  if (rows >= n) {
    rows = n;
    perRow = 1;
  } else {
    perRow = n / rows;
    while (rows * perRow < n) ++perRow;
    while ((rows - 1) * perRow >= n) --rows;
  }
  // Only a single column of four or more goes on to be made squarer.
  if (rows * perRow < 4 || perRow > 1) return;
  int maxPer = sizeAlong + d > 0 ? Whole((extentAlong + d) / (sizeAlong + d)) : 0;
  if (maxPer < 1) return;
  maxPer = std::min(maxPer, n);
  int r = Whole((rows + 1) * 0.5);
  if (r <= 1) return;
  int p = Whole(static_cast<double>(n) / r + 0.5);
  bool remembered = false;
  int keptR = 0, keptP = 0;
  // Tries a half, a third and so on of the rows. An exact product wins at once, and one place too
  // many is kept as second best: 9 gives 5 x 2 first, then 3 x 3 if three fit along.
  for (int k = 3; r * p >= n; ++k) {
    if (r * p == n) {
      rows = r;
      perRow = p;
      return;
    }
    remembered = r * p == n + 1;
    if (remembered) {
      keptR = r;
      keptP = p;
    }
    r = Whole(static_cast<double>(rows) / k + 0.5);
    if (r <= 1) break;
    p = Whole(static_cast<double>(n) / r + 0.5);
    if (p > maxPer || p > r) break;
  }
  if (remembered) {
    rows = keptR;
    perRow = keptP;
  }
}

bool SpreadRow(double& offset, double& gap, double& span, double wallMin, double gapMin, double size, double extent,
               int n) {
  if (n <= 1 || 2 * wallMin + span > extent) return false;
  // Equal cells leave half a gap at each wall: three of size 600 in 6000 give a gap of 1400 and an
  // offset of 700.
  const double g = (extent - n * size) / n;
  if (g >= gapMin && g / 2 >= wallMin) {
    offset = g / 2;
    gap = g;
    span = n * size + (n - 1) * g;
  } else {
    offset = wallMin;
    gap = (span - n * size) / (n - 1);
  }
  return true;
}

LayoutResult LayoutLuminaires(int n, double lampLength, double lampWidth, const LayoutRoom& room,
                              const LayoutRules& rules) {
  LayoutResult out;
  const bool oneRow = rules.oneRow || n == 1;
  const double wallA = rules.wallA, wallB = rules.wallB;
  const double gapD = std::max(rules.gapD, 0.0), gapC = std::max(rules.gapC, 0.0);
  double x = room.x, y = room.y;
  double a = lampLength, b = lampWidth;
  out.lampAngle = room.angle;
  out.roomAngle = room.angle;
  if ((rules.longitudinal && lampLength < lampWidth) || (!rules.longitudinal && lampLength > lampWidth)) {
    std::swap(a, b);
    out.lampAngle += 90;
  }
  const double availLength = room.length - 2 * wallA, availWidth = room.width - 2 * wallB;
  int perL = 1, t = 1;
  if (oneRow) {
    perL = n;
  } else if (rules.longitudinal) {
    ChooseRowsAndColumns(availWidth, b, n, t, perL, availLength, a, gapC, gapD);
  } else {
    // Across the length the roles change over: the row count returned is the number along the
    // length.
    ChooseRowsAndColumns(availLength, a, n, perL, t, availWidth, b, gapC, gapD);
  }
  perL = std::max(perL, 1);
  t = std::max(t, 1);
  double gapL = rules.longitudinal ? gapD : gapC, gapW = rules.longitudinal ? gapC : gapD;
  double spanL = availLength, spanW = availWidth;
  if (perL == 1) {
    gapL = 0;
    spanL = a;
  }
  if (t == 1) {
    gapW = 0;
    spanW = b;
  }
  const double needL = (perL - 1) * gapL + perL * a, needW = (t - 1) * gapW + t * b;
  // A block too large for the room is still laid out at its needed size and only flagged.
  if (spanL < needL) {
    spanL = needL;
    out.fits = false;
  }
  if (spanW < needW) {
    spanW = needW;
    out.fits = false;
  }
  double offL = (room.length - spanL) / 2;
  if (offL < 0) {
    // A negative offset steps back outside the corner, so the overhang is equal on both sides.
    Move(x, y, room.angle + 180, -offL);
  } else {
    if (perL > 1) SpreadRow(offL, gapL, spanL, wallA, gapL, a, room.length, perL);
    Move(x, y, room.angle, offL);
  }
  double offW = (room.width - spanW) / 2;
  if (offW < 0) {
    Move(x, y, room.angle - 90, -offW);
  } else {
    if (t > 1) SpreadRow(offW, gapW, spanW, wallB, gapW, b, room.width, t);
    Move(x, y, room.angle + 90, offW);
  }
  // From the block's corner to the first luminaire's centre.
  Move(x, y, room.angle, a / 2);
  Move(x, y, room.angle + 90, b / 2);
  out.x = x;
  out.y = y;
  out.lengthDistance = spanL - a;
  out.widthDistance = spanW - b;
  out.perLength = perL;
  out.acrossWidth = t;
  return out;
}

}  // namespace dadezuvo
