/*
 * Checks CValve from four sides: the bytes of its record block, the catalogue row it picks, what
 * it draws in a view, and the view its dialog leaves behind. Drawing tests pass through DrawView,
 * which draws into a temporary group and sorts the resulting objects into a ValveDrawn that
 * HasLine and HasCircle then search. Dialog tests queue their input with Steps before calling
 * Edit, because Edit runs the dialog to its end before returning.
 */
#include <cmath>
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/objects.h"
#include "valvia/outlines/outline_draw.h"
#include "platform/codepage.h"
#include "test_support.h"
#include "valvia/valves/valve.h"

namespace valvia::testing {
namespace {

struct ValveDrawn {
  std::vector<dt::LineSegParam> lines;
  std::vector<dt::CircleParam> circles;
  int arcs = 0;
  // Matches a segment in either direction, so an expectation need not know which end was drawn
  // first. The 0.006 tolerance lets expected coordinates be written with few decimals, such as
  // 72.0411.
  bool HasLine(double x1, double y1, double x2, double y2) const {
    for (const auto& l : lines) {
      if ((std::fabs(l.x1 - x1) < 0.006 && std::fabs(l.y1 - y1) < 0.006 && std::fabs(l.x2 - x2) < 0.006 &&
           std::fabs(l.y2 - y2) < 0.006) ||
          (std::fabs(l.x1 - x2) < 0.006 && std::fabs(l.y1 - y2) < 0.006 && std::fabs(l.x2 - x1) < 0.006 &&
           std::fabs(l.y2 - y1) < 0.006))
        return true;
    }
    return false;
  }
  // Compares the radius only; the centre may lie anywhere.
  bool HasCircle(double radius) const {
    for (const auto& c : circles) {
      if (std::fabs(c.rad - radius) < 1e-6) return true;
    }
    return false;
  }
};

class Valve : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Draws one view and returns its contents. The objects are read before DeleteGroup, while their
  // references still stand, and the group is removed so that views drawn one after another in a
  // test do not pile up on the sheet.
  static ValveDrawn DrawView(CValve& e, int view) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    ValveDrawn d;
    for (dt::reference o : dt::GroupObjects(group)) {
      dt::LineSegParam line{};
      dt::CircleParam circle{};
      dt::ArcParam arc{};
      // The kind of an object is found by trial: the returned type must equal the one the
      // parameter struct is for. Objects of other kinds are left out of the result.
      if (dt::GetObjParam(o, &line, sizeof line, 0) == dt::LINESEG_OBJ) d.lines.push_back(line);
      else if (dt::GetObjParam(o, &circle, sizeof circle, 0) == dt::CIRCLE_OBJ) d.circles.push_back(circle);
      else if (dt::GetObjParam(o, &arc, sizeof arc, 0) == dt::ARC_OBJ) ++d.arcs;
    }
    dt::DeleteGroup(group);
    return d;
  }
  // Returns the first match, or "-" when nothing was stored there, so a missing value fails the
  // comparison visibly.
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
};

TEST_F(Valve, ANewValveHasTheDefaultRecordInA61ByteBlock) {
  const auto made = CreateElement(cmd::kValve);
  auto* valve = dynamic_cast<CValve*>(made.get());
  ASSERT_NE(valve, nullptr);
  EXPECT_TRUE(valve->IsValid());
  const auto block = valve->Block();
  ASSERT_EQ(block.size(), 61u);
  EXPECT_EQ(platform::GetFixedCp1251(reinterpret_cast<const char*>(block.data() + 9), 10), "ВЛ-15-00");
  EXPECT_EQ(platform::GetFixedCp1251(reinterpret_cast<const char*>(block.data() + 27), 10), "Труб 1/2");
  // The designation has 8 one-byte characters in a field of 10 starting at byte 9, so byte 17 is
  // the first one after the text.
  EXPECT_EQ(block[9 + 8], 0) << "the designation's tail is zero";
  float l = 0;
  // Offset 41 is not a multiple of 4, so the float is copied out rather than read through a
  // pointer.
  std::memcpy(&l, block.data() + 41, 4);
  EXPECT_FLOAT_EQ(l, 55);
}

TEST_F(Valve, LookupAndSpecification) {
  CValve valve;
  ASSERT_TRUE(valve.FitToPipeLine(20, 2, 2, 0, 1, 26.8f, 1, 1, 0));
  EXPECT_EQ(platform::GetFixedCp1251(valve.Rec().designation, 10), "ВЛ-20-01");
  EXPECT_FLOAT_EQ(valve.Rec().l, 65);
  // Only the third argument differs from the call above. A failed lookup must leave the record as
  // it was, hence dy is still 20 afterwards.
  EXPECT_FALSE(valve.FitToPipeLine(20, 2, 4, 0, 1, 26.8f, 1, 1, 0));
  EXPECT_FLOAT_EQ(valve.Rec().dy, 20);
  ASSERT_TRUE(valve.FitToPipeLine(15, 2, 0, 0, 1, 21.3f, 1, 1, 0));
  EXPECT_FLOAT_EQ(valve.Rec().p, 1.6f);
  ASSERT_TRUE(valve.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 3), "15");
  EXPECT_EQ(ValueOf(5, 5), "ВЛ-15-00");
  EXPECT_EQ(services_.mass, "0.27");
}

