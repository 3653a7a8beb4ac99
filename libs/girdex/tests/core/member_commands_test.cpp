// Members in the document: created on a marking line through the member dialog, laid out from the
// requests joints write, and deleted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "girdex/base/records.h"
#include "girdex_fixture.h"
#include "host/macro_editing.h"
#include "hostapi/attributes.h"
#include "hostapi/draw.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_reads.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/cut_edge.h"
#include "member_blocks.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_tables.h"
#include "girdex/members/stability.h"

namespace girdex::testing {
namespace {

namespace attr = girdex1::attr;

// Follows members through creation, layout, editing, copying and deletion in a real document. A
// test draws a marking line, queues dialog answers with Play, and runs a command that takes them.
// The member's macro stores a ProfileStruct block; macro, line and mark text carry the same member
// id, while a link id pairs macro and line. Joints act on a member through request rows on its
// line, and constructing a Profile from that line with true lays the member out again and redraws
// it. The table, stability and cut edge checks call their functions directly.
class MemberCommands : public GirdexTest {
 protected:
  // The macro objects of members in the active document.
  static std::vector<dt::reference> Macros() {
    // Marking lines and mark texts carry the member id as well, so the walk has to filter by the
    // owner's type. A macro owning the attribute twice would be listed twice.
    std::vector<dt::reference> out;
    const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
      if (dt::ObjectType(dt::AttrOwner(a)) == dt::MACRO_OBJ) out.push_back(dt::AttrOwner(a));
    dt::DeleteAttrIterator(it);
    return out;
  }
  static ProfileStruct BlockOf(dt::reference macro) {
    ProfileStruct b{};
    // The full size must come back, or the block returned would be partly or wholly zeros. EXPECT
    // is used because ASSERT can't stand in a function that returns a value.
    EXPECT_EQ(dt::GetMacroParam(macro, &b, sizeof b), static_cast<int>(sizeof b));
    return b;
  }
  // A member made by command 1 on the segment (0, 100)-(1000, 100) with the dialog's defaults.
  dt::reference NewMemberOnSegment() {
    const dt::reference line = dt::LineSeg(0, 100, 1000, 100, dt::kStyleMain);
    // The pick hits the middle of the segment, and the last step cancels the request for another
    // line, which ends the command.
    Play(R"([{"request": "cursor", "value": {"pick": [500, 100]}},
             {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])");
    library->Run(1);
    return line;
  }
};

TEST_F(MemberCommands, ANewMemberIsAMacroWithItsBlockIdsNumberAndMarkText) {
  NewSheet();
  // The counter holds the last number given: from 9 the new member takes 10, written with three
  // digits as "010", and the counter moves to 10.
  girdex1::CfgFile::cfgFile.SetNumberElement(0, 9);
  const dt::reference line = NewMemberOnSegment();
  const auto macros = Macros();
  ASSERT_EQ(macros.size(), 1u);
  const ProfileStruct b = BlockOf(macros[0]);
  EXPECT_STREQ(b.designation, "010");
  EXPECT_EQ(b.version, 3);
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(macros[0], lib, title, command));
  EXPECT_EQ(command, 1);
  EXPECT_EQ(girdex1::CfgFile::cfgFile.GetNumberElement(0), 10);
  ASSERT_EQ(Attrs(line, attr::kMemberId).size(), 1u);
  EXPECT_EQ(RealOf(Attrs(line, attr::kMemberId)[0]), b.id);
  // The shared link id is what ties this line to this macro, so the two values must be equal.
  EXPECT_EQ(RealOf(Attrs(line, attr::kLinkId)[0]), RealOf(Attrs(macros[0], attr::kLinkId)[0]));
  EXPECT_FALSE(dt::MacroParts(macros[0]).empty());  // the outline
  // The mark text carries the member id too.
  int texts = 0;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
    texts += dt::ObjectType(dt::AttrOwner(a)) == dt::TEXT_OBJ && RealOf(a) == b.id;
  dt::DeleteAttrIterator(it);
  EXPECT_EQ(texts, 1);
}

TEST_F(MemberCommands, ASizeChosenInTheDialogRedrawsTheMemberAndLeavesNoOldOutline) {
  NewSheet();
  dt::LineSeg(0, 100, 1000, 100, dt::kStyleMain);
  // The size form opens from the member dialog. Its own "#1" returns there, and only the "#1" on
  // "Профиль" creates the member.
  Play(R"([{"request": "cursor", "value": {"pick": [500, 100]}},
           {"form": "Профиль", "click": "#207"},
           {"form": "Выбор профиля", "choose": "#129", "index": 1},
           {"type": "#132", "text": "63"}, {"type": "#131", "text": "40"}, {"type": "#128", "text": "5"},
           {"click": "#1"},
           {"form": "Профиль", "click": "#1"},
           {"request": "cursor", "cancel": true}])");
  library->Run(1);
  ASSERT_EQ(Macros().size(), 1u);
  const ProfileStruct b = BlockOf(Macros()[0]);
  EXPECT_EQ(b.gost, 8510);
  EXPECT_FLOAT_EQ(b.height, 63);
  // The mass was not typed in, so it shows that the table row of the chosen size was taken.
  EXPECT_FLOAT_EQ(b.massPerMetre, 3.91f);
  // Only the marking line stays outside the macro.
  EXPECT_EQ(dt::SegmentsOf(0).size(), 1u);
  // The marking line is at y = 100 and 20 of the 63 height lies below it, so no segment may reach
  // above 143. The small addition absorbs rounding.
  for (const auto& s : dt::SegmentsOf(Macros()[0])) EXPECT_LE(std::max(s.param.y1, s.param.y2), 100 + 63 - 20 + 1e-6);
}

