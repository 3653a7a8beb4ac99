/*
 * Divides the length available to a cage among its pieces, working on the record alone.
 * LayoutPieces shares it evenly, while SetPieceLength fixes one piece and lets
 * DistributeDifference pass the change on to the free ones. bFlag1 marks a piece whose length was
 * set by hand and lasts between edits; bFlag2 marks one stopped at its minimum during a single
 * distribution. New lengths are built in nNext and reach nStored only on success.
 */
#include "zavizadu/forms/cage_pieces.h"

#include <algorithm>

namespace zavizadu {

int CagePiecesLength(int formworkLength, int cover, int leftOutlet, int rightOutlet) {
  return formworkLength - 2 * cover - leftOutlet - rightOutlet;
}

void LayoutPieces(CSkeletonParam& r, int available, bool keep, const CSkeletonPiece& newPiece) {
  if (!keep) r.pieces.clear();
  const int n = std::max(1, static_cast<int>(r.nCountPiece));
  const int share = available / n;
  if (static_cast<int>(r.pieces.size()) > n) r.pieces.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (static_cast<int>(r.pieces.size()) <= i) r.pieces.push_back(newPiece);
    CSkeletonPiece& p = r.pieces[static_cast<std::size_t>(i)];
    // The first piece takes the rounding remainder so that the sum is exact: 1000 over three
    // pieces gives 334, 333 and 333.
    p.nStored = p.nNext = i == 0 ? available - share * (n - 1) : share;
    p.bFlag1 = p.bFlag2 = 0;
  }
}

// True only if the number of pieces matches the count, each length is at least 1 and the sum is
// exactly the available length.
bool StoredPiecesFit(const CSkeletonParam& r, int available) {
  const int n = std::max(1, static_cast<int>(r.nCountPiece));
  if (static_cast<int>(r.pieces.size()) != n) return false;
  long long sum = 0;
  for (const CSkeletonPiece& p : r.pieces) {
    if (p.nStored < 1) return false;
    sum += p.nStored;
  }
  return sum == available;
}

// A positive difference lengthens the free pieces and a negative one shortens them, none below its
// transverse bar diameter. What a piece cannot give up is carried to the next pass.
bool DistributeDifference(std::vector<CSkeletonPiece>& pieces, int difference, int freeCount, bool reset) {
  if (freeCount <= 0) return difference == 0;
  if (reset) {
    for (CSkeletonPiece& p : pieces) {
      p.nNext = p.nStored;
      p.bFlag2 = 0;
    }
  }
  const auto freeNow = [&] {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const CSkeletonPiece& p) {
      return p.bFlag1 == 0 && p.bFlag2 == 0;
    }));
  };
  int remaining = difference;
  int free = freeCount;
  bool placed = false;
  bool ok = true;
  // Every pass holds at least one more piece at its diameter, so the passes end.
  while (remaining != 0) {
    if (free <= 0) {
      ok = false;  // a shortfall no free piece can take
      break;
    }
    const int share = remaining / free;
    // The first free piece takes the remainder: -100 over three gives -34, -33 and -33.
    const int first = remaining - share * (free - 1);
    int carried = 0;
    bool adjusted = false;
    bool firstDone = false;
    for (CSkeletonPiece& p : pieces) {
      if (p.bFlag1 != 0 || p.bFlag2 != 0) continue;
      // A difference smaller than the number of free pieces goes wholly to the first one, so the
      // rest have nothing to take.
      if (firstDone && share == 0) break;
      const int portion = firstDone ? share : first;
      firstDone = true;
      const int wanted = p.nNext + portion;
      const int least = p.arm1.nDiameter;
      placed = true;
      if (wanted < least) {
        // A piece that would become 5 with a diameter of 12 stays at 12, and -7 is left for the
        // others.
        carried += wanted - least;
        p.nNext = least;
        p.bFlag2 = 1;
        adjusted = true;
      } else {
        p.nNext = wanted;
      }
    }
    if (!adjusted) break;
    remaining = carried;
    free = freeNow();
  }
  for (CSkeletonPiece& p : pieces) p.bFlag2 = 0;
  if (!ok || !placed) {
    for (CSkeletonPiece& p : pieces) p.nNext = p.nStored;
    return false;
  }
  for (CSkeletonPiece& p : pieces) p.nStored = p.nNext;
  return true;
}

PieceEdit SetPieceLength(CSkeletonParam& r, int index, int value, int available) {
  PieceEdit edit;
  const int n = static_cast<int>(r.pieces.size());
  if (n <= 1 || index < 0 || index >= n) return edit;
  CSkeletonPiece& piece = r.pieces[static_cast<std::size_t>(index)];
  const int oldLength = piece.nStored;
  const std::uint8_t oldFixed = piece.bFlag1;
  piece.nStored = value;
  piece.bFlag1 = 1;
  int free = 0;
  for (const CSkeletonPiece& p : r.pieces) free += p.bFlag1 == 0;
  // When every piece is fixed nothing could absorb the change, so all but the edited one are
  // released.
  if (free == 0) {
    edit.othersFreed = true;
    for (int i = 0; i < n; ++i) {
      if (i != index) r.pieces[static_cast<std::size_t>(i)].bFlag1 = 0;
    }
    free = n - 1;
  }
  // The others receive what this piece gives up: shortening it from 400 to 300 hands them 100.
  if (DistributeDifference(r.pieces, oldLength - value, free, true)) return edit;
  piece.nStored = oldLength;
  piece.bFlag1 = oldFixed;
  int fixedOthers = 0, freeCount = 0;
  for (int i = 0; i < n; ++i) {
    if (i == index) continue;
    const CSkeletonPiece& p = r.pieces[static_cast<std::size_t>(i)];
    if (p.bFlag1 != 0)
      fixedOthers += p.nStored;
    else
      ++freeCount;
  }
  edit.accepted = false;
  edit.maximum = available - fixedOthers - freeCount;
  return edit;
}

}  // namespace zavizadu
