// Where walls meet, and the sections a wall is cut into at those meetings.
#include <algorithm>
#include <cmath>

#include "roda/app/context.h"
#include "roda/browser/browser.h"
#include "roda/geometry/plan_lines.h"
#include "roda/rebuild/wall_network.h"

namespace roda {
namespace {

double Cross(const PlanPoint& a, const PlanPoint& b) { return a.x * b.y - a.y * b.x; }
PlanPoint Minus(const PlanPoint& a, const PlanPoint& b) { return {a.x - b.x, a.y - b.y}; }
double Distance(const PlanPoint& a, const PlanPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A wall's base line lengthened by e at both ends.
void Extended(const CWallData& w, double e, PlanPoint& from, PlanPoint& to) {
  // At angle 0 a wall from x = 100 with value 400 and e = 10 runs from 90 to 510.
  const double c = std::cos(w.angle * kDegree), s = std::sin(w.angle * kDegree);
  from = {w.x - e * c, w.y - e * s};
  to = {w.x + (w.value + e) * c, w.y + (w.value + e) * s};
}

// The box of a wall's lengthened base line, with the margin the meeting test allows.
WallGrid::Box WallBox(const CWallData& w, double e) {
  PlanPoint from, to;
  Extended(w, e, from, to);
  const double pad = 2 * kTolerance;
  return {std::min(from.x, to.x) - pad, std::min(from.y, to.y) - pad, std::max(from.x, to.x) + pad,
          std::max(from.y, to.y) + pad};
}

// The cross product grows with both lengths, so the angle that still counts as parallel gets
// smaller as the walls get longer.
int SideOf(double cross) {
  if (std::fabs(cross) < kTolerance) return kParallelWalls;
  return cross < 0 ? kTurnsRight : kTurnsLeft;
}

}  // namespace

int WallNetwork::JunctionOf(int a, int b, Junction& j) const {
  const LibrarySettings& app = browser_.Context().settings;
  const NetWall& wallA = walls[static_cast<std::size_t>(a)];
  const CWallData &A = wallA.data, &B = walls[static_cast<std::size_t>(b)].data;
  PlanPoint a1, a2, b1, b2, x;
  Extended(A, app.wallExtension, a1, a2);
  Extended(B, app.wallExtension, b1, b2);
  if (!SegmentIntersection(a1, a2, b1, b2, x)) return kNoMeeting;
  // Distances run to B's lengthened ends. With an extension of 10 and a joinTolerance of 30, a
  // crossing at B's own start gives D = 10 and counts as an end; one 100 further along gives D =
  // 110 and passes through if E is also 30 or more.
  const double D = Distance(x, b1), E = Distance(x, b2);
  const PlanPoint da = Minus(a2, a1);
  PlanPoint v = Minus(b2, b1);
  // Sides and angles are A's own: a mirrored A's frame has its left on the document's right.
  const auto Turned = [&](double cross) { return wallA.mirrored ? -cross : cross; };
  if (std::min(D, E) >= app.joinTolerance) {
    j.kind = kThroughOther;
    j.side = SideOf(Turned(Cross(da, v)));
    j.endOfOther = 0;
  } else {
    j.kind = kAtOtherEnd;
    if (E > D) {
      j.endOfOther = kAtOtherStart;
    } else {
      j.endOfOther = kAtOtherEndPoint;
      // B's direction is turned to lead away from the meeting, so side and angle tell where B's
      // body goes whichever of its ends is here.
      v = Minus(b1, b2);
    }
    j.side = SideOf(Turned(Cross(da, v)));
  }
  j.other = b;
  j.angle = wallA.mirrored ? AngleFromTo(v, da) : AngleFromTo(da, v);
  // The distance carries no sign: a crossing 5 before A's start gives 5, just as one 5 after it
  // does.
  j.position = {Distance(x, {A.x, A.y}), 0};
  return j.kind;
}

void WallNetwork::IndexWalls() {
  const double e = browser_.Context().settings.wallExtension;
  std::vector<WallGrid::Box> boxes;
  boxes.reserve(walls.size());
  // Boxes go in by wall order, so an index from the grid is an index into walls. Build the grid
  // again after walls move, since later checks compare only the sizes.
  for (const NetWall& w : walls) boxes.push_back(WallBox(w.data, e));
  wallGrid_.Build(boxes);
}

void WallNetwork::IndexPlacedWall() {
  // Adding one box is enough only when the grid lacks exactly the last wall; otherwise all are
  // indexed anew.
  if (walls.empty() || wallGrid_.Size() + 1 != walls.size()) return IndexWalls();
  wallGrid_.Add(WallBox(walls.back().data, browser_.Context().settings.wallExtension));
}

void WallNetwork::SectionWall(int a) {
  // The list is a shared member, refilled at each call, so one wall's sections must be used before
  // the next wall is cut.
  sections.clear();
  const NetWall& A = walls[static_cast<std::size_t>(a)];
  const double tau = browser_.Context().settings.joinTolerance, length = A.data.value;
  std::vector<Junction> found;
  const auto consider = [&](int b) {
    if (b == a || walls[static_cast<std::size_t>(b)].data.baseLineMode == kBaseLineOnly) return;
    Junction j;
    if (JunctionOf(a, b, j) != kNoMeeting) found.push_back(j);
  };
  // Walls meet only where their lengthened base lines' boxes do; the candidates come in wall order.
  if (wallGrid_.Size() == walls.size()) {
    for (const int b : wallGrid_.Meeting(WallBox(A.data, browser_.Context().settings.wallExtension))) consider(b);
  } else {
    for (int b = 0; b < static_cast<int>(walls.size()); ++b) consider(b);
  }
  // Meetings at one distance keep the order they were found in.
  std::stable_sort(found.begin(), found.end(),
                   [](const Junction& p, const Junction& q) { return p.position.x < q.position.x; });
  std::size_t count = 1;
  double prev = 0;
  for (const Junction& j : found) {
    const double d = j.position.x;
    // Meetings near A's own ends split nothing. With length 400 and tau 5, meetings at 0, 150, 152
    // and 400 give two sections: 150 adds one, 152 lies within tau of it.
    if (std::fabs(d) < tau || std::fabs(d - length) < tau) continue;
    if (std::fabs(prev - d) >= tau) ++count;
    prev = d;
  }
  std::vector<Junction> S;
  std::size_t first = 0;
  while (first < found.size() && std::fabs(found[first].position.x) < tau) S.push_back(found[first++]);
  // The first section ends at the first meeting beyond the start, or at the wall's full length if
  // there is none.
  double start = 0, e = first < found.size() ? found[first].position.x : length;
  sections.resize(count);
  for (std::size_t n = 0; n < count; ++n) {
    std::vector<Junction> E;
    double next = length;
    for (const Junction& j : found) {
      const double d = j.position.x;
      // In that example the first section ends at 150 with the meetings at 150 and 152, and 400
      // becomes the next end.
      if (std::fabs(d - e) < tau) {
        E.push_back(j);
      } else if (d > e) {
        next = d;
        break;
      }
    }
    WallSection& s = sections[n];
    s.interiorStart = n > 0;
    s.interiorEnd = n + 1 < count;
    s.wall = a;
    s.startPoint = {start, 0};
    s.endPoint = {e, 0};
    for (const double y : A.bounds) {
      // Edges begin square across the wall; JoinSide later shifts their x to fit the neighbours.
      s.startEdge.push_back({start, y});
      s.endEdge.push_back({e, y});
    }
    s.startJunctions = S;
    s.endJunctions = E;
    start = e;
    e = next;
    // The meetings that end this section start the next. The move must follow the copy into
    // endJunctions, which would otherwise be left empty.
    S = std::move(E);
  }
}

}  // namespace roda