// A member whose section does not carry its load: "Создать" shows the error list over the dialog,
// which stays open on the list's "ОК" and closes with OK only on "Игнорировать".
TEST_F(MemberCommands, ALoadTheSectionCannotCarryShowsTheErrorListOverTheDialog) {
  // In the first case the user presses create again, gets the list again and ignores it, which
  // makes one member. In the second the dialog is cancelled and none is made.
  const struct {
    const char* after;  // what the user does once the list was closed with "ОК"
    std::size_t members;
  } cases[] = {
      {R"({"form": "Профиль", "click": "#1"}, {"form": "Ввод узла", "click": "#2009"})", 1},
      {R"({"form": "Профиль", "click": "#2"})", 0},
  };
  for (const auto& c : cases) {
    // Each case gets its own sheet, or the member of the first would be counted in the second.
    NewSheet();
    dt::LineSeg(0, 100, 1000, 100, dt::kStyleMain);
    trace_.clear();
    Play((std::string(R"([{"request": "cursor", "value": {"pick": [500, 100]}},
             {"form": "Профиль", "choose": "#208", "index": 1}, {"choose": "#142", "index": 2},
             {"type": "#224", "text": "9000"}, {"click": "#1"},
             {"form": "Ввод узла", "click": "#1"}, )") +
          c.after + R"(, {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(1);
    // Nothing may be left in the queue: had "ОК" on the list closed the member dialog too, the
    // steps after it would remain unused.
    EXPECT_EQ(ui::TheDriver().Pending(), 0u) << c.after;
    EXPECT_FALSE(Traced("error: step")) << c.after;
    ASSERT_EQ(Macros().size(), c.members) << c.after;
    if (c.members) {
      // Ignoring the error keeps the load as entered; it is neither reduced nor dropped.
      EXPECT_FLOAT_EQ(BlockOf(Macros()[0]).load, 9000);
    }
  }
}

TEST_F(MemberCommands, AMarkingLineWithAMemberTakesNoSecond) {
  NewSheet();
  NewMemberOnSegment();
  // The script has no step for "Профиль" because the refusal comes before the dialog opens. The
  // command then asks for another line, and the cancel ends it.
  Play(R"([{"request": "cursor", "value": {"pick": [500, 100]}}, {"request": "cursor", "cancel": true}])");
  library->Run(1);
  EXPECT_TRUE(Traced("Риска может иметь только один профиль"));
  EXPECT_EQ(Macros().size(), 1u);
}

TEST_F(MemberCommands, DeletingAMemberKeepsItsMarkingLineWithoutAttributes) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  Play(R"([{"request": "cursor", "value": {"pick": [500, 100]}}, {"request": "cursor", "cancel": true}])");
  library->Run(14);
  EXPECT_TRUE(Macros().empty());
  EXPECT_TRUE(dt::ExistObj(line));
  // Ids left on the line would refer to a member that no longer exists.
  EXPECT_TRUE(Attrs(line, attr::kMemberId).empty());
  EXPECT_TRUE(Attrs(line, attr::kLinkId).empty());
}

TEST_F(MemberCommands, AMemberRedrawsTheHolesTheRequestsOnItsLineAskFor) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  // A spider's end request: end 1, bolt 20, 2 holes, cut-back 40, edge 30, pitch 50.
  WriteRequest(line, 174221554441.0, 4, Row().D(77).I(1).F(20).I(2).F(40).F(30).F(50).I(1).Bytes());
  // And one whose count no dialog offers: skipped.
  WriteRequest(line, 174221554441.0, 4, Row().D(78).I(2).F(20).I(1 << 30).F(0).F(30).F(50).I(1).Bytes());
  Profile member(line, true, 0);
  ASSERT_FALSE(member.invalid);
  // Both holes come from the first request; the row with the huge count adds none and does not
  // make the member invalid.
  ASSERT_EQ(member.holes.size(), 2u);
  // Holes are measured from the uncut end: cut-back 40 plus edge 30 gives 70, and the pitch of 50
  // puts the second at 120. The cut-back also shortens the member from 1000 to 960.
  EXPECT_NEAR(member.holes[0].x, 70, 1e-3);
  EXPECT_NEAR(member.holes[1].x, 120, 1e-3);
  EXPECT_NEAR(member.length, 960, 1e-3);
  // The macro is looked up after the layout, so the check doesn't depend on an earlier reference
  // outliving the redraw.
  const auto circles = dt::CirclesOf(Macros()[0]);
  EXPECT_EQ(circles.size(), 2u);
}

TEST_F(MemberCommands, AnEditConfirmedWithoutAChangeLeavesTheBlockAsItWas) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  WriteRequest(line, 174221554441.0, 4, Row().D(77).I(1).F(20).I(2).F(40).F(30).F(50).I(1).Bytes());
  // The temporary is built only for its effect on the document. Without it the edit would be the
  // first to lay out the request, and the two blocks could differ for that reason.
  Profile(line, true, 0);  // laid out with its holes
  ASSERT_EQ(Macros().size(), 1u);
  const ProfileStruct before = BlockOf(Macros()[0]);
  // The edit starts from an existing macro, so the script answers the dialog alone and has no
  // cursor steps.
  host::EditMacro(Macros()[0], [&] {
    Play(R"([{"form": "Профиль", "click": "#1"}])");
    library->Run(1);
  });
  ASSERT_EQ(Macros().size(), 1u);
  const ProfileStruct after = BlockOf(Macros()[0]);
  // The request's bolt diameter of 20 must not leak into the block's own hole field.
  EXPECT_EQ(after.holeDiameter, 0);
  // Comparing raw bytes covers every field, including ones added to the block later.
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(MemberCommands, AnUnchangedEditKeepsTheMarkTextAndAChangedMarkingWritesItAgain) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  // Collects the mark texts by the member id they carry, afresh on each call, since an edit may
  // replace the object.
  const auto texts = [&] {
    std::vector<dt::reference> out;
    const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
      if (dt::ObjectType(dt::AttrOwner(a)) == dt::TEXT_OBJ) out.push_back(dt::AttrOwner(a));
    dt::DeleteAttrIterator(it);
    return out;
  };
  ASSERT_EQ(texts().size(), 1u);
  const dt::reference text = texts()[0];
  host::EditMacro(Macros()[0], [&] {
    Play(R"([{"form": "Профиль", "click": "#1"}])");
    library->Run(1);
  });
  ASSERT_EQ(texts().size(), 1u);
  // The same reference means the text was left alone, not deleted and written again with equal
  // content.
  EXPECT_EQ(texts()[0], text);
  host::EditMacro(Macros()[0], [&] {
    Play(R"([{"form": "Профиль", "choose": "#142", "index": 2}, {"type": "#220", "text": "М7"}, {"click": "#1"}])");
    library->Run(1);
  });
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_NE(texts()[0], text);
  EXPECT_FALSE(dt::ExistObj(text));
  // The new text must carry the member's id again, or later walks by that id would miss it.
  EXPECT_EQ(GetAttrDouble(texts()[0], attr::kMemberId), GetAttrDouble(line, attr::kMemberId));
}

// Counts attributes instead of reading one, because a single read would not reveal a second
// attribute under the same key.
int OwnedAttrCount(dt::reference object, double key) {
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, dt::AttrKeys{{0, 0, 0, 0}}, key);
  int n = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) ++n;
  dt::DeleteAttrIterator(it);
  return n;
}

TEST_F(MemberCommands, AnEditedCopyBecomesAMemberOfItsOwnWhereItStands) {
  // A copy may come bare (geometry only) or carrying its source's ids, as the user's copy tool gives.
  for (const bool carried : {false, true}) {
    SCOPED_TRACE(carried ? "ids carried" : "bare copy");
    NewSheet();
    const dt::reference line = NewMemberOnSegment();
    const dt::reference original = Macros()[0];
    const ProfileStruct before = BlockOf(original);
    // The copy is moved by 500 in y, so a member drawn at y = 100 has to end up at 600 in the
    // block and on its marking line.
    const dt::reference copy = dt::CopyObj(original, 0, 0, 0, 0, 500);
    ASSERT_NE(copy, 0u);
    if (carried) {
      const std::string lib = AttrLibrary(true);
      // Both macros now hold the same member id, so the id alone can't tell the edited copy from
      // its source.
      WriteRealAttr(copy, attr::kMemberId, before.id, lib);
      WriteRealAttr(copy, attr::kLinkId, GetAttrDouble(original, attr::kLinkId), lib);
    }
    host::EditMacro(copy, [&] {
      Play(R"([{"form": "Профиль", "click": "#1"}])");
      library->Run(1);
    });
    EXPECT_TRUE(dt::ExistObj(original));
    const ProfileStruct kept = BlockOf(original);
    EXPECT_EQ(std::memcmp(&before, &kept, sizeof before), 0);
    const auto macros = Macros();
    ASSERT_EQ(macros.size(), 2u);
    // The walk's order is not relied on: the new member is whichever macro is not the original,
    // whose survival was checked above.
    const dt::reference made = macros[0] == original ? macros[1] : macros[0];
    const ProfileStruct b = BlockOf(made);
    EXPECT_NE(b.id, before.id);
    EXPECT_FLOAT_EQ(b.y1, 600);
    EXPECT_FLOAT_EQ(b.y2, 600);
    EXPECT_EQ(GetAttrDouble(made, attr::kMemberId), b.id);
    EXPECT_NE(GetAttrDouble(made, attr::kLinkId), GetAttrDouble(original, attr::kLinkId));
    // The carried ids are written over: the copy owns one of each.
    EXPECT_EQ(OwnedAttrCount(made, attr::kMemberId), 1);
    EXPECT_EQ(OwnedAttrCount(made, attr::kLinkId), 1);
    // Its own marking line where the copy stands; the original's keeps its id.
    EXPECT_EQ(GetAttrDouble(line, attr::kMemberId), before.id);
    EXPECT_EQ(GetAttrDouble(original, attr::kMemberId), before.id);
    // Here the member is opened from its macro, with no line given, so the line has to be found
    // from the macro.
    const dt::reference copyLine = Profile(0, false, made).markingLine;
    ASSERT_NE(copyLine, 0u);
    EXPECT_NE(copyLine, line);
    dt::LineSegParam seg{};
    // The call returns the object's type; asserting it first keeps the coordinates from being read
    // out of an unfilled record.
    ASSERT_EQ(dt::GetObjParam(copyLine, &seg, sizeof seg, 0), dt::LINESEG_OBJ);
    EXPECT_DOUBLE_EQ(seg.y1, 600);
  }
}

TEST_F(MemberCommands, AStoredBlockWithANumberThatIsNoNumberIsAnInvalidMember) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  const dt::reference macro = Macros()[0];
  ProfileStruct b = BlockOf(macro);
  // Comparisons with NaN are false, so a plain test for too small or too large would let this
  // value through. It is written straight into the macro, past the dialog.
  b.markOffset = std::numeric_limits<float>::quiet_NaN();
  dt::SetMacroParam(macro, &b, sizeof b, "Girdex\\Girdex.dtw", "", 1);
  EXPECT_TRUE(Profile(line, true, 0).invalid);
}

TEST_F(MemberCommands, DeletingAJointTakesItsRequestsOffTheMembersAndRedrawsThem) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  // A spider (unit type 3, id 77) as the joint command stores it: its macro at the joint point with the
  // joint attribute, an end request on the member's line, and another joint's hole that stays.
  WriteRequest(line, 174221554441.0, 4, Row().D(77).I(1).F(20).I(2).F(40).F(30).F(50).I(1).Bytes());
  WriteRequest(line, 228162694399.0, 7, Row().D(91).F(500).F(20).Bytes());
  dt::Macro(0);
  dt::Circle(0, 300, 5, dt::kStyleMain);
  const dt::reference joint = dt::EndObj();
  // Row packs its fields without padding: 8 bytes of id and 4 of type make the 12 passed below.
  const std::string row = Row().D(77).I(3).Bytes();
  dt::CreateAttrWithRow(joint, dt::AttrKeys{{0, 0, 0, 0}}, attr::kJoint, TypeFile(), row.data(), 12, attr::kPassword);
  Profile(line, true, 0);
  // Two holes come from the spider's request and one from joint 91.
  ASSERT_EQ(dt::CirclesOf(Macros()[0]).size(), 3u);

  Play(R"([{"request": "cursor", "value": {"pick": [0, 305.2]}}])");  // 0.2 beside the circle
  library->Run(16);
  EXPECT_TRUE(Traced("Узел не найден."));
  EXPECT_TRUE(dt::ExistObj(joint));

  Play(R"([{"request": "cursor", "value": {"pick": [0, 305]}}])");
  library->Run(16);
  EXPECT_FALSE(dt::ExistObj(joint));
  const auto circles = dt::CirclesOf(Macros()[0]);
  ASSERT_EQ(circles.size(), 1u);  // the other joint's hole, the member at full length again
  EXPECT_NEAR(circles[0].param.xc, 500, 1e-6);
}

TEST_F(MemberCommands, RebuildingTheViewMakesEachMemberANewMacroOnce) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  const dt::reference old = Macros()[0];
  // The request is written after the member was drawn, so its hole can appear only if the rebuild
  // reads the line's requests.
  WriteRequest(line, 228162694399.0, 7, Row().D(91).F(500).F(20).Bytes());
  library->Run(6);
  ASSERT_EQ(Macros().size(), 1u);
  const dt::reference made = Macros()[0];
  EXPECT_NE(made, old);
  EXPECT_FALSE(dt::ExistObj(old));
  EXPECT_EQ(dt::CirclesOf(made).size(), 1u);
  // The new macro takes over the old link id, so the line stays paired with it.
  EXPECT_EQ(RealOf(Attrs(made, attr::kLinkId)[0]), RealOf(Attrs(line, attr::kLinkId)[0]));
  EXPECT_TRUE(Traced("Редактирование профилей"));
}

