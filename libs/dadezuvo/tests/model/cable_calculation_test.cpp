#include "dadezuvo/grouplines/cable_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "dadezuvo/grouplines/cable_groups.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/grouplines/switch_marks.h"
#include "dadezuvo/grouplines/switching.h"
#include "grouplines_fixture.h"
#include "hostapi/objects.h"

namespace dadezuvo {
namespace {

class CableCalculationTest : public testing::GroupLineTest {
 protected:
  static CableRow Cable(const std::string& mark, int main, int extra) {
    CableRow row;
    row[cablecol::kMark] = mark;
    row[cablecol::kCheck] = "1";
    row[cablecol::kOrigin] = "1";
    row[cablecol::kMainCores] = std::to_string(main);
    row[cablecol::kExtraCores] = std::to_string(extra);
    return row;
  }
  CCableCalcInput Input(CGroupCables& cables, std::string& prefix) {
    CCableCalcInput in;
    in.group = group;
    in.board = board;
    in.groupNumber = "1";
    in.prefix = &prefix;
    in.cables = &cables;
    in.additional = 0.5;
    in.allowance = 0.1;
    in.dimC = 5;
    return in;
  }
  static std::string MarkText(const CCableCalcResult& result, dt::reference object) {
    for (const auto& mark : result.marks)
      if (mark.object == object) return mark.text;
    return "";
  }
};

TEST_F(CableCalculationTest, UnconnectedObjectsStopTheCalculation) {
  MakePlan(false);
  CGroupCables cables;
  cables.rows = {Cable("ВВГ 3x1.5", 3, 0)};
  std::string prefix = "@@@";
  EXPECT_EQ(RunCableCalculation(Input(cables, prefix)).status, CableCalcStatus::Unconnected);
  EXPECT_TRUE(FindCableGroups().empty());
}

TEST_F(CableCalculationTest, RunsOfAChainGetTheirCableAndLength) {
  MakePlan(false);
  CRouteMachine m(Context(false));
  ASSERT_TRUE(m.Start());
  BuildRoute(m);
  m.Finish();
  CGroupCables cables;
  cables.rows = {Cable("ВВГ 5x1.5", 4, 1), Cable("ВВГ 3x1.5", 3, 0)};
  std::string prefix = "@@@";
  const CCableCalcResult result = RunCableCalculation(Input(cables, prefix));
  ASSERT_EQ(result.status, CableCalcStatus::Done);
  EXPECT_EQ(prefix, "гр.");  // for good
  EXPECT_EQ(result.cableName, "гр.1");
  // Board-box, box-lamp 1, lamp 1-2, lamp 2-3: four runs of three conductors.
  ASSERT_EQ(result.runs.size(), 4u);
  for (const CCableRunRecord& run : result.runs) EXPECT_EQ(run.assignedRow, 1);
  // 4000 mm between the centres; the walk back from the last luminaire counts a drop at each luminaire
  // and at the box: 1.1 x (4 + 4 x 2 x 0.5 m).
  EXPECT_EQ(cables.rows[1][cablecol::kLength], "8.80");
  EXPECT_EQ(cables.rows[0][cablecol::kLength], "");
  const auto groups = FindCableGroups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].mark, "ВВГ 3x1.5");
  double total = 0;
  for (const dt::reference s : dt::GroupObjects(groups[0].group)) {
    total += SegmentLength(s);
    ObjectRecord r{};
    ASSERT_TRUE(ReadObjectRecord(s, r));
    EXPECT_DOUBLE_EQ(r[2] + r[3] + r[4], 3);  // the cable's conductors
  }
  // The segments hold the drawn length and the drops; the allowance is the specification's to add.
  EXPECT_NEAR(total, 8000, 1e-6);

  // Calculated again: the cable keeps its group and its length is not counted twice.
  ASSERT_EQ(RunCableCalculation(Input(cables, prefix)).status, CableCalcStatus::Done);
  ASSERT_EQ(FindCableGroups().size(), 1u);
  total = 0;
  for (const dt::reference s : dt::GroupObjects(FindCableGroups()[0].group)) total += SegmentLength(s);
  EXPECT_NEAR(total, 8000, 1e-6);
  EXPECT_EQ(cables.rows[1][cablecol::kLength], "8.80");
}

