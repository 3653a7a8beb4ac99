/*
 * Checks the elbow CAngles: its base points and docking, the pipeline fit, the choice of end
 * preparation, the drawn geometry, the specification and the dialog. Drawings are judged by
 * counting and locating the recorded arcs, lines, circles and hatches. Within a test the steps
 * share one element and build on each other, so a changed size stays in force for the drawings
 * after it.
 */
#include <cmath>
#include <cstring>
#include <numbers>

#include "valvia/base/command_table.h"
#include "valvia/fittings/angles.h"
#include "hostapi/objects.h"
#include "hp_fitting_fixture.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class Elbow : public HpFittingTest {
 protected:
  // Counts arcs by radius, which tells roundings apart as long as the sizes under test differ: 10
  // for transitions, 4 for knees, r for the corner.
  static int ArcsOf(const Drawn& d, double radius) {
    int n = 0;
    for (const auto& a : d.arcs) n += std::fabs(a.rad - radius) < 1e-9 ? 1 : 0;
    return n;
  }
  // Looks at line ends only; a NaN or infinity there would show that a failed calculation had
  // leaked into the drawing.
  static bool Finite(const Drawn& d) {
    for (const auto& l : d.lines) {
      if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) || !std::isfinite(l.y2)) return false;
    }
    return true;
  }
};

TEST_F(Elbow, BasePointsDockAndTheSideViewFollowingTheDirection) {
  auto made = CreateElement(34);
  ASSERT_NE(made, nullptr);
  auto& a = static_cast<CAngles&>(*made);
  ASSERT_TRUE(a.IsValid());
  EXPECT_EQ(a.GetBlockSize(), 128);
  EXPECT_EQ(a.GetMenuId(), 6210);
  BasePosition p{};
  ASSERT_TRUE(a.GetBasePos(0, p));
  EXPECT_EQ(p.x, -100);
  EXPECT_EQ(p.y, 100);
  EXPECT_EQ(p.angle, 180);
  ASSERT_TRUE(a.SetTrend(true));
  ASSERT_TRUE(a.GetBasePos(1, p));
  EXPECT_EQ(p.angle, 270);
  PipeParams dock{};
  ASSERT_TRUE(a.GetDockParams(1, dock, false));
  // At an outer diameter of 50 a wall of 11.5 leaves an opening of 50 - 23 = 27, not the nominal
  // 25.
  EXPECT_EQ(dock.s, 11.5f) << "the wall of the prepared end";
  EXPECT_EQ(dock.dn, 50);
  ASSERT_TRUE(a.SetView(4));
  EXPECT_EQ(a.GetView(), 4);
  // In the side view the direction is part of the view number: setting it turns view 4 into 6, and
  // flipping it turns 6 back into 4.
  ASSERT_TRUE(a.SetTrend(true));
  EXPECT_EQ(a.GetView(), 6);
  ASSERT_TRUE(a.GetBasePos(0, p));
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.angle, 90);
  ASSERT_TRUE(a.FlipTrend());
  EXPECT_EQ(a.GetView(), 4);
  EXPECT_FALSE(a.SetView(2));
}

