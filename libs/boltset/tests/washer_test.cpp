/*
 * Checks the washers of both kinds: the tables they read, their drawings in the different views
 * and the place they offer to a neighbouring part. Washers from CreateThing come with sizes for
 * the first diameter, while one made from parameters has none until SetDiameter finds its row.
 * Drawings are stored in the document and then judged by the extent, style and number of their
 * parts.
 */
#include <gtest/gtest.h>

#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_factory.h"
#include "boltset/core/washer.h"
#include "test_support.h"

namespace boltset {
namespace {

class WasherTest : public testing::ThingTest {};

// Both kinds start at diameter 12, but the outer diameters 25 and 24 show that they come from
// different tables.
TEST_F(WasherTest, KindsReadTheirTables) {
  auto gost = CreateThing(cmd::kWasher9065);
  auto& g = static_cast<TShayba&>(*gost);
  EXPECT_EQ(g.Part().kind, kWasher9065);
  EXPECT_EQ(g.Part().d, 12.0);
  EXPECT_EQ(g.Part().d2, 25.0);
  auto ost = CreateThing(cmd::kWasher2042);
  auto& o = static_cast<TShayba&>(*ost);
  EXPECT_EQ(o.Part().kind, kWasher2042);
  EXPECT_EQ(o.Part().d2, 24.0);
  EXPECT_EQ(o.GetMenuId(), ids::kWasherMenu);
}

TEST_F(WasherTest, SingleWasherSpansZeroToS) {
  auto thing = CreateThing(cmd::kWasher2042);
  auto& w = static_cast<TShayba&>(*thing);
  ASSERT_TRUE(w.SetDiameter(20));
  const testing::Extent single = testing::SegmentExtent(DrawStored(w), dt::kStyleMain);
  EXPECT_NEAR(single.minX, 0.0, 1e-6);
  EXPECT_NEAR(single.maxX, w.Part().s, 1e-6);
  // As an inner part the washer lies on the other side of the origin, from -s to 0 instead of 0 to
  // s, and has no axis line.
  w.Common().innerPart = 1;
  const dt::reference inner = DrawStored(w);
  const testing::Extent joint = testing::SegmentExtent(inner, dt::kStyleMain);
  EXPECT_NEAR(joint.minX, -w.Part().s, 1e-6);
  EXPECT_NEAR(joint.maxX, 0.0, 1e-6);
  EXPECT_EQ(testing::CountStyle(inner, dt::kStyleAxis), 0);
}

// The two views along the axis differ in their circles: three in the top view, two in the other.
TEST_F(WasherTest, ViewsAlongTheAxisAndTheSection) {
  auto thing = CreateThing(cmd::kWasher2042);
  auto& w = static_cast<TShayba&>(*thing);
  w.SetView(kViewTop);
  EXPECT_EQ(dt::CirclesOf(DrawStored(w)).size(), 3u);
  w.SetView(kViewAlong);
  EXPECT_EQ(dt::CirclesOf(DrawStored(w)).size(), 2u);
  w.SetView(kViewSection);
  const dt::reference section = DrawStored(w);
  EXPECT_EQ(testing::CountStyle(section, dt::kStyleAxis), 1);
}

TEST_F(WasherTest, UnknownDiameterKeepsTheSizes) {
  auto thing = CreateThing(cmd::kWasher2042);
  auto& w = static_cast<TShayba&>(*thing);
  ASSERT_TRUE(w.SetDiameter(24));
  const double d2 = w.Part().d2;
  // A diameter missing from the table gives false and leaves the outer diameter of 24 in place,
  // though MatchesSize accepts 7.5 afterwards.
  EXPECT_FALSE(w.SetDiameter(7.5));
  EXPECT_EQ(w.Part().d2, d2);
  EXPECT_TRUE(w.MatchesSize(7.5, 0));
}

TEST_F(WasherTest, FromParamWaitsForItsDiameter) {
  TShayba w;
  // The braces zero the fields that are not set below.
  fAnyThingParam p{};
  p.type = cmd::kWasher9065;
  p.d = 24;
  p.view = kViewSection;
  p.drawAxis = 1;
  w.CreateFromParam(p);
  EXPECT_EQ(w.Part().kind, kWasher9065);
  EXPECT_EQ(w.Part().d, 24.0);
  // CreateFromParam takes over kind and diameter but reads no sizes, so the thickness is 0 until
  // SetDiameter(24) makes it 5.
  EXPECT_EQ(w.Part().s, 0.0);
  EXPECT_EQ(w.Common().command, cmd::kWasher9065);
  ASSERT_TRUE(w.SetDiameter(24));
  EXPECT_EQ(w.Part().s, 5.0);
}

TEST_F(WasherTest, HostPointPlaceByView) {
  auto thing = CreateThing(cmd::kWasher2042);
  auto& w = static_cast<TShayba&>(*thing);
  w.Common().x = 100;
  w.Common().y = 5;
  // These starting values differ from the expected results, so an output left unset would fail the
  // checks.
  double x = -1, y = -1, angle = -1;
  bool front = true;
  w.GetHostPointPlace(0, 0, x, y, angle, front);
  // In the side view the place is the far face, x plus the thickness; in the top view it is the
  // washer's own point, and front turns true.
  EXPECT_EQ(x, 100 + w.Part().s);
  EXPECT_EQ(y, 5.0);
  EXPECT_EQ(angle, 0.0);
  EXPECT_FALSE(front);
  w.SetView(kViewTop);
  w.GetHostPointPlace(0, 0, x, y, angle, front);
  EXPECT_EQ(x, 100.0);
  EXPECT_TRUE(front);
}

}  // namespace
}  // namespace boltset
