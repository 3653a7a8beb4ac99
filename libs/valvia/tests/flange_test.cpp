/*
 * Drives the flange elements directly, without placing them through a saved session. The tests set
 * pressure, bore and execution in an element's record, call ReadRows to load the table values into
 * that record, then check its fields, the recorded specification values or the drawn lines.
 * Because the record is the shared state, a changed selection shows in the loaded values only
 * after another ReadRows.
 */
#include <cmath>

#include "valvia/base/command_table.h"
#include "valvia/fittings/flange.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class Flange : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Returns the first recorded text for the pair, or "-" when none was recorded, so a missing
  // value can be told from an empty one.
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
  bool Off(int column, int number) const {
    return std::find(services_.itemsOff.begin(), services_.itemsOff.end(), std::make_pair(column, number)) !=
           services_.itemsOff.end();
  }
  // Draws into a temporary group and keeps only objects that read back as line segments. Deleting
  // the group afterwards keeps one call's lines out of the next.
  static std::vector<dt::LineSegParam> Lines(CElement& e, int view) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    std::vector<dt::LineSegParam> out;
    for (dt::reference o : dt::GroupObjects(group)) {
      dt::LineSegParam line{};
      if (dt::GetObjParam(o, &line, sizeof line, 0) == dt::LINESEG_OBJ) out.push_back(line);
    }
    dt::DeleteGroup(group);
    return out;
  }
};

TEST_F(Flange, TheFactoryMakesEachStandard) {
  EXPECT_EQ(static_cast<CFlange&>(*CreateElement(1)).Standard(), 12820);
  EXPECT_NE(dynamic_cast<CFlange821*>(CreateElement(2).get()), nullptr);
  EXPECT_NE(dynamic_cast<CFlange822*>(CreateElement(3).get()), nullptr);
  CFlange822 loose;
  // The unary plus hands EXPECT_EQ a copied value instead of a reference to the record's field.
  EXPECT_EQ(+loose.Rec().p, 0.6f);
  EXPECT_EQ(loose.GetMenuId(), 5501);
}

TEST_F(Flange, VariantsRowsAndMassColumns) {
  CFlange f;
  f.Rec().p = 1, f.Rec().dy = 50;
  ASSERT_TRUE(f.ReadRows(false));
  EXPECT_EQ(f.TypeRowCount(), 2);
  EXPECT_EQ(+f.Rec().outer, 57);
  SetFlangeVariant(f.Rec(), 2);
  ASSERT_TRUE(f.ReadRows(false));
  EXPECT_EQ(+f.Rec().outer, 60) << "variant Б takes the second row";
  ASSERT_TRUE(f.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 6), "Б");
  EXPECT_EQ(ValueOf(5, 13), "12820");

  // Row 2 takes the second column of each pair.
  CFlange row;
  row.Rec().p = 1.6f, row.Rec().dy = 80;
  SetFlangeExecution(row.Rec(), 4);
  ASSERT_TRUE(row.ReadRows(false));
  const float d3 = row.Rec().face29;
  // Bit 0x04 of form selects the second size row; after the re-read face29 is 1 larger, while d1
  // stays 160.
  row.Rec().form |= 0x04;
  ASSERT_TRUE(row.ReadRows(false));
  EXPECT_EQ(row.Rec().face29, d3 + 1);
  EXPECT_EQ(+row.Rec().d1, 160) << "the same for both rows";

  CFlange821 neck;
  neck.Rec().p = 6.3f, neck.Rec().dy = 80;
  SetFlangeExecution(neck.Rec(), 6);
  ASSERT_TRUE(neck.ReadRows(false));
  // Each ReadRows overwrites mass, so the value is saved before the execution changes. Executions
  // 8 and 1 must end with the same mass.
  const float six = neck.Rec().mass;
  SetFlangeExecution(neck.Rec(), 7);
  ASSERT_TRUE(neck.ReadRows(false));
  EXPECT_NE(neck.Rec().mass, six) << "execution 7 takes column 13, 6 column 14";
  SetFlangeExecution(neck.Rec(), 8);
  ASSERT_TRUE(neck.ReadRows(false));
  const float eight = neck.Rec().mass;
  SetFlangeExecution(neck.Rec(), 1);
  ASSERT_TRUE(neck.ReadRows(false));
  EXPECT_EQ(neck.Rec().mass, eight);
}

