/*
 * Follows a bend through its geometry, row lookups, view changes and dialog. Rows are found either
 * by size and medium with ReadRowByDy or by nearness with FitToPipeLine, and the record then holds
 * the mass and pressure that the tests compare. Drawing is checked by collecting the objects in a
 * group and picking out the wanted line.
 */
#include <cmath>

#include "valvia/base/command_table.h"
#include "valvia/fittings/bend.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class Bend : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
};

TEST_F(Bend, AFortyFiveDegreeBendAndItsAxisStub) {
  auto made = CreateElement(5);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "");
  auto& bend = static_cast<COtvod&>(*made);
  bend.Rec().angle = 45;
  BasePosition p{};
  ASSERT_TRUE(bend.GetBasePos(1, p));
  // The end point lies 60 from the origin: at 45 degrees that is about (-42.43, 42.43), and the
  // point's own angle is the bend's.
  EXPECT_NEAR(p.x, -60 * std::cos(M_PI / 4), 1e-9);
  EXPECT_NEAR(p.y, 60 * std::sin(M_PI / 4), 1e-9);
  EXPECT_EQ(p.angle, 45);
  const dt::reference group = dt::NewGroup(1);
  bend.Draw(0);
  dt::EndGroup();
  bool stub = false;
  for (dt::reference o : dt::GroupObjects(group)) {
    dt::LineSegParam l{};
    if (dt::GetObjParam(o, &l, sizeof l, 0) != dt::LINESEG_OBJ || l.style != dt::kStyleAxis) continue;
    // The stub is recognised among the axis lines by the x of its start alone; it has to run 2
    // units on in the direction of the base point.
    if (std::fabs(l.x1 - p.x) < 1e-9) {
      stub = true;
      EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 2, 1e-9);
      EXPECT_NEAR(std::atan2(l.y2 - l.y1, l.x2 - l.x1) * 180 / M_PI, 45, 1e-9);
    }
  }
  EXPECT_TRUE(stub);
  dt::DeleteGroup(group);
}

TEST_F(Bend, MassOfTheAngleAndPressureOfTheMedium) {
  COtvod bend;
  bend.Rec().angle = 60;
  ASSERT_TRUE(bend.ReadRowByDy(50, 2));
  EXPECT_EQ(+bend.Rec().m, 0.31f);
  EXPECT_EQ(+bend.Rec().p, 6.3f);
  EXPECT_EQ(bend.Rec().medium, 2);
  // No mass belongs to 30 degrees, so the 0.31 read for 60 at Dy 50 stays although the row is now
  // that of Dy 80.
  bend.Rec().angle = 30;
  ASSERT_TRUE(bend.ReadRowByDy(80, 1));
  EXPECT_EQ(+bend.Rec().m, 0.31f) << "another angle keeps the mass";
}

TEST_F(Bend, LookupRefusesAnUnknownMediumAndTakesTheLaterOfEqualRows) {
  COtvod bend;
  const OtvodParams before = bend.Rec();
  EXPECT_FALSE(bend.FitToPipeLine(40, 2.5f, 1, 2, 0.5f, 0, 0, 1, 0));
  EXPECT_EQ(bend.Rec().medium, before.medium);
  // Size 0 leaves the diameter to decide: 57 is within 1 of 58, and wall 4 within 1 of 3.
  ASSERT_TRUE(bend.FitToPipeLine(0, 3, 1, 3, 1, 58, 1, 1, 1));
  EXPECT_EQ(+bend.Rec().di, 57);
  EXPECT_EQ(+bend.Rec().s, 4) << "the later of the rows at the same distance";
  EXPECT_EQ(bend.Rec().medium, 3);
  EXPECT_EQ(+bend.Rec().p, 16);
  ASSERT_TRUE(bend.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 3), "90");
}

TEST_F(Bend, ChangingDirectionInTheSideViewsSwapsThem) {
  COtvod bend;
  ASSERT_TRUE(bend.SetView(4));
  ASSERT_TRUE(bend.FlipTrend());
  EXPECT_EQ(bend.GetView(), 6);
  ASSERT_TRUE(bend.FlipTrend());
  EXPECT_EQ(bend.GetView(), 4);
  EXPECT_EQ(bend.GetMenuId(), 5310);
  // The answers are queued before Edit, which plays them in this order.
  Steps(json::array({{{"form", "TOtvodDlg"}},
                     {{"choose", "pPass"}, {"item", "80"}},
                     {{"choose", "pAng", }, {"item", "45"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(bend.Edit());
  EXPECT_EQ(+bend.Rec().pass, 80);
  EXPECT_EQ(bend.Rec().angle, 45);
  EXPECT_EQ(+bend.Rec().m, 0.7f);
}

}  // namespace
}  // namespace valvia::testing
