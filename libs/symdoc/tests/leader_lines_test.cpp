/*
 * Covers two leaders with several points: the chain line, whose points lie along one line, and the
 * comb, whose points become teeth on a spine. Points are entered with At, AfterInput stores the
 * symbol, and a second object reads it back with SetObject before it is dragged or changed.
 * Positions are numbers along the line or spine, so most expectations are distances from its start
 * or ends. The chain's current point and the comb's pending flag live outside the symbols and are
 * set anew for each test.
 */
#include "symdoc/symbols/chain_leader.h"
#include "symdoc/symbols/comb_leader.h"

#include <nlohmann/json.hpp>

#include "symdoc/base/host_ops.h"
#include "symdoc/forms/leader_line_dialogs.h"
#include "ui/driver.h"
#include "symdoc/base/ids.h"
#include "symdoc/symbols/leader_texts.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

class LeaderLinesTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    // These two outlive the symbols that use them, so what one test leaves behind would otherwise
    // reach the next.
    ChainLineState() = {};
    CombElementPending() = true;
  }
  // Serves both the chain line and the comb. A nonzero dynamic stands for the cursor passing over
  // a point, which is not kept as a click is.
  template <class S>
  static void At(S& s, double x, double y, int dynamic = 0) {
    s.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, dynamic);
  }
};

TEST(ChainLineGapTest, PointsCloserThanTheGapArePushedToIt) {
  std::vector<double> p{0, 1, 10};
  // Point 1 lies only 1 above its lower neighbour at 0, so it moves up to 0 + 3.
  CChainLine::ApplyGap(p, 1, 3);
  EXPECT_DOUBLE_EQ(p[1], 3);
  p = {0, 9, 10};
  // Here the point is 1 below the neighbour at 10, so it moves down to 10 - 3 = 7.
  CChainLine::ApplyGap(p, 1, 3);
  EXPECT_DOUBLE_EQ(p[1], 7) << "the upper neighbour wins";
}

TEST_F(LeaderLinesTest, AChainLineHasOneLeaderTextPerPointAndSwapsDraggedPoints) {
  CChainLine c;
  c.Data().inputType = kInputStrain;
  // Nothing is drawn in the document that the line could be normal to, so its direction comes from
  // the clicks.
  c.Line().normalToElement = false;
  c.Line().textAbove = "A";
  c.skipDraw = 1;
  At(c, 0, 0);
  At(c, 100, 0, 1);
  At(c, 100, 0);
  At(c, 200, 0, 1);
  At(c, 200, 0);
  // The last move to 300 is not followed by a click, so only 100 and 200 are stored.
  At(c, 300, 0, 1);
  c.AfterInput();
  ASSERT_NE(c.Data().obj, 0);
  EXPECT_EQ(CountLeaderTexts(c.Data().obj), 2);
  CChainLine read;
  ASSERT_TRUE(read.SetObject(c.Data().obj));
  ASSERT_EQ(read.Line().positions.size(), 2u);
  EXPECT_DOUBLE_EQ(read.Line().positions[0], 100);
  EXPECT_DOUBLE_EQ(read.Line().positions[1], 200);
  const double to[2] = {250, 0};
  // Index 2 is the first leader point. Moved from 100 to 250 it passes the one at 200, and the
  // list is kept in rising order: {200, 250}.
  read.SetHotPoint(to, 2);
  EXPECT_DOUBLE_EQ(read.Line().positions[0], 200);
  EXPECT_DOUBLE_EQ(read.Line().positions[1], 250);
  // The dragged point is now at index 1, and the shared state follows it so that the next move of
  // the same drag takes the right one. The end of the drag sets it to -1, no point.
  EXPECT_EQ(ChainLineState().currentPoint, 1);
  read.EndHotPointMove(0, 1);
  EXPECT_EQ(ChainLineState().currentPoint, -1);
}

TEST_F(LeaderLinesTest, ACombTurnsItsPointsIntoTeethAndKeepsTheUsersPoints) {
  auto& doc = appbase::GetDocument2D();
  // This point has the style of the input's own points, so AfterInput cannot clear them by style
  // alone without taking the user's point too.
  const dt::reference own = doc->DrawPoint(-50, -50, kInputPointStyle);
  CCombLine c;
  c.Data().inputType = kInputStrain;
  c.Comb().orientation = kCombHorizontal;
  c.skipDraw = 1;
  At(c, 0, 0);
  At(c, 10, 20);
  At(c, 40, 20);
  At(c, 70, -20);
  c.AfterInput();
  EXPECT_TRUE(doc->Exists(own));
  ASSERT_NE(c.Data().obj, 0);
  // There is one leader text more than the three teeth.
  EXPECT_EQ(CountLeaderTexts(c.Data().obj), 4);
  CCombLine read;
  ASSERT_TRUE(read.SetObject(c.Data().obj));
  ASSERT_EQ(read.Comb().teeth.size(), 3u);
  const CombTooth& above = read.Comb().teeth[0];
  EXPECT_LT(above.toothDirection, 0) << "a point above the spine";
  EXPECT_LT(above.toothLength, 0);
  // A tooth keeps its base, direction and length, and its end is worked out from them. It must
  // come back to the clicked point (10, 20).
  EXPECT_NEAR(above.EndX(), 10, 1e-9);
  EXPECT_NEAR(above.EndY(), 20, 1e-9);
  const double hi = read.Comb().teeth.back().toothBase;
  // By default the shelf starts 10 past the last tooth's base.
  EXPECT_NEAR(read.Comb().shelfStart, hi + 10, 1e-9);
  EXPECT_EQ(read.Comb().shelfDirection, 1);

  read.ChangeToothAngle(0.7853981633974483);
  // The sign of a tooth's direction gives its side of the spine, so only the magnitudes are equal:
  // this comb has teeth on both sides.
  for (const CombTooth& t : read.Comb().teeth) EXPECT_NEAR(std::fabs(t.toothDirection), 0.7853981633974483, 1e-12);
  // With the ends fixed, a new angle has to move the bases along the spine.
  EXPECT_NEAR(read.Comb().teeth[0].EndX(), 10, 1e-9) << "the ends stay";
}

