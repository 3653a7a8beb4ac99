// The cross joint: its stored block, the members it accepts, the pair lengths and what it writes.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex_fixture.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/joint_errors.h"
#include "girdex/joints/cross/cross_block.h"
#include "girdex/joints/cross/cross_unit.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace {

// The same block goes through loading twice, first marked version 1 and then with the version 2
// that the first pass left, so the reset to one bolt is shown to happen once and not on every
// load.
TEST(CrossBlock, OlderBlocksGetOneBoltAndDamagedOnesAreCaught) {
  CrossBlock b{};
  b.base.Init();
  // The count must differ from 1 before the upgrade, or the reset could not be told from a value
  // left alone.
  b.cross.boltCount = 4;
  b.base.version = 1;
  CrossAfterLoad(b);
  EXPECT_EQ(b.cross.boltCount, 1);
  EXPECT_EQ(b.base.version, 2);
  b.cross.boltCount = 4;
  CrossAfterLoad(b);
  EXPECT_EQ(b.cross.boltCount, 4);
  EXPECT_TRUE(CrossBlockIsSound(b));
  b.cross.boltCount = 7;
  EXPECT_FALSE(CrossBlockIsSound(b));
  // The count goes back to an accepted value so that the NaN alone can make the block unsound.
  b.cross.boltCount = 1;
  b.cross.cutTo = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(CrossBlockIsSound(b));
}

// Directions are compared modulo 180°: 209.95 - 180 = 29.95, which is 0.05 from 30 and passes,
// while 210.2 leaves 0.2 and fails. The tolerance therefore lies between these two differences.
TEST(CrossBlock, CollinearityEdgesAndPairLengths) {
  EXPECT_TRUE(CrossCollinear(30, 30.05));
  EXPECT_TRUE(CrossCollinear(30, 209.95));
  EXPECT_FALSE(CrossCollinear(30, 30.2));
  EXPECT_FALSE(CrossCollinear(30, 210.2));
  EXPECT_FLOAT_EQ(CrossPairLength(0, 30), 75);     // never below 2·size 2 + 15
  // Here -20 + 30 + 15 = 25 falls under the floor of 2·30 + 15 = 75, so the floor is returned.
  EXPECT_FLOAT_EQ(CrossPairLength(-20, 30), 75);
  EXPECT_FLOAT_EQ(CrossPairLength(40, 30), 85);    // past the flange by size 2 + 15
  EXPECT_FLOAT_EQ(CrossEdgeOf(16, 1.5), 24);
  EXPECT_FLOAT_EQ(CrossEdgeOf(16, 1.7), 27);       // whole part of 27.2
}

}  // namespace