TEST_F(MemberCommands, TheTablesGiveTheRowOfTheSortamentAndItsSizes) {
  NewSheet();
  ProfileStruct b = AngleOnX(1000);
  // With all sizes zero nothing narrows the search, so the first row is taken.
  b.height = b.width = b.thickness = 0;
  ASSERT_TRUE(LookupTable(b));
  EXPECT_FLOAT_EQ(b.height, 20);  // the first row of GOST 8509
  EXPECT_FLOAT_EQ(b.thickness, 3);
  EXPECT_FLOAT_EQ(b.massPerMetre, 0.89f);

  b.gost = 8240;
  b.flags = profile_flag::kExecution2;
  // Only the height is given; the lookup fills in the zero width and thickness from the matching
  // row.
  b.height = 200, b.width = 0, b.thickness = 0;
  ASSERT_TRUE(LookupTable(b));
  EXPECT_FLOAT_EQ(b.width, 76);
  EXPECT_FLOAT_EQ(b.webThickness, 5.2f);
  EXPECT_FLOAT_EQ(b.thickness, 9);  // the flange

  // These sizes are all set but match no row, so the lookup fails instead of taking the nearest
  // one.
  b.gost = 8509, b.height = 41, b.width = 41, b.thickness = 3;
  EXPECT_FALSE(LookupTable(b));
  EXPECT_FLOAT_EQ(b.height, 41);  // no row: the block keeps its values
}

