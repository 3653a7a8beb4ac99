/*
 * A bolt is checked from its size tables to its drawing: sizes that follow the diameter, searches
 * for the nearest diameter and length, thread lengths by angle, hot points and the geometry of
 * each view. Most tests take an M20 from the fixture, change its common or part fields and call
 * Recalc where sizes depend on them. Drawing tests then count or measure the parts of the macro
 * that DrawStored returns.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "boltset/core/bolt.h"
#include "boltset/core/thing_factory.h"
#include "boltset/core/resource_ids.h"
#include "platform/numtext.h"
#include "test_support.h"

namespace boltset {
namespace {

// Holds one bolt per test; Bolt() hands out a reference to it, so changes made through that
// reference stay until Bolt() is called again.
class BoltTest : public testing::ThingTest {
 protected:
  TBolt& Bolt(double d = 20) {
    bolt_.Create();
    // Create leaves the first diameter, 12, so the default of 20 goes through SetDiameter and
    // Recalc, which brings in the other sizes of that row.
    if (d != bolt_.Part().d) {
      bolt_.SetDiameter(d);
      bolt_.Recalc();
    }
    return bolt_;
  }
  TBolt bolt_;
};

TEST_F(BoltTest, NewBoltStartsFromTheFirstDiameterInTheMainView) {
  auto thing = CreateThing(cmd::kBolt);
  ASSERT_NE(thing, nullptr);
  auto& bolt = static_cast<TBolt&>(*thing);
  EXPECT_EQ(bolt.Common().command, cmd::kBolt);
  EXPECT_EQ(bolt.View(), kViewMain);
  EXPECT_EQ(bolt.Common().drawAxis, 0);
  EXPECT_EQ(bolt.Part().drawShank, 1);
  EXPECT_EQ(bolt.DrawLevel, 0);
  EXPECT_EQ(bolt.Part().d, 12.0);
  EXPECT_EQ(bolt.Part().pitch, 1.75);
  // A new bolt takes the upper limit of its radius range.
  EXPECT_EQ(bolt.Part().radius, bolt.Part().radiusMax);
  ASSERT_FALSE(bolt.Lengths().empty());
  // Lengths() holds texts, hence the conversion before comparing with the numeric field.
  EXPECT_EQ(bolt.Part().length, std::stod(bolt.Lengths().front()));
  EXPECT_GT(bolt.Part().thread, 0.0);
  EXPECT_GT(bolt.Part().mass, 0.0);
}

TEST_F(BoltTest, SizesComeFromTheRowOfTheDiameter) {
  TBolt& b = Bolt(20);
  EXPECT_EQ(b.Part().pitch, 2.5);
  EXPECT_EQ(b.Part().s, 30.0);
  EXPECT_EQ(b.Part().h, 12.5);
  EXPECT_EQ(b.Part().circle, 33.53);
  EXPECT_EQ(b.Part().radiusMin, 0.8);
  EXPECT_EQ(b.Part().chamfer, 2.5);
  // Rolled threads weigh less than cut ones of the same length.
  const double cut = b.Part().mass;
  b.Part().making = 1;
  b.Recalc();
  EXPECT_LT(b.Part().mass, cut);
  EXPECT_GT(b.Part().mass, 0.0);
}

TEST_F(BoltTest, TheGrooveVariantListsItsOwnLengths) {
  TBolt& b = Bolt(20);
  const auto plain = b.Lengths();
  // The variant is written straight into the block, so the list of lengths changes only with the
  // Recalc that follows.
  b.Common().variant = 1;
  b.Recalc();
  EXPECT_NE(b.Lengths(), plain);
  EXPECT_LT(b.Lengths().size(), plain.size());
  EXPECT_GT(b.Part().groovePos, 0.0);
}

TEST_F(BoltTest, NearestDiameterWithinTwoIncludesTwo) {
  TBolt& b = Bolt(20);
  const double length = b.Part().length;
  EXPECT_EQ(b.SetNearestDiameter(22.0 + 0.0), 1);  // 20, 22 listed: 20 comes first
  EXPECT_EQ(b.Part().d, 20.0);
  EXPECT_EQ(b.Part().length, length);
  EXPECT_EQ(b.SetNearestDiameter(60), 0);
  EXPECT_EQ(b.Part().d, 20.0);
  // 48 is exactly 2 away from 46, so this also shows the limit being included from above.
  EXPECT_EQ(b.SetNearestDiameter(46), 1);
  EXPECT_EQ(b.Part().d, 48.0);
  // M48 does not offer the short length: the first length of its list is taken.
  EXPECT_EQ(b.Part().length, std::stod(b.Lengths().front()));
}

TEST_F(BoltTest, NearestLengthAndFit) {
  TBolt& b = Bolt(20);
  // 100 is 0.6 away and is taken; 103 is refused although 100 is only 3 away.
  EXPECT_TRUE(b.SetNearestLength(100.6));
  EXPECT_EQ(b.Part().length, 100.0);
  EXPECT_FALSE(b.SetNearestLength(103));
  // The thread has to exceed 40, and what is left of the length after 40 + 10 has to exceed 20, so
  // the bolt found is longer than 70.
  EXPECT_TRUE(b.FitLength(40, 10, 20));
  EXPECT_GT(b.Part().thread, 40.0);
  EXPECT_GT(b.Part().length - 50, 20.0);
  EXPECT_FALSE(b.FitLength(500, 0, 0));
}

TEST_F(BoltTest, ThreadLengthsFollowTheAngle) {
  TBolt& b = Bolt(20);
  const double L = b.Part().length, t = b.Part().thread;
  // At 90 degrees the threaded end points up, so the thread counts as upper and the smooth part is
  // L - t; at -90 the same two values move to the lower pair.
  b.Common().angle = 90;
  EXPECT_EQ(b.SmoothLengthUp(), L - t);
  EXPECT_EQ(b.UpperThreadLength(), t);
  EXPECT_EQ(b.LowerThreadLength(), 0.0);
  EXPECT_EQ(b.SmoothLengthDown(), 0.0);
  b.Common().angle = -90;
  EXPECT_EQ(b.SmoothLengthDown(), L - t);
  EXPECT_EQ(b.LowerThreadLength(), t);
  EXPECT_EQ(b.RemainingLength(10), L - 10);
  // 24 is 0.8 away from 23.2 and matches. 25.5 lies 1.5 from both 24 and 27, which is too far, and
  // 0 reports that nothing fits.
  EXPECT_EQ(b.MatchDiameter(23.2), 24.0);
  EXPECT_EQ(b.MatchDiameter(25.5), 0.0);
}

TEST_F(BoltTest, HotPointsAndTheirTexts) {
  TBolt& b = Bolt(20);
  HotPointRecord r;
  ASSERT_EQ(b.GetHotPoint(r, 2), 1);
  // Point 2 sits on the thread's outline at the end of the shank: x is the length, y half of 20.
  EXPECT_EQ(r.x, b.Part().length);
  EXPECT_EQ(r.y, 10.0);
  EXPECT_EQ(r.cursor, ids::kCursorDiameter);
  ASSERT_EQ(b.GetHotPoint(r, 3), 1);
  EXPECT_EQ(r.hint, "L");
  b.SetView(kViewTop);
  EXPECT_EQ(b.GetHotPoint(r, 3), 0);  // no length point seen along the axis
  ASSERT_EQ(b.GetHotPoint(r, 1), 1);
  // Along the axis the point lies on a corner of the hexagon: with s = 30 the distance is 15 / cos
  // 30°, about 17.32.
  EXPECT_NEAR(r.x, 15.0 / std::cos(M_PI / 6), 1e-9);
  const char* text = nullptr;
  ASSERT_EQ(b.GetHotPointText(0, text), 1);
  EXPECT_STREQ(text, "Болт  М20.00 ОСТ 26-2037-96");
  b.Common().angle = 12.5;
  b.GetHotPointText(1, text);
  EXPECT_STREQ(text, "A = 12.50°");
  b.GetHotPointText(3, text);
  EXPECT_STREQ(text, ("L = " + platform::Sprintf("%.2f", b.Part().length) + " мм").c_str());
  EXPECT_EQ(b.GetHotPointText(4, text), 0);
}

TEST_F(BoltTest, MainViewDrawsShankHeadAndAxis) {
  TBolt& b = Bolt(20);
  b.Common().drawAxis = 1;
  const dt::reference macro = DrawStored(b);
  ASSERT_NE(macro, 0);
  const testing::Extent e = testing::SegmentExtent(macro, dt::kStyleMain);
  // The origin is the bearing face under the head: the head reaches back to -12.5 and the shank
  // forward to the full length.
  EXPECT_NEAR(e.minX, -b.Part().h, 1e-9);
  EXPECT_NEAR(e.maxX, b.Part().length, 1e-9);
  // Half the width across corners is computed from s, 30 / cos 30° / 2, about 17.32, and not from
  // the table's circle of 33.53.
  EXPECT_NEAR(e.maxY, 30.0 / std::cos(M_PI / 6) / 2, 1e-9);
  EXPECT_EQ(testing::CountStyle(macro, dt::kStyleAxis), 1);
  EXPECT_EQ(testing::CountStyle(macro, dt::kStyleThin), 2);  // the thread's minor line, both halves
}

TEST_F(BoltTest, InnerPartDrawsNoAxisInAnyView) {
  TBolt& b = Bolt(20);
  b.Common().drawAxis = 1;
  b.Common().innerPart = 1;
  // drawAxis stays set throughout, so the missing axis is due to innerPart alone.
  for (std::int16_t view : {kViewMain, kViewSide, kViewTop, kViewAlong}) {
    b.SetView(view);
    EXPECT_EQ(testing::CountStyle(DrawStored(b), dt::kStyleAxis), 0) << view;
  }
}

TEST_F(BoltTest, ViewsAlongTheAxis) {
  TBolt& b = Bolt(24);
  b.SetView(kViewTop);
  const dt::reference top = DrawStored(b);
  EXPECT_EQ(dt::CirclesOf(top).size(), 2u);
  EXPECT_EQ(testing::CountStyle(top, dt::kStyleMain), 6);  // the hexagon
  b.SetView(kViewAlong);
  b.Common().variant = 2;  // the cross hole
  const dt::reference along = DrawStored(b);
  EXPECT_EQ(dt::CirclesOf(along).size(), 1u);
  EXPECT_EQ(testing::CountStyle(along, dt::kStyleHidden), 4);
}

TEST_F(BoltTest, FactoryKnowsOnlySingleThings) {
  for (int command : {4006, 4009, 4021, 4026, 0}) EXPECT_EQ(CreateThing(command), nullptr) << command;
  for (int command : {4002, 4003, 4004, 4005, 4007, 4008, 4015, 4016, 4025})
    EXPECT_NE(CreateThing(command), nullptr) << command;
}

}  // namespace
}  // namespace boltset
