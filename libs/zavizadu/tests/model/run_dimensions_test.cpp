// The dimension chains of the reinforcement preview as the reference host draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zavizadu/drawing/run_dimensions.h"
#include "host/inspect.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

// One dimension read back from the document: its text joined into one string, and its two measured
// points.
struct Drawn {
  std::string text;
  double x1, y1, x2, y2;
};

class RunDimensionsTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
    document_ = appbase::GetDocument2D();
  }
  // Returns the dimensions in the order the document holds its objects. Tests that index the
  // result or compare whole lists depend on that order.
  std::vector<Drawn> Dimensions() const {
    std::vector<Drawn> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* d = std::get_if<host::DimensionData>(&o.data);
      if (!d) continue;
      std::string text;
      // A dimension text may be split into several items; joined, it compares as one string such
      // as "200 x 3 = 600".
      for (const auto& item : d->text.items) text += item.text;
      out.push_back({text, d->p1.x, d->p1.y, d->p2.x, d->p2.y});
    }
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Drawn& d : Dimensions()) out.push_back(d.text);
    return out;
  }
  appbase::DocumentDriver document_;
};

TEST_F(RunDimensionsTest, ChainTextsFollowTheCountingRules) {
  // With 1030 from both ends, the 5 whole steps are split 3 and 2 around the rest of 30. With
  // 1010, 5 steps would leave only 10, less than both the share 0.1 x 200 = 20 and the diameter
  // 12, so one step is given up: 4 x 200 = 800 and a rest of 210.
  struct Case {
    bool start, end;
    double length;
    std::vector<std::string> texts;
  } cases[] = {
      {true, true, 1030, {"30", "200 x 3 = 600", "200 x 2 = 400"}},
      {true, false, 1030, {"30", "200 x 5 = 1000"}},
      {false, true, 1010, {"210", "200 x 4 = 800"}},
      {false, true, 1000, {"200 x 5 = 1000"}},
      {true, true, 150, {"150"}},  // no whole step: only the rest
  };
  for (const Case& c : cases) {
    // A fresh sheet for each case, since Texts() reads the whole document and would return the
    // earlier chains too. The document has to be attached and fetched again before the chains are
    // built on it.
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    document_ = appbase::GetDocument2D();
    CDimensionChains chains(document_, 1.0);
    RunChain chain;
    chain.fromStart = c.start;
    chain.fromEnd = c.end;
    chain.diameter = 12;
    chain.step = 200;
    chain.minShare = 0.1;
    chain.x2 = c.length;
    chain.y2 = 500;
    chain.kind = ChainKind::kChain;
    chains.DrawRunDimensions(chain);
    EXPECT_EQ(Texts(), c.texts) << c.start << c.end << " " << c.length;
  }
}

TEST_F(RunDimensionsTest, BothEndsLayTheRestBetweenTheRuns) {
  CDimensionChains chains(document_, 1.0);
  RunChain chain;
  chain.fromStart = chain.fromEnd = true;
  chain.diameter = 12;
  chain.step = 200;
  chain.minShare = 0.1;
  chain.x2 = 1030;
  chain.y2 = 500;
  chain.kind = ChainKind::kChain;
  chains.DrawRunDimensions(chain);
  const std::vector<Drawn> d = Dimensions();
  ASSERT_EQ(d.size(), 3u);
  // The run from the start covers 0 to 600 and the one from the end 630 to 1030. The rest is drawn
  // first, so it is element 0.
  EXPECT_DOUBLE_EQ(d[0].x1, 600);  // the rest after three steps
  EXPECT_DOUBLE_EQ(d[0].x2, 630);
  EXPECT_DOUBLE_EQ(d[1].x2, 600);
  EXPECT_DOUBLE_EQ(d[2].x1, 630);
  EXPECT_DOUBLE_EQ(d[2].x2, 1030);
}

TEST_F(RunDimensionsTest, FullChainsShowTheBarLengthAndOutlets) {
  CDimensionChains chains(document_, 1.0);
  RunChain chain;
  chain.orientation = 1;
  chain.diameter = 10;
  chain.step = 200;
  chain.minShare = 0.1;
  chain.outletStart = 20;
  chain.outletEnd = 30;
  chain.x2 = 3000;
  chain.y2 = 1000;
  chains.DrawRunDimensions(chain);
  // The kind is left at its default here, which adds the bar length 3000 and the outlets 20 and 30
  // to the run. The run itself goes along the 1000 side and divides evenly, so no rest is shown.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"3000", "20", "30", "200 x 5 = 1000"}));
}

