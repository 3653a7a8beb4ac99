// The segment's drawing in its display mode: single lines, generatrices, axes, and riser circles
// with their centre marks.

#include "hostapi/centre_marks.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "items/segment_par.h"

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

}  // namespace

dt::reference CSegmentPar::Draw(bool temporary) {
  const dt::reference group = dt::NewGroup(temporary ? 1 : 0);
  const double scale = ViewScale(0);
  for (const CElementLine& piece : pieces) {
    lineState = piece.state;
    ReloadDisplayStyle();
    const Pens pen = PensOf(*this);
    const coord& a = piece.start.pos;
    const coord& b = piece.end.pos;
    if (piece.IsVertical()) {
      const double radius = displayMode == kSingleLine ? kSingleRiserRadius / scale : diameter / 2;
      const dt::reference circle =
          dt::Circle(a.x, a.y, radius, displayMode == kSingleLine ? pen.single : pen.generatrix);
      if (circle && displayMode != kGeneratrices) RiserMark(circle, radius, displayMode, scale);
      continue;
    }
    switch (displayMode) {
      case kSingleLine:
        dt::LineSeg(a.x, a.y, b.x, b.y, pen.single);
        break;
      case kGeneratrices:
        piece.DrawGeneratrices(pen.generatrix);
        break;
      default:
        dt::LineSeg(a.x, a.y, b.x, b.y, pen.axis);
        piece.DrawGeneratrices(pen.generatrix);
        break;
    }
  }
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
