// A stored segment read in its object's frame: the host's move, turn or mirror of an object whose
// library was not listening leaves the stored points where they were before it.

#include <cmath>
#include <vector>

#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "utilnet/host/library_state.h"
#include "utilnet/items/segment.h"

namespace utilnet {

namespace {

// How far a stored point may stand off a drawn line's end and still be it (rounding of the host's
// transformations).
constexpr double kFrameSlack = 1e-3;

// A line's ends are corners of its box.
struct LineBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Holds(const coord& p) const {
    const auto near = [](double a, double b) { return std::fabs(a - b) < kFrameSlack; };
    return (near(p.x, x0) || near(p.x, x1)) && (near(p.y, y0) || near(p.y, y1));
  }
};

// The boxes of the lines the object draws (its axis and outlines; the fill's box would hold anything).
std::vector<LineBox> DrawnLines(dt::reference object) {
  std::vector<LineBox> boxes;
  for (const dt::reference part : dt::MacroParts(object)) {
    const int type = dt::ObjectType(part);
    if (type != dt::LINESEG_OBJ && type != dt::POLYLINE_OBJ) continue;
    LineBox b;
    if (dt::GetObjGabaritRect(part, b.x0, b.y0, b.x1, b.y1)) boxes.push_back(b);
  }
  return boxes;
}

int PointsOnLines(const std::vector<coord>& points, const std::vector<LineBox>& lines) {
  int n = 0;
  for (const coord& p : points) {
    for (const LineBox& b : lines) {
      if (b.Holds(p)) {
        ++n;
        break;
      }
    }
  }
  return n;
}

}  // namespace

void CSegment::TakeFrameMissed() {
  loadedFrame = MacroFrame::Of(object);
  // The sinks bring the stored points along with the change they hear of.
  if (Library().noticeInHand || loadedFrame.IsIdentity() || segPar.pieces.empty()) return;
  // The segment's lines end at its points: the reading whose points the drawing's lines reach wins.
  std::vector<coord> stored, framed;
  for (const CElementLine& p : segPar.pieces) {
    for (const coord& q : {p.start.pos, p.end.pos}) {
      stored.push_back(q);
      framed.push_back(loadedFrame.ToDocument(q));
    }
  }
  const std::vector<LineBox> lines = DrawnLines(object);
  if (PointsOnLines(framed, lines) <= PointsOnLines(stored, lines)) return;
  if (loadedFrame.mirrored) segPar.MirrorAbout({0, 0}, {1, 0});
  segPar.RotateAbout({0, 0}, loadedFrame.angle);
  segPar.MoveBy(loadedFrame.origin);
  Recompute();
}

}  // namespace utilnet
