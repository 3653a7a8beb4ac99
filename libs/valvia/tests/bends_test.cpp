/*
 * Tests a double bend from creation to specification: base points in its views, two-stage lookup,
 * drawn outline and dialog. LookupRow finds the size and LookupEndPrep the end preparation for it,
 * while FitToPipeLine does both, so it can fail with the size already changed. Drawing tests
 * compare the lines, arcs and hatches of DrawOf with positions worked out from the record.
 */
#include <cmath>
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/fittings/bends.h"
#include "hostapi/objects.h"
#include "hp_fitting_fixture.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class DoubleBend : public HpFittingTest {};

TEST_F(DoubleBend, ANewBendAndItsBasePoints) {
  auto made = CreateElement(31);
  ASSERT_NE(made, nullptr);
  auto& b = static_cast<CBends&>(*made);
  ASSERT_TRUE(b.IsValid());
  EXPECT_EQ(b.GetBlockSize(), 137);
  EXPECT_EQ(b.Grade(), "20Х3МВФ");
  EXPECT_EQ(b.Rec().kind, 1);
  EXPECT_EQ(b.GetMenuId(), 5911);
  BasePosition p{};
  ASSERT_TRUE(b.GetBasePos(0, p));
  EXPECT_EQ(p.x, -45);
  EXPECT_EQ(p.y, -30);
  EXPECT_EQ(p.angle, -90);
  ASSERT_TRUE(b.FlipTrend());
  ASSERT_TRUE(b.GetBasePos(1, p));
  EXPECT_EQ(p.x, 45);
  // -90 + 360 = 270, so code that compares these angles has to allow for full turns.
  EXPECT_EQ(p.angle, 270) << "the same direction, written the other way";
  ASSERT_TRUE(b.SetView(4));
  EXPECT_FALSE(b.SetBasePoint(1)) << "the side view has one point";
  ASSERT_TRUE(b.GetBasePos(0, p));
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, -30);
  ASSERT_TRUE(b.SetView(2));
  ASSERT_TRUE(b.GetBasePos(1, p));
  EXPECT_EQ(p.angle, 0);
  EXPECT_FALSE(b.SetView(6));
}

