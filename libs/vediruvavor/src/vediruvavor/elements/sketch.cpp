/*
 * Draws the annotations of element sketches: dimensions with oblique ticks, connection circles
 * with their numbers, and tiny extent marks. The shorter dimension calls work out end points and
 * sizes and hand them to DrawDimensionLines, which does the drawing. DimensionSizes and
 * DrawSectionDim use the same ratios, so dimensions made from one scale match. No state is kept
 * here, and the element is only read.
 */
#include "vediruvavor/elements/sketch.h"

#include <cmath>
#include <cstdio>

#include "vediruvavor/elements/element.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace vent {
namespace {

constexpr int kThin = dt::kStyleThin;

const CElemConn& Conn(const CElement& e, int i) {
  // Any index other than 2 or 3 falls back to connection 1.
  return i == 2 ? e.data.conn2 : i == 3 ? e.data.conn3 : e.data.conn1;
}

dt::MathPoint NumberOffset(int i, int pos, double scale) {
  // h is the number's text height. Codes 1 to 4 go upper right, upper left, lower left and lower
  // right: at scale 100, code 4 gives (2.64, -12.24).
  const double h = 0.08 * scale;
  double dx = 0.33 * h, dy = 0.33 * h;
  if (i == 1 && pos == 1) dx *= 0.8, dy *= 0.8;
  switch (pos) {
    case 2:
      return {-1.84 * dx, dy};
    case 3:
      return {-1.84 * dx, -dy - 1.2 * h};
    case 4:
      return {dx, -dy - 1.2 * h};
    default:
      return {dx, dy};
  }
}

}  // namespace

dt::reference DrawDimensionLines(bool vertical, const std::string& text, float x1, float y1, float x2, float y2,
                                 double tick, double offset, double h, bool prefix, double shiftFactor) {
  dt::Macro(0);
  const double shift = dt::DistancePntPnt(x1, y1, x2, y2) * shiftFactor;
  // The sign of the offset picks the side of the measured points, its size the distance.
  const double s = offset < 0 ? -1 : 1, size = std::fabs(offset);
  const dt::MathPoint d1 = vertical ? dt::MathPoint{x1 + s * size, y1} : dt::MathPoint{x1, y1 + s * size};
  const double sx = vertical ? s : 0, sy = vertical ? 0 : s;
  const double a = dt::AngleOf(x1, y1, d1.x, d1.y);
  dt::MathPoint d2{x2, y2};
  // The second end is cut on the first one's dimension line, so unequal points still give a
  // straight dimension: (0, 0) and (100, 20) with offset 30 end at (0, 30) and (100, 30).
  dt::IntersectLinLin(d1.x, d1.y, a + 90, x2, y2, a, d2);
  dt::LineSeg(x1, y1, d1.x + tick * sx, d1.y + tick * sy, kThin);
  dt::LineSeg(x2, y2, d2.x + tick * sx, d2.y + tick * sy, kThin);
  const double b = dt::AngleOf(d1.x, d1.y, d2.x, d2.y);
  const dt::MathPoint from = dt::MovePoint(d1.x, d1.y, b, -tick), to = dt::MovePoint(d2.x, d2.y, b, tick);
  dt::LineSeg(from.x, from.y, to.x, to.y, kThin);
  // The text starts k heights before the middle: 0.3 by default, 0.7 for two characters or a
  // prefix, 0.5 if these include a '1'. Size counts bytes.
  double k = 0.3;
  if (prefix || text.size() == 2) k = text.find('1') != std::string::npos ? 0.5 : 0.7;
  dt::MathPoint t = dt::MovePoint(d1.x, d1.y, b, dt::DistancePntPnt(d1.x, d1.y, d2.x, d2.y) * 0.5 - h * k + shift);
  if (vertical) {
    t.x -= 0.25 * tick;
  } else {
    t.y += 0.25 * tick;
  }
  const std::string shown = prefix ? "&2 " + text : text;
  // The comparison cancels the side: with offset 30 or -30, vertical text shifts left of its line
  // and horizontal text above it.
  const double ex = x1 < d1.x + tick * sx ? -sx : sx;
  const double ey = y1 <= d1.y + tick * sy + 0.1 ? sy : -sy;
  dt::Text(t.x + 0.18 * h * ex, t.y + 0.17 * h * ey, vertical ? 90 : 0, h, 1.0, 0, shown);
  const double m = 0.6 * tick;
  for (const dt::MathPoint& d : {d1, d2}) {
    if (vertical) {
      dt::LineSeg(d.x + m * s, d.y - m * s, d.x - m * s, d.y + m * s, kThin);
    } else {
      dt::LineSeg(d.x - m * s, d.y - m * s, d.x + m * s, d.y + m * s, kThin);
    }
  }
  return dt::EndObj();
}

dt::reference DrawDimension(bool vertical, const std::string& text, float x1, float y1, float x2, float y2,
                            double offset, double height, bool prefix) {
  return DrawDimensionLines(vertical, text, x1, y1, x2, y2, std::fabs(0.23 * offset), offset, height, prefix, 0);
}

void DimensionSizes(double s, double& offset, double& height) {
  offset = 0.12 * s;
  height = 0.09 * s;
}

dt::reference DrawSectionDim(const CElement& e, int i, double s, bool vertical, int side, const std::string& text,
                             bool prefix) {
  if (std::fabs(s) < 0.01) return 0;
  const CElemConn& c = Conn(e, i);
  const double w = c.width;
  const float x1 = static_cast<float>(vertical ? c.x : c.x - w / 2), y1 = static_cast<float>(vertical ? c.y - w / 2 : c.y);
  const float x2 = static_cast<float>(vertical ? c.x : c.x + w / 2), y2 = static_cast<float>(vertical ? c.y + w / 2 : c.y);
  // A scale of 1000 gives offset 120, tick 27.6 and text 90; a side of -1 flips the offset.
  return DrawDimensionLines(vertical, text, x1, y1, x2, y2, std::fabs(0.23 * 0.12 * s), 0.12 * s * side, 0.09 * s,
                            prefix, 0);
}

void DrawConnMark(const CElement& e, int i, int pos, double scale, double angle, bool withText) {
  const CElemConn& c = Conn(e, i);
  const dt::reference circle = dt::Circle(c.x, c.y, 0.02 * scale, dt::kStyleMain);
  if (circle) dt::LightObj(circle, 1);
  if (!withText) return;
  const dt::MathPoint o = NumberOffset(i, pos, scale);
  // Turning the local axes about the connection turns the number and its offset together. The
  // early return above comes before Mtr, so each Mtr has its DeleteMtr.
  dt::Mtr(c.x, c.y, -angle, 1.0);
  dt::Text(o.x, o.y, 0, 0.08 * scale, 1.0, 0, std::to_string(i));
  dt::DeleteMtr();
}

void DrawConnNumber(const CElement& e, int i, int pos, double scale) {
  const CElemConn& c = Conn(e, i);
  const dt::reference circle = dt::Circle(c.x, c.y, 0.02 * scale, dt::kStyleMain);
  if (circle) dt::LightObj(circle, 1);
  const dt::MathPoint o = NumberOffset(i, pos, scale);
  dt::Text(c.x + o.x, c.y + o.y, 0, 0.08 * scale, 1.0, 0, std::to_string(i));
}

void MarkPoints4(const dt::MathPoint points[4]) {
  for (int i = 0; i < 4; ++i) dt::Circle(points[i].x, points[i].y, 0.0001, kThin);
}

}  // namespace vent
