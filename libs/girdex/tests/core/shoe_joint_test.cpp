// The shoe joint: its stored block, the members the contour gives it, the contour's lower edge and
// what a command run stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "contour_joints.h"
#include "girdex1/cfg_file.h"
#include "host/macro_editing.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "girdex/joints/shoe/shoe_block.h"
#include "girdex/joints/shoe/shoe_unit.h"
#include "girdex/members/profile.h"
#include "ui/driver.h"

namespace girdex {
namespace {

// The upgrade works on a version 2 block with no steels and a marking of its own; the marking is
// replaced although it is not empty. The upgraded block is then the sound start from which each
// damage below is tried.
TEST(ShoeBlock, AnOlderBlockGetsMaterialsAndMarkingDamageIsFound) {
  ShoeBlock old{};
  old.base.Init();
  old.base.version = 2;
  old.shoe.gussetSteel = old.shoe.ribSteel = old.shoe.plateSteel = 0;
  std::strcpy(old.shoe.marking, "X");
  ShoeAfterLoad(old);
  const ShoeUnitStruct fresh;
  EXPECT_EQ(old.shoe.gussetSteel, 3);
  EXPECT_EQ(old.shoe.plateSteel, 3);
  // The whole field is compared, not the text up to its terminator: bytes left over from the old
  // marking would fail here.
  EXPECT_EQ(std::memcmp(old.shoe.marking, fresh.marking, sizeof fresh.marking), 0);
  EXPECT_EQ(old.base.version, 3);
  EXPECT_TRUE(ShoeBlockIsSound(old));
  // One field per entry, in the shoe part as well as in the base. NaN matters because it compares
  // false with both limits, so a check written as below-or-above lets it through.
  const std::function<void(ShoeBlock&)> damage[] = {
      [](ShoeBlock& b) { b.shoe.ribSteel = 6; },
      [](ShoeBlock& b) { b.shoe.offsetLeft = 2; },
      [](ShoeBlock& b) { b.shoe.plateWidth = std::numeric_limits<float>::quiet_NaN(); },
      [](ShoeBlock& b) { b.base.attachX = std::numeric_limits<float>::infinity(); },
  };
  for (std::size_t i = 0; i < std::size(damage); ++i) {
    ShoeBlock b = old;
    damage[i](b);
    EXPECT_FALSE(ShoeBlockIsSound(b)) << i;
  }
}

TEST(ShoeBlock, AMemberRowMustBeOneTheDialogCanShow) {
  ShoeProfileStruct sound;
  sound.Init();
  EXPECT_TRUE(ShoeRecordIsSound(sound));
  // 1.5 x 27 is 40.5, and a limit taken from the exact product would refuse the 40 that is stored;
  // the limit has to be truncated in the same way.
  sound.boltDiameter = 27;
  sound.cutSize = 40;  // the whole millimetres of 1.5 x 27
  EXPECT_TRUE(ShoeRecordIsSound(sound));
  const std::function<void(ShoeProfileStruct&)> damage[] = {
      [](ShoeProfileStruct& r) { r.boltDiameter = 13; },
      [](ShoeProfileStruct& r) { r.holes = 11; },
      [](ShoeProfileStruct& r) { r.bolts = 12; },  // not a multiple of 8 holes
      [](ShoeProfileStruct& r) { r.arrangement = 5; },
      [](ShoeProfileStruct& r) { r.jointEnd = 0; },
      [](ShoeProfileStruct& r) { r.a1 = 251; },
      [](ShoeProfileStruct& r) { r.cutSize = 20; },  // below 1.5 d
      [](ShoeProfileStruct& r) { r.pitch = std::numeric_limits<float>::quiet_NaN(); },
  };
  for (std::size_t i = 0; i < std::size(damage); ++i) {
    ShoeProfileStruct r;
    r.Init();
    damage[i](r);
    EXPECT_FALSE(ShoeRecordIsSound(r)) << i;
  }
}

}  // namespace

namespace testing {
namespace {

// The tests draw a contour and members on a sheet, then either call a ShoeUnit directly or play
// the person's answers and run command 12. Unit() and Gusset() share the attach point (500, 0), so
// the two must be changed together.
class ShoeJoint : public ContourJointTest {
 protected:
  // The gusset contour over the attach point (500, 0), its lower edge through the point.
  dt::reference Gusset() { return Contour({{350, 0}, {650, 0}, {650, 300}, {350, 300}}); }
  // Each call destroys the unit before, so a reference from an earlier call must not be used after
  // it, and each case starts with no error lines. The contour is left for the caller to set.
  ShoeUnit& Unit() {
    unit = std::make_unique<ShoeUnit>();
    unit->block.base.attachX = 500;
    unit->block.base.attachY = 0;
    return *unit;
  }
  static bool Has(const ShoeUnit& u, int id) {
    const auto& l = u.errors.Lines();
    return std::find(l.begin(), l.end(), Text(id)) != l.end();
  }
  std::unique_ptr<ShoeUnit> unit;
};

TEST_F(ShoeJoint, TheMarkerIsTheLeaderAndPointWithThePlateAsAContourBeside) {
  NewSheet();
  ShoeUnit& u = Unit();
  u.block.base.leaderDx = 100;
  u.block.base.leaderDy = 300;
  u.block.base.shelfDx = 200;
  u.CreateMarkerMacro();
  ASSERT_EQ(dt::ObjectType(u.macro), dt::MACRO_OBJ);
  std::vector<int> types;
  for (dt::reference p : dt::MacroParts(u.macro)) types.push_back(dt::ObjectType(p));
  EXPECT_EQ(types.size(), 2u);
  EXPECT_NE(std::find(types.begin(), types.end(), dt::POINT_OBJ), types.end());
  // W 100 and H 20 under the point, shifted 20 to the left; no axes.
  const auto contours = ObjectsOfType(dt::CONTOUR_OBJ);
  ASSERT_EQ(contours.size(), 1u);
  EXPECT_EQ(dt::MacroParts(contours[0]).size(), 4u);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(dt::GetObjGabaritRect(contours[0], x0, y0, x1, y1));
  // The width lies evenly about x = 500 and is then shifted: 500 - 50 - 20 = 430 and 500 + 50 - 20
  // = 530.
  EXPECT_NEAR(x0, 430, 1e-6);
  EXPECT_NEAR(x1, 530, 1e-6);
  EXPECT_NEAR(y0, -20, 1e-6);
  EXPECT_NEAR(y1, 0, 1e-6);
}

// CollectProfiles puts the belt first whatever the drawing order, then the other members, and
// pairs them by index with the stored records. The left member is drawn before the belt here, so
// drawing order alone would hand it the record with 2 holes.
TEST_F(ShoeJoint, TheBeltEndsAtThePointOthersCrossTheContourOnce) {
  NewSheet();
  const dt::reference contour = Gusset();
  // Stored member records 0, 1, 2 go to the members in their order.
  girdex1::SArray<ShoeProfileStruct> stored(0, 1);
  for (int holes : {2, 4, 6}) {
    ShoeProfileStruct r;
    r.Init();
    r.holes = holes;
    r.bolts = holes;
    stored.Add(r);
  }
  const dt::reference left = Member(400, 100, 0, 500);   // drawn from inside: end 1
  const dt::reference belt = Member(500, 800, 500, 0);    // ends at the point: end 2
  const dt::reference right = Member(1000, 500, 600, 100);  // drawn from outside: end 2
  Member(200, -100, 800, -100);                             // outside the contour
  // Enters at x = 350 and leaves at x = 650 with both ends outside, so it has no end at the joint.
  Member(300, 50, 700, 50);                                 // crosses it twice
  ShoeUnit& u = Unit();
  // The records reach the unit through the configuration, so this must come before
  // CollectProfiles.
  girdex1::_CFG()->SetShoeParam(u.block.base, u.block.shoe, stored);
  u.contour = contour;
  ASSERT_TRUE(u.CollectProfiles());
  ASSERT_EQ(u.profiles.size(), 3u);
  EXPECT_EQ(u.profiles[0], belt);
  EXPECT_EQ(u.belt, belt);
  EXPECT_EQ(u.profiles[1], left);
  EXPECT_EQ(u.profiles[2], right);
  const int holes[3] = {2, 4, 6}, ends[3] = {2, 1, 2};
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(u.records[i].holes, holes[i]) << i;
    EXPECT_EQ(u.records[i].jointEnd, ends[i]) << i;
  }
  // A fourth line is one too many; the joint still collects.
  Member(350, 150, 0, 150);
  EXPECT_FALSE(u.CollectProfiles());
  EXPECT_TRUE(Has(u, ids::kStrTooManyShoeEnds));
}

// The cases share one sheet and build on each other: the first must run before a member is drawn,
// or it would no longer find the sheet empty of them.
TEST_F(ShoeJoint, WithoutALineEndingAtThePointThereIsNoBelt) {
  NewSheet();
  const dt::reference contour = Gusset();
  ShoeUnit& none = Unit();
  none.contour = contour;
  EXPECT_FALSE(none.CollectProfiles());
  EXPECT_TRUE(Has(none, ids::kStrNoProfile));
  // With this member found the list is not empty, so the message is about the belt and not about
  // missing members.
  Member(400, 100, 0, 500);
  Member(500, -300, 500, 300);  // through the point without ending there: no member
  ShoeUnit& crossing = Unit();
  crossing.contour = contour;
  EXPECT_FALSE(crossing.CollectProfiles());
  EXPECT_TRUE(Has(crossing, ids::kStrBeltNotAtPoint));
  // A contour gone: 11030.
  ShoeUnit& lost = Unit();
  EXPECT_FALSE(lost.CollectProfiles());
  EXPECT_TRUE(Has(lost, ids::kStrContourMoved));
}

TEST_F(ShoeJoint, TheContoursLowerEdgeIsBroughtToThePointOnlyWhenTheUserAgrees) {
  NewSheet();
  const auto bottom = [](dt::reference c) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    dt::GetObjGabaritRect(c, x0, y0, x1, y1);
    return y0;
  };
  ShoeUnit& u = Unit();
  // The edge lies 0.05 under the point. No answer is played, so a question here would find none.
  const dt::reference near = Contour({{350, -0.05}, {650, -0.05}, {650, 300}, {350, 300}});
  EXPECT_TRUE(u.AcceptContour(near));  // no question
  const dt::reference low = Contour({{350, -20}, {650, -20}, {650, 300}, {350, 300}});
  Play(R"([{"message": "No"}])");
  EXPECT_FALSE(u.AcceptContour(low));
  EXPECT_DOUBLE_EQ(bottom(low), -20);
  Play(R"([{"message": "Yes"}])");
  EXPECT_TRUE(u.AcceptContour(low));
  // Lifted by 19.9, not 20: the edge stops 0.1 under the point, which so lies inside the contour
  // and not on its edge.
  EXPECT_NEAR(bottom(low), -0.1, 1e-9);
  // A slanted lower edge: lifted, the point falls outside; 10050 and the contour goes back.
  const dt::reference slanted = Contour({{400, -50}, {600, 30}, {600, 300}, {400, 300}});
  // The lowest corner goes from -50 to -0.1, a lift of 49.9. The lower edge at x = 500 goes from
  // -10 to 39.9 with it, above the point at y = 0. The second answer closes the message about
  // that.
  Play(R"([{"message": "Yes"}, {"message": "OK"}])");
  EXPECT_FALSE(u.AcceptContour(slanted));
  EXPECT_NEAR(bottom(slanted), -50, 1e-9);
}

TEST_F(ShoeJoint, HolesMustLieInsideTheContourWithTheirClearance) {
  NewSheet();
  const dt::reference line = Member(0, 0, 1000, 0);
  ShoeProfileStruct r;
  r.Init();
  r.holes = 2;
  r.bolts = 2;
  r.arrangement = 1;
  r.pitch = 60;
  const ShoeMemberRow row = MemberEndRowOf(9, r);
  // The length is given because the row is raw bytes: a string made from the pointer alone would
  // end at the first zero byte.
  WriteRequest(line, kShoeMemberKey, kShoeMemberKind, std::string(reinterpret_cast<const char*>(&row), sizeof row));
  Profile member(line, false, 0);
  HoleLayout layout(member.block);
  member.CollectAttrMarks(true);
  const auto holes = layout.HolesOfJoint(member.marks, 9);
  ASSERT_EQ(holes.size(), 2u);
  // The right edge is set from the farther hole, so the cases hold wherever the layout places the
  // two.
  const double far = std::max(holes[0].x, holes[1].x);
  struct Case {
    double right, clearance;
    bool outside;
  };
  // The edge stands 100 and 40 beyond the hole against a clearance of 30, then 20, which is too
  // near. In the last case the hole's centre itself is outside.
  for (const Case& c : {Case{far + 100, 30, false}, Case{far + 40, 30, false}, Case{far + 20, 30, true},
                        Case{far - 5, 1, true}}) {
    ShoeUnit& u = Unit();
    u.block.base.id = 9;
    u.contour = Contour({{-200, -200}, {c.right, -200}, {c.right, 200}, {-200, 200}});
    EXPECT_EQ(u.HolesOutsideContour(member, c.clearance), c.outside) << c.right - far;
  }
}

TEST_F(ShoeJoint, ACommandRunStoresTheJointItsRowsAndTheContourMark) {
  NewSheet();
  const dt::reference contour = Gusset();
  const dt::reference belt = Member(500, 0, 500, 800);
  const dt::reference left = Member(400, 100, 0, 500);
  // Longer than the field: the stored text must be cut to 49 characters and still end in a
  // terminator.
  const std::string designation(60, 'D');
  Play(("[" + PickJoint(500, 0) + R"(,
           {"form": "Башмак", "type": "#2120", "text": ")" + designation + R"("},
           {"choose": "#2012", "index": 2},
           {"choose": "#2160", "index": 4},
           {"click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(12);
  const dt::reference macro = JointMacro();
  ASSERT_NE(macro, 0u);
  ShoeBlock block{};
  ASSERT_EQ(dt::GetMacroParam(macro, &block, sizeof block), 198);
  EXPECT_EQ(block.base.version, 3);
  EXPECT_EQ(std::strlen(block.base.designation), 49u);
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(macro, lib, title, command));
  EXPECT_EQ(command, 12);
  // The plate's rectangle and its three axes.
  int segments = 0;
  for (dt::reference p : dt::MacroParts(macro)) segments += dt::ObjectType(p) == dt::LINESEG_OBJ;
  EXPECT_EQ(segments, 7);
  const auto marks = Attrs(contour, kContourMarkKey);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(RealOf(marks[0]), block.base.id);
  // d 20 -> 24 keeps the cut size's factor 1.5: 36.
  const auto b = RowOf<ShoeMemberRow>(belt, kShoeBeltKey);
  EXPECT_EQ(b.id, block.base.id);
  EXPECT_EQ(b.jointEnd, 1);
  EXPECT_FLOAT_EQ(b.boltDiameter, 24);
  EXPECT_FLOAT_EQ(b.cutSize, 36);
  const auto l = RowOf<ShoeMemberRow>(left, kShoeMemberKey);
  EXPECT_EQ(l.id, block.base.id);
  EXPECT_FLOAT_EQ(l.boltDiameter, 20);
  EXPECT_TRUE(Attrs(left, kShoeBeltKey).empty());

  // The host's edit of the joint reads the members' records back from their rows; confirmed without
  // a change it writes them over the rows it took off, so the lines keep their attributes.
  const dt::reference beltRow = Attrs(belt, kShoeBeltKey)[0], leftRow = Attrs(left, kShoeMemberKey)[0];
  const dt::reference contourMark = marks[0];
  host::EditMacro(macro, [&] {
    Play(R"([{"form": "Башмак", "click": "#1"}, {"form": "Ввод узла", "click": "#2009"}])");
    library->Run(12);
  });
  EXPECT_EQ(host::LibraryMacros().size(), 3u);  // two members and the joint put in its place
  EXPECT_NE(JointMacro(), 0u);
  const auto edited = RowOf<ShoeMemberRow>(belt, kShoeBeltKey);
  // A dialog filled from defaults would store 20 and 30 here.
  EXPECT_FLOAT_EQ(edited.boltDiameter, 24);
  EXPECT_FLOAT_EQ(edited.cutSize, 36);
  EXPECT_EQ(Attrs(belt, kShoeBeltKey).size(), 1u);
  EXPECT_EQ(Attrs(contour, kContourMarkKey).size(), 1u);
  EXPECT_EQ(Attrs(belt, kShoeBeltKey)[0], beltRow);
  EXPECT_EQ(Attrs(left, kShoeMemberKey)[0], leftRow);
  EXPECT_EQ(Attrs(contour, kContourMarkKey)[0], contourMark);
}

TEST_F(ShoeJoint, ApplyBuildsTheWorkCopyWhichCancelTakesBackAndCreateKeeps) {
  NewSheet();
  const dt::reference contour = Gusset();
  const dt::reference belt = Member(500, 0, 500, 800);
  const dt::reference left = Member(400, 100, 0, 500);
  const std::size_t segments = ObjectsOfType(dt::LINESEG_OBJ).size();
  // Bolts of 24 on the members' page, applied, then cancelled: nothing of the joint is left.
  const std::string applied = PickJoint(500, 0) + R"(,
           {"form": "Башмак", "choose": "#2012", "index": 2},
           {"choose": "#2160", "index": 4},
           {"click": "#2001"})";
  // The shared steps have no brackets of their own; the two runs differ in the last clicks, #2 to
  // cancel and #1 to create.
  Play(("[" + applied + R"(, {"click": "#2"}])").c_str());
  library->Run(12);
  EXPECT_EQ(JointMacro(), 0u);
  EXPECT_TRUE(Attrs(belt, kShoeBeltKey).empty());
  EXPECT_TRUE(Attrs(left, kShoeMemberKey).empty());
  EXPECT_TRUE(Attrs(contour, kContourMarkKey).empty());
  EXPECT_EQ(ObjectsOfType(dt::LINESEG_OBJ).size(), segments);
  // Applied, then created: the joint as applied, built once.
  Play(("[" + applied + R"(, {"click": "#1"}, {"form": "Ввод узла", "click": "#2009"}])").c_str());
  library->Run(12);
  // Each scripted answer was used: a run that ended early would leave some pending.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  ASSERT_NE(JointMacro(), 0u);
  EXPECT_EQ(host::LibraryMacros().size(), 3u);  // two members and the joint
  EXPECT_FLOAT_EQ(RowOf<ShoeMemberRow>(belt, kShoeBeltKey).boltDiameter, 24);
  // Apply and create both write rows and marks; a second one here would mean that the applied ones
  // were neither taken over nor taken off.
  EXPECT_EQ(Attrs(belt, kShoeBeltKey).size(), 1u);
  EXPECT_EQ(Attrs(contour, kContourMarkKey).size(), 1u);
}

}  // namespace
}  // namespace testing
}  // namespace girdex
