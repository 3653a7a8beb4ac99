#pragma once

#include <vector>

#include "zavizadu/base/element_records.h"

// The pieces of a cage along its length: their lengths always sum to the length the formwork leaves
// between the covers and the outlets. Of a piece: nStored is its length, nNext its working length,
// bFlag1 fixed (typed by the user), bFlag2 adjusted (held at its first bar's diameter).
namespace zavizadu {

// The length the pieces share: the formwork's length less both covers and both outlets.
int CagePiecesLength(int formworkLength, int cover, int leftOutlet, int rightOutlet);

// Each of the record's pieces gets an equal part of the length, the first the remainder. With keep the
// pieces keep their bars (missing ones appended from the template) and lose their flags; without, the
// list is made anew of pieces with the template's bars.
void LayoutPieces(CSkeletonParam& record, int available, bool keep, const CSkeletonPiece& newPiece);

// Whether the record's stored pieces still make up the cage: as many as its count, none empty, their
// lengths summing to the available length. A stored cage that does is shown as stored, not laid out anew.
bool StoredPiecesFit(const CSkeletonParam& record, int available);

// Shares the difference among the free pieces, none made shorter than its first bar's diameter (the
// excess carried to the others). False, every length as it was, when no free piece is left to take a
// remaining shortfall or none was placed.
bool DistributeDifference(std::vector<CSkeletonPiece>& pieces, int difference, int freeCount, bool reset);

struct PieceEdit {
  bool accepted = true;
  bool othersFreed = false;  // no other piece was free: all made free (the message 8043 unless two pieces)
  int maximum = 0;           // the largest length accepted, when refused
};

// The piece's length typed: it becomes fixed and the others take up the difference.
PieceEdit SetPieceLength(CSkeletonParam& record, int index, int value, int available);

}  // namespace zavizadu
