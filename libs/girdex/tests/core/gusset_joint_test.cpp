// The gusset and butt gusset joints: hole zones and the connecting angle's needs, the stored block,
// the members the contour gives them and what a command run stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "contour_joints.h"
#include "hostapi/macro_parts.h"
#include "girdex/joints/gusset/fashion_unit.h"
#include "girdex/joints/gusset/gusset_block.h"
#include "girdex/joints/gusset/gusset_geometry.h"
#include "ui/driver.h"

namespace girdex {
namespace {

// Checks the gusset joints from plain geometry up to whole command runs. The geometry and block
// tests need no drawing and use members with a pitch of 40 and the rest as Init leaves it. The
// contour tests set a FashionUnit's contour and call CollectProfiles, then Build and CheckAll
// where the checks need a built joint. The run tests queue their clicks with Play before
// library->Run, then read the joint back from its macro block, the rows on its members and the
// mark on its contour.
FashionStruct Member(int holes, int arrangement) {
  FashionStruct m;
  m.Init();
  m.holes = holes;
  m.arrangement = arrangement;
  m.pitch = 40;
  return m;
}

TEST(GussetGeometry, TheHoleZoneSpansThePitchesItsArrangementNeeds) {
  // d 12, cut 18: 1.5 d + cut = 36 before the pitches.
  struct Case {
    int arrangement;
    double pitches;
  };
  // With four holes at a pitch of 40, arrangement 1 takes three pitches, 36 + 120 = 156,
  // arrangement 2 one, giving 76, and arrangements 3 and 4 one and a half, giving 96.
  for (const Case& c : {Case{1, 3}, Case{2, 1}, Case{3, 1.5}, Case{4, 1.5}})
    EXPECT_DOUBLE_EQ(HoleZoneLength(Member(4, c.arrangement)), 36 + c.pitches * 40) << c.arrangement;
  // A single hole has no pitch to add, so only the end distance lengthens the zone: 36 + 10 = 46.
  FashionStruct away = Member(1, 1);
  away.endDistance = 10;
  EXPECT_DOUBLE_EQ(HoleZoneLength(away), 46);
}

TEST(GussetGeometry, AnglesNeedsAndDirectionsApart) {
  EXPECT_NEAR(AngleFlangeNeed(Member(2, 1)), 44.4, 1e-9);
  // Arrangements 2 and 3 need 30 more than arrangement 1, and the members' pitch of 40 does not
  // enter into it.
  EXPECT_NEAR(AngleFlangeNeed(Member(2, 2)), 74.4, 1e-9);
  EXPECT_NEAR(AngleFlangeNeed(Member(2, 3)), 74.4, 1e-9);
  // The gap is the shorter way round the circle: 350 to 10 is 20, not 340, and -150 is the same
  // direction as 210, so it lies 30 from 180. It never exceeds 180.
  EXPECT_DOUBLE_EQ(DirectionGap(350, 10), 20);
  EXPECT_DOUBLE_EQ(DirectionGap(-150, 180), 30);
  EXPECT_DOUBLE_EQ(DirectionGap(90, 270), 180);
}

TEST(GussetBlock, AnOlderBlockGetsItsPlateDataDamageIsFound) {
  GussetBlock old{};
  old.base.Init();
  old.base.version = 3;
  old.base.size3 = 0;
  // A value unlike the expected "001", so the test can tell that loading a version 3 block
  // replaces the designation and does not merely fill an empty one.
  std::strcpy(old.plate.plateDesignation, "777");
  old.angle.Init();
  GussetAfterLoad(old);
  EXPECT_EQ(old.base.version, 4);
  EXPECT_FLOAT_EQ(old.base.size3, 3);
  EXPECT_STREQ(old.plate.plateDesignation, "001");
  EXPECT_TRUE(GussetBlockIsSound(old, true));
  const std::function<void(GussetBlock&)> damage[] = {
      [](GussetBlock& b) { b.base.size3 = 6; },
      [](GussetBlock& b) { b.angle.secondMember = 0; },  // the angle joins a member with itself
      [](GussetBlock& b) { b.angle.bendRadius = 0; },
      [](GussetBlock& b) { b.angle.angleThickness = std::numeric_limits<float>::quiet_NaN(); },
  };
  // Each damage is done to a fresh copy of the sound block, so a failure belongs to that one
  // field. The NaN case matters because every ordered comparison with NaN is false, and a check
  // that only rejects values outside its limits would let it pass.
  for (std::size_t i = 0; i < std::size(damage); ++i) {
    GussetBlock b = old;
    damage[i](b);
    EXPECT_FALSE(GussetBlockIsSound(b, true)) << i;
  }
  // The gusset joint stores no angle: what lies there is not judged.
  GussetBlock plain = old;
  // The same zero bend radius that damages a block with an angle must pass when the second
  // argument is false.
  plain.angle.bendRadius = 0;
  EXPECT_TRUE(GussetBlockIsSound(plain, false));
}

}  // namespace

namespace testing {
namespace {

class GussetJoint : public ContourJointTest {
 protected:
  // A plate round the attach point (500, 0).
  dt::reference Plate() { return Contour({{300, -200}, {700, -200}, {700, 200}, {300, 200}}); }
  // Each call replaces the unit the fixture owns, so a reference from an earlier call is dangling
  // afterwards. The attach point is the centre of Plate(); the contour is left for the test to
  // set.
  FashionUnit& Unit(bool butt) {
    unit = std::make_unique<FashionUnit>(butt);
    unit->block.base.attachX = 500;
    unit->block.base.attachY = 0;
    return *unit;
  }
  // Looks for the whole formatted line, so the member numbers must match as well as the text. They
  // count from 1, and -1 stands for no number.
  static bool Has(const FashionUnit& u, int id, int a = -1, int b = -1) {
    const auto& l = u.errors.Lines();
    return std::find(l.begin(), l.end(), FormatJointError(Text(id), a, b)) != l.end();
  }
  std::unique_ptr<FashionUnit> unit;
};

TEST_F(GussetJoint, TheMiddleMemberCrossesTwiceTheEndsOnce) {
  NewSheet();
  const dt::reference plate = Plate();
  const dt::reference end = Member(400, 100, 100, 500);
  const dt::reference middle = Member(0, 0, 1000, 0);
  // Enters through the plate's corner (700, 200), which must still count as one crossing.
  const dt::reference other = Member(1000, 500, 600, 100);
  Member(0, 800, 1000, 800);  // outside
  FashionUnit& u = Unit(false);
  u.contour = plate;
  ASSERT_TRUE(u.CollectProfiles());
  ASSERT_EQ(u.profiles.size(), 3u);
  EXPECT_TRUE(u.hasMiddle);
  // The middle member comes first although it was drawn after the end member; the ends follow in
  // drawing order.
  EXPECT_EQ(u.profiles[0], middle);
  EXPECT_EQ(u.profiles[1], end);
  EXPECT_EQ(u.profiles[2], other);
  // The end of the line that lies in the plate: the first member starts at (400, 100) inside it,
  // the other one finishes there at (600, 100).
  EXPECT_EQ(u.records[1].jointEnd, 1);
  EXPECT_EQ(u.records[2].jointEnd, 2);
  // A second line through the plate is one middle too many; one off the point says so and counts.
  Member(300, 150, 700, 150);
  FashionUnit& two = Unit(false);
  two.contour = plate;
  EXPECT_FALSE(two.CollectProfiles());
  EXPECT_TRUE(Has(two, ids::kStrOneMiddleOnly));
  EXPECT_TRUE(Has(two, ids::kStrMiddleOffPoint));
  EXPECT_TRUE(two.hasMiddle);
}

TEST_F(GussetJoint, OneMemberAloneFormsNoJoint) {
  NewSheet();
  const dt::reference plate = Plate();
  Member(400, 100, 100, 500);
  FashionUnit& u = Unit(false);
  u.contour = plate;
  EXPECT_FALSE(u.CollectProfiles());
  EXPECT_TRUE(Has(u, ids::kStrTooFewMembers));
  // The dialog's check says so too (a new contour taken there can leave one member).
  u.errors.Clear();
  EXPECT_FALSE(u.CheckAll(nullptr, false));
  EXPECT_TRUE(Has(u, ids::kStrTooFewMembers));
}

TEST_F(GussetJoint, AGussetRunWritesEndAndMiddleRows) {
  NewSheet();
  const dt::reference plate = Plate();
  const dt::reference middle = Member(0, 0, 1000, 0);
  const dt::reference end = Member(400, 100, 100, 500);
  Play(("[" + PickJoint(500, 0) + R"(,
           {"form": "Фасонное соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  // The last queued click ignores the findings, so the joint is created in spite of what the
  // checks report.
  library->Run(5);
  const dt::reference macro = JointMacro();
  ASSERT_NE(macro, 0u);
  GussetBlock block{};
  // The call returns the stored size, not the buffer's. A gusset joint stores 143 bytes, without
  // the angle; the butt gusset below stores 240.
  ASSERT_EQ(dt::GetMacroParam(macro, &block, sizeof block), 143);
  EXPECT_EQ(block.base.version, 4);
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(macro, lib, title, command));
  EXPECT_EQ(command, 5);
  const auto m = RowOf<GussetMiddleRow>(middle, kGussetMiddleKey);
  EXPECT_EQ(m.id, block.base.id);
  // Measured along the member from its start at x = 0, so the attach point lies at 500 and size2
  // shifts the holes from there.
  EXPECT_FLOAT_EQ(m.position, 500 + block.base.size2);
  EXPECT_EQ(m.holes, 2);
  const auto e = RowOf<GussetEndRow>(end, kGussetEndKey);
  EXPECT_EQ(e.id, block.base.id);
  EXPECT_EQ(e.jointEnd, 1);
  EXPECT_EQ(RealOf(Attrs(plate, kContourMarkKey).at(0)), block.base.id);
}

TEST_F(GussetJoint, TheDialogTakesANewContourWhichThenCarriesTheMark) {
  NewSheet();
  const dt::reference inner = Plate();
  // The edges at x = 300 and x = 800 belong to one contour each, so the picks at (300, 100) and
  // (800, 100) are unambiguous.
  const dt::reference outer = Contour({{200, -300}, {800, -300}, {800, 300}, {200, 300}});
  Member(0, 0, 1000, 0);
  Member(400, 100, 100, 500);
  // Two contours hold the point: the inner one is picked, then the dialog asks for the outer.
  Play(("[" + PickJoint(500, 0) + R"(,
           {"request": "cursor", "value": {"pick": [300, 100]}},
           {"form": "Фасонное соединение", "click": "#2154"},
           {"request": "cursor", "value": {"pick": [800, 100]}},
           {"form": "Фасонное соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(5);
  const dt::reference macro = JointMacro();
  ASSERT_NE(macro, 0u);
  GussetBlock block{};
  dt::GetMacroParam(macro, &block, sizeof block);
  EXPECT_TRUE(Attrs(inner, kContourMarkKey).empty());
  const auto marks = Attrs(outer, kContourMarkKey);
  // Exactly one mark: taking the new contour must neither leave the old mark behind nor write a
  // second one.
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(RealOf(marks[0]), block.base.id);
}

TEST_F(GussetJoint, WhatIsAppliedStaysWhenAnotherMemberIsShownAndTheJointCreated) {
  NewSheet();
  Plate();
  const dt::reference middle = Member(0, 0, 1000, 0);
  const dt::reference end = Member(400, 100, 100, 500);
  // Four holes on member 2, applied; member 1 shown (its page filled, nothing stored), then created.
  Play(("[" + PickJoint(500, 0) + R"(,
           {"form": "Фасонное соединение", "choose": "#2012", "index": 1},
           {"choose": "#2178", "index": 1},
           {"choose": "#2176", "index": 3},
           {"click": "#2013"},
           {"choose": "#2178", "index": 0},
           {"click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(5);
  // Nothing left in the queue shows that each scripted step found its form; a skipped choice could
  // otherwise pass unnoticed.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  ASSERT_NE(JointMacro(), 0u);
  const auto e = RowOf<GussetEndRow>(end, kGussetEndKey);
  // List indexes count from 0, so index 3 chose four holes and index 1 member 2.
  EXPECT_EQ(e.holes, 4);
  EXPECT_EQ(e.bolts, 4);
  // Still the default two: showing member 1 must not carry member 2's four holes over to it.
  EXPECT_EQ(RowOf<GussetMiddleRow>(middle, kGussetMiddleKey).holes, 2);
}

TEST_F(GussetJoint, ACancelledDialogLeavesNoJointAndNoMarkAfterANewContour) {
  NewSheet();
  const dt::reference inner = Plate();
  const dt::reference outer = Contour({{200, -300}, {800, -300}, {800, 300}, {200, 300}});
  const dt::reference middle = Member(0, 0, 1000, 0);
  const dt::reference end = Member(400, 100, 100, 500);
  Play(("[" + PickJoint(500, 0) + R"(,
           {"request": "cursor", "value": {"pick": [300, 100]}},
           {"form": "Фасонное соединение", "click": "#2154"},
           {"request": "cursor", "value": {"pick": [800, 100]}},
           {"form": "Фасонное соединение", "click": "#2"}])")
           .c_str());
  library->Run(5);
  EXPECT_EQ(JointMacro(), 0u);
  // Both contours are looked at because the dialog had already switched from the inner to the
  // outer one when it was cancelled.
  for (dt::reference c : {inner, outer}) EXPECT_TRUE(Attrs(c, kContourMarkKey).empty());
  EXPECT_TRUE(Attrs(middle, kGussetMiddleKey).empty());
  EXPECT_TRUE(Attrs(end, kGussetEndKey).empty());
}

TEST_F(GussetJoint, AJointBySampleTakesTheRecordsOfTheMembersTheUserMatches) {
  NewSheet();
  Plate();
  Member(0, 0, 1000, 0);
  Member(400, 100, 100, 500);
  // The sample: member 2 with four holes.
  Play(("[" + PickJoint(500, 0) + R"(,
           {"form": "Фасонное соединение", "choose": "#2012", "index": 1},
           {"choose": "#2178", "index": 1},
           {"choose": "#2176", "index": 3},
           {"click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(5);
  // Taken before the second run, while the drawing holds a single joint.
  const dt::reference sample = JointMacro();
  ASSERT_NE(sample, 0u);
  // The plate and its two members again, 2000 further right, so the new joint differs from the
  // sample only in the records it is given.
  Contour({{2300, -200}, {2700, -200}, {2700, 200}, {2300, 200}});
  const dt::reference middle = Member(2000, 0, 3000, 0);
  const dt::reference end = Member(2400, 100, 2100, 500);
  dt::LineSeg(2000, 900, 3000, 900, 1);
  // Pick the sample by its leader, place the new joint, then match crosswise: the sample's middle
  // member to the new end member (after a line outside the joint is refused), its end member to
  // the new middle one.
  Play(("[" + std::string(R"({"request": "cursor", "value": {"pick": [600, 300]}}, )") + PickJoint(2500, 0) + R"(,
           {"request": "cursor", "value": {"pick": [2500, 900]}},
           {"message": "OK"},
           {"request": "cursor", "value": {"pick": [2250, 300]}},
           {"request": "cursor", "value": {"pick": [2900, 0]}},
           {"form": "Фасонное соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(59);
  const auto row = RowOf<GussetEndRow>(end, kGussetEndKey);
  // Two holes is the default the sample's middle member kept, so this end member was matched with
  // it and not with the sample's end member, which has four.
  EXPECT_EQ(row.holes, 2);
  EXPECT_EQ(row.jointEnd, 1);  // its own, not the sample's
  const auto m = RowOf<GussetMiddleRow>(middle, kGussetMiddleKey);
  EXPECT_EQ(m.holes, 4);
  EXPECT_EQ(m.bolts, 4);
}

TEST_F(GussetJoint, AButtGussetJoinsTwoMembersByABentAngle) {
  NewSheet();
  Plate();
  // Runs straight left, while the second member rises 200 over 400, about 26.6 degrees out of line
  // and so within the 30 allowed.
  const dt::reference a = Member(400, 50, 0, 50);
  Member(600, 50, 1000, 250);
  // The same member twice is refused and the joined members stay.
  Play(("[" + PickJoint(500, 0) + R"(,
           {"form": "Фасонное соединение", "choose": "#2012", "index": 2},
           {"choose": "#2204", "index": 1},
           {"message": "OK"},
           {"form": "Фасонное соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(60);
  const dt::reference macro = JointMacro();
  ASSERT_NE(macro, 0u);
  GussetBlock block{};
  ASSERT_EQ(dt::GetMacroParam(macro, &block, sizeof block), 240);
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(macro, lib, title, command));
  EXPECT_EQ(command, 60);
  // The block counts members from 0, unlike the error texts. The refused choice would have made
  // both numbers equal.
  EXPECT_EQ(block.angle.firstMember, 0);
  EXPECT_EQ(block.angle.secondMember, 1);
  EXPECT_FLOAT_EQ(block.angle.lengthFirst, 66);  // 1.5 x 12 + 18, and the pitch of 30 between two holes
  int arcs = 0, segments = 0;
  for (dt::reference p : dt::MacroParts(macro)) {
    arcs += dt::ObjectType(p) == dt::ARC_OBJ;
    segments += dt::ObjectType(p) == dt::LINESEG_OBJ;
  }
  EXPECT_EQ(arcs, 3);
  EXPECT_EQ(segments, 8);
  EXPECT_FALSE(Attrs(a, kGussetEndKey).empty());
}

TEST_F(GussetJoint, ANarrowAngleAndMembersTooFarApartAreFound) {
  NewSheet();
  const dt::reference plate = Plate();
  Member(400, 50, 0, 50);
  Member(600, 50, 1000, 50);
  FashionUnit& u = Unit(true);
  u.contour = plate;
  ASSERT_TRUE(u.CollectProfiles());
  // CheckAll judges the angle, so the joint is built first.
  u.Build(false);
  // d 12, a1 30, one row: 44.4 does not fit a 40 x 40 angle.
  EXPECT_FALSE(u.CheckAll(nullptr, false));
  EXPECT_TRUE(Has(u, ids::kStrLargerAngle, 1));
  EXPECT_TRUE(Has(u, ids::kStrLargerAngle, 2));
  EXPECT_FALSE(Has(u, ids::kStrAngleTooWide, 1, 2));  // in line
}

TEST_F(GussetJoint, JoinedMembersMayTurnUpToThirtyDegrees) {
  struct Case {
    double degrees;
    bool passes;
  };
  for (const Case& c : {Case{30, true}, Case{35, false}}) {
    // A new sheet for each case, or the members of the last one would be collected too.
    NewSheet();
    const dt::reference plate = Plate();
    Member(400, 50, 0, 50);
    const double r = 400, t = c.degrees * 3.14159265358979323846 / 180;
    // The member leaves (600, 50) at the given turn from the first one's line. At 30 degrees it
    // ends near (946.4, 250), so the limit itself has to pass even with rounded coordinates.
    Member(600, 50, 600 + r * std::cos(t), 50 + r * std::sin(t));
    FashionUnit& u = Unit(true);
    u.contour = plate;
    ASSERT_TRUE(u.CollectProfiles());
    u.Build(false);
    // The result is not used, since other findings, such as the narrow angle above, can fail the
    // check in both cases. Only the line about the turn counts.
    u.CheckAll(nullptr, false);
    EXPECT_EQ(Has(u, ids::kStrAngleTooWide, 1, 2), !c.passes) << c.degrees;
  }
}

}  // namespace
}  // namespace testing
}  // namespace girdex