TEST_F(CableCalculationTest, SwitchingMarksAreWrittenAndRemoved) {
  MakePlan(true);
  CRouteMachine m(Context(true));
  ASSERT_TRUE(m.Start());
  BuildRoute(m);
  ASSERT_EQ(m.State(), routestate::kSwitchGroup);
  Click(m, lamps[0]);  // group 1
  Click(m, sw);        // group 2
  Click(m, lamps[1]);
  m.Finish();
  CGroupCables cables;
  cables.rows = {Cable("ВВГ 3x1.5", 3, 0), Cable("ВВГ 4x1.5", 4, 0)};
  std::string prefix = "гр.";
  CCableCalcInput in = Input(cables, prefix);
  in.markSwitching = true;
  const CCableCalcResult result = RunCableCalculation(in);
  EXPECT_EQ(result.status, CableCalcStatus::Done) << MissingCoresMessage(result.assignment.missingCores);
  EXPECT_EQ(MarkText(result, sw), "I\nII");
  EXPECT_EQ(MarkText(result, lamps[0]), "I");
  EXPECT_EQ(MarkText(result, lamps[1]), "II");
  EXPECT_EQ(MarkText(result, lamps[2]), "");  // in no group of the switch
  EXPECT_TRUE(HasAttr(sw, attrtype::kSwitchingMark));

  // Marked again: each old mark is replaced, never doubled.
  RunCableCalculation(in);
  EXPECT_EQ(AttrCarriers(attrtype::kMarkTexts).size(), 3u);
  in.markSwitching = false;
  RunCableCalculation(in);
  EXPECT_TRUE(AttrCarriers(attrtype::kMarkTexts).empty());
  EXPECT_FALSE(HasAttr(sw, attrtype::kSwitchingMark));
}

// The box waits for its second branch (the switch's) before the walk goes on to the board: every segment
// of the route ends up in a cable, none twice.
TEST_F(CableCalculationTest, ABoxWithTwoBranchesPassesOnOnceBothHaveArrived) {
  MakePlan(true);
  CRouteMachine m(Context(true));
  ASSERT_TRUE(m.Start());
  BuildRoute(m);
  Click(m, lamps[0]);
  Click(m, sw);
  Click(m, lamps[1]);
  m.Finish();
  std::vector<dt::reference> drawn;
  for (const dt::reference object : AttrCarriers(attrtype::kObjectRecord)) {
    ObjectRecord r{};
    if (ReadObjectRecord(object, r) && KindOf(r[1]) == LineKind::Segment) drawn.push_back(object);
  }
  ASSERT_GE(drawn.size(), 5u);
  CGroupCables cables;
  cables.rows = {Cable("ВВГ 3x1.5", 3, 0), Cable("ВВГ 4x1.5", 4, 0), Cable("ВВГ 5x1.5", 5, 0)};
  std::string prefix = "гр.";
  ASSERT_EQ(RunCableCalculation(Input(cables, prefix)).status, CableCalcStatus::Done);
  std::map<dt::reference, int> cabled;
  for (const CCableGroup& g : FindCableGroups())
    for (const dt::reference s : dt::GroupObjects(g.group)) ++cabled[s];
  for (const dt::reference s : drawn) EXPECT_EQ(cabled[s], 1) << s;
  EXPECT_TRUE(AttrCarriers(attrtype::kBoxCounter).empty());  // the walk's counters go with it
}

TEST_F(CableCalculationTest, AChainWithAMissingSegmentEndsThereAndDeletesNothing) {
  MakePlan(false);
  CRouteMachine m(Context(false));
  ASSERT_TRUE(m.Start());
  BuildRoute(m);
  // The segment into the second luminaire is gone from the drawing.
  const auto incoming = ReadAttrRows(lamps[1], attrtype::kStartLinks, 3);
  ASSERT_EQ(incoming.size(), 1u);
  dt::reference missing = 0;
  for (const dt::reference s : dt::GroupObjects(m.SegmentsGroup())) {
    ObjectRecord r{};
    if (ReadObjectRecord(s, r) && std::fabs(r[0] - incoming[0][0]) < 0.01) missing = s;
  }
  m.Finish();
  ASSERT_NE(missing, 0);
  dt::DeleteObj(missing);
  CGroupCables cables;
  cables.rows = {Cable("ВВГ 3x1.5", 3, 0)};
  std::string prefix = "гр.";
  const CCableCalcResult result = RunCableCalculation(Input(cables, prefix));
  EXPECT_EQ(result.status, CableCalcStatus::Done);
  // Lamp 3 to lamp 2 is walked; the chain ends at the gap.
  ASSERT_EQ(result.runs.size(), 1u);
  for (const dt::reference object : lamps) EXPECT_TRUE(dt::ExistObj(object));
  EXPECT_TRUE(dt::ExistObj(box));
  EXPECT_TRUE(dt::ExistObj(board));
}

TEST(SwitchMarkTest, RomanNumerals) {
  const std::pair<int, const char*> cases[] = {{1, "I"}, {2, "II"}, {4, "IV"}, {5, "V"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {0, ""}};
  for (const auto& [n, text] : cases) EXPECT_EQ(RomanNumeral(n), text) << n;
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

class LinkAttrsTest : public testing::GroupLineTest {};

TEST_F(LinkAttrsTest, AllRowsOfATypeAreReadInOneWalk) {
  const dt::reference a = Object(0, 0, 1234567890123.25, 3.001);
  const dt::reference b = Object(500, 0, 7, 2.001);
  const auto rows = ReadAllAttrRows(attrtype::kObjectRecord, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].owner, a);
  EXPECT_DOUBLE_EQ(rows[0].row[0], 1234567890123.25);
  EXPECT_EQ(rows[1].owner, b);
  EXPECT_DOUBLE_EQ(rows[1].row[1], 2.001);
}

}  // namespace
}  // namespace dadezuvo