TEST_F(Elbow, LookupKeepsTheRowAndTestsTheWall) {
  CAngles a;
  // By bore: the first row of 25 (wall 11.5); a pipeline wall below 0.1 accepts it.
  ASSERT_TRUE(a.FitToPipeLine(25, 0, 0, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(a.Rec().D, 48);
  // The wall 20 is 8.5 away from 11.5, far beyond the tolerance of 1.
  EXPECT_FALSE(a.FitToPipeLine(25, 20, 0, 0, 1, 0, 0, 1, 0));
  EXPECT_EQ(a.Rec().D, 48) << "the row stays though the wall does not fit";
  // By outer diameter, 48 and 50 both 1 away: the later is the record, the earlier passed the wall test.
  ASSERT_TRUE(a.FitToPipeLine(0, 11.5f, 0, 0, 0.1f, 49, 1.5f, 1, 1));
  EXPECT_EQ(a.Rec().D, 50);
  EXPECT_EQ(a.Rec().i, 4);
  EXPECT_FALSE(a.FitToPipeLine(0, 30, 0, 0, 0.1f, 49, 1.5f, 1, 1));
}

TEST_F(Elbow, OfTwoPreparationsWithTheSameDiameterTheNearerWallWins) {
  CAngles a;
  ASSERT_TRUE(a.LookupEndPrep(25, 4));
  EXPECT_EQ(a.Rec().d0, 27);
  EXPECT_EQ(a.Rec().t, 1);
  a.Rec().d = 28;
  // The lookup depends on the record's own d: with 28 the same arguments now give the other
  // preparation.
  ASSERT_TRUE(a.LookupEndPrep(25, 4));
  EXPECT_EQ(a.Rec().d0, 26);
  EXPECT_EQ(a.Rec().t, 2);
  // A lookup that finds nothing returns false and leaves the earlier preparation in the record.
  EXPECT_FALSE(a.LookupEndPrep(26, 4));
  EXPECT_EQ(a.Rec().d0, 26);
}

TEST_F(Elbow, TransitionsCornersAndKnees) {
  CAngles a;
  a.SetAxis(false);
  // A reference into the element, so each size set through it shapes the next DrawOf.
  AnglesParams& r = a.Rec();
  EXPECT_EQ(ArcsOf(DrawOf(a, 0), 10), 4) << "four transition arcs";
  r.B = r.D;
  EXPECT_EQ(ArcsOf(DrawOf(a, 0), 10), 0) << "B = D: the cylinders meet the faces";
  r.B = r.D + 20;
  const Drawn quarter = DrawOf(a, 0);
  ASSERT_EQ(ArcsOf(quarter, 10), 4);
  // With B = D + 20 the arc of radius 10 is centred at half of B, here D / 2 + 10, and 10 below l.
  // It therefore touches the face at l and the cylinder at D / 2.
  EXPECT_NEAR(quarter.arcs[0].xc, r.D / 2 + 10, 1e-9);
  EXPECT_NEAR(quarter.arcs[0].yc, r.l - 10, 1e-9);
  // Type 2 with D 50 and d0 27: each knee at (19.5, 7.794) rounded with 4, its centre 4 / sin 64.5 away.
  r.B = 60;
  r.t = 2;
  const Drawn knees = DrawOf(a, 0);
  ASSERT_EQ(ArcsOf(knees, 4), 4);
  const double kneeY = 4.5 / std::tan(30 * std::numbers::pi / 180);
  int near = 0;
  // A circle of radius 4 touching both sides of a corner has its centre at 4 / sin(half the angle)
  // from the vertex, here 4 / sin 64.5 = 4.43. Just one of the four arcs may lie that far from
  // this knee; the others belong to other knees.
  for (const auto& arc : knees.arcs) {
    if (std::fabs(arc.rad - 4) < 1e-9 && std::fabs(std::hypot(arc.xc - 19.5, arc.yc - kneeY) -
                                                    4 / std::sin(64.5 * std::numbers::pi / 180)) < 0.01)
      ++near;
  }
  EXPECT_EQ(near, 1);
  EXPECT_EQ(DrawOf(a, 1).hatches, 1);
  // Bars too short for the corner radius: the corner arc about the farther meeting point.
  r.L = 70;
  EXPECT_EQ(ArcsOf(DrawOf(a, 0), r.r), 1);
  // Sizes without a solution: the arcs are left out, the rest drawn.
  r.r = 5;
  const Drawn apart = DrawOf(a, 0);
  EXPECT_EQ(ArcsOf(apart, 5), 0);
  EXPECT_TRUE(Finite(apart));
  // B is now smaller than D, which leaves no room for the transition arcs of radius 10.
  r.B = 8;
  const Drawn wide = DrawOf(a, 0);
  EXPECT_EQ(ArcsOf(wide, 10), 0);
  EXPECT_TRUE(Finite(wide));
  r.flags = kAnglesSimplified;
  EXPECT_TRUE(Finite(DrawOf(a, 1)));
  EXPECT_EQ(DrawOf(a, 4).circles, 2);
  EXPECT_EQ(DrawOf(a, 6).circles, 0);
}

TEST_F(Elbow, SpecificationItems) {
  CAngles a;
  ASSERT_TRUE(a.FillSpcObject());
  ExpectSpecification({{2, "4"}, {4, "25"}, {6, "100"}, {8, "20Х3МВФ"}, {11, "22820"}, {13, "83"}}, "3.5");
}

TEST_F(Elbow, TheDialogOpensOnTheSectionAndChoosesAnExecution) {
  auto made = CreateElement(34);
  auto& a = static_cast<CAngles&>(*made);
  ASSERT_TRUE(a.SetView(1));
  // The steps are queued before Edit, which plays them while the dialog is open. The doubled
  // braces make each step a JSON object; a single pair would give an array of two strings.
  Steps(json::array({{{"form", "TAnglesDlg"}},
                     {{"choose", "pCBoxSort"}, {"item", "2"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(a.Edit());
  EXPECT_EQ(a.Rec().i, 2);
  EXPECT_EQ(a.Rec().D, 48);
  EXPECT_EQ(a.Rec().d0, 26.5f);
  EXPECT_EQ(a.Rec().Py, 50) << "20Х3МВФ in execution 2";
  // The view set before the dialog has to survive it.
  EXPECT_EQ(a.GetView(), 1);
}

}  // namespace
}  // namespace valvia::testing
