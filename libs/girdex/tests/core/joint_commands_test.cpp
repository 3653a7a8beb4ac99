// Joints in the document: the command flow of the simple and butt joints, what they store and
// write on their members, the members they accept, and the bolt table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/object_picking.h"
#include "hostapi/record_attributes.h"
#include "hostapi/macro_parts.h"
#include "girdex/joints/base/bolt_table.h"
#include "girdex/joints/butt/butt_mark.h"
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/joints/simple/simple_unit.h"
#include "girdex/members/profile.h"
#include "ui/driver.h"

namespace girdex::testing {
namespace {

namespace attr = girdex1::attr;

#pragma pack(push, 1)
// Packed to 12 bytes, the 8 of the id and the 4 of the type, because its size is passed to
// ReadAttrRow. With the usual alignment of a double it would be padded to 16 and no longer fit the
// row's layout.
struct JointRow {
  double id;
  std::int32_t type;
};
#pragma pack(pop)

// The tests queue the user's steps with Play, then start a command by its number with
// library->Run, which takes its picks and dialog answers from that queue. Play therefore has to
// come before Run. Results are read back from the document's macros and attributes, not from the
// dialogs.
class JointCommands : public GirdexTest {
 protected:
  // A member of the configuration's default angle on a new segment, made by command 1.
  dt::reference Member(double x1, double y1, double x2, double y2) {
    const dt::reference line = dt::LineSeg(x1, y1, x2, y2, dt::kStyleMain);
    // The midpoint is picked because it lies on the segment and away from its ends, where members
    // of one joint meet. The last cancel in the script answers the command's request for a further
    // segment and so ends it.
    const std::string pick = "[" + std::to_string((x1 + x2) / 2) + ", " + std::to_string((y1 + y2) / 2) + "]";
    Play((R"([{"request": "cursor", "value": {"pick": )" + pick + R"(}},
             {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(1);
    // The line is returned and not the macro, since the joints' marks are attributes of the line;
    // MacroOf leads from it to the drawing.
    return line;
  }
  // The joint macros of the document with their attribute rows.
  std::vector<std::pair<dt::reference, JointRow>> Joints() {
    std::vector<std::pair<dt::reference, JointRow>> out;
    // Searching by the joint attribute finds joints whatever their type, and AttrOwner leads from
    // each row back to its macro. The members' macros do not come up here unless they carry that
    // key.
    const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
      JointRow row{};
      dt::ReadAttrRow(a, 0, 0, &row, sizeof row);
      out.push_back({dt::AttrOwner(a), row});
    }
    dt::DeleteAttrIterator(it);
    return out;
  }
  // Row has to match the stored layout of the attribute, as its size alone tells how much to read.
  // It is zeroed first, so a read that fills nothing leaves zeros for the checks to catch.
  template <typename Row>
  static Row RowOf(dt::reference attribute) {
    Row r{};
    dt::ReadAttrRow(attribute, 0, 0, &r, sizeof r);
    return r;
  }
  static int Circles(dt::reference macro) {
    int n = 0;
    for (dt::reference p : dt::MacroParts(macro)) n += dt::ObjectType(p) == dt::CIRCLE_OBJ;
    return n;
  }
  // Builds a Profile anew on each call. Tests keep the line across commands and ask again for the
  // macro, because a joint redraws its members.
  static dt::reference MacroOf(dt::reference line) { return Profile(line, false, 0).macro; }
  // Marking lines carrying a member id, as the joints find them.
  static void MemberId(dt::reference line, double id) { WriteRealAttr(line, attr::kMemberId, id, TypeFile()); }
};

TEST_F(JointCommands, ASimpleJointIsStoredNumberedAndMarksItsMembers) {
  NewSheet();
  const dt::reference middle = Member(0, 0, 1000, 0);
  const dt::reference end = Member(500, 0, 500, 800);
  // The counter holds the last number given out: from 9 the new joint becomes "10", and 10 is what
  // the configuration holds afterwards.
  girdex1::CfgFile::cfgFile.SetNumberElement(1, 9);
  // The default angle's holes are too near its edge: the check lists it and the joint is made anyway.
  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [600, 100]}},
           {"request": "cursor", "value": {"pick": [700, 100]}},
           {"form": "Простое соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(2);

  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 1u);
  const auto& [macro, row] = joints[0];
  EXPECT_EQ(row.type, 1);
  SimpleBlock block{};
  // The block is stored in the document as raw bytes, so a changed field size or packing shows up
  // here before any field is compared.
  ASSERT_EQ(dt::GetMacroParamSize(macro), 107);
  ASSERT_EQ(dt::GetMacroParam(macro, &block, sizeof block), 107);
  EXPECT_STREQ(block.base.designation, "10");
  // One id ties the joint together: it stands in the macro's block, in the joint's attribute row
  // and in the mark on the middle member.
  EXPECT_EQ(block.base.id, row.id);
  EXPECT_EQ(block.base.version, 2);
  EXPECT_FLOAT_EQ(block.base.attachX, 500);
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(macro, lib, title, command));
  // The macro remembers the number of the command that made it.
  EXPECT_EQ(command, 2);
  EXPECT_EQ(girdex1::CfgFile::cfgFile.GetNumberElement(1), 10);
  int leaders = 0, points = 0;
  for (dt::reference p : dt::MacroParts(macro)) {
    leaders += dt::ObjectType(p) == dt::LEADER_OBJ;
    points += dt::ObjectType(p) == dt::POINT_OBJ;
  }
  EXPECT_EQ(leaders, 1);
  EXPECT_EQ(points, 1);