namespace testing {
namespace {

namespace attr = girdex1::attr;

class CrossJoint : public GirdexTest {
 protected:
  // Draws a line and makes it a member through command 1, accepting the profile form as it opens;
  // the cancelled cursor request ends the command. The pick lies at 0.8 of the length, so a line
  // from (0, 0) to (1000, 0) is picked at (800, 0), clear of (500, 0) where the lines of these
  // tests meet. The returned reference is the line's, on which the joint's rows are later looked
  // up.
  dt::reference Member(double x1, double y1, double x2, double y2) {
    const dt::reference line = dt::LineSeg(x1, y1, x2, y2, dt::kStyleMain);
    const std::string pick = "[" + std::to_string(x1 + (x2 - x1) * 0.8) + ", " + std::to_string(y1 + (y2 - y1) * 0.8) + "]";
    Play((R"([{"request": "cursor", "value": {"pick": )" + pick + R"(}},
             {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(1);
    return line;
  }
  // Gives a bare line just the member id, without running the command; this is enough for
  // collecting.
  static void MemberId(dt::reference line, double id) { WriteRealAttr(line, attr::kMemberId, id, TypeFile()); }
};

TEST_F(CrossJoint, CollectsTwoOrThreeThroughLinesAndUpToThreeEnds) {
  struct Case {
    std::vector<std::array<double, 4>> lines;
    // Message ids in the order they are reported; an empty list also means that collecting must
    // succeed.
    std::vector<int> errors;
  };
  // All four run through the joint point (500, 0) without ending there, while the end lines in the
  // cases start at it.
  const std::array<double, 4> h{0, 0, 1000, 0}, v{500, -500, 500, 500}, d1{100, -400, 900, 400}, d2{100, 400, 900, -400};
  const Case cases[] = {
      {{h, v}, {}},  // no end line: formed
      {{h}, {ids::kStrTooFewMiddles}},
      {{h, v, d1, {500, 0, 800, 300}, {500, 0, 200, -300}}, {ids::kStrThreeMiddlesOneEnd}},
      {{h, v, d1, d2}, {ids::kStrTooManyMiddles}},  // the fourth is not taken
      {{h, v, {500, 0, 800, 300}, {500, 0, 200, -300}}, {}},  // a collinear pair
      {{h, v, {500, 0, 800, 300}, {500, 0, 200, -297}}, {ids::kStrNotCollinear}},  // 0.29°
      {{h, v, {500, 0, 800, 300}, {500, 0, 200, -300}, {500, 0, 200, 300}, {500, 0, 800, -300}},
       {ids::kStrTooManyCrossEnds}},
  };
  for (const Case& c : cases) {
    // A new sheet keeps the lines of the previous case from being collected again.
    NewSheet();
    double id = 1;
    for (const auto& l : c.lines) MemberId(dt::LineSeg(l[0], l[1], l[2], l[3], dt::kStyleMain), id++);
    CrosUnit unit;
    unit.block.base.attachX = 500;
    unit.block.base.attachY = 0;
    EXPECT_EQ(unit.CollectProfiles(), c.errors.empty()) << c.lines.size();
    std::vector<std::string> expected;
    for (int e : c.errors) expected.push_back(Text(e));
    // The whole list is compared, so an extra message fails the case as a missing one does.
    EXPECT_EQ(unit.errors.Lines(), expected) << c.lines.size();
    if (c.errors.empty()) {
      EXPECT_NE(unit.profiles[0], 0u);
    }
  }
}

TEST_F(CrossJoint, TheCommandLeavesTheSystemOptionSetAlsoWhenCancelled) {
  NewSheet();
  std::uint8_t options[dt::kSystemOptionsSize] = {};
  // A marker in a byte the command has no reason to touch: if the options were rebuilt instead of
  // read and changed, it would be lost.
  options[0] = 7;
  ASSERT_EQ(dt::SetSysOptions(1, options, sizeof options), 1);
  Play(R"([{"request": "cursor", "cancel": true}])");
  library->Run(4);
  std::uint8_t after[dt::kSystemOptionsSize] = {};
  ASSERT_EQ(dt::GetSysOptions(1, after, sizeof after), dt::kSystemOptionsSize);
  EXPECT_EQ(after[21], 4);
  EXPECT_EQ(after[0], 7);  // the rest as read
}

TEST_F(CrossJoint, TheJointMarksEveryMemberWithOneHoleAndTheCutMemberWithItsCut) {
  NewSheet();
  const dt::reference h = Member(0, 0, 1000, 0);
  const dt::reference v = Member(500, -500, 500, 500);
  const dt::reference e = Member(500, 0, 900, 400);
  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [600, 600]}},
           {"request": "cursor", "value": {"pick": [700, 600]}},
           {"form": "Крест", "choose": "#2003", "index": 2},
           {"type": "#2006", "text": "1.7"},
           {"click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(4);
  // The joint is found through its attribute, whose owner is the macro holding the block. The
  // iterator is deleted before the assertion, which would leave the test early on failure.
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  dt::DeleteAttrIterator(it);
  ASSERT_NE(a, 0u);
  CrossBlock block{};
  ASSERT_EQ(dt::GetMacroParam(dt::AttrOwner(a), &block, sizeof block), 119);
  EXPECT_FLOAT_EQ(block.base.boltDiameter, 16);
  // The typed factor is stored as a size: 16 · 1.7 = 27.2, cut to 27 as in CrossEdgeOf.
  EXPECT_FLOAT_EQ(block.base.size2, 27);
  // Both middle members lie on one side: the first offered is cut, the other keeps its plain row.
  const std::size_t cut = Attrs(h, kCrossCutKey).size() + Attrs(v, kCrossCutKey).size();
  // Rows are summed over both lines, so the test does not depend on which of the two is cut.
  const std::size_t plain = Attrs(h, kCrossMiddleKey).size() + Attrs(v, kCrossMiddleKey).size();
  EXPECT_EQ(cut, 1u);
  EXPECT_EQ(plain, 1u);
  const auto ends = Attrs(e, kCrossEndKey);
  ASSERT_EQ(ends.size(), 1u);
  CrossEndMark row{};
  dt::ReadAttrRow(ends[0], 0, 0, &row, kCrossEndRow);
  EXPECT_EQ(row.end, 1);
  // The end member's row carries the same 27 as the block's size2.
  EXPECT_FLOAT_EQ(row.cutSize, 27);
}

// The lone end member's flange findings name it first and then the middle member they concern.
TEST_F(CrossJoint, TheLoneEndMembersFlangeFindingsNameItAndEachMiddleMember) {
  NewSheet();
  Member(0, 0, 1000, 0);
  Member(500, -500, 500, 500);
  Member(500, 0, 900, 400);
  CrosUnit unit;
  unit.block.base.attachX = 500;
  unit.block.base.attachY = 0;
  // Collecting comes first, since the checks work on the members it found.
  ASSERT_TRUE(unit.CollectProfiles());
  unit.CheckAll(nullptr, false);
  JointErrors expected;
  // The end member is number 3, after middle members 1 and 2. Building the expected lines with
  // JointErrors ties the test to the messages, their member numbers and their order, not to the
  // wording.
  expected.Add(ids::kStrCrossesFlange, 3, 1);
  expected.Add(ids::kStrFlangesCross, 3, 2);
  expected.Add(ids::kStrCrossesFlange, 3, 2);
  std::vector<std::string> flanges;
  for (const std::string& line : unit.errors.Lines())  // the hole findings aside
    if (line.find("полк") != std::string::npos) flanges.push_back(line);
  EXPECT_EQ(flanges, expected.Lines());
}

}  // namespace
}  // namespace testing
}  // namespace girdex
