/*
 * Pins the numbers a CO22793 bend gives for its connection point, table lookups, drawings,
 * specification items and dialog. The tests write the record directly through Rec() and then call
 * the methods that read it, so an expected value depends on the fields set earlier in the same
 * test. Elements come from CreateElement(32) or a plain constructor, and dialog steps are queued
 * before Edit() runs.
 */
#include <cmath>
#include <cstring>
#include <numbers>

#include "valvia/base/command_table.h"
#include "valvia/fittings/o22793.h"
#include "hostapi/objects.h"
#include "hp_fitting_fixture.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class BentBend : public HpFittingTest {};

TEST_F(BentBend, BasePointsFollowTheAngleAndTheSideViewFollowsTheDirection) {
  auto made = CreateElement(32);
  ASSERT_NE(made, nullptr);
  auto& b = static_cast<CO22793&>(*made);
  ASSERT_TRUE(b.IsValid());
  EXPECT_EQ(b.GetBlockSize(), 106);
  EXPECT_EQ(b.PipeSize(), "11x2.5");
  EXPECT_EQ(b.Grade(), "15ГС");
  EXPECT_EQ(b.GetMenuId(), 5310);
  BasePosition p{};
  ASSERT_TRUE(b.GetBasePos(1, p));
  // The expected points fit x = 130 sin(a), y = 130 + 130 cos(a) and an end angle of 90 - a: 90
  // degrees gives (130, 130) at 0, and 45 gives about (91.9, 221.9) at 45.
  EXPECT_NEAR(p.x, 130, 1e-9);
  EXPECT_NEAR(p.y, 130, 1e-9);
  EXPECT_EQ(p.angle, 0);
  b.Rec().angle = 45;
  const double c = std::cos(std::numbers::pi / 4);
  ASSERT_TRUE(b.GetBasePos(1, p));
  EXPECT_NEAR(p.x, 130 * c, 1e-9);
  EXPECT_NEAR(p.y, 130 + 130 * c, 1e-9);
  EXPECT_EQ(p.angle, 45);
  ASSERT_TRUE(b.SetView(4));
  ASSERT_TRUE(b.GetBasePos(1, p));
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.angle, 90);
  ASSERT_TRUE(b.FlipTrend());
  EXPECT_EQ(b.GetView(), 6);
  ASSERT_TRUE(b.FlipTrend());
  EXPECT_EQ(b.GetView(), 4);
}

TEST_F(BentBend, AnglesTakeTheirBendLengthAndLookupTakesTheNearestLaterDiameter) {
  CO22793 b;
  b.Rec().angle = 60;
  b.TakeAngleLength();
  EXPECT_EQ(b.Rec().L1, 32);
  b.Rec().angle = 50;
  b.TakeAngleLength();
  EXPECT_EQ(b.Rec().L1, 32) << "an angle outside the list keeps the length";
  b.Rec().angle = 90;
  // No pipe matches 24.5 exactly, so the lookup moves up to 25, which brings Dy 15 and, at 90
  // degrees, L1 100 with it.
  ASSERT_TRUE(b.FitToPipeLine(0, 5, 0, 0, 10, 24.5f, 1, 1, 1));
  EXPECT_EQ(b.Rec().Dy, 15);
  EXPECT_EQ(b.PipeSize(), "25x5");
  EXPECT_EQ(b.Rec().L1, 100);
  // The fit runs before s is read, so this passes when the fit fails or when it succeeds with s
  // equal to 3.
  EXPECT_FALSE(b.FitToPipeLine(10, 3, 0, 0, 0.1f, 0, 0, 1, 0) && b.Rec().s != 3);
  EXPECT_FALSE(b.FitToPipeLine(7, 3, 0, 0, 0.1f, 0, 0, 1, 0));
  // A grade longer than the field is cut, never overruns.
  b.SetGrade("10Х17Н13М2Т-очень-длинная");
  EXPECT_EQ(b.Grade(), "10Х17Н13М2Т");
  EXPECT_EQ(b.Rec().hatchAngle, 45);
}

TEST_F(BentBend, TheMainViewTurnsAboutOneCentreAndTheRightViewAtFifteenDegreesIsWhole) {
  CO22793 b;
  b.SetAxis(false);
  const O22793Params& r = b.Rec();
  const Drawn main = DrawOf(b, 0);
  ASSERT_EQ(main.arcs.size(), 2u);
  for (const auto& a : main.arcs) {
    EXPECT_NEAR(a.xc, r.r, 1e-9);
    EXPECT_NEAR(a.yc, r.L - r.r, 1e-9);
  }
  EXPECT_EQ(DrawOf(b, 1).hatches, 1);
  b.Rec().angle = 15;
  ASSERT_TRUE(b.SetView(6));
  const Drawn right = DrawOf(b, 6);
  int whole = 0;
  for (const auto& e : right.ellipseArcs) whole += e.angle1 == 0 && e.angle2 == 0 ? 1 : 0;
  EXPECT_EQ(whole, 1) << "the land ellipse passed as 0 to 0: the whole ellipse";
  // ReadRowByDxS finds its row from Dy and the size text, so both are set first. The angle goes
  // back to 90 after the 15 used above.
  b.Rec().Dy = 15;
  b.SetPipeSize("34x8");
  b.ReadRowByDxS();
  ASSERT_EQ(b.Rec().tr, 1);
  b.Rec().angle = 90;
  ASSERT_TRUE(b.SetView(0));
  EXPECT_EQ(DrawOf(b, 0).arcs.size(), 6u) << "four bevel fillets and the two bend arcs";
}

TEST_F(BentBend, SpecificationItems) {
  CO22793 b;
  ASSERT_TRUE(b.FillSpcObject());
  // The size "11x2.5" is split over items 11 and 13.
  ExpectSpecification({{2, "2"}, {4, "90"}, {7, "6"}, {9, "40"}, {11, "11"}, {13, "2.5"}, {15, "15ГС"}}, "0.2");
}

TEST_F(BentBend, TheDialogReadsTheBoreAndTheAngle) {
  auto made = CreateElement(32);
  auto& b = static_cast<CO22793&>(*made);
  Steps(json::array({{{"form", "TO22793Dlg"}},
                     {{"choose", "pPass"}, {"item", "10"}},
                     {{"choose", "pAng"}, {"item", "45"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(b.Edit());
  EXPECT_EQ(b.Rec().Dy, 10);
  EXPECT_EQ(b.PipeSize(), "16x3");
  EXPECT_EQ(b.Rec().isp, 1);
  EXPECT_EQ(b.Rec().Py, 32) << "15ГС in execution 1";
  EXPECT_EQ(b.Rec().angle, 45);
  EXPECT_EQ(b.Rec().L1, 31);
}

}  // namespace
}  // namespace valvia::testing