  const auto middleMarks = Attrs(middle, kSimpleMiddleKey);
  ASSERT_EQ(middleMarks.size(), 1u);
  const auto m = RowOf<SimpleMiddleMark>(middleMarks[0]);
  EXPECT_EQ(m.id, row.id);
  // The place of the joint along the middle member: the pick at x = 500 on a line from 0 to 1000.
  EXPECT_FLOAT_EQ(m.distance, 500);
  EXPECT_FLOAT_EQ(m.boltDiameter, block.base.boltDiameter);
  const auto endMarks = Attrs(end, kSimpleEndKey);
  ASSERT_EQ(endMarks.size(), 1u);
  const auto e = RowOf<SimpleEndMark>(endMarks[0]);
  // Ends are numbered in the direction of the line. This one was drawn from (500, 0), the joint's
  // point, so it is held by its end 1.
  EXPECT_EQ(e.end, 1);
  EXPECT_FLOAT_EQ(e.cutSize, block.base.size2);
  // Both members were redrawn with the joint's holes.
  EXPECT_GT(Circles(MacroOf(middle)), 0);
  EXPECT_GT(Circles(MacroOf(end)), 0);
}

TEST_F(JointCommands, EditingAMemberFromTheJointDialogOpensItAgain) {
  NewSheet();
  const dt::reference middle = Member(0, 0, 1000, 0);
  Member(500, 0, 500, 800);
  // "Редактировать " closes the joint dialog for the member dialog of profile 1, then the joint
  // dialog comes back.
  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [600, 100]}},
           {"request": "cursor", "value": {"pick": [700, 100]}},
           {"form": "Простое соединение", "click": "#2004"},
           {"form": "Профиль", "choose": "#142", "index": 1},
           {"type": "#228", "text": "25"},
           {"click": "#1"},
           {"form": "Простое соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(2);
  // Going from one dialog to the other and back must not raise an error inside the command, which
  // the joint count alone would not show.
  EXPECT_EQ(host::testing::TakeLibraryError(), std::nullopt);
  ASSERT_EQ(Joints().size(), 1u);
  // The member is read afresh from its line, so the 25 typed in the nested dialog has to have
  // reached its stored block, not just the open joint command.
  EXPECT_FLOAT_EQ(Profile(middle, false, 0).block.markOffset, 25);
}

TEST_F(JointCommands, CancelAtAnyPickOrInTheDialogLeavesNoTrace) {
  NewSheet();
  const dt::reference middle = Member(0, 0, 1000, 0);
  const dt::reference end = Member(500, 0, 500, 800);
  // Taken once, before the first script. The three runs share one sheet, so something left behind
  // by an early run would also fail the later ones.
  const std::size_t before = dt::MacroParts(MacroOf(middle)).size();
  // The scripts stop at the first pick, at the third pick, and at the dialog once all three picks
  // are made.
  for (const char* steps : {R"([{"request": "cursor", "cancel": true}])",
                            R"([{"request": "cursor", "value": {"pick": [500, 0]}},
                                {"request": "cursor", "value": {"pick": [600, 100]}},
                                {"request": "cursor", "cancel": true}])",
                            R"([{"request": "cursor", "value": {"pick": [500, 0]}},
                                {"request": "cursor", "value": {"pick": [600, 100]}},
                                {"request": "cursor", "value": {"pick": [700, 100]}},
                                {"form": "Простое соединение", "click": "#2"}])"}) {
    Play(steps);
    library->Run(2);
    EXPECT_TRUE(Joints().empty()) << steps;
    EXPECT_TRUE(Attrs(middle, kSimpleMiddleKey).empty()) << steps;
    EXPECT_TRUE(Attrs(end, kSimpleEndKey).empty()) << steps;
    EXPECT_EQ(dt::MacroParts(MacroOf(middle)).size(), before) << steps;
    EXPECT_EQ(dt::FindObjectNear(600, 100, 1), 0u) << steps;  // no leader left behind
  }
}

