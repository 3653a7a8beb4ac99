#include <cmath>
#include <cstring>
#include <numbers>

#include "valvia/base/command_table.h"
#include "valvia/fittings/transition.h"
#include "hostapi/objects.h"
#include "hp_fitting_fixture.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class Transition : public HpFittingTest {
 protected:
  // Circles and whole ellipses: a round end seen at any angle.
  static int Rounds(const Drawn& d) { return d.circles + d.ellipses; }
  static int VerticalAt(const Drawn& d, double x) {
    int n = 0;
    for (const auto& l : d.lines) n += std::fabs(l.x1 - x) < 1e-6 && std::fabs(l.x2 - x) < 1e-6 ? 1 : 0;
    return n;
  }
};

TEST_F(Transition, RecordLayoutDefaultsAndBlock) {
  auto made = CreateElement(35);
  ASSERT_NE(made, nullptr);
  auto& t = static_cast<CTrasition&>(*made);
  EXPECT_TRUE(t.IsValid());
  EXPECT_EQ(t.GetBlockSize(), 117);
  EXPECT_EQ(t.GetName(), "Переход ГОСТ 22826-83");
  const std::vector<std::uint8_t> block = t.Block();
  EXPECT_EQ(std::memcmp(&block[81], "+0.20A", 6), 0) << "the tolerance fills its five bytes, the letter follows";
  EXPECT_EQ(std::memcmp(&block[99], "+0.24A", 6), 0);
  EXPECT_EQ(t.Grade(), "15ГС");
  // A grade of more than twelve characters is cut at a character boundary, never overruns.
  t.SetGrade("12Х18Н10Т-длинная");
  EXPECT_EQ(t.Grade(), "12Х18Н10Т-дл");
  EXPECT_EQ(t.Rec().p, 63) << "the pressure after the grade is untouched";
}

TEST_F(Transition, BasePointsViewsTrendAndMenus) {
  CTrasition t;
  BasePosition p{};
  ASSERT_TRUE(t.GetBasePos(1, p));
  EXPECT_EQ(p.x, 110);
  EXPECT_EQ(p.angle, 0);
  ASSERT_TRUE(t.GetBasePos(0, p));
  EXPECT_EQ(p.angle, 180);
  EXPECT_EQ(t.GetMenuId(), 6310);
  ASSERT_TRUE(t.SetView(4));
  ASSERT_TRUE(t.GetBasePos(1, p));
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(t.GetMenuId(), 6311);
  ASSERT_TRUE(t.FlipTrend());
  EXPECT_EQ(t.GetView(), 6) << "turned round, the left view becomes the right one";
  ASSERT_TRUE(t.FlipTrend());
  EXPECT_EQ(t.GetView(), 4);
  EXPECT_FALSE(t.SetView(2));
  PipeParams dock{};
  ASSERT_TRUE(t.GetDockParams(1, dock, false));
  EXPECT_EQ(dock.dy, 6);
  EXPECT_EQ(dock.dn, 15);
  EXPECT_EQ(dock.s, 0) << "no wall";
}

TEST_F(Transition, EndsTakeTheLastRowNotWiderThanTheEnd) {
  CTrasition t;
  TrasitionParams& r = t.Rec();
  // Small end of bore 6: pipes 14, 15 and 16 wide; the end is 15 wide.
  std::memset(&r.small, 0, sizeof r.small);
  t.ReadEnds();
  EXPECT_EQ(r.small.d0, 6.5f);
  EXPECT_EQ(r.small.D, 15);
  // Every pipe wider than the end: the first row.
  r.D1_out = 10;
  t.ReadEnds();
  EXPECT_EQ(r.small.d0, 6);
  EXPECT_EQ(r.small.type, 'A');
  // A bore without rows keeps the preparation.
  r.pass_y = 7;
  t.ReadEnds();
  EXPECT_EQ(r.small.d0, 6);
}