TEST_F(LeaderLinesTest, ACombWithoutAShelfKeepsItsTextOnTheSpine) {
  CCombLine c;
  c.Data().inputType = kInputStrain;
  c.Comb().orientation = kCombHorizontal;
  c.Comb().hasShelf = false;
  c.Comb().textAbove = "A";
  c.skipDraw = 1;
  At(c, 0, 0);
  At(c, 0, 20);
  At(c, 200, 20);
  c.AfterInput();
  CCombLine read;
  ASSERT_TRUE(read.SetObject(c.Data().obj));
  const double lo = read.Comb().teeth.front().toothBase, hi = read.Comb().teeth.back().toothBase;
  // Without a shelf the text starts 5 past the first tooth's base instead of beyond the last one.
  EXPECT_NEAR(read.Comb().shelfStart, lo + 5, 1e-9);
  const double t = ShelfLength(FirstLeaderText(read.Data().obj));
  ASSERT_GT(t, 0);
  // A text of length t starting at hi - t + 1 would end at hi + 1, one past the last tooth, so the
  // drag is refused and the start stays.
  const double beyond[2] = {hi - t + 1, 0};
  read.SetHotPoint(beyond, 0);
  EXPECT_NEAR(read.Comb().shelfStart, lo + 5, 1e-9) << "the text would leave the spine";
  const double inside[2] = {lo + 10, 0};
  read.SetHotPoint(inside, 0);
  EXPECT_NEAR(read.Comb().shelfStart, lo + 10, 1e-9);
}

TEST_F(LeaderLinesTest, ACombOfOnePointStoresNothingAndLeavesNoPoint) {
  CCombLine c;
  c.Data().inputType = kInputStrain;
  c.Comb().orientation = kCombHorizontal;
  c.skipDraw = 1;
  // The first click starts the spine and the second gives the only tooth point, which is too few
  // for a comb.
  At(c, 0, 0);
  At(c, 10, 20);
  c.AfterInput();
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // The input draws its points into the document while it runs, so they have to be cleared even
    // when no comb is stored.
    EXPECT_FALSE(std::holds_alternative<host::PointData>(o.data));
    EXPECT_FALSE(std::holds_alternative<host::MacroData>(o.data));
  }
}

TEST_F(LeaderLinesTest, TheDialogsSetTipsModesAndTheToothAngle) {
  CChainLine line;
  {
    CDialogChainLine dialog(line, true);
    ui::TheDriver().Load(nlohmann::json::parse(
        R"([{"form": "CDialogChainLine"}, {"popup": "#1162", "item": "  Точка"}, {"click": "#1011"}, {"click": "#1"}])"));
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
    EXPECT_EQ(dialog.ButtonIcon(1162), 269);
  }
  EXPECT_EQ(line.Line().tipType, 1);
  EXPECT_FALSE(line.Line().normalToElement);

  CCombLine comb;
  {
    CDialogCombLine dialog(comb, true);
    ui::TheDriver().Load(nlohmann::json::parse(
        R"([{"form": "CDialogCombLine"}, {"click": "#1023"}, {"click": "#1159"}, {"click": "#1"}])"));
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  }
  EXPECT_EQ(comb.Comb().orientation, kCombHorizontal) << "no shelf switches an arbitrary spine to horizontal";
  EXPECT_FALSE(comb.Comb().hasShelf);

  // The typed angle is held within 20 to 160 degrees and kept in radians: 10 becomes 20 and 170
  // becomes 160.
  for (const auto& [typed, degrees] : {std::pair{"10", 20}, {"170", 160}}) {
    CDialogCombLineSettings settings(comb);
    ui::TheDriver().Load(nlohmann::json::parse(std::string(R"([{"form": "CDialogCombLineSettings"}, {"type": "#1165", "text": ")") +
                                               typed + R"("}, {"click": "#1"}])"));
    ASSERT_EQ(settings.DoModal(), ui::mfc::IDOK);
    EXPECT_NEAR(comb.toothAngle, degrees * kRadiansPerDegree, 1e-12) << typed;
    EXPECT_NE(settings.GetDlgItem(1165)->Font().Color(), ui::clGrayText) << "no teeth that differ";
  }
  // Teeth on both sides of the spine: the first one's angle is shown grey.
  comb.Comb().teeth.resize(2);
  // The directions differ in sign only, which is enough for the dialog to treat the teeth as
  // different.
  comb.Comb().teeth[0].toothDirection = 0.5, comb.Comb().teeth[1].toothDirection = -0.5;
  CDialogCombLineSettings differing(comb);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogCombLineSettings"}, {"click": "#2"}])"));
  // Cancel is enough here, because the flag and the grey text do not depend on OK.
  differing.DoModal();
  EXPECT_TRUE(differing.teethDiffer);
  EXPECT_EQ(differing.GetDlgItem(1165)->Font().Color(), ui::clGrayText);
}

}  // namespace
}  // namespace symdoc
