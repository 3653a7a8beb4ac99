// The segment's drawing in its display mode: single lines, generatrices, axes, riser circles with
// their centre marks, and the areas in the paper's colour beneath them that hide what the pipe crosses.

#include "hostapi/centre_marks.h"
#include "hostapi/draw.h"
#include "hostapi/drawing_order.h"
#include "hostapi/objects.h"
#include "utilnet/items/segment_par.h"

#include <vector>

namespace utilnet {
namespace {

constexpr double kSingleRiserRadius = 1.5;  // mm on paper
constexpr double kSingleRiserAxis = 2.0;    // mm on paper: half-axis length of its centre mark
constexpr std::uint8_t kMarkAcross = 2;     // host centre mark: lines across the circle

// A style of the host's own (1..11) needs no document copy: the resolution answers 0 for it.
int Pen(int documentStyle, int libraryStyle) { return documentStyle != 0 ? documentStyle : libraryStyle; }

struct Pens {
  int axis, generatrix, single;
};

Pens PensOf(const CBasePar& par) {
  return {Pen(par.documentStyle.axisStyle, par.libraryStyle.axisStyle),
          Pen(par.documentStyle.generatrixStyle, par.libraryStyle.generatrixStyle),
          Pen(par.documentStyle.singleLineStyle, par.libraryStyle.singleLineStyle)};
}

// The centre mark of a riser circle: standard axes in mode 2, axes of 2 mm on paper in mode 0.
void RiserMark(dt::reference circle, double radius, int mode, double scale) {
  dt::CentreMarkRecord mark{};
  mark.base = circle;
  mark.kind = kMarkAcross;
  for (auto& arm : mark.arms) arm = 1;
  mark.overshoot = mode == kSingleLine ? kSingleRiserAxis / scale - radius : 0;
  dt::CentreMarker(mark);
}

// A riser's circle again as an area in the paper's colour.
dt::reference RiserFill(const coord& centre, double radius) {
  if (!dt::ColourFill(dt::kPaperColour)) return 0;
  dt::Circle(centre.x, centre.y, radius, dt::kStyleThin);
  return dt::EndObj();
}

// The fill areas go beneath the segment's first line: the lines drawn after them stay on top.
void PutBeneath(const std::vector<dt::reference>& fills, dt::reference first) {
  const dt::reference order = dt::NewGroup(1);
  dt::EndGroup();
  for (const dt::reference fill : fills) dt::AddObjGroup(order, fill);
  dt::SetDrawingOrder(order, first, dt::kOrderBeneathObject);
  for (const dt::reference fill : fills) dt::RemoveObjGroup(order, fill);
  dt::ClearGroup(order);
}

}  // namespace

dt::reference CSegmentPar::Draw(bool temporary) {
  const dt::reference group = dt::NewGroup(temporary ? 1 : 0);
  const double scale = ViewScale(0);
  const bool filled = backgroundFill != 0 && !temporary;
  std::vector<dt::reference> fills;
  dt::reference first = 0;
  const auto keep = [&](dt::reference drawn) {
    if (first == 0) first = drawn;
  };
  const auto keepFill = [&](dt::reference fill) {
    if (fill) fills.push_back(fill);
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const CElementLine& piece = pieces[i];
    lineState = piece.state;
    ReloadDisplayStyle();
    const Pens pen = PensOf(*this);
    const coord& a = piece.start.pos;
    const coord& b = piece.end.pos;
    dt::reference drawn = 0;
    if (piece.IsVertical()) {
      const double radius = displayMode == kSingleLine ? kSingleRiserRadius / scale : diameter / 2;
      drawn = dt::Circle(a.x, a.y, radius, displayMode == kSingleLine ? pen.single : pen.generatrix);
      if (filled && displayMode != kSingleLine) keepFill(RiserFill(a, radius));
      if (drawn && displayMode != kGeneratrices) RiserMark(drawn, radius, displayMode, scale);
    } else {
      switch (displayMode) {
        case kSingleLine:
          drawn = dt::LineSeg(a.x, a.y, b.x, b.y, pen.single);
          break;
        case kGeneratrices:
          drawn = piece.DrawGeneratrices(pen.generatrix);
          if (filled) keepFill(piece.DrawFillOutline());
          break;
        default:
          drawn = dt::LineSeg(a.x, a.y, b.x, b.y, pen.axis);
          piece.DrawGeneratrices(pen.generatrix);
          if (filled) keepFill(piece.DrawFillOutline());
          break;
      }
    }
    if (i == 0) keep(drawn);
  }
  if (filled && displayMode != kSingleLine && first != 0 && !fills.empty()) PutBeneath(fills, first);
  dt::EndGroup();
  return group;
}

void CSegmentPar::DrawPieceQuick(const CElementLine& piece) const {
  const Pens pen = PensOf(*this);
  const coord& a = piece.start.pos;
  const coord& b = piece.end.pos;
  if (piece.IsVertical()) {
    if (displayMode != kSingleLine) dt::Circle(a.x, a.y, diameter / 2, pen.generatrix);
    return;
  }
  if (displayMode != kGeneratrices) dt::LineSeg(a.x, a.y, b.x, b.y, pen.axis);
  if (displayMode != kSingleLine) piece.DrawGeneratrices(pen.generatrix);
}

}  // namespace utilnet