TEST_F(Transition, LookupByOuterDiameterTakesTheNearestLaterRow) {
  CTrasition t;
  ASSERT_TRUE(t.SetBasePoint(1));
  t.SetGrade("15ГС");
  // Small ends of 25 (two rows) and 26 within 25.4 +- 1: the later of the two nearest.
  ASSERT_TRUE(t.FitToPipeLine(0, 0, 0, 0, 0, 25.4f, 1, 1, 1));
  EXPECT_EQ(t.Rec().pass_v, 25);
  EXPECT_EQ(t.Rec().pass_y, 10);
  EXPECT_EQ(t.Rec().n, 2);
  EXPECT_EQ(t.Rec().p, 40) << "the pressure of 15ГС in execution 2";
  EXPECT_EQ(t.Rec().large.d0, 26.5f);
  // By bore only the exact row counts.
  EXPECT_FALSE(t.FitToPipeLine(7, 0, 0, 0, 0, 0, 0, 1, 0));
  ASSERT_TRUE(t.SetBasePoint(0));
  ASSERT_TRUE(t.FitToPipeLine(40, 0, 0, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(t.Rec().D_out, 72) << "the first row of bore 40";
}

TEST_F(Transition, SpecificationWritesTheMassEvenWhenZero) {
  CTrasition t;
  t.Rec().m = 0;
  ASSERT_TRUE(t.FillSpcObject());
  ExpectSpecification({{2, "4"}, {4, "10"}, {6, "6"}, {8, "63"}, {10, "15ГС"}}, "0");
}

TEST_F(Transition, TheConeMeetsTheSmallEndThroughAFilletInTheConcaveCorner) {
  CTrasition t;
  t.SetAxis(false);
  const Drawn d = DrawOf(t, 0);
  ASSERT_EQ(d.arcs.size(), 2u);
  const TrasitionParams& r = t.Rec();
  // The cone line leaves (l, D/2) at 340 degrees; the arc is tangent to it and to the small cylinder.
  const dt::ArcParam& arc = d.arcs[0];
  EXPECT_NEAR(arc.yc - arc.rad, r.D1_out / 2.0, 1e-6);
  bool cone = false;
  for (const auto& l : d.lines) {
    if (l.x1 != r.l || l.y1 != r.D_out / 2.0 || l.y2 == l.y1 || l.x2 == l.x1) continue;
    cone = true;
    EXPECT_NEAR(std::atan2(l.y2 - l.y1, l.x2 - l.x1) * 180 / std::numbers::pi, -20, 1e-9);
    EXPECT_NEAR(std::hypot(l.x2 - arc.xc, l.y2 - arc.yc), arc.rad, 1e-9);
    EXPECT_LT(l.x2, r.l + (r.D_out - r.D1_out) / 2.0 / std::tan(20 * std::numbers::pi / 180));
  }
  EXPECT_TRUE(cone);
  EXPECT_EQ(VerticalAt(d, r.l), 1) << "one cross line at l";
  for (const auto& l : d.lines) EXPECT_NE(l.style, dt::kStyleAxis);
}

TEST_F(Transition, DetailedEndsLeaveOutASlopeOfNoLength) {
  CTrasition t;
  t.SetAxis(false);
  TrasitionParams& r = t.Rec();
  r.detailed = 1;
  const Drawn sloped = DrawOf(t, 0);
  const double w1 = (r.large.D - r.large.d0 - 2) / 2 / std::tan(60 * std::numbers::pi / 180);
  EXPECT_EQ(VerticalAt(sloped, w1), 1);
  // D_out equal to the pipe with type A: no slope and no cross line at its end.
  r.large.D = r.D_out;
  const Drawn flat = DrawOf(t, 0);
  EXPECT_EQ(sloped.lines.size() - flat.lines.size(), 3u);
  const Drawn cut = DrawOf(t, 1);
  EXPECT_EQ(cut.hatches, 2);
  // Side views: the detailed large end shows the outer circle only where it is wider than the pipe.
  EXPECT_EQ(Rounds(DrawOf(t, 4)), 5);
  r.large.type = 'B';
  EXPECT_EQ(Rounds(DrawOf(t, 4)), 6);
  r.detailed = 0;
  EXPECT_EQ(Rounds(DrawOf(t, 6)), 3);
  EXPECT_EQ(DrawOf(t, 2).lines.size(), 0u);
}

TEST_F(Transition, TheDialogOffersTheGradesOfTheExecution) {
  auto made = CreateElement(35);
  auto& t = static_cast<CTrasition&>(*made);
  t.SetGrade("20Х3МВФ");
  Steps(json::array({{{"form", "TTrasitionDlg"}},
                     {{"choose", "pN"}, {"item", "1"}},
                     {{"click", "leftRadio"}},
                     {{"click", "pSimple"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(t.Edit());
  EXPECT_EQ(t.Rec().n, 1);
  EXPECT_EQ(t.Grade(), "20") << "a grade the execution does not offer becomes the first offered";
  EXPECT_EQ(t.Rec().p, 16);
  EXPECT_EQ(t.Rec().D_out, 24);
  EXPECT_EQ(t.Rec().large.d0, 11);
  EXPECT_EQ(t.GetView(), 4);
  EXPECT_EQ(t.GetBasePoint(), 0);
  EXPECT_EQ(t.Rec().detailed, 1u);
}

}  // namespace
}  // namespace valvia::testing