TEST_F(Valve, ViewsBasePointsAndMenus) {
  CValve valve;
  for (int v : {0, 1, 2, 3, 4, 6, 12}) EXPECT_TRUE(valve.CanView(v)) << v;
  for (int v : {5, 7, 11, 13}) EXPECT_FALSE(valve.CanView(v)) << v;
  ASSERT_TRUE(valve.SetView(12));
  BasePosition p{};
  ASSERT_TRUE(valve.GetBasePos(1, p));
  // The second base point lies at the length of a new valve, 55.
  EXPECT_DOUBLE_EQ(p.x, 55);
  EXPECT_DOUBLE_EQ(p.angle, 0);
  EXPECT_EQ(valve.GetMenuId(), 5201);
  ASSERT_TRUE(valve.SetView(3));
  EXPECT_EQ(valve.GetMenuId(), 5202);
  EXPECT_TRUE(valve.CanTrend(true));
  ASSERT_TRUE(valve.SetView(4));
  EXPECT_FALSE(valve.CanBasePoint(1));
  ASSERT_TRUE(valve.GetBasePos(0, p));
  EXPECT_DOUBLE_EQ(p.angle, 0);
  ASSERT_TRUE(valve.SetView(1));
  EXPECT_FALSE(valve.CanTrend(true));
}

TEST_F(Valve, ARowOfDy25DrawsTheDy15OutlinesWithItsLength) {
  CValve valve;
  ASSERT_TRUE(valve.FitToPipeLine(25, 2, 1, 0, 1, 33.7f, 1, 1, 0));
  ASSERT_FLOAT_EQ(valve.Rec().l, 75);
  const ValveDrawn main = DrawView(valve, 0);
  EXPECT_TRUE(main.HasLine(0, -12, 0, 12)) << "the left end";
  EXPECT_TRUE(main.HasLine(75, -12, 75, 12)) << "the right end, mirrored at L";
  EXPECT_TRUE(main.HasLine(44, 11, 67, 11)) << "the tube's top line to L - 8";
  // The neck stays at 27.5 - 14 = 13.5, where 27.5 is half of 55 and not of this row's 75. Only
  // the parts tied to the right end follow the length, as in 75 - 8 = 67.
  EXPECT_TRUE(main.HasLine(13.5, 13.5, 13.5, 24)) << "the neck at x_c - 14 from 13.5";
  EXPECT_TRUE(DrawView(valve, 4).HasCircle(12.4)) << "the Dy-20 end in the left view";
  const ValveDrawn simple = DrawView(valve, 12);
  EXPECT_TRUE(simple.HasLine(0, 15.6, 75, -15.6)) << "a = 15.6";
  // In the simplified view the vertical line does follow the length: 75 / 2 = 37.5. Its top is 98
  // less half of the 15.6 above, which is 90.2.
  EXPECT_TRUE(simple.HasLine(37.5, 0, 37.5, 98 - 7.8));
}

TEST_F(Valve, Dy20MovesTheUpperPartAndRaisesTheNeck) {
  CValve valve;
  // Setting dy alone is enough to switch the outlines: the line along y = 0 ends at 67, which is 2
  // beyond the 65 of the Dy 20 row.
  valve.Rec().dy = 20;
  const ValveDrawn d = DrawView(valve, 0);
  EXPECT_TRUE(d.HasLine(18.5, 15, 18.5, 24));
  EXPECT_TRUE(d.HasLine(32.5 - 25, 72.0411, 32.5 - 25, 74.0411)) << "the handwheel edge about x_c 32.5";
  EXPECT_TRUE(d.HasLine(-2, 0, 67, 0));
  const ValveDrawn top = DrawView(valve, 2);
  EXPECT_TRUE(top.HasLine(32.5, -29.5, 32.5, 29.5));
  EXPECT_TRUE(top.HasCircle(4.25));
}

TEST_F(Valve, TheDialogTakesTheRowOfItsChoice) {
  CValve valve;
  Steps({{{"form", "TValveDlg"}},
         {{"choose", "pComboBox_Dy"}, {"item", "20"}},
         {{"choose", "pComboBox_P"}, {"item", "2.5"}},
         {{"click", "simpleCheck"}},
         {{"click", "pButtonOk"}}});
  ASSERT_TRUE(valve.Edit());
  EXPECT_EQ(platform::GetFixedCp1251(valve.Rec().designation, 10), "ВЛ-20-01");
  EXPECT_FLOAT_EQ(valve.Rec().dn, 25);
  EXPECT_EQ(valve.GetView(), 12);
}

}  // namespace
}  // namespace valvia::testing

namespace valvia::testing {
namespace {

TEST_F(Valve, TheSimplifiedMainViewOfThePlacementMenuOpensWithTheSimplifiedBoxChecked) {
  // View 1 is what "Главный вид / упрощенно" places. Unchecking the box is a click only when it shows
  // checked, and the click gives the full main view.
  CValve valve;
  ASSERT_TRUE(valve.SetView(1));
  Steps({{{"form", "TValveDlg"}}, {{"click", "pButtonOk"}}});
  ASSERT_TRUE(valve.Edit());
  EXPECT_EQ(valve.GetView(), 1) << "an unchanged OK keeps the view";
  // This second run starts from view 1 again, because the first OK changed nothing.
  Steps({{{"form", "TValveDlg"}}, {{"check", "simpleCheck"}, {"value", false}}, {{"click", "pButtonOk"}}});
  ASSERT_TRUE(valve.Edit());
  EXPECT_EQ(valve.GetView(), 0);
}

}  // namespace
}  // namespace valvia::testing
