// The butt joint's stored block and its formed geometry.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "girdex/base/records.h"
#include "girdex/joints/butt/butt_block.h"
#include "girdex/joints/butt/butt_geometry.h"
#include "girdex/joints/butt/butt_mark.h"
#include "girdex/joints/butt/butt_members.h"
#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/holes/hole_layout.h"
#include "member_blocks.h"

namespace girdex {
namespace {

// Exercises the butt joint's records and arithmetic in memory, with no drawing or host dialog.
// Joint gives a sound baseline block, which the tests then alter: lengths and geometry are
// computed into it, an older version is brought up to date, and damaged values are refused. The
// last tests follow the joint out to its members: the mark made from the block is laid out as
// holes on a member, and two profiles are compared for whether they can be joined. The compute
// functions write their results into the block they are given, so a test reads them back from
// there.
ButtBlock Joint(int holes, int arrangement) {
  ButtBlock b{};
  b.base.boltDiameter = 20;
  // Size 2 and size 3 differ on purpose, so a result shows which of them it was made from: the
  // right side comes out 10 longer than the left, and the two members' marks get cut sizes 30 and
  // 40.
  b.base.size2 = 30;
  b.base.size3 = 40;
  b.base.version = kButtBlockVersion;
  b.joint.gap = 10;
  b.joint.holes = holes;
  b.joint.arrangement = arrangement;
  b.joint.a1 = 32;
  b.joint.a2 = 25;
  b.joint.pitch = 70;
  b.joint.angleHeight = b.joint.angleWidth = 40;
  b.joint.boltCount = holes;
  return b;
}

TEST(ButtGeometry, RowsAndExtentsFollowTheArrangement) {
  // k is the number of pitches that the rows span on one side. Ten holes are five per member: in
  // one row that makes 4 pitches, in two rows 2, and staggered 1.5.
  struct Case {
    int holes, arrangement;
    double k, left;
  };
  const double d = 20, gap = 10, p = 70, size2 = 30;
  const Case cases[] = {
      {10, 1, 4, gap + 1.5 * d + size2 + 4 * p},                 // one row
      {10, 3, 1.5, 1.5 * d + 0.5 * gap + 0.5 * p + size2 + 1.5 * p},  // staggered: e grows by half a pitch
      {10, 4, 2, 1.5 * d + 0.5 * gap + size2 + 2 * p},            // rows swapped: as two rows
      {10, 2, 2, 1.5 * d + 0.5 * gap + size2 + 2 * p},
      {2, 1, 0, gap + 1.5 * d + size2},
  };
  for (const Case& c : cases) {
    // A fresh copy per case, because ButtLengths stores left and right in the joint besides
    // returning the rows. For ten holes in one row left is 10 + 30 + 30 + 4 × 70 = 350.
    ButtBlock b = Joint(c.holes, c.arrangement);
    const ButtRows rows = ButtLengths(b.base, b.joint);
    EXPECT_DOUBLE_EQ(rows.k, c.k) << c.holes << "/" << c.arrangement;
    EXPECT_FLOAT_EQ(b.joint.left, static_cast<float>(c.left)) << c.holes << "/" << c.arrangement;
    EXPECT_FLOAT_EQ(b.joint.right - b.joint.left, 10);  // size 3 is 10 more than size 2
  }
}

TEST(ButtGeometry, TheThickerMemberGivesTheBandAndTheAngleEdges) {
  ButtBlock b = Joint(4, 2);
  ProfileStruct s{};
  s.markOffset = 20;
  s.thickness = 4;
  s.flags = profile_flag::kInvisible;
  // Height and width are unequal so that the outer edge tells which was used: 50 − 16 = 34, while
  // the width would give 29.
  b.joint.angleHeight = 50;
  b.joint.angleWidth = 45;
  b.joint.angleFlags = profile_flag::kFlangeUp;
  ComputeButtGeometry(b.base, b.joint, s);
  // f = 30 + 12.5 = 42.5 and r = 32 − 30 − (20 − 42.5) = 24.5, so the band runs from −18 to 67,
  // twice f across.
  const double f = 1.5 * 20 + 0.5 * 25, r = 32 - 1.5 * 20 - (20 - f);
  EXPECT_FLOAT_EQ(b.joint.top, static_cast<float>(f + r));
  EXPECT_FLOAT_EQ(b.joint.bottom, static_cast<float>(r - f));
  EXPECT_FLOAT_EQ(b.joint.markOffset, 20);
  EXPECT_TRUE(b.joint.formFlags & butt_form::kInvisible);
  EXPECT_FLOAT_EQ(b.joint.angleInner, -16);
  EXPECT_FLOAT_EQ(b.joint.angleOuter, 34);   // the angle's height without "Вид сверху"
  EXPECT_GT(b.joint.left, b.joint.right);    // exchanged by the joint angle's bit 0
}

TEST(ButtGeometry, CollinearSegmentsAndTheJointAngleSize) {
  // Directions count as collinear when they differ by 0 or 180 degrees within a small tolerance:
  // 0.05 and 0.1 off pass, 0.2 and 0.5 off do not.
  EXPECT_TRUE(SegmentsCollinear(0, 180.05));
  EXPECT_TRUE(SegmentsCollinear(90, 90.1));
  EXPECT_FALSE(SegmentsCollinear(0, 0.2));
  EXPECT_FALSE(SegmentsCollinear(0, 179.5));  // nearly, not quite, opposite
  const ButtBlock one = Joint(4, 1);
  EXPECT_DOUBLE_EQ(RequiredAngleFlange(one.base, one.joint), 56);  // the default 40×40 is too small
  const ButtBlock two = Joint(4, 2);
  // The second row adds its distance a2 to the flange: 56 + 25 = 81.
  EXPECT_DOUBLE_EQ(RequiredAngleFlange(two.base, two.joint), 81);
}

TEST(ButtBlock, AVersion6BlockGetsTheHardwareDefaults) {
  ButtBlock b = Joint(8, 1);
  // Lowering the version is what makes ButtAfterLoad fill in defaults: the bolt count is taken
  // from the 8 holes, right from left, and size 3 from size 2, replacing the 40 set by Joint.
  b.base.version = 6;
  b.joint.boltCount = 0;
  b.joint.left = 200;
  b.joint.right = 0;
  ButtAfterLoad(b);
  EXPECT_EQ(b.base.version, 7);
  EXPECT_EQ(b.joint.boltCount, 8);
  // The literal is split because a hex escape takes in every hex digit after it; joined, the 1
  // would become part of the last escape.
  EXPECT_STREQ(b.joint.plateMarking, "\xD0\xD1" "1");
  EXPECT_STREQ(b.joint.angleMarking, "\xD0\xD1" "1");
  EXPECT_STREQ(b.joint.angleDesignation, "001");
  EXPECT_EQ(b.joint.angleSteel, 3);
  EXPECT_FLOAT_EQ(b.joint.angleMassPerMetre, 1.85f);
  EXPECT_FLOAT_EQ(b.joint.right, 200);
  EXPECT_FLOAT_EQ(b.base.size3, b.base.size2);

  // A short older block: what it lacks keeps the record it is read over.
  const ButtBlock old = Joint(6, 1);
  ButtBlock read = Joint(8, 2);
  // The length covers the header and the first 8 bytes of the joint. The hole count lies within
  // them and becomes 6; the arrangement lies past them and stays 2.
  ASSERT_TRUE(ReadButtBlock(&old, sizeof(UnitBaseStruct) + 8, read));
  EXPECT_EQ(read.joint.holes, 6);
  EXPECT_EQ(read.joint.arrangement, 2);
  EXPECT_FALSE(ReadButtBlock(&old, 50, read));

  // A block of the current version is left alone: 16 bolts stay, though there are 8 holes.
  ButtBlock current = Joint(8, 1);
  current.joint.boltCount = 16;
  ButtAfterLoad(current);
  EXPECT_EQ(current.joint.boltCount, 16);
}

TEST(ButtBlock, CountsOffTheDialogAndNonFiniteNumbersAreDamage) {
  EXPECT_TRUE(ButtBlockIsSound(Joint(20, 4)));
  struct Case {
    int holes, arrangement, bolts;
  };
  // Around the sound ranges: no holes, 22 where 20 still passes, an odd count, arrangements 0 and
  // 5, and bolt counts of 25 and −1. The lowest int is written as −2147483647 − 1 because
  // 2147483648 does not fit an int literal.
  for (const Case& c : {Case{0, 1, 0}, Case{22, 1, 22}, Case{5, 1, 5}, Case{4, 0, 4}, Case{4, 5, 4}, Case{4, 1, 25},
                        Case{4, 1, -1}, Case{-2147483647 - 1, 1, 0}}) {
    ButtBlock b = Joint(c.holes, c.arrangement);
    b.joint.boltCount = c.bolts;
    EXPECT_FALSE(ButtBlockIsSound(b)) << c.holes << " " << c.arrangement << " " << c.bolts;
  }
  ButtBlock b = Joint(4, 1);
  // Every ordered comparison with NaN is false, so a check that rejects values below or above a
  // limit would let it through; it has to be tested for separately.
  b.joint.pitch = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(ButtBlockIsSound(b));
}

TEST(ButtMark, RowsTurnWhenOnlyThisMemberIsShiftedAndTheMemberReadsIt) {
  ButtBlock b = Joint(10, 1);
  b.base.id = 77;
  // Member 1 has no shift and member 2 is shifted by 40. The second mark therefore has its row
  // mirrored and then moved, −32 + 40 = 8, with the row distance negated as well; with no shift it
  // stays at 32.
  const float shifted[2] = {0, 40};
  const ButtMark first = MakeButtMark(b, 1, 2, shifted);
  EXPECT_FLOAT_EQ(first.firstRow, 32);
  EXPECT_FLOAT_EQ(first.cutSize, 30);
  const ButtMark second = MakeButtMark(b, 2, 1, shifted);
  EXPECT_FLOAT_EQ(second.firstRow, -32 + 40);
  EXPECT_FLOAT_EQ(second.rowDistance, -25);
  EXPECT_FLOAT_EQ(second.cutSize, 40);
  EXPECT_EQ(second.member, 2);
  const float none[2] = {0, 0};
  EXPECT_FLOAT_EQ(MakeButtMark(b, 2, 1, none).firstRow, 32);

  // The member takes its half of the holes and gives half the gap at its end.
  AttrMark m;
  m.kind = kButtMarkKind;
  // The attribute row carries the mark as raw bytes, and the kind set above tells the layout how
  // to read them.
  std::memcpy(m.row, &first, sizeof first);
  HoleLayout layout(testing::AngleOnX(1000));
  layout.Layout({m});
  EXPECT_EQ(layout.Holes().size(), 5u);
  // The member ends half the gap of 10 short of the joint: 1000 − 5 = 995.
  EXPECT_NEAR(layout.WorkLength(), 1000 - 5, 1e-3);
  for (const SizeCircle& h : layout.Holes()) EXPECT_FLOAT_EQ(h.diameter, 20);
}

ProfileStruct Channel(float markOffset, std::uint8_t flags = 0) {
  ProfileStruct s{};
  s.gost = 8240;
  s.height = 200, s.width = 76, s.thickness = 9, s.webThickness = 5.2f;
  s.markOffset = markOffset;
  s.flags = flags;
  return s;
}

TEST(ButtMembers, SizesFlangesAndTheTurnedChannel) {
  struct Case {
    const char* what;
    ProfileStruct s1, s2;
    bool reversed1, reversed2;
    std::vector<int> errors;
  };
  ProfileStruct other = Channel(40);
  other.height = 180;
  ProfileStruct angle1 = Channel(20), angle2 = Channel(20);
  angle1.gost = angle2.gost = 8509;
  // A channel may be turned over: offset 160 on a height of 200 is 40 from the other edge and
  // matches 40. Offset 50 matches neither way, since 200 − 50 = 150. Angles must also agree in
  // their reversed flags.
  const Case cases[] = {
      {"same channel", Channel(40), Channel(40), false, false, {}},
      {"turned channel", Channel(160), Channel(40), false, false, {}},  // 200 − 40
      {"other offset", Channel(50), Channel(40), false, false, {ids::kStrFlangesDiffer}},
      {"other size", Channel(40), other, false, false, {ids::kStrButtSameSize}},
      {"other view", Channel(40, profile_flag::kTopView), Channel(40), false, false, {ids::kStrFlangesDiffer}},
      {"angles alike", angle1, angle2, true, true, {}},
      {"angle reversed", angle1, angle2, true, false, {ids::kStrFlangesDiffer}},
  };
  for (const Case& c : cases) {
    JointErrors errors;
    CheckSameProfiles(c.s1, c.s2, c.reversed1, c.reversed2, errors);
    // Messages are compared as texts in order, so an extra or missing error fails the case as well
    // as a wrong one.
    std::vector<std::string> expected;
    for (int id : c.errors) expected.push_back(Text(id));
    EXPECT_EQ(errors.Lines(), expected) << c.what;
  }
}

TEST(ButtMembers, RowShiftsOfChannelsEndingAlike) {
  // Starts at 9 so that an expected 0 shows a written value, not an untouched one.
  float shift[2] = {9, 9};
  ButtRowShift(Channel(160), Channel(40), true, shift);
  EXPECT_FLOAT_EQ(shift[0], 0);
  EXPECT_FLOAT_EQ(shift[1], 200);  // member 1 lies on member 2's other edge
  ButtRowShift(Channel(40), Channel(0), true, shift);
  EXPECT_FLOAT_EQ(shift[0], 200);
  ButtRowShift(Channel(160), Channel(40), false, shift);
  EXPECT_FLOAT_EQ(shift[1], 0);
}

}  // namespace
}  // namespace girdex
