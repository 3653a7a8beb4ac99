#include <algorithm>
#include <memory>
#include <vector>

#include "utilnet/commands/documentation_ids.h"
#include "utilnet/commands/edit_entity.h"
#include "utilnet/host/services.h"
#include "hostapi/objects.h"
#include "utilnet/items/segment.h"
#include "ui/messagebox.h"

// Commands 12 and 13 of the edit entity: joining two communications and merging a chain of them.

namespace utilnet {

namespace {

constexpr int kJoinCommunication = 2;

// Draws each communication anew in its own view; all or none: a failure deletes what was made and
// leaves every old object. The old objects go only when all new ones exist.
bool JoinReplaceAll(const std::vector<CSegment*>& items, const std::vector<dt::reference>& old) {
  std::vector<dt::reference> made;
  for (CSegment* item : items) {
    const dt::reference before = item->Object();
    const dt::reference m = item->CreateMacro(false);
    if (m == 0 || m == before) {
      for (const dt::reference o : made) dt::DeleteObj(o);
      return false;
    }
    made.push_back(m);
  }
  for (const dt::reference o : old) dt::DeleteObj(o);
  return true;
}

// One pick of an end piece: the communication read, its piece index and the pick projected onto
// that piece's axis.
struct JoinPick {
  std::unique_ptr<CSegment> item;
  int piece = -1;
  coord projected;
};

bool JoinIsEndPiece(const JoinPick& pick) {
  const int n = static_cast<int>(pick.item->segPar.pieces.size());
  return pick.piece >= 0 && (pick.piece == 0 || pick.piece == n - 1);
}

// What one walk of a merge collected: the communications read and their blocks, turned into chain order.
struct MergeWalk {
  std::vector<std::unique_ptr<CSegment>> collected;
  std::vector<CSegmentPar> blocks;
};

// Appends a communication's pieces to the merged one, heights kept absolute.
void MergeAppend(CSegmentPar& merged, const CSegmentPar& part) {
  const double shift = part.basePoint.z - merged.basePoint.z;
  for (CElementLine piece : part.pieces) {
    piece.start.z += shift;
    piece.end.z += shift;
    piece.Recompute();
    merged.pieces.push_back(piece);
  }
}

}  // namespace

void CEditEntity::JoinSections() {
  for (;;) {
    found = false;
    wantedKind = kJoinCommunication;
    if (Find(LoadStr(ids::kPromptJoinFirst)) != kJoinCommunication || foundObject == 0) return;
    JoinPick first;
    first.item = std::make_unique<CSegment>(foundObject);
    if (first.item->Object() == 0 || first.item->segPar.pieces.empty()) continue;
    first.piece = FindPiece(first.projected, *first.item);
    if (!JoinIsEndPiece(first)) {
      LibMessageId(ids::kPickEndPiece, ui::MB_OK);
      continue;
    }
    const dt::reference firstObject = first.item->Object();
    dt::LightObj(firstObject, 1);

    JoinPick second;
    for (;;) {
      found = false;
      if (Find(LoadStr(ids::kPromptJoinSecond)) != kJoinCommunication || foundObject == 0) {
        dt::LightObj(firstObject, 0);
        return;
      }
      if (foundObject == firstObject) {
        LibMessageId(ids::kCommunicationChosen, ui::MB_OK);
        continue;
      }
      second.item = std::make_unique<CSegment>(foundObject);
      if (second.item->Object() == 0 || second.item->segPar.pieces.empty()) continue;
      second.piece = FindPiece(second.projected, *second.item);
      if (JoinIsEndPiece(second)) break;
      LibMessageId(ids::kPickEndPiece, ui::MB_OK);
    }

    CSegment& s1 = *first.item;
    CSegment& s2 = *second.item;
    const int n1 = static_cast<int>(s1.segPar.pieces.size());
    const int n2 = static_cast<int>(s2.segPar.pieces.size());
    CElementLine& l1 = s1.segPar.pieces[static_cast<std::size_t>(first.piece)];
    CElementLine& l2 = s2.segPar.pieces[static_cast<std::size_t>(second.piece)];
    coord x;
    const bool crossing = IntersectLines(l1.start.pos, l1.angle, l2.start.pos, l2.angle, x);
    if (!crossing) {
      if (!l1.IsOnAxisLine(l2.start.pos)) {
        LibMessageId(ids::kPiecesParallel, ui::MB_ICONERROR);
        dt::LightObj(firstObject, 0);
        return;
      }
      // Collinear: they meet at the free end of the first.
      if (n1 > 1) {
        x = first.piece == n1 - 1 ? l1.end.pos : l1.start.pos;
      } else {
        x = l1.IsNearerStart(l2.start.pos) ? l1.start.pos : l1.end.pos;
      }
    }

    // The first one to the meeting point.
    if (n1 > 1) {
      if (first.piece == n1 - 1) {
        l1.SetEnd(x);
      } else {
        l1.SetStart(x);
      }
    } else if (!l1.IsOnPiece(x)) {
      bool atStart = false;
      l1.MoveNearerEndTo(x, atStart);
    } else if (crossing && x != l1.start.pos && x != l1.end.pos) {
      // Cut back, keeping the part that was picked.
      if (l1.IsNearerStart(first.projected)) {
        l1.SetEnd(x);
      } else {
        l1.SetStart(x);
      }
    }

    // The second one, keeping the part it was picked on.
    bool joinedAtStart = true;
    if (n2 > 1) {
      joinedAtStart = second.piece != n2 - 1;
      if (joinedAtStart) {
        l2.SetStart(x);
      } else {
        l2.SetEnd(x);
      }
    } else {
      const double d1 = DistanceToSegment(second.projected, l2.start.pos, x);
      const double d2 = DistanceToSegment(second.projected, x, l2.end.pos);
      if (d1 > kTolerance || d2 > kTolerance) {
        if (d1 < kTolerance) {
          l2.SetEnd(x);
          joinedAtStart = false;
        } else if (d2 < kTolerance) {
          l2.SetStart(x);
          joinedAtStart = true;
        }
      }
    }

    SegPt& joined = joinedAtStart ? l2.start : l2.end;
    s1.ConnectPoint(joined, l2.angle, s2.Level(), joinedAtStart, l2.planLength == 0, &joined.cutAngle);
    s1.Recompute();
    s2.Recompute();
    dt::LightObj(firstObject, 0);
    JoinReplaceAll({&s1, &s2}, {firstObject, s2.Object()});
  }
}

void CEditEntity::MergeSections() {
  for (;;) {
    found = false;
    wantedKind = kJoinCommunication;
    if (Find(LoadStr(ids::kPromptMerge)) != kJoinCommunication || foundObject == 0) return;
    CSegment s(foundObject);
    if (s.Object() == 0 || s.segPar.pieces.empty()) continue;
    std::vector<dt::reference> seen{s.Object()};

    // Walks away from S through connected communications of its identity. Backwards each one is
    // turned to end where the walk entered it, forwards to start there. A communication met again
    // (a ring) ends the walk: it is merged once.
    const auto walk = [&](const C2DPoint& from, bool backwards) {
      MergeWalk result;
      C2DPoint cur = from;
      dt::reference previous = s.Object();
      while (!cur.IsFree()) {
        // Asked as from the previous object alone: S's identity must not hide its neighbours.
        CSegment probe(0);
        probe.segPar.NewId();
        probe.object = previous;
        dt::reference next = 0;
        if (probe.FindItemAt(next, cur.pos, -1) != kJoinCommunication || next == 0) break;
        probe.object = 0;
        if (std::find(seen.begin(), seen.end(), next) != seen.end()) break;
        auto n = std::make_unique<CSegment>(next);
        if (n->Object() == 0 || n->segPar.pieces.empty() || n->segPar.id != s.segPar.id) break;
        C2DPoint far;
        bool atEnd = false;
        const bool atAnEnd = n->segPar.OppositeEnd(cur, far, atEnd);
        if (atAnEnd && (backwards ? atEnd : !atEnd)) n->segPar.Reverse();
        seen.push_back(next);
        result.blocks.push_back(n->segPar);
        result.collected.push_back(std::move(n));
        if (!atAnEnd) break;  // it is merged as it lies, and the walk ends
        cur = far;
        previous = next;
      }
      return result;
    };

    const MergeWalk before = walk(s.segPar.pieces.front().start, true);
    const MergeWalk after = walk(s.segPar.pieces.back().end, false);

    CSegment merged(0);
    merged.segPar.CopyParameters(s.segPar);
    merged.segPar.pieces.clear();
    for (auto it = before.blocks.rbegin(); it != before.blocks.rend(); ++it) MergeAppend(merged.segPar, *it);
    merged.segPar.pieces.insert(merged.segPar.pieces.end(), s.segPar.pieces.begin(), s.segPar.pieces.end());
    for (const CSegmentPar& block : after.blocks) MergeAppend(merged.segPar, block);
    merged.segPar.RecomputeJoints();

    // The merged one is drawn in S's view before anything goes.
    merged.object = s.Object();
    std::vector<dt::reference> old{s.Object()};
    for (const MergeWalk* w : {&before, &after})
      for (const auto& c : w->collected) old.push_back(c->Object());
    JoinReplaceAll({&merged}, old);
  }
}

}  // namespace utilnet
