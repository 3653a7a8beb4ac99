// The simple joint's stored block, where the attach point lies on its members, and its cut sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "girdex/base/records.h"
#include "girdex/joints/simple/simple_block.h"
#include "girdex/joints/simple/simple_geometry.h"
#include "girdex/holes/hole_layout.h"
#include "member_blocks.h"

namespace girdex {
namespace {

// Gives a block that SimpleBlockIsSound accepts for the counts the dialog offers; the tests then
// change one thing in it. The id 77 is checked again after a short block is read.
SimpleBlock Stored(std::uint8_t version, std::int32_t bolts) {
  SimpleBlock b{};
  std::strcpy(b.base.designation, "01");
  b.base.id = 77;
  b.base.boltDiameter = 20;
  b.base.version = version;
  b.boltCount = bolts;
  return b;
}

// Blocks before version 2 get one bolt whatever number stands in the field: 4 becomes 1. The
// version is raised as well, so a second load leaves the count as it then is.
TEST(SimpleBlock, OlderVersionsLoadWithOneBoltAndCurrentOnesKeepTheirs) {
  for (std::uint8_t version : {0, 1}) {
    SimpleBlock b = Stored(version, 4);
    SimpleAfterLoad(b);
    EXPECT_EQ(b.boltCount, 1) << int(version);
    EXPECT_EQ(b.base.version, 2);
  }
  SimpleBlock b = Stored(2, 4);
  SimpleAfterLoad(b);
  EXPECT_EQ(b.boltCount, 4);
}

TEST(SimpleBlock, AShortOlderBlockKeepsTheDefaultBoltCount) {
  const SimpleBlock stored = Stored(1, 0);
  SimpleBlock b = Stored(2, 1);
  // Just the base part is read, so the count of 1 already in b is the one kept; one byte less than
  // the base is refused.
  ASSERT_TRUE(ReadSimpleBlock(&stored, sizeof(UnitBaseStruct), b));
  SimpleAfterLoad(b);
  EXPECT_EQ(b.boltCount, 1);
  EXPECT_DOUBLE_EQ(b.base.id, 77);
  EXPECT_FALSE(ReadSimpleBlock(&stored, sizeof(UnitBaseStruct) - 1, b));
}

TEST(SimpleBlock, CountsTheDialogDoesNotOfferAndNonFiniteNumbersAreDamage) {
  EXPECT_TRUE(SimpleBlockIsSound(Stored(2, 0)));
  EXPECT_TRUE(SimpleBlockIsSound(Stored(2, 6)));
  EXPECT_FALSE(SimpleBlockIsSound(Stored(2, 7)));
  EXPECT_FALSE(SimpleBlockIsSound(Stored(2, -1)));
  SimpleBlock b = Stored(2, 1);
  b.base.size2 = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(SimpleBlockIsSound(b));
  // Set up again: the infinity left in b would be refused by itself and hide the NaN.
  b = Stored(2, 1);
  b.base.leaderDx = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(SimpleBlockIsSound(b));
}

// The limit across the line is 0.1, and 0.2 is off. (0.1, -0.1) is 0.14 from a and still counts as
// the end.
TEST(SimpleGeometry, ThePointIsOffAtAnEndOrInside) {
  const PlanePoint a{0, 0}, b{1000, 0};
  EXPECT_EQ(PointOnLine({500, 0.1}, a, b), PointPlace::Inside);
  EXPECT_EQ(PointOnLine({500, 0.2}, a, b), PointPlace::Off);
  EXPECT_EQ(PointOnLine({0.1, -0.1}, a, b), PointPlace::AtEnd);
  EXPECT_EQ(PointOnLine({1000.05, 0}, a, b), PointPlace::AtEnd);
  EXPECT_EQ(PointOnLine({1000.5, 0}, a, b), PointPlace::Off);
}

TEST(SimpleGeometry, APolylineTriesItsLastSegmentFirst) {
  const std::vector<PlanePoint> line{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  // The vertex (100, 100) ends segment 1 and starts segment 2: the last segment wins.
  SegmentHit hit = PolylineSegmentAt(line, {100, 100});
  EXPECT_EQ(hit.place, PointPlace::AtEnd);
  EXPECT_EQ(hit.segment, 2);
  // The distance runs from the start of the segment found: 0 on segment 2, where segment 1 would
  // give 100.
  EXPECT_DOUBLE_EQ(hit.distance, 0);
  hit = PolylineSegmentAt(line, {100, 40});
  EXPECT_EQ(hit.place, PointPlace::Inside);
  EXPECT_EQ(hit.segment, 1);
  EXPECT_DOUBLE_EQ(hit.distance, 40);
  EXPECT_EQ(PolylineSegmentAt(line, {50, 50}).place, PointPlace::Off);
  // A single point makes no segment to lie on.
  EXPECT_EQ(PolylineSegmentAt({{0, 0}}, {0, 0}).place, PointPlace::Off);
}

// The ratio is held between 1.5 and 2: 24 / 20 = 1.2 is raised, 50 / 20 = 2.5 is lowered, 35 / 20
// = 1.75 passes.
TEST(SimpleGeometry, CutSizesAreShownLimitedAndStoredTruncated) {
  EXPECT_DOUBLE_EQ(ShownCutRatio(24, 20), 1.5);  // 1.2·d
  EXPECT_DOUBLE_EQ(ShownCutRatio(50, 20), 2.0);
  EXPECT_DOUBLE_EQ(ShownCutRatio(35, 20), 1.75);
  EXPECT_FLOAT_EQ(CutSizeOf(20, 1.75), 35);
  EXPECT_FLOAT_EQ(CutSizeOf(27, 1.5), 40);  // 40.5 truncated
}

TEST(SimpleMarks, TheMembersReadTheMiddleAndEndMarks) {
  const SimpleMiddleMark middle{77, 300, 20};
  AttrMark m;
  m.kind = kSimpleMiddleKind;
  // The row is raw bytes; the kind set with it decides how the layout reads them, so the two must
  // match.
  std::memcpy(m.row, &middle, sizeof middle);
  HoleLayout layout(testing::AngleOnX(1000));
  layout.Layout({m});
  ASSERT_EQ(layout.Holes().size(), 1u);
  EXPECT_NEAR(layout.Holes()[0].x, 300, 1e-3);
  EXPECT_FLOAT_EQ(layout.Holes()[0].diameter, 20);

  const SimpleEndMark end{77, 1, 20, 30};
  AttrMark e;
  e.kind = kSimpleEndKind;
  std::memcpy(e.row, &end, sizeof end);
  HoleLayout atEnd(testing::AngleOnX(1000));
  atEnd.Layout({e});
  ASSERT_EQ(atEnd.Holes().size(), 1u);
  EXPECT_FLOAT_EQ(atEnd.Holes()[0].diameter, 20);
}

}  // namespace
}  // namespace girdex