TEST_F(JointCommands, TheSimpleJointTakesOneMiddleAndOneOrTwoEnds) {
  // taken counts the middle and the ends together and is compared only for accepted cases; refused
  // ones leave it at 0.
  struct Case {
    std::vector<std::array<double, 4>> lines;
    int error;  // 0: accepted
    std::size_t taken = 0;
  };
  // The joint's point is (500, 0). A line passing through it counts as a middle, a line with an
  // end on it as an end member. Thus (500, -500)-(500, 500) is a second middle, and three lines
  // starting at the point are one end too many.
  const Case cases[] = {
      {{}, ids::kStrNoProfile},
      {{{0, 0, 1000, 0}, {500, -500, 500, 500}}, ids::kStrOneMiddleOnly},
      {{{500, 0, 500, 500}, {500, 0, 1000, 0}}, ids::kStrNoMiddle},
      {{{0, 0, 1000, 0}}, ids::kStrNoEndProfile},
      {{{0, 0, 1000, 0}, {500, 0, 500, 500}, {500, 0, 900, 400}, {500, 0, 100, 400}}, ids::kStrTooManyEnds},
      {{{0, 0, 1000, 0}, {500, 0, 500, 500}, {500, 0, 900, 400}}, 0, 3},
      {{{500, 0, 500, 500}, {0, 0, 1000, 0}}, 0, 2},                     // the middle found later takes slot 0
      {{{0, 0, 1000, 0}, {500, 0, 500, 500}, {2000, 0, 2000, 500}}, 0, 2},  // a line elsewhere is not taken
  };
  for (const Case& c : cases) {
    NewSheet();
    double id = 1;
    // Bare lines with a member id are enough for CollectProfiles, so no member is drawn. Ids start
    // at 1 and differ, and the lines are made in the order of the table, which the case with the
    // middle in second place depends on.
    for (const auto& l : c.lines) MemberId(dt::LineSeg(l[0], l[1], l[2], l[3], dt::kStyleMain), id++);
    SimpleUnit unit;
    // The search starts from the attachment point, so it has to be set before CollectProfiles.
    unit.block.base.attachX = 500;
    unit.block.base.attachY = 0;
    const bool ok = unit.CollectProfiles();
    EXPECT_EQ(ok, c.error == 0) << c.lines.size();
    if (c.error != 0) {
      ASSERT_FALSE(unit.errors.Lines().empty());
      // Only the first message is compared; others may follow it.
      EXPECT_EQ(unit.errors.Lines()[0], Text(c.error));
    } else {
      // Slot 0 belongs to the middle member, whatever order the lines were found in.
      EXPECT_NE(unit.profiles[0], 0u);
      EXPECT_EQ(unit.profiles.size(), c.taken);
    }
  }
}

TEST_F(JointCommands, AButtJointMarksBothMembersAndDeletingItRestoresThem) {
  NewSheet();
  const dt::reference a = Member(0, 0, 500, 0);
  const dt::reference b = Member(500, 0, 1000, 0);
  // The default joint angle is too small for its rows: listed, then ignored.
  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [550, 120]}},
           {"request": "cursor", "value": {"pick": [650, 120]}},
           {"form": "Стыковое соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(3);
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(joints[0].second.type, 2);
  ButtBlock block{};
  ASSERT_EQ(dt::GetMacroParam(joints[0].first, &block, sizeof block), 318);
  EXPECT_EQ(block.base.version, 7);
  EXPECT_GT(block.joint.left, 0);
  // Both lines run left to right, so the joint's point is the second end of a and the first end of
  // b: members 1 and 2 carry ends 2 and 1. The hole count in each mark is the joint's own.
  for (int i = 0; i < 2; ++i) {
    const dt::reference line = i == 0 ? a : b;
    const auto marks = Attrs(line, kButtMarkKey);
    ASSERT_EQ(marks.size(), 1u);
    const auto m = RowOf<ButtMark>(marks[0]);
    EXPECT_EQ(m.member, i + 1);
    EXPECT_EQ(m.end, i == 0 ? 2 : 1);
    EXPECT_EQ(m.holes, block.joint.holes);
    EXPECT_GT(Circles(MacroOf(line)), 0);
  }
  // The joint's body: its rectangles beside the leader and the point.
  EXPECT_GT(dt::MacroParts(joints[0].first).size(), 2u);

  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}}])");
  // Command 16 finds the joint by its point. Removing the macro is not enough: the marks have to
  // go and the members be redrawn, or the holes counted above would stay in them.
  library->Run(16);
  EXPECT_TRUE(Joints().empty());
  for (dt::reference line : {a, b}) {
    EXPECT_TRUE(Attrs(line, kButtMarkKey).empty());
    EXPECT_EQ(Circles(MacroOf(line)), 0);
  }
}

