// Commands on joints and members already in the drawing: joint by sample, the rebuild of linked
// joints, step bolts and moving a joint's leader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "girdex/commands/element_commands.h"
#include "girdex/commands/step_bolts.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/macro_parts.h"
#include "hostapi/objects.h"
#include "hostapi/object_picking.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/simple/simple_unit.h"
#include "girdex/members/profile.h"

namespace girdex::testing {
namespace {

namespace attr = girdex1::attr;

// Drives library commands by number on a new sheet: the helpers draw segments, load the scripted
// cursor and dialog answers, run the command, and the tests then read macro blocks, leaders and
// attribute rows back from the document. The order matters: members must exist before a joint is
// placed where they meet, and a script must be loaded before the run that consumes it. Several
// tests edit a stored block directly, so that what a command copies or rebuilds differs from the
// values it started with.
class ElementCommands : public GirdexTest {
 protected:
  // Picks the middle of the segment, away from the ends where other members may join, and cancels
  // the next pick to end the command. The result is the drawn line, which carries the member's
  // attributes, and not the macro.
  dt::reference Member(double x1, double y1, double x2, double y2) {
    const dt::reference line = dt::LineSeg(x1, y1, x2, y2, dt::kStyleMain);
    const std::string pick = "[" + std::to_string((x1 + x2) / 2) + ", " + std::to_string((y1 + y2) / 2) + "]";
    Play((R"([{"request": "cursor", "value": {"pick": )" + pick + R"(}},
             {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(1);
    return line;
  }
  // A simple joint at the point with its leader up and to the right.
  void SimpleJointAt(double x, double y) {
    // The three picks are the joint point, the leader's corner 50 right and 60 up, and the shelf's
    // end 40 further right. A joint at (200, 0) thus has its corner at (250, 60), where the leader
    // test later picks it.
    const std::string p = std::to_string(x) + ", " + std::to_string(y);
    const std::string s = std::to_string(x + 50) + ", " + std::to_string(y + 60);
    const std::string d = std::to_string(x + 90) + ", " + std::to_string(y + 60);
    Play((R"([{"request": "cursor", "value": {"pick": [)" + p + R"(]}},
              {"request": "cursor", "value": {"pick": [)" + s + R"(]}},
              {"request": "cursor", "value": {"pick": [)" + d + R"(]}},
              {"form": "Простое соединение", "click": "#1"},
              {"form": "Ввод узла", "click": "#2009"}])")
             .c_str());
    library->Run(2);
  }
  // Finds joints through their document attributes and returns the owner of each. The order is the
  // iterator's, so callers must not take the last entry for the newest joint.
  static std::vector<dt::reference> JointMacros() {
    std::vector<dt::reference> out;
    const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
      out.push_back(dt::AttrOwner(a));
    dt::DeleteAttrIterator(it);
    return out;
  }
  // The block starts zeroed, so a read that fills nothing comes back as zeros.
  static SimpleBlock BlockOf(dt::reference macro) {
    SimpleBlock b{};
    dt::GetMacroParam(macro, &b, sizeof b);
    return b;
  }
  // Returns the first leader among the macro's parts, or 0 if it has none.
  static dt::reference LeaderOf(dt::reference macro) {
    for (dt::reference p : dt::MacroParts(macro))
      if (dt::ObjectType(p) == dt::LEADER_OBJ) return p;
    return 0;
  }
  // Row has to be the plain struct the attribute was written with, because the bytes are read
  // straight into it by its size.
  template <typename Row>
  static std::vector<Row> Rows(const std::vector<dt::reference>& attrs) {
    std::vector<Row> out;
    for (dt::reference a : attrs) {
      Row r{};
      dt::ReadAttrRow(a, 0, 0, &r, sizeof r);
      out.push_back(r);
    }
    return out;
  }
};

TEST(StepBolts, PositionsRunFromTheOffsetBelowTheLineLength) {
  // The next position, 1250, lies past the length of 1000. An offset equal to the length places
  // nothing, so the end itself is excluded.
  EXPECT_EQ(StepBoltPositions(50, 600, 1000), (std::vector<double>{50, 650}));
  EXPECT_TRUE(StepBoltPositions(1000, 600, 1000).empty());
  EXPECT_TRUE(StepBoltPositions(0, 0, 1000).empty());  // a step of 0 places nothing
  EXPECT_TRUE(StepBoltPositions(0, -5, 1000).empty());
}

TEST_F(ElementCommands, StepBoltsRunFromTheLowerEndAndCancelLeavesNothing) {
  NewSheet();
  const dt::reference line = Member(100, 500, 100, 0);  // drawn top-down
  const double memberId = GetAttrDouble(line, attr::kMemberId);
  // The first dialog is accepted with a step of 200 and an offset of 50; the second, on the same
  // member with a step of 100, is cancelled.
  Play(R"([{"request": "cursor", "value": {"pick": [100, 250]}},
           {"form": "Степ-болты", "type": "#2016", "text": "200"},
           {"type": "#2011", "text": "50"},
           {"click": "#1"},
           {"request": "cursor", "value": {"pick": [100, 250]}},
           {"form": "Степ-болты", "type": "#2016", "text": "100"},
           {"click": "#2"},
           {"request": "cursor", "cancel": true}])");
  library->Run(56);
  std::vector<double> ys;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(kStepBoltKey));
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    StepBoltRow row{};
    ASSERT_TRUE(dt::ReadAttrRow(a, 0, 0, &row, sizeof row));
    EXPECT_EQ(row.memberId, memberId);
    // The script types no diameter, so 20 is what the dialog offers by itself.
    EXPECT_FLOAT_EQ(row.diameter, 20);
    dt::CircleParam c{};
    // The attribute sits on the bolt's circle, so its owner gives the position.
    ASSERT_EQ(dt::GetObjParam(dt::AttrOwner(a), &c, sizeof c, 0), dt::CIRCLE_OBJ);
    EXPECT_NEAR(c.xc, 100, 1e-6);
    ys.push_back(c.yc);
  }
  dt::DeleteAttrIterator(it);
  // Sorted because the attribute iterator promises no order along the member.
  std::sort(ys.begin(), ys.end());
  // 50, 250 and 450 fit on the 500 long member and 650 does not. Any further row would come from
  // the cancelled dialog.
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_NEAR(ys[0], 50, 1e-6);
  EXPECT_NEAR(ys[1], 250, 1e-6);
  EXPECT_NEAR(ys[2], 450, 1e-6);
}

TEST_F(ElementCommands, AJointBySampleTakesTheSampleValuesUnderANewId) {
  NewSheet();
  Member(0, 0, 400, 0);
  Member(200, 0, 200, 300);
  Member(600, 0, 1000, 0);
  Member(800, 0, 800, 300);
  SimpleJointAt(200, 0);
  ASSERT_EQ(JointMacros().size(), 1u);
  const dt::reference sampleMacro = JointMacros()[0];
  SimpleBlock sample = BlockOf(sampleMacro);
  // Values are written into the stored block so that they can be recognised in the copy; a freshly
  // placed joint has a bolt diameter of 20.
  sample.base.boltDiameter = 24;
  sample.base.size2 = 40;
  sample.boltCount = 3;
  dt::SetMacroParam(sampleMacro, &sample, sizeof sample, kLibraryFile, "01", 2);

  // The first pick chooses the sample, the second the new joint's point, and the last two its
  // leader corner and shelf end.
  Play(R"([{"request": "cursor", "value": {"pick": [200, 0]}},
           {"request": "cursor", "value": {"pick": [800, 0]}},
           {"request": "cursor", "value": {"pick": [850, 60]}},
           {"request": "cursor", "value": {"pick": [890, 60]}},
           {"form": "Простое соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(59);
  const auto macros = JointMacros();
  ASSERT_EQ(macros.size(), 2u);
  // The new joint is whichever macro is not the sample, as the list order is not fixed.
  const SimpleBlock made = BlockOf(macros[1] == sampleMacro ? macros[0] : macros[1]);
  EXPECT_NE(made.base.id, sample.base.id);
  EXPECT_FLOAT_EQ(made.base.boltDiameter, 24);
  EXPECT_FLOAT_EQ(made.base.size2, 40);
  EXPECT_EQ(made.boltCount, 3);
  // The designation is numbered afresh and the attachment point comes from the second pick;
  // neither is copied from the sample.
  EXPECT_STREQ(made.base.designation, "02");
  EXPECT_FLOAT_EQ(made.base.attachX, 800);
  const SimpleBlock after = BlockOf(sampleMacro);
  // Compares the whole block byte by byte, so a change to any field of the sample fails here.
  EXPECT_EQ(std::memcmp(&after, &sample, sizeof sample), 0);

  // A pick on a member is no joint.
  Play(R"([{"request": "cursor", "value": {"pick": [900, 0]}}])");
  library->Run(59);
  EXPECT_EQ(JointMacros().size(), 2u);
}

TEST_F(ElementCommands, LinkedJointsAreRebuiltEachOnceAndOthersStayAsTheyAre) {
  NewSheet();
  const dt::reference middle = Member(0, 0, 1000, 0);
  Member(300, 0, 300, 400);
  Member(700, 0, 700, 400);
  const dt::reference alone = Member(0, 600, 1000, 600);
  SimpleJointAt(300, 0);
  SimpleJointAt(700, 0);
  // Only the macro blocks change here. The marks on the middle member keep the old 20 until a
  // rebuild rewrites them, which makes them the sign of whether one took place.
  for (dt::reference macro : JointMacros()) {
    SimpleBlock b = BlockOf(macro);
    b.base.boltDiameter = 24;
    dt::SetMacroParam(macro, &b, sizeof b, kLibraryFile, "", 2);
  }
  // This member has no joint, so rebuilding from it must not reach the two joints on the other
  // one.
  RebuildLinkedJoints(alone);
  for (const SimpleMiddleMark& m : Rows<SimpleMiddleMark>(Attrs(middle, kSimpleMiddleKey)))
    EXPECT_FLOAT_EQ(m.boltDiameter, 20);

  RebuildLinkedJoints(middle);
  const auto marks = Rows<SimpleMiddleMark>(Attrs(middle, kSimpleMiddleKey));
  // Two marks, not four: a rebuild replaces a joint's mark instead of adding another.
  ASSERT_EQ(marks.size(), 2u);
  for (const SimpleMiddleMark& m : marks) EXPECT_FLOAT_EQ(m.boltDiameter, 24);
  // Different ids show that the two marks belong to two joints and not to one joint rebuilt twice.
  EXPECT_NE(marks[0].id, marks[1].id);
}

TEST_F(ElementCommands, MovingALeaderKeepsItsLinesAndStoresTheNewShelf) {
  NewSheet();
  Member(0, 0, 400, 0);
  Member(200, 0, 200, 300);
  SimpleJointAt(200, 0);
  const dt::reference macro = JointMacros()[0];
  dt::LeaderParam before;
  // The old leader is read before the command, and the leader is looked up again afterwards, so
  // the test does not depend on its handle surviving the move.
  ASSERT_TRUE(dt::GetLeaderParam(LeaderOf(macro), before));
  Play(R"([{"request": "cursor", "value": {"pick": [250, 60]}},
           {"request": "cursor", "value": {"pick": [100, 150]}},
           {"request": "cursor", "value": {"pick": [60, 150]}},
           {"request": "cursor", "cancel": true}])");
  library->Run(61);
  ASSERT_EQ(JointMacros().size(), 1u);
  const SimpleBlock b = BlockOf(macro);
  // Offsets are measured from the joint at (200, 0): the corner at (100, 150) gives -100 and 150.
  // The shelf end at x 60 gives -140, also from the joint and not -40 from the corner.
  EXPECT_DOUBLE_EQ(b.base.leaderDx, -100);
  EXPECT_DOUBLE_EQ(b.base.leaderDy, 150);
  EXPECT_DOUBLE_EQ(b.base.shelfDx, -140);
  int leaders = 0;
  for (dt::reference p : dt::MacroParts(macro)) leaders += dt::ObjectType(p) == dt::LEADER_OBJ;
  // The moved leader must take the place of the old one within the macro.
  EXPECT_EQ(leaders, 1);
  dt::LeaderParam after;
  ASSERT_TRUE(dt::GetLeaderParam(LeaderOf(macro), after));
  // The shelf now runs from 100 to 60, to the left, hence -1.
  EXPECT_EQ(after.shelfDirection, -1);
  ASSERT_EQ(after.points.size(), 1u);
  EXPECT_NEAR(after.points[0].x, 100, 1e-6);
  ASSERT_EQ(after.textUnderShelf.size(), before.textUnderShelf.size());
  for (std::size_t i = 0; i < after.textUnderShelf.size(); ++i)
    EXPECT_EQ(after.textUnderShelf[i].items[0].text, before.textUnderShelf[i].items[0].text);
  EXPECT_EQ(after.textOnShelf[0].items[0].text, "01");
}

}  // namespace
}  // namespace girdex::testing