TEST_F(MemberCommands, TheStabilityCheckReadsTheBucklingTable) {
  NewSheet();
  ProfileStruct b = AngleOnX(1000);
  // Radius 1 makes the length of 1000 a λ of 100, area 3 times φ 0.599 gives the divisor 1.797,
  // and a coefficient of 1 leaves the limit of 230 unreduced.
  b.gyrationRadius = 1.0f, b.area = 3.0f, b.workCoefficient = 1.0f, b.steelGrade = 1;
  std::vector<std::string> errors;
  b.load = 1;  // λ = 100: φ 0.599, σ = 98.1 / 1.797 = 55 MPa
  EXPECT_TRUE(CheckLoad(b, 1000, errors));
  EXPECT_TRUE(errors.empty());
  b.load = 5;  // 273 MPa > 230
  EXPECT_FALSE(CheckLoad(b, 1000, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Нагрузка превышает допустимую.");
  errors.clear();
  EXPECT_TRUE(CheckLoad(b, 1e12, errors));  // λ beyond the table: passes
}

}  // namespace
}  // namespace girdex::testing

namespace girdex::testing {
namespace {

TEST_F(MemberCommands, ALengthNotYetTakenIsLaidOutFromTheRequests) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  // A joint extends the member by 20 at its first end.
  WriteRequest(line, 154637231086.0, 2, Row().D(77).I(1).F(16).F(20).Bytes());
  // With false the member is read without being laid out, so its length stays 0, which
  // ProfileLength treats as not yet taken. It then works the length out as 1000 + 20 = 1020.
  Profile member(line, false, 0);
  ASSERT_FALSE(member.invalid);
  EXPECT_FLOAT_EQ(member.length, 0);
  EXPECT_FLOAT_EQ(ProfileLength(member), 1020);
  member.length = 500;  // a length taken stays
  EXPECT_FLOAT_EQ(ProfileLength(member), 500);
}

}  // namespace
}  // namespace girdex::testing

