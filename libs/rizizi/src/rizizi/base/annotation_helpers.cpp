/*
 * Draws small annotations through the host's drawing calls: leaders, symbols, hatches, centre
 * marks and the cut lines of a wall. Most functions fill a host record and return the reference
 * the host gives back. The cut lines work as a pair: DrawWallCutLines chooses which line is
 * broken, and DrawBreakLines splits it at the crossing or reports that there is none.
 */
#include "rizizi/base/annotation_helpers.h"

#include "rizizi/base/dimension_helpers.h"
#include "hostapi/centre_marks.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "rizizi/base/number_helpers.h"
#include "platform/numtext.h"

namespace rizizi {

dt::reference DrawThicknessLeader(double x1, double y1, double x2, double y2, int arrowType, double S) {
  std::string format;
  dt::TextItemFont style{};
  GetDimFormat(format, style);
  dt::LeaderParam leader;
  leader.origin = {x1, y1};
  leader.points.push_back({x2, y2});
  leader.arrowType = arrowType;
  dt::TextLineParam line;
  dt::TextItem text;
  text.text = "S";
  // %g drops trailing zeros, so 5.0 becomes 5 and 12.5 stays 12.5.
  text.text += CheckDecimelPart(platform::Format("%g", S), true);
  text.font = style;
  line.items.push_back(text);
  dt::TextItem mark;
  mark.symbol = dt::kSymbolRough;
  mark.font = style;
  line.items.push_back(mark);
  leader.textOnShelf.push_back(line);
  return dt::Leader(leader);
}

dt::reference PlaceViewSymbol(double x, double y, int code) {
  dt::ParagraphParam paragraph;
  paragraph.x = x;
  paragraph.y = y;
  paragraph.width = 20;
  paragraph.height = 25;
  dt::TextLineParam line;
  if (code == 63) {
    dt::TextItem letter;
    letter.text = "A";
    line.items.push_back(letter);
  }
  dt::TextItem symbol;
  symbol.symbol = code;
  line.items.push_back(symbol);
  paragraph.lines.push_back(line);
  return dt::Paragraph(paragraph);
}

dt::reference HatchAtPoint(double x, double y) { return dt::HatchByPoint(x, y, 45, 3); }

bool DrawBreakLines(const BreakSegment& a, const BreakSegment& b) {
  dt::MathPoint x{};
  // The test comes before any drawing, so the caller can draw its own lines after false without
  // doubling them.
  if (!dt::IntersectSegSeg(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x)) return false;
  // The direction of a decides which part is dashed. With a from (0, 0) to (10, 0) and b crossing
  // at x = 4, the stretch 0 to 4 is hidden and 4 to 10 is main; swapping the ends of a would swap
  // the styles.
  dt::LineSeg(a.x1, a.y1, x.x, x.y, dt::kStyleHidden);
  dt::LineSeg(x.x, x.y, a.x2, a.y2, dt::kStyleMain);
  dt::LineSeg(b.x1, b.y1, b.x2, b.y2, dt::kStyleMain);
  return true;
}

void DrawWallCutLines(const BreakSegment& outer, const BreakSegment& inner, bool section, int innerStyle) {
  // The line passed first is the one that gets broken. innerStyle has no effect when the lines
  // cross, since DrawBreakLines sets its own styles.
  if (section ? DrawBreakLines(outer, inner) : DrawBreakLines(inner, outer)) return;
  dt::LineSeg(outer.x2, outer.y2, outer.x1, outer.y1, dt::kStyleMain);
  dt::LineSeg(inner.x1, inner.y1, inner.x2, inner.y2, innerStyle);
}

dt::reference DrawMark52(double x, double y, double angle) { return dt::ViewSign(x, y, angle, 2, {}); }

void MarkCentre(dt::reference circle) {
  dt::CentreMarkRecord mark{};
  mark.base = circle;
  mark.kind = 2;
  // The record starts zeroed, so each arm has to be switched on; the reference makes the loop
  // write into the array itself.
  for (auto& arm : mark.arms) arm = 1;
  dt::CentreMarker(mark);
}

}  // namespace rizizi
