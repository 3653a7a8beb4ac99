// A stored segment read in its object's frame: the host's move, turn or mirror of an object whose
// library was not listening leaves the stored points where they were before it.

#include <algorithm>
#include <cmath>
#include <optional>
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
// The motion is looked for among pairs of line ends: past this many ends the run is left as stored.
constexpr std::size_t kMostEndsToFit = 512;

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

namespace {

// A motion of the plane, with or without a mirror: p -> to + turn(mirror(p - from)).
struct PlaneMotion {
  coord from, to;
  double angle = 0;
  bool mirrored = false;
  coord Of(const coord& p) const {
    const dt::MathPoint d = dt::MacroFrame{{to.x, to.y}, angle, mirrored}.ToDocument(p.x - from.x, p.y - from.y);
    return {d.x, d.y};
  }
};

// The motion that takes every point onto a drawn line's end, found from the first two points apart;
// of several (a straight run reads both ways), the one that leaves the points nearest where `guess`
// puts them.
std::optional<PlaneMotion> MotionOntoLines(const std::vector<coord>& points, const std::vector<LineBox>& lines,
                                           const MacroFrame& guess) {
  if (points.empty()) return std::nullopt;
  const coord s0 = points.front();
  const auto apart = std::find_if(points.begin(), points.end(), [&](const coord& p) { return Distance(p, s0) > 1; });
  if (apart == points.end()) return std::nullopt;
  const coord s1 = *apart;
  const double length = Distance(s0, s1);
  std::vector<coord> ends;
  for (const LineBox& b : lines) {
    for (const coord& c : {coord{b.x0, b.y0}, coord{b.x0, b.y1}, coord{b.x1, b.y0}, coord{b.x1, b.y1}})
      ends.push_back(c);
  }
  if (ends.size() > kMostEndsToFit) return std::nullopt;
  std::optional<PlaneMotion> best;
  double bestOff = 0;
  for (const coord& d0 : ends) {
    for (const coord& d1 : ends) {
      if (std::fabs(Distance(d0, d1) - length) > kFrameSlack) continue;
      for (const bool mirrored : {false, true}) {
        PlaneMotion m{s0, d0, 0, mirrored};
        coord v = s1 - s0;
        if (mirrored) v.y = -v.y;
        m.angle = AngleOf(d0, d1) - AngleOf({0, 0}, v);
        std::vector<coord> moved;
        for (const coord& p : points) moved.push_back(m.Of(p));
        if (PointsOnLines(moved, lines) != static_cast<int>(points.size())) continue;
        double off = 0;
        for (const coord& p : points) off += Distance(m.Of(p), guess.ToDocument(p));
        if (!best || off < bestOff - kFrameSlack) {
          best = m;
          bestOff = off;
        }
      }
    }
  }
  return best;
}

}  // namespace

void CSegment::TakeFrameMissed() {
  loadedFrame = MacroFrame::Of(object);
  // The sinks bring the stored points along with the change they hear of.
  if (Library().noticeInHand || loadedFrame.IsIdentity() || segPar.pieces.empty()) return;
  // The segment's lines end at its points in plan (a riser is its circle): the reading whose points
  // the drawing's lines reach wins.
  std::vector<coord> stored, framed;
  for (const CElementLine& p : segPar.pieces) {
    if (p.IsVertical()) continue;
    for (const coord& q : {p.start.pos, p.end.pos}) {
      stored.push_back(q);
      framed.push_back(loadedFrame.ToDocument(q));
    }
  }
  const std::vector<LineBox> lines = DrawnLines(object);
  const int asStored = PointsOnLines(stored, lines), inFrame = PointsOnLines(framed, lines);
  PlaneMotion motion{{0, 0}, {loadedFrame.origin.x, loadedFrame.origin.y}, loadedFrame.angle, loadedFrame.mirrored};
  if (inFrame <= asStored) {
    // Points stored after a change the sinks heard, then moved unheard: neither reading holds, the
    // drawing tells the motion since.
    const int all = static_cast<int>(stored.size());
    if (asStored == all || inFrame == all) return;
    const auto found = MotionOntoLines(stored, lines, loadedFrame);
    if (!found) return;
    motion = *found;
  }
  segPar.MoveBy({-motion.from.x, -motion.from.y});
  if (motion.mirrored) segPar.MirrorAbout({0, 0}, {1, 0});
  segPar.RotateAbout({0, 0}, motion.angle);
  segPar.MoveBy(motion.to);
  Recompute();
}

}  // namespace utilnet