namespace girdex::testing {
namespace {

TEST(CutEdge, ACircleMeetsALineItCrossesOrTouchesNeverOneWhollyInside) {
  // The edge runs along y = 10, and the first circles are centred at (50, 0), 10 away: radius 12
  // crosses it, 10 touches it and 9.9 falls short.
  const std::vector<OutlineLine> edge{{0, 10, 100, 10, 1}};
  EXPECT_TRUE(CircleMeetsLines(50, 0, 12, edge));
  EXPECT_TRUE(CircleMeetsLines(50, 0, 10, edge));  // a touch
  EXPECT_FALSE(CircleMeetsLines(50, 0, 9.9, edge));
  // Both ends of the line are 50 from this centre, well within the radius of 200, so the
  // circumference never reaches it.
  EXPECT_FALSE(CircleMeetsLines(50, 10, 200, edge));  // the line lies inside the circle
  // The other flange's face, inside the outline, is no edge.
  EXPECT_FALSE(CircleMeetsLines(50, 0, 12, {{0, 10, 100, 10, 1, true}}));
}

TEST_F(MemberCommands, AHoleNearerThanOneAndAHalfDiametersToTheCutEndIsFound) {
  NewSheet();
  const dt::reference line = NewMemberOnSegment();
  // The hole of diameter 16 is 10 from the end, while one and a half diameters are 24.
  WriteRequest(line, 154637231086.0, 1, Row().D(77).F(10).F(16).Bytes());
  EXPECT_TRUE(CutEdgeTooClose(line, 16, 1));
  EXPECT_FALSE(CutEdgeTooClose(line, 16, 0));  // no end to check
  // A second member on its own line is needed, because the request on the first line would still
  // be found.
  const dt::reference other = dt::LineSeg(0, 300, 1000, 300, dt::kStyleMain);
  Play(R"([{"request": "cursor", "value": {"pick": [500, 300]}}, {"form": "Профиль", "click": "#1"},
           {"request": "cursor", "cancel": true}])");
  library->Run(1);
  // Here the limit is 1.5 * 4 = 6 and the hole is 500 from the end.
  WriteRequest(other, 154637231086.0, 1, Row().D(77).F(500).F(4).Bytes());
  EXPECT_FALSE(CutEdgeTooClose(other, 4, 1));  // a small hole in the middle
}

}  // namespace
}  // namespace girdex::testing
