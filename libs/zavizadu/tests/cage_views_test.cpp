/*
 * Draws the bars of a three-piece cage in a new sheet and checks them in two ways: through the
 * host's list of objects, and through the bar counts that drawing writes back into the cage
 * record. The fixture prepares the cage, the input sizes and the document driver. The comparison
 * of cage records at the end needs no host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "zavizadu/forms/commands/cage_command.h"
#include "zavizadu/drawing/cage_views.h"
#include "host/inspect.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class CageViewsTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
    NewSheet();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
    Cfg().GetArmLists();
    // Taken only after the host is bound and the new sheet attached, since the driver stands for
    // the attached document.
    document_ = appbase::GetDocument2D();
    for (CArmStepItem* bar : {&cage_.armA, &cage_.armB}) {
      bar->strClass = "А-III";
      bar->nDiameter = 12;
      bar->nStep = 200;
    }
    cage_.nOutPutLeft = 30;
    cage_.dProtectDist = 25;
    cage_.dProtectLayer = 25;
    // The middle piece is longer, so the starts are unevenly spaced and a changed order of pieces
    // would show.
    for (const int length : {500, 1000, 500}) {
      CSkeletonPiece piece;
      piece.arm1.strClass = piece.arm2.strClass = "А-I";
      piece.arm1.nDiameter = piece.arm2.nDiameter = 8;
      piece.arm1.nStep = 100;
      piece.nStored = length;
      cage_.pieces.push_back(piece);
    }
    cage_.nCountPiece = 3;
    in_.length = 2110;
    in_.vertical = 400;
    in_.depth = 600;
  }
  // The x of the bars laid along y (placed at 90 degrees).
  std::vector<double> Uprights() const {
    std::vector<double> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      // Macros with an owner are parts of another object and are skipped; the angle may be off 90
      // by less than one degree.
      if (m && !o.owner && std::abs(m->angle - 90) < 1) out.push_back(m->placement.x);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  appbase::DocumentDriver document_;
  CSkeletonParam cage_;
  CageInput in_;
};

TEST_F(CageViewsTest, PiecesFollowOneAnotherFromTheLeftOutletAndOnlyTheLastDrawsItsEndBar) {
  CBarRows rows;
  dt::reference plan = 0;
  ASSERT_NE(RebuildCagePlan(document_, rows, plan, in_, cage_), 0);
  const std::vector<double> xs = Uprights();
  ASSERT_FALSE(xs.empty());
  // Pieces start at 55, 555 and 1555 (cover 25 + outlet 30); each starts with its bar.
  for (const double start : {55.0, 555.0, 1555.0}) EXPECT_EQ(std::count(xs.begin(), xs.end(), start), 1) << start;
  EXPECT_EQ(std::count(xs.begin(), xs.end(), 2055.0), 1) << "the last piece's end bar";
  EXPECT_EQ(xs.size(), 5u + 10u + 6u) << "5 + 10 + 5 steps, the end bar only on the last piece";
  // Two layers of longitudinal bars: twice the row's count.
  EXPECT_EQ(cage_.armA.nCount % 2, 0);
  EXPECT_GT(cage_.armA.nCount, 0);
  // The middle piece has 1000 / 100 = 10 bars in each of two layers. The bar at its end belongs to
  // the next piece and is not counted.
  EXPECT_EQ(cage_.pieces[1].arm1.nCount, 2 * 10);
}

TEST_F(CageViewsTest, ACageTooLowForOneSideBarStepHasNoSideBars) {
  CBarRows rows;
  in_.topView = false;
  in_.vertical = 500;
  DrawCageBars(document_, rows, 0, in_, cage_, false);
  // 500 less a cover of 25 on each side leaves 450, room for side bars at a step of 200.
  EXPECT_GT(cage_.armB.nCount, 0);
  in_.vertical = 200;  // 150 between the layers: below one step of 200 less half a diameter
  DrawCageBars(document_, rows, 0, in_, cage_, false);
  // The first drawing left a positive count, so the 0 also shows that each drawing writes the
  // count anew.
  EXPECT_EQ(cage_.armB.nCount, 0);
}

TEST(CageRecords, TheViewIndexAndTextsAreNoChange) {
  CSkeletonParam a, b;
  a.pieces.resize(2);
  b.Assign(a);
  b.nView = 2;
  b.strArmAText = "А-III\n";
  EXPECT_TRUE(SameCage(a, b));
  // The difference lies in the last piece alone, so a comparison of the piece count or the first
  // piece would not notice it.
  b.pieces[1].nStored = 7;
  EXPECT_FALSE(SameCage(a, b));
}

}  // namespace
}  // namespace zavizadu
