/*
 * Threaded holes are drawn and their segments compared with sizes worked out from diameter and
 * pitch. Other tests cover the change of depth, the size match and the views that have no drawing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "boltset/core/hole.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_factory.h"
#include "test_support.h"

namespace boltset::testing {
namespace {

using HoleTest = ThingTest;

TEST_F(HoleTest, NewThroughHoleInTheMainView) {
  auto thing = CreateThing(cmd::kHole);
  ASSERT_TRUE(thing);
  EXPECT_EQ(thing->GetParamSize(), 152);
  EXPECT_TRUE(thing->IsHole());
  thing->SetView(kViewMain);
  const dt::reference macro = DrawStored(*thing);
  // Half of the root diameter: for 36 with pitch 4 it is 18 - 2.166 = 15.834.
  const double w0 = 18 - 1.083 * 4 / 2;
  int thin = 0, root = 0;
  for (const auto& s : dt::SegmentsOf(macro)) {
    const auto& p = s.param;
    // Keeps only horizontal lines running from x = -5 to x = 0. Each edge is expected twice, once
    // on either side of the axis, hence the fabs on y.
    if (p.y1 != p.y2 || std::min(p.x1, p.x2) != -5 || std::max(p.x1, p.x2) != 0) continue;
    if (p.style == 2 && std::fabs(std::fabs(p.y1) - 18) < 1e-9) ++thin;
    if (p.style == 1 && std::fabs(std::fabs(p.y1) - w0) < 1e-9) ++root;
  }
  EXPECT_EQ(thin, 2);
  EXPECT_EQ(root, 2);
  EXPECT_EQ(PartsOf<host::CurveData>(macro).size(), 2u);  // the break lines
  ASSERT_EQ(PartsOf<host::HatchData>(macro).size(), 1u);
  EXPECT_EQ(PartsOf<host::HatchData>(macro)[0]->angle, 45.0);
}

TEST_F(HoleTest, BlindHoleEndsInADrillPoint) {
  TApperture hole;
  hole.Create();
  hole.Part().d = 20;
  hole.Part().type = kHoleBlind;
  hole.SetView(kViewMain);
  // With d = 20 and pitch 2.5 the half width is about 8.646, so the cone adds 8.646 / 1.7, about
  // 5.086, and the tip lies near x = -15.086.
  const double w0 = 10 - 1.083 * 2.5 / 2;
  const double tip = -5 - 5 - w0 / 1.7;
  const Extent e = SegmentExtent(DrawStored(hole), 1);
  EXPECT_NEAR(e.minX, tip, 1e-9);
}

TEST_F(HoleTest, GrowingTheThreadMovesTheElementEndButNotTheBottom) {
  TApperture hole;
  hole.Create();
  hole.GrowThreadedDepth(2);
  EXPECT_EQ(hole.Part().threadedDepth, 22.0);
  EXPECT_EQ(hole.Part().holeDepth, 3.0);
  EXPECT_EQ(hole.Common().y, 2.0);
  EXPECT_TRUE(hole.MatchesSize(36, 0));
  // Half a millimetre more in diameter is already refused, even with 4 as the second argument.
  EXPECT_FALSE(hole.MatchesSize(36.5, 4));
}

TEST_F(HoleTest, OtherViewsDrawAnEmptyMacro) {
  for (std::int16_t view : {kViewTop, kViewAlong, kViewSection}) {
    TApperture hole;
    hole.Create();
    hole.SetView(view);
    const dt::reference macro = DrawStored(hole);
    // An undrawn view still yields a valid macro handle; only its content is empty.
    EXPECT_NE(macro, 0);
    EXPECT_TRUE(dt::SegmentsOf(macro).empty());
  }
}

}  // namespace
}  // namespace boltset::testing