TEST_F(DoubleBend, LookupTakesTheNearestLaterDiameterAndKeepsARowWithoutPreparation) {
  CBends b;
  // Only the diameter is given. Dy 10 has diameter 25, which is 0.5 from 24.5, and the tie goes to
  // the later row.
  ASSERT_TRUE(b.FitToPipeLine(0, 0, 0, 0, 0, 24.5f, 1, 1, 1));
  EXPECT_EQ(b.Rec().Dy, 10);
  EXPECT_EQ(b.Rec().i, 2) << "of two rows 0.5 away the later";
  EXPECT_EQ(b.Rec().d0, 11.5f);
  // A wall outside the range finds nothing once the element was edited.
  EXPECT_FALSE(b.FitToPipeLine(6, 9, 0, 0, 0.5f, 0, 0, 0, 0));
  EXPECT_EQ(b.Rec().Dy, 10);
  // A size without a preparation row: false, the sizes stay.
  EXPECT_FALSE(b.FitToPipeLine(65, 0, 0, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ(b.Rec().Dy, 65);
  EXPECT_EQ(b.Rec().D, 114);
  EXPECT_EQ(b.Rec().d0, 11.5f) << "the preparation keeps its values";
}

TEST_F(DoubleBend, OfEquallyNearPreparationsTheNearerWallWins) {
  CBends b;
  ASSERT_TRUE(b.LookupEndPrep(6, 2));
  EXPECT_EQ(b.Rec().d0, 6.5f) << "wall (18 - 6) / 2 = 6";
  // The wall comes from the record's own diameters, so changing d to 7 gives (18 - 7) / 2 = 5.5
  // and turns the choice between the same candidates.
  b.Rec().d = 7;
  ASSERT_TRUE(b.LookupEndPrep(6, 2));
  EXPECT_EQ(b.Rec().d0, 7) << "wall 5.5";
  EXPECT_FALSE(b.LookupEndPrep(7, 2));
  EXPECT_EQ(b.Rec().d0, 7);
}

TEST_F(DoubleBend, ShortLegsOfKindTwoEndTheirChamfersOnTheBendArcs) {
  CBends b;
  b.SetAxis(false);
  ASSERT_TRUE(b.LookupRow(15, 4));
  ASSERT_TRUE(b.LookupEndPrep(15, 4));
  ASSERT_EQ(b.Rec().kind, 2);
  const BendsParams& r = b.Rec();
  const Drawn d = DrawOf(b, 0);
  for (const auto& l : d.lines) {
    const bool vertical = std::fabs(l.x1 - l.x2) < 1e-9;
    // The legs are centred on -r and r, and their surfaces lie D / 2 to either side, which gives
    // four x positions where a straight side would show.
    for (double x : {-r.r - r.D / 2, -r.r + r.D / 2, r.r - r.D / 2, r.r + r.D / 2})
      EXPECT_FALSE(vertical && std::fabs(l.x1 - x) < 1e-9) << "no straight outer surface at " << x;
  }
  int outer = 0;
  for (const auto& a : d.arcs) {
    // Only the outer arc has the radius r + D / 2; the others are passed over.
    if (std::fabs(a.rad - (r.r + r.D / 2)) > 1e-9) continue;
    ++outer;
    EXPECT_GT(a.ang1, 0.0) << "the outer arc starts where the right chamfer meets it";
  }
  EXPECT_EQ(outer, 1);
  // The long legs of the default bend: the outer surface runs straight from the bend.
  CBends plain;
  plain.SetAxis(false);
  int straight = 0;
  // For the default bend 45 + 18 / 2 = 54, so one outer line is expected on each side, at -54 and
  // 54.
  for (const auto& l : DrawOf(plain, 0).lines)
    straight += std::fabs(l.x1 - l.x2) < 1e-9 && std::fabs(std::fabs(l.x1) - 54) < 1e-9 ? 1 : 0;
  EXPECT_EQ(straight, 2);
  EXPECT_EQ(DrawOf(b, 1).hatches, 1);
  // The simplified flag must not take the hatch away from this drawing.
  b.Rec().flags = kBendsSimplified;
  EXPECT_EQ(DrawOf(b, 1).hatches, 1);
}

TEST_F(DoubleBend, SpecificationNamesTheStandard) {
  CBends b;
  ASSERT_TRUE(b.FillSpcObject());
  ExpectSpecification({{2, "2"}, {4, "6"}, {6, "50"}, {8, "20Х3МВФ"}, {11, "22819"}, {13, "83"}}, "0.4");
}

TEST_F(DoubleBend, TheDialogChoosesSizeAndTheSideViewForcesPointOne) {
  auto made = CreateElement(31);
  auto& b = static_cast<CBends&>(*made);
  // Point 1 is chosen first so that the switch to the side view has something to reset to 0.
  ASSERT_TRUE(b.SetBasePoint(1));
  Steps(json::array({{{"form", "TDoubleBendsDlg"}},
                     {{"choose", "pComboBPass"}, {"item", "10"}},
                     {{"choose", "pComboBBrandSteel"}, {"item", "15ГС"}},
                     {{"click", "rbSideLeftView"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(b.Edit());
  EXPECT_EQ(b.Rec().Dy, 10);
  EXPECT_EQ(b.Rec().D, 25);
  EXPECT_EQ(b.Grade(), "15ГС");
  EXPECT_EQ(b.Rec().Py, 40);
  EXPECT_EQ(b.Rec().Pp, 56);
  EXPECT_EQ(b.GetView(), 4);
  EXPECT_EQ(b.GetBasePoint(), 0);
}

}  // namespace
}  // namespace valvia::testing