TEST_F(Flange, SquareFormNeedsASideAndFourHoles) {
  CFlange f;
  f.Rec().p = 0.25f, f.Rec().dy = 50;
  ASSERT_TRUE(f.ReadRows(false));
  EXPECT_TRUE(f.SquareAllowed());
  // Only the hole count changes on a record that has just been accepted, so the refusal can come
  // from nothing else.
  f.Rec().n = 8;
  EXPECT_FALSE(f.SquareAllowed());
  f.Rec().p = 0.25f, f.Rec().dy = 80;
  ASSERT_TRUE(f.ReadRows(false));
  EXPECT_FALSE(f.SquareAllowed()) << "B = 0";
}

TEST_F(Flange, APipeLineTakesTheNextPressureClass) {
  CFlange f;
  SetFlangeExecution(f.Rec(), 3);
  // 1.2 lies between classes and is raised to 1.6, which the specification shows as 16. The
  // execution chosen beforehand survives the fit.
  ASSERT_TRUE(f.FitToPipeLine(50, 0, 1.2f, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(+f.Rec().p, 1.6f);
  f.FillSpcObject();
  EXPECT_EQ(ValueOf(5, 8), "16");
  EXPECT_EQ(ValueOf(5, 3), "3");
  EXPECT_TRUE(Off(5, 9));
  f.Rec().p = 1.2f;
  EXPECT_FALSE(f.ReadRows(false)) << "the dialog's exact pressure finds no row";
  EXPECT_FALSE(f.FitToPipeLine(44, 0, 1, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(+f.Rec().dy, 50) << "the bore is restored";
}

TEST_F(Flange, ASizeWithoutD3OffersOnlyExecutionOne) {
  auto made = CreateElement(1);
  auto& f = static_cast<CFlange&>(*made);
  f.Rec().p = 1.6f, f.Rec().dy = 80;
  SetFlangeExecution(f.Rec(), 3);
  ASSERT_TRUE(f.ReadRows(false));
  // The dialog steps are queued before Edit, which consumes them. Starting from execution 3 makes
  // the fall back to 1 visible.
  Steps(json::array({{{"form", "TFlangeDlg"}},
                     {{"choose", "pPressure"}, {"item", "0.6"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(f.Edit());
  EXPECT_EQ(FlangeExecution(f.Rec()), 1);
  EXPECT_EQ(f.OfferedExecutions(), std::vector<int>{1});
  EXPECT_EQ(+f.Rec().face25, 128) << "execution 1's D2 is read at once";
}

TEST_F(Flange, ASectionWithoutTheAxisLeavesTheBoreOpen) {
  CFlange f;
  ASSERT_TRUE(f.SetView(1));
  f.SetAxis(false);
  int back = 0;
  for (const auto& l : Lines(f, 1)) {
    if (l.x1 == 0 && l.x2 == 0) {
      ++back;
      // Each half must start at or outside the bore radius; 1e-9 absorbs rounding.
      EXPECT_GE(std::min(std::fabs(l.y1), std::fabs(l.y2)), f.Rec().bore / 2 - 1e-9);
    }
  }
  EXPECT_EQ(back, 2) << "the back face in two halves";
  f.SetAxis(true);
  bool whole = false;
  // With the axis on, one segment must run from -d/2 to +d/2, in that direction.
  for (const auto& l : Lines(f, 1)) whole = whole || (l.x1 == 0 && l.x2 == 0 && l.y1 == -l.y2 && l.y2 == f.Rec().d / 2);
  EXPECT_TRUE(whole);
}

TEST_F(Flange, BasePointsOfTheThreeStandards) {
  CFlange f;
  BasePosition p{};
  ASSERT_TRUE(f.GetBasePos(0, p));
  // No ReadRows precedes these checks, so the expected positions, -10, -4 and 15, belong to newly
  // made elements.
  EXPECT_EQ(p.x, -(8 + 2));
  ASSERT_TRUE(f.GetBasePos(1, p));
  EXPECT_EQ(p.x, -4);
  CFlange821 neck;
  ASSERT_TRUE(neck.GetBasePos(1, p));
  EXPECT_EQ(p.x, 23 - 8);
  // Base point 1 was available on this same element a moment ago; switching to view 4 withdraws
  // it.
  ASSERT_TRUE(neck.SetView(4));
  EXPECT_FALSE(neck.CanBasePoint(1));
  neck.SetMode(kModePipeDock);
  EXPECT_FALSE(neck.CanView(6));
}

}  // namespace
}  // namespace valvia::testing
