/*
 * Checks how the pieces of a cage share its length, on plain records without a dialog or a
 * document. LayoutPieces makes an even split, SetPieceLength fixes one piece and hands the
 * difference to the free ones, and bFlag1 is 1 on a fixed piece. After each accepted change the
 * stored lengths add up to the available length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zavizadu/forms/cage_pieces.h"

namespace zavizadu {
namespace {

std::vector<int> Lengths(const CSkeletonParam& r) {
  std::vector<int> out;
  for (const CSkeletonPiece& p : r.pieces) out.push_back(p.nStored);
  return out;
}

// Only the first bar gets a diameter, which is also the least length the piece may shrink to.
CSkeletonPiece PieceOfDiameter(int d) {
  CSkeletonPiece p;
  p.arm1.nDiameter = d;
  return p;
}

TEST(CagePieces, ThePiecesShareTheLengthAndTheFirstTakesTheRest) {
  // 3000 with covers 40 and outlets 10 and 10.
  const int available = CagePiecesLength(3000, 40, 10, 10);
  // 3000 − 2 × 40 − 10 − 10 = 2900: the cover counts at both ends.
  EXPECT_EQ(available, 2900);
  CSkeletonParam r;
  r.nCountPiece = 2;
  LayoutPieces(r, available, false, PieceOfDiameter(8));
  EXPECT_EQ(Lengths(r), (std::vector<int>{1450, 1450}));
  r.nCountPiece = 3;
  r.pieces[0].arm1.strClass = "А-I";
  LayoutPieces(r, available, true, PieceOfDiameter(8));
  // 2900 / 3 is 966 with 2 left over, and the first piece takes them: 966 + 2 = 968.
  EXPECT_EQ(Lengths(r), (std::vector<int>{968, 966, 966}));
  EXPECT_EQ(r.pieces[0].arm1.strClass, "А-I") << "kept with its bars";
  r.nCountPiece = 0;
  LayoutPieces(r, available, true, PieceOfDiameter(8));
  EXPECT_EQ(Lengths(r), (std::vector<int>{2900})) << "at least one piece";
}

TEST(CagePieces, ATypedLengthIsFixedAndTheFreePiecesTakeTheDifference) {
  CSkeletonParam r;
  r.nCountPiece = 2;
  LayoutPieces(r, 2900, false, PieceOfDiameter(8));
  PieceEdit edit = SetPieceLength(r, 0, 2000, 2900);
  EXPECT_TRUE(edit.accepted);
  EXPECT_FALSE(edit.othersFreed);
  EXPECT_EQ(Lengths(r), (std::vector<int>{2000, 900}));
  EXPECT_EQ(r.pieces[0].bFlag1, 1);
  // The other of two pieces fixed: it becomes free again (no message for two pieces).
  edit = SetPieceLength(r, 1, 1000, 2900);
  EXPECT_TRUE(edit.accepted);
  EXPECT_EQ(Lengths(r), (std::vector<int>{1900, 1000}));

  CSkeletonParam three;
  three.nCountPiece = 3;
  LayoutPieces(three, 3000, false, PieceOfDiameter(8));
  // With both other pieces fixed nobody could take the 200 that piece 0 gives up, so both are
  // freed and grow from 1000 to 1100.
  three.pieces[1].bFlag1 = three.pieces[2].bFlag1 = 1;
  edit = SetPieceLength(three, 0, 800, 3000);
  EXPECT_TRUE(edit.othersFreed);
  EXPECT_EQ(Lengths(three), (std::vector<int>{800, 1100, 1100}));
}

TEST(CagePieces, NoPieceGetsShorterThanItsFirstBarAndAnImpossibleLengthIsRefused) {
  CSkeletonParam r;
  r.nCountPiece = 3;
  LayoutPieces(r, 3000, false, PieceOfDiameter(8));
  r.pieces[2].arm1.nDiameter = 950;
  // 1200 takes 100 from each other piece: the one of diameter 950 keeps 950, the other pays for it.
  PieceEdit edit = SetPieceLength(r, 0, 1200, 3000);
  ASSERT_TRUE(edit.accepted);
  EXPECT_EQ(Lengths(r), (std::vector<int>{1200, 850, 950}));
  const std::vector<int> before = Lengths(r);
  // 2500 would leave 500 for two pieces, one of which needs 950 alone.
  edit = SetPieceLength(r, 0, 2500, 3000);
  EXPECT_FALSE(edit.accepted);
  EXPECT_EQ(Lengths(r), before) << "nothing changed";
  EXPECT_EQ(r.pieces[0].bFlag1, 1) << "the earlier fixed state stays";
  // The reported maximum takes no account of the diameters: it is 2998 although 2500 has just been
  // refused.
  EXPECT_EQ(edit.maximum, 3000 - 2);

  // No free piece while a difference remains: false, never a division by zero.
  std::vector<CSkeletonPiece> fixedOnly(2, PieceOfDiameter(8));
  for (CSkeletonPiece& p : fixedOnly) p.bFlag1 = 1, p.nStored = 500;
  EXPECT_FALSE(DistributeDifference(fixedOnly, 100, 0, true));
  // A zero difference succeeds even when no piece is free, as there is nothing to hand out.
  EXPECT_TRUE(DistributeDifference(fixedOnly, 0, 0, true));
  EXPECT_FALSE(DistributeDifference(fixedOnly, 100, 2, true));
  EXPECT_EQ(fixedOnly[0].nStored, 500);
}

}  // namespace
}  // namespace zavizadu