// The script changes controls and the checks read the block stored in the macro, so a value counts
// only once it has passed from the dialog through the joint into the document.
TEST_F(JointCommands, TheButtDialogStoresHolesBoltsRowsAndPlate) {
  NewSheet();
  Member(0, 0, 500, 0);
  Member(500, 0, 1000, 0);
  // Two holes (no pitch), two rows, a plate of 10: the bolt count follows the holes.
  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [550, 120]}},
           {"request": "cursor", "value": {"pick": [650, 120]}},
           {"form": "Стыковое соединение", "choose": "#2021", "index": 0},
           {"click": "#2022"},
           {"type": "#2025", "text": "12"},
           {"choose": "#2012", "index": 2},
           {"type": "#2062", "text": "10"},
           {"click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(3);
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 1u);
  ButtBlock block{};
  ASSERT_EQ(dt::GetMacroParam(joints[0].first, &block, sizeof block), 318);
  EXPECT_EQ(block.joint.holes, 2);
  EXPECT_EQ(block.joint.boltCount, 2);
  EXPECT_EQ(block.joint.arrangement, 2);
  EXPECT_FLOAT_EQ(block.joint.gap, 12);
  EXPECT_FLOAT_EQ(block.joint.plateThickness, 10);
  EXPECT_EQ(block.joint.plateCount, 2);  // angles: two plates
}

TEST_F(JointCommands, TheButtDialogReportsABadEditOnceAndAppliesBeforeItCreates) {
  NewSheet();
  Member(0, 0, 500, 0);
  Member(500, 0, 1000, 0);
  // "Создать" over a gap out of range: its Apply reports it, once, and the dialog stays. Mended,
  // "Применить" builds the joint; "Создать" then has nothing left to apply.
  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [550, 120]}},
           {"request": "cursor", "value": {"pick": [650, 120]}},
           {"form": "Стыковое соединение", "type": "#2025", "text": "0"},
           {"click": "#1"},
           {"message": "OK"},
           {"form": "Стыковое соединение", "type": "#2025", "text": "12"},
           {"click": "#2013"},
           {"click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(3);
  // "#1" is clicked twice, but only the first click meets the bad gap; the count would be higher
  // if applying and creating each reported it.
  EXPECT_EQ(CountTraced("Ошибка ввода"), 1);
  // No step may be left over. Had the dialog closed after the error, the steps that mend the gap
  // would still be waiting.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 1u);
  ButtBlock block{};
  ASSERT_EQ(dt::GetMacroParam(joints[0].first, &block, sizeof block), 318);
  EXPECT_FLOAT_EQ(block.joint.gap, 12);
}

TEST_F(JointCommands, ButtMembersMustMeetEndToEndOnOneLine) {
  struct Case {
    // The first member is (0, 0)-(500, 0) in each case; this is the one drawn against it.
    std::array<double, 4> second;
    std::size_t collected;
    int error;  // 0: the lines are collinear (10017 not listed)
  };
  // Over a run of 500 the two angles lift the far end by about 0.44 and 1.75. They bracket the
  // tolerance: the first still counts as one line, the second does not.
  const double y005 = 500 * std::tan(0.05 * 3.14159265358979323846 / 180);
  const double y02 = 500 * std::tan(0.2 * 3.14159265358979323846 / 180);
  // The first line is drawn towards the joint, so its direction is about 180 degrees from the
  // first member's, and that must not matter. The last has the joint's point at its middle and not
  // at an end, so it is not collected and one member remains.
  const Case cases[] = {
      {{1000, y005, 500, 0}, 2, 0},                       // 180.05 degrees apart: one line
      {{500, 0, 1000, y02}, 2, ids::kStrNotCollinear},   // 0.2 degrees
      {{400, -300, 600, 300}, 1, ids::kStrButtNeedsTwo},  // passes through the point
  };
  for (const Case& c : cases) {
    NewSheet();
    Member(0, 0, 500, 0);
    const auto& s = c.second;
    Member(s[0], s[1], s[2], s[3]);
    JointUnit unit;
    unit.block.base.attachX = 500;
    unit.block.base.attachY = 0;
    // The result is not checked here, because two lines that are not collinear are still both
    // collected while the error is listed.
    unit.CollectProfiles();
    EXPECT_EQ(unit.profiles.size(), c.collected);
    const auto& lines = unit.errors.Lines();
    if (c.error != 0) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0], Text(c.error));
    } else {
      // Other messages may be listed for these members, so only this one is looked for.
      EXPECT_EQ(std::count(lines.begin(), lines.end(), Text(ids::kStrNotCollinear)), 0);
    }
  }
}