TEST_F(RunDimensionsTest, AMeshKeepsItsGroupAndACageGetsANewOne) {
  CDimensionChains chains(document_, 1.0);
  CArmParam first, second;
  first.nDiameter = second.nDiameter = 10;
  first.nStep = second.nStep = 200;
  const dt::reference mesh = chains.DrawMeshDimensions(1050, 2050, true, false, true, false, first, second, 0.1, 25, 0);
  ASSERT_NE(mesh, 0);
  const std::size_t drawn = Dimensions().size();
  // The same object asked again returns the group it already drew, and the number of dimensions
  // stays as it was.
  EXPECT_EQ(chains.DrawMeshDimensions(1050, 2050, true, false, true, false, first, second, 0.1, 25, 0), mesh);
  EXPECT_EQ(Dimensions().size(), drawn);
  EXPECT_DOUBLE_EQ(chains.contourBox[2], 1050);

  CSkeletonParam cage;
  cage.armA.nDiameter = cage.armB.nDiameter = 12;
  cage.armA.nStep = cage.armB.nStep = 100;
  cage.pieces.resize(2);
  for (CSkeletonPiece& p : cage.pieces) {
    p.arm1.nDiameter = 8;
    p.arm1.nStep = 150;
    p.arm2.nDiameter = 8;
    p.nStored = 1500;
  }
  CDimensionChains cageChains(document_, 1.0);
  const dt::reference a = cageChains.DrawCageDimensions(3070, 400, true, false, cage, 0.1, true, 0);
  // The mesh dimensions are still on this sheet and are counted here as well. That does no harm,
  // as only the change between the two cage calls matters.
  const std::size_t once = Dimensions().size();
  const dt::reference b = cageChains.DrawCageDimensions(3070, 400, true, false, cage, 0.1, true, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(Dimensions().size(), once) << "the old group goes with its dimensions";
  // A piece step read as 0 draws no run of its own, and no endless loop.
  cage.pieces[1].arm1.nStep = 0;
  // No expectation follows: the test passes when the call returns.
  cageChains.DrawCageDimensions(3070, 400, true, false, cage, 0.1, true, 0);
}

TEST_F(RunDimensionsTest, ACageSectionShowsBothRowsAndTheLegsBetweenThem) {
  CSkeletonParam cage;
  cage.dProtectDist = cage.dProtectLayer = 25;
  cage.armA.nDiameter = cage.armB.nDiameter = 12;
  cage.armA.nStep = cage.armB.nStep = 100;
  cage.pieces.resize(1);
  CDimensionChains chains(document_, 1.0);
  // 300 across: two steps of the longitudinal bars centred (25 each side); 400 up: three side-bar steps
  // from the layer, 50 left at the top.
  ASSERT_NE(chains.DrawCageSectionDimensions(300, 400, cage, 0.1, false, 0), 0);
  std::vector<std::string> texts = Texts();
  // Sorted as text, not by value, which is why "250" and "350" come before "50".
  std::sort(texts.begin(), texts.end());
  // 250 equals 300 less 25 at both sides, and splits into 25 + 200 + 25. 350 equals 400 less 25 at
  // both ends, and splits into 300 + 50.
  EXPECT_EQ(texts, (std::vector<std::string>{"100 x 2 = 200", "100 x 3 = 300", "25", "25", "250", "350", "50"}));
  // Simplified: the section draws no side bars, and their chain goes too.
  chains.DrawCageSectionDimensions(300, 400, cage, 0.1, true, 0);
  texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "100 x 3 = 300"), 0);
  // Seven texts less the side-bar run. The count also shows that the second call replaced the
  // first set of dimensions instead of adding to it.
  EXPECT_EQ(texts.size(), 6u);
}

TEST_F(RunDimensionsTest, OpeningPlanChainsWithBindingBars) {
  CAmbrasureParam opening;
  for (CArmParam& bar : opening.arm) {
    bar.nDiameter = 10;
    bar.nStep = 200;
    bar.nOutPut = 10;
  }
  opening.nAddArmBinder = 1;
  CDimensionChains chains(document_, 1.0);
  chains.DrawOpeningDimensions(0, 1000, 1000, true, false, opening, 0.1);
  // Extent 200 + 25 + 10 + 10 = 245 each side; the gap 1000 + 490 - 2 x 210 = 1070: 5 x 200 and 70.
  const std::vector<std::string> texts = Texts();
  // The checks below go by index and so rely on the drawing order. The whole length comes first:
  // 1000 + 2 x 245 = 1490.
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0], "1490");
  EXPECT_EQ(texts[1], "10");
  EXPECT_EQ(texts[3], "200");
  // The gap is written as a single text, with the count before the step and the rest included,
  // unlike the separate dimensions of a run chain.
  EXPECT_EQ(texts[5], "5x200+70=1070");
}

}  // namespace
}  // namespace zavizadu
