// The joints at the ends of wall sections: where each layer boundary of a section ends.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "roda/geometry/plan_lines.h"
#include "roda/rebuild/outlines.h"
#include "roda/rebuild/wall_network.h"

namespace roda {
namespace {

constexpr double kJointHalfTurn = std::numbers::pi, kJointFullTurn = 2 * std::numbers::pi;
enum JointKind { kNoJoint, kThroughJoint, kCornerJoint, kSideJoint, kBetweenJoint };

// x on the line through p and q at ordinate y, held within their x range.
double Interp(double y, const PlanPoint& p, const PlanPoint& q) {
  if (std::fabs(p.y - q.y) < kTolerance) return (p.x + q.x) / 2;
  const double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
  return std::clamp(x, std::min(p.x, q.x), std::max(p.x, q.x));
}

// x on the broken line r-m-s at ordinate y.
double Interp3(double y, const PlanPoint& r, const PlanPoint& m, const PlanPoint& s) {
  if (std::fabs(s.y - y) < kTolerance) return s.x;
  if (std::fabs(r.y - y) < kTolerance) return r.x;
  if (y < m.y) return std::fabs(r.y - m.y) < kTolerance ? r.x : Interp(y, r, m);
  return std::fabs(m.y - s.y) < kTolerance ? s.x : Interp(y, m, s);
}

struct JointChoice {
  JointKind joint = kNoJoint;
  Junction first, second;  // joint 4: left, then right
};

// The (u, v) pair a junction spans, seen from a section's start or end.
std::pair<double, double> JunctionSpan(const Junction& j, bool start) {
  const double a = j.angle;
  if (j.kind == kThroughOther) return a > kJointHalfTurn ? std::pair{a - kJointHalfTurn, a} : std::pair{a, a + kJointHalfTurn};
  if (start) return a > kJointHalfTurn ? std::pair{kJointHalfTurn, a} : std::pair{a, kJointHalfTurn};
  return a > kJointHalfTurn ? std::pair{0.0, a} : std::pair{a, kJointFullTurn};
}

JointChoice ChooseJoint(const std::vector<Junction>& js, bool start, bool interior) {
  JointChoice c;
  if (js.empty()) return c;
  if (js.size() == 1) {
    c.first = js[0];
    c.joint = js[0].kind == kThroughOther ? kThroughJoint : (interior ? kSideJoint : kCornerJoint);
    return c;
  }
  int left = -1, right = -1;
  double leftValue = start ? kJointHalfTurn : 0, rightValue = start ? kJointHalfTurn : kJointFullTurn;
  for (int i = 0; i < static_cast<int>(js.size()); ++i) {
    const auto [u, v] = JunctionSpan(js[static_cast<std::size_t>(i)], start);
    if (start ? u < leftValue - kTolerance : u > leftValue + kTolerance) left = i, leftValue = u;
    if (start ? v > rightValue + kTolerance : v < rightValue - kTolerance) right = i, rightValue = v;
  }
  if (!interior) {
    // At the wall's own end a missing neighbour is the nearest wall by its raw angle.
    if (left < 0) {
      double best = rightValue;
      for (int i = 0; i < static_cast<int>(js.size()); ++i) {
        const double a = js[static_cast<std::size_t>(i)].angle;
        if (start ? a < best : a > best) left = i, best = a;
      }
    }
    if (right < 0) {
      double best = leftValue;
      for (int i = 0; i < static_cast<int>(js.size()); ++i) {
        const double a = js[static_cast<std::size_t>(i)].angle;
        if (start ? a > best : a < best) right = i, best = a;
      }
    }
  }
  if (left >= 0 && left == right) {
    c.joint = kThroughJoint;
    c.first = js[static_cast<std::size_t>(left)];
    return c;
  }
  if (left < 0 && right < 0) return c;
  if (left >= 0 && right >= 0) {
    c.joint = kBetweenJoint;
    c.first = js[static_cast<std::size_t>(left)];
    c.second = js[static_cast<std::size_t>(right)];
    // A wall passing through meets A from one side only.
    if (c.first.kind == kThroughOther && c.first.side != kParallelWalls) {
      c.first.endOfOther = c.first.side == kTurnsLeft ? kAtOtherStart : kAtOtherEndPoint;
    }
    if (c.second.kind == kThroughOther && c.second.side != kParallelWalls) {
      c.second.endOfOther = c.second.side == kTurnsLeft ? kAtOtherEndPoint : kAtOtherStart;
    }
    return c;
  }
  if (interior) {
    c.joint = kSideJoint;
    c.first = js[static_cast<std::size_t>(left >= 0 ? left : right)];
  }
  return c;
}

// The two walls between which a section ends at an interior split are the only ones there, each
// ending on A, one from its left and one from its right: a crossing of A.
bool IsCrossing(const std::vector<Junction>& js, const Junction& left, const Junction& right) {
  return js.size() == 2 && left.kind == kAtOtherEnd && right.kind == kAtOtherEnd && left.side == kTurnsLeft &&
         right.side == kTurnsRight;
}

}  // namespace

PlanPoint WallNetwork::BoundaryMeet(int a, int b, int i, int j) const {
  const NetWall &A = walls[static_cast<std::size_t>(a)], &B = walls[static_cast<std::size_t>(b)];
  const auto line = [](const NetWall& w, int k, PlanPoint& p, PlanPoint& q) {
    const double y = k >= 0 && k < static_cast<int>(w.bounds.size()) ? w.bounds[static_cast<std::size_t>(k)] : 0.0;
    p = WallToDocument(w, {0, y});
    q = WallToDocument(w, {1, y});
  };
  PlanPoint p1, p2, q1, q2, x;
  line(A, i, p1, p2);
  line(B, j, q1, q2);
  if (!LineIntersection(p1, p2, q1, q2, x)) return {0, 0};
  return WallToLocal(A, x);
}

int WallNetwork::BoundarySeenFrom(int a, int b, int j) const {
  const NetWall &A = walls[static_cast<std::size_t>(a)], &B = walls[static_cast<std::size_t>(b)];
  return A.mirrored == B.mirrored ? j : B.LayerCount() - j;
}

bool WallNetwork::SameLayering(int a, int b, int sideCode, int endOfOther) const {
  const NetWall &A = walls[static_cast<std::size_t>(a)], &B = walls[static_cast<std::size_t>(b)];
  if (A.LayerCount() != B.LayerCount() || sideCode == endOfOther) return false;
  for (int k = 0; k < A.LayerCount(); ++k) {
    // B's layer k as A sees it lies between its boundaries k and k + 1 seen so.
    const int seen = std::min(BoundarySeenFrom(a, b, k), BoundarySeenFrom(a, b, k + 1));
    if (A.layers[static_cast<std::size_t>(k)].hatch != B.layers[static_cast<std::size_t>(seen)].hatch) return false;
  }
  return true;
}

void WallNetwork::JoinSide(WallSection& s, bool start) const {
  const int a = s.wall;
  const NetWall& A = walls[static_cast<std::size_t>(a)];
  const int nA = A.LayerCount();
  std::vector<PlanPoint>& edge = start ? s.startEdge : s.endEdge;
  PlanPoint& firstJoint = start ? s.startFirstJoint : s.endFirstJoint;
  PlanPoint& lastJoint = start ? s.startLastJoint : s.endLastJoint;
  bool& atJunction = start ? s.startAtJunction : s.endAtJunction;
  const bool interior = start ? s.interiorStart : s.interiorEnd;
  const JointChoice c = ChooseJoint(start ? s.startJunctions : s.endJunctions, start, interior);
  if (c.joint == kNoJoint || edge.empty()) return;
  // The nearer face of B seen from the section: the farther along A at a start, the nearer at an end.
  const auto pick = [start](double p, double q) { return start ? std::max(p, q) : std::min(p, q); };
  const auto setAll = [&](const PlanPoint& p, const PlanPoint& q) {
    for (std::size_t k = 0; k < edge.size(); ++k) edge[k].x = Interp(A.bounds[k], p, q);
  };
  const int b = c.first.other;
  const int nB = walls[static_cast<std::size_t>(b)].LayerCount();
  const auto X = [&](int i, int j) { return BoundaryMeet(a, b, i, j); };
  const auto n = static_cast<std::size_t>(nA);
  switch (c.joint) {
    case kThroughJoint: {
      atJunction = false;
      const PlanPoint x00 = X(0, 0), x0n = X(0, nB), xn0 = X(nA, 0), xnn = X(nA, nB);
      if (!interior || A.data.stamp <= walls[static_cast<std::size_t>(b)].data.stamp) {
        setAll({pick(x00.x, x0n.x), x00.y}, {pick(xn0.x, xnn.x), xn0.y});
        break;
      }
      // The newer wall: its outer faces stop at B's face, its inner layers run on to B's base line.
      const PlanPoint p{(x00.x + x0n.x) / 2, x00.y}, q{(xn0.x + xnn.x) / 2, xn0.y};
      for (std::size_t k = 1; k < n; ++k) edge[k].x = Interp(A.bounds[k], p, q);
      edge[0].x = pick(x00.x, x0n.x);
      edge[n].x = pick(xn0.x, xnn.x);
      firstJoint = p;
      lastJoint = q;
      break;
    }
    case kCornerJoint: {
      atJunction = false;
      if (SameLayering(a, b, start ? 1 : 2, c.first.endOfOther)) {
        for (int k = 0; k <= nA; ++k) edge[static_cast<std::size_t>(k)].x = X(k, BoundarySeenFrom(a, b, k)).x;
        break;
      }
      if (c.first.side == kParallelWalls) break;
      const PlanPoint x00 = X(0, 0), x0n = X(0, nB), xn0 = X(nA, 0), xnn = X(nA, nB);
      const bool outerFar = (c.first.side == kTurnsRight) == start;
      const double px = outerFar ? std::max(x00.x, x0n.x) : std::min(x00.x, x0n.x);
      const double qx = outerFar ? std::min(xn0.x, xnn.x) : std::max(xn0.x, xnn.x);
      setAll({px, x00.y}, {qx, xn0.y});
      break;
    }
    case kSideJoint: {
      atJunction = false;
      if (c.first.side == kParallelWalls) break;
      if (c.first.side == kTurnsRight) {
        const PlanPoint x00 = X(0, 0), x0n = X(0, nB);
        const double m = (x00.x + x0n.x) / 2;
        for (auto& p : edge) p.x = m;
        edge[0].x = pick(x00.x, x0n.x);
        firstJoint = {m, x00.y};
      } else {
        const PlanPoint xn0 = X(nA, 0), xnn = X(nA, nB);
        const double m = (xn0.x + xnn.x) / 2;
        for (auto& p : edge) p.x = m;
        edge[n].x = pick(xn0.x, xnn.x);
        lastJoint = {m, xn0.y};
      }
      break;
    }
    case kBetweenJoint: {
      const Junction &L = c.first, &R = c.second;
      if (interior && IsCrossing(start ? s.startJunctions : s.endJunctions, L, R)) {
        // A wall ending on A from one side and one leaving to the other: the sections on either side
        // share one line across, through the middle of each neighbour, so the crossing is A's whole.
        // Each face stops at the near face of the wall that meets it.
        atJunction = false;
        const int nL = walls[static_cast<std::size_t>(L.other)].LayerCount();
        const int nR = walls[static_cast<std::size_t>(R.other)].LayerCount();
        const PlanPoint r0 = BoundaryMeet(a, R.other, 0, 0), rn = BoundaryMeet(a, R.other, 0, nR);
        const PlanPoint l0 = BoundaryMeet(a, L.other, nA, 0), ln = BoundaryMeet(a, L.other, nA, nL);
        const PlanPoint p{(r0.x + rn.x) / 2, r0.y}, q{(l0.x + ln.x) / 2, l0.y};
        for (std::size_t k = 1; k < n; ++k) edge[k].x = Interp(A.bounds[k], p, q);
        edge[0].x = pick(r0.x, rn.x);
        edge[n].x = pick(l0.x, ln.x);
        firstJoint = p;
        lastJoint = q;
        break;
      }
      atJunction = true;
      const int nL = walls[static_cast<std::size_t>(L.other)].LayerCount();
      const int nR = walls[static_cast<std::size_t>(R.other)].LayerCount();
      const bool rFirst = R.endOfOther == kAtOtherStart, lFirst = L.endOfOther == kAtOtherStart;
      const PlanPoint r = BoundaryMeet(a, R.other, 0, BoundarySeenFrom(a, R.other, start == rFirst ? nR : 0));
      const PlanPoint l = BoundaryMeet(a, L.other, nA, BoundarySeenFrom(a, L.other, start == lFirst ? 0 : nL));
      const PlanPoint m = start ? s.startPoint : s.endPoint;
      for (std::size_t k = 0; k < edge.size(); ++k) edge[k].x = Interp3(A.bounds[k], r, m, l);
      break;
    }
    case kNoJoint: break;
  }
}

bool WallNetwork::JoinEnds(WallSection& s) const {
  JoinSide(s, true);
  JoinSide(s, false);
  if (s.startPoint.x >= s.endPoint.x) return false;
  for (std::size_t k = 0; k < s.startEdge.size() && k < s.endEdge.size(); ++k) {
    if (s.startEdge[k].x >= s.endEdge[k].x) return false;
  }
  return true;
}

}  // namespace roda
