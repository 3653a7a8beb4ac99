/*
 * Lays out a list of outlines as one SVG text, each in its own captioned cell of a grid. A first
 * pass over the extents finds one cell size for the whole sheet; a second centres each outline in
 * its cell and writes its shapes, with called details drawn in place. Record shapes are written
 * from the points of ShapePoints, the others as SVG lines, circles and arcs.
 */
#include "valvia/outlines/outline_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace valvia {
namespace {

constexpr double kSheetMargin = 20;
constexpr double kSheetCaption = 12;
constexpr int kSheetColumns = 6;
constexpr double kSheetPi = 3.14159265358979323846;

// Returns attributes ready to go into a tag. Style 1 and unlisted values get the thick solid line;
// 2 is thin, 3 and 4 are thin and dashed.
std::string SheetStyle(int style) {
  switch (style) {
    case 2:
      return "stroke='black' stroke-width='0.25' fill='none'";
    case 3:
      return "stroke='black' stroke-width='0.25' fill='none' stroke-dasharray='6 2 1 2'";
    case 4:
      return "stroke='black' stroke-width='0.25' fill='none' stroke-dasharray='4 2'";
    default:
      return "stroke='black' stroke-width='0.6' fill='none'";
  }
}

std::string SheetNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

}  // namespace

std::string OutlineReviewSheet(const std::vector<Outline>& outlines) {
  // The starting values are the smallest cell, so tiny or empty outlines still get room for their
  // caption.
  double cellW = 50, cellH = 50;
  for (const Outline& o : outlines) {
    const OutlineExtent e = ExtentOf(o);
    if (e.empty) continue;
    cellW = std::max(cellW, e.x1 - e.x0);
    cellH = std::max(cellH, e.y1 - e.y0);
  }
  // The margin goes on both sides and the caption on top: a largest extent of 80 by 60 gives cells
  // of 120 by 112.
  cellW += 2 * kSheetMargin;
  cellH += 2 * kSheetMargin + kSheetCaption;
  // At least one column, so the divisions below hold for an empty list, which gives zero rows.
  // Fourteen outlines give 6 columns and (14 + 5) / 6 = 3 rows.
  const int columns = std::max(1, std::min(kSheetColumns, static_cast<int>(outlines.size())));
  const int rows = static_cast<int>((outlines.size() + columns - 1) / columns);
  // Width and height in millimetres equal the viewBox, so one drawing unit prints as one
  // millimetre.
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + SheetNumber(cellW * columns) + "mm' height='" +
                    SheetNumber(cellH * rows) + "mm' viewBox='0 0 " + SheetNumber(cellW * columns) + " " +
                    SheetNumber(cellH * rows) + "'>\n<rect width='100%' height='100%' fill='white'/>\n";
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    const Outline& o = outlines[i];
    // Cells fill row by row: with 6 columns, index 7 lands in column 1 of row 1, both counted from
    // 0.
    const double left = cellW * static_cast<double>(i % columns), top = cellH * static_cast<double>(i / columns);
    const OutlineExtent e = ExtentOf(o);
    // The outline's extent centred in its cell; y turned upward.
    const double ox = left + cellW / 2 - (e.empty ? 0 : (e.x0 + e.x1) / 2);
    // The middle of the extent is added, not subtracted, because Y takes y away from oy. For y
    // from 10 to 30, oy lies 20 below the centre and y = 20 falls on it.
    const double oy = top + kSheetCaption + (cellH - kSheetCaption) / 2 + (e.empty ? 0 : (e.y0 + e.y1) / 2);
    auto X = [ox](double x) { return SheetNumber(ox + x); };
    auto Y = [oy](double y) { return SheetNumber(oy - y); };
    svg += "<rect x='" + SheetNumber(left) + "' y='" + SheetNumber(top) + "' width='" + SheetNumber(cellW) +
           "' height='" + SheetNumber(cellH) + "' stroke='#bbb' stroke-width='0.2' fill='none'/>\n";
    // The count covers all stored primitives, markers and detail calls included. Names from
    // ReadOutlines hold only letters, digits and underscores, so they need no XML escaping.
    svg += "<text x='" + SheetNumber(left + 3) + "' y='" + SheetNumber(top + 9) + "' font-size='7' font-family='sans-serif'>" +
           o.name + " (" + std::to_string(o.primitives.size()) + ")</text>\n";
    // A detail's shape is drawn where it is called.
    std::vector<const OutlinePrimitive*> drawn;
    for (const OutlinePrimitive& p : o.primitives) {
      if (p.kind != OutlineKind::Detail) {
        drawn.push_back(&p);
        continue;
      }
      // Details are looked up in the list being drawn and expanded one level, which is as deep as
      // ReadOutlines allows. An unknown name adds no shape.
      for (const Outline& d : outlines) {
        if (d.name == p.detail)
          for (const OutlinePrimitive& q : d.primitives) drawn.push_back(&q);
      }
    }
    for (const OutlinePrimitive* shape : drawn) {
      const OutlinePrimitive& p = *shape;
      const std::string style = SheetStyle(p.style);
      // Record shapes as closed or open point runs, by the extent reader's own geometry.
      if (IsRecordKind(p.kind)) {
        const std::vector<std::pair<double, double>> points = ShapePoints(p);
        std::string d;
        for (const auto& [px, py] : points) d += (d.empty() ? "M " : " L ") + X(px) + " " + Y(py);
        // ShapePoints leaves the ring open, so Z draws the last side. An elliptic arc must stay
        // open.
        if (p.kind != OutlineKind::EllipticArc) d += " Z";
        svg += "<path d='" + d + "' " + style + "/>\n";
        continue;
      }
      switch (p.kind) {
        case OutlineKind::Line:
        // Stretch lines appear at their written length, with no stretch added.
        case OutlineKind::Stretch:
          svg += "<line x1='" + X(p.v[0]) + "' y1='" + Y(p.v[1]) + "' x2='" + X(p.v[2]) + "' y2='" + Y(p.v[3]) + "' " +
                 style + "/>\n";
          break;
        case OutlineKind::Circle:
          svg += "<circle cx='" + X(p.v[0]) + "' cy='" + Y(p.v[1]) + "' r='" + SheetNumber(p.v[2]) + "' " + style + "/>\n";
          break;
        // Contour and macro markers draw nothing themselves; the lines between them carry their
        // own style.
        default:
          break;
        case OutlineKind::Arc: {
          const double a = p.v[3] * kSheetPi / 180, b = p.v[4] * kSheetPi / 180;
          double sweep = p.direction > 0 ? b - a : a - b;
          sweep = std::fmod(sweep, 2 * kSheetPi);
          // Brings the sweep into one turn in the arc's own direction, which decides the large-arc
          // flag. Clockwise from 0 to 90 gives -90, then 270, so the flag is 1; counter-clockwise
          // it is 90 and the flag is 0.
          if (sweep < 0) sweep += 2 * kSheetPi;
          const double r = p.v[2];
          const bool large = sweep > kSheetPi;
          // SVG's y runs downward: counter-clockwise in the drawing is sweep flag 0.
          svg += "<path d='M " + X(p.v[0] + r * std::cos(a)) + " " + Y(p.v[1] + r * std::sin(a)) + " A " +
                 SheetNumber(r) + " " + SheetNumber(r) + " 0 " + (large ? "1" : "0") + " " +
                 (p.direction > 0 ? "0" : "1") + " " + X(p.v[0] + r * std::cos(b)) + " " +
                 Y(p.v[1] + r * std::sin(b)) + "' " + style + "/>\n";
          break;
        }
      }
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace valvia