TEST_F(JointCommands, TheBoltTableServesAPackWithinAMillimetreInEitherStandard) {
  BoltTable table;
  ASSERT_TRUE(table.OpenDesignation());
  // The same diameter and pack give 45 by one standard and 40 by the other, so the two columns
  // cannot be swapped unnoticed. A pack or a diameter that no row serves gives an empty text, not
  // the nearest bolt.
  EXPECT_EQ(table.Designation(20, 10.4, kBoltStandardGost), "М20х45");
  EXPECT_EQ(table.Designation(20, 10.4, "по ОСТ 34 - 13 - 021 - 77"), "М20х40");
  EXPECT_EQ(table.Designation(20, 1000, kBoltStandardGost), "");
  EXPECT_EQ(table.Designation(21, 10, kBoltStandardGost), "");
  BoltTable all;
  ASSERT_TRUE(all.OpenAll());
  DataBolt bolt{};
  // The diameter is the search key and has to be set before Read, which fills in the rest of the
  // record.
  bolt.d = 20;
  ASSERT_TRUE(all.Read(bolt, 10.4, kBoltStandardGost));
  // The literal is split because a hex escape takes in each hex digit after it: unsplit, "\xCC20"
  // would be read as a single character code.
  EXPECT_STREQ(bolt.designation, "\xCC" "20\xF5" "45");  // Windows-1251, as the hardware list stores it
  EXPECT_FLOAT_EQ(bolt.length, 45);
  EXPECT_EQ(bolt.gostColumns, 1);
  EXPECT_GT(bolt.nutMass, 0);
  EXPECT_GT(bolt.boltMass, bolt.nutMass);
}

TEST_F(JointCommands, ADamagedBlockStartsFromTheInitRecordAtItsOwnPlace) {
  NewSheet();
  SimpleBlock stored{};
  std::strcpy(stored.base.designation, "07");
  stored.base.id = 42;
  stored.base.boltDiameter = 24;
  stored.base.attachX = 300;
  stored.base.attachY = 40;
  stored.base.version = 2;
  // The one value out of range. The others are plausible and differ from the init record, which
  // shows what is replaced and what is kept.
  stored.boltCount = 1000000;
  SimpleUnit unit;
  ASSERT_TRUE(unit.LoadBlock(&stored, sizeof stored));
  // Damage is not a failure to load: LoadBlock returns true and sets the flag. The sound-looking
  // diameter 24 gives way to the init record's 20 as well, so the block is not mended field by
  // field; id, attachment point and designation are carried over.
  EXPECT_TRUE(unit.damaged);
  EXPECT_EQ(unit.block.boltCount, 1);
  EXPECT_FLOAT_EQ(unit.block.base.boltDiameter, 20);
  EXPECT_EQ(unit.block.base.id, 42);
  EXPECT_FLOAT_EQ(unit.block.base.attachX, 300);
  EXPECT_STREQ(unit.block.base.designation, "07");

  // The same block with a plausible count loads as stored, which shows that the count alone caused
  // the replacement.
  stored.boltCount = 4;
  SimpleUnit sound;
  ASSERT_TRUE(sound.LoadBlock(&stored, sizeof stored));
  EXPECT_FALSE(sound.damaged);
  EXPECT_EQ(sound.block.boltCount, 4);
  EXPECT_FLOAT_EQ(sound.block.base.boltDiameter, 24);
  // One byte less than UnitBaseStruct is refused outright, unlike a damaged block of full size.
  EXPECT_FALSE(sound.LoadBlock(&stored, sizeof(UnitBaseStruct) - 1));
}

}  // namespace
}  // namespace girdex::testing
