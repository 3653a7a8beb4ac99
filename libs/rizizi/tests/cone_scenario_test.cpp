// The conical branch pipes of types 1 (command 4) and 4 (command 12) drawn through the host.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "branch_pipe_fixture.h"
#include "rizizi/cone/conic.h"
#include "rizizi/forms/cone/conic_dlg.h"
#include "rizizi/cone/cut_conic.h"
#include "rizizi/forms/cone/cut_conic_dlg.h"
#include "rizizi/base/draft.h"
#include "rizizi/base/number_helpers.h"

namespace rizizi {
namespace {

using testing::BranchPipeTest;
using testing::kOwnFields;
using json = nlohmann::json;

double ConeRad(double d) { return d * std::numbers::pi / 180; }

class Cones : public BranchPipeTest {
 protected:
  // The two arcs of the pattern, the outer one first.
  static std::vector<const host::ArcData*> PatternArcs() {
    // The pointers refer into the active document's objects, so fetch the arcs again after another
    // run. Callers assert that there are two before they use index 0 as the outer arc and index 1
    // as the inner one.
    auto arcs = In<host::ArcData>(ViewNamed("Развертка"));
    std::sort(arcs.begin(), arcs.end(), [](auto* a, auto* b) { return a->r > b->r; });
    return arcs;
  }
  // Counter-clockwise angle from a1 to a2 in degrees, above 0. From 350 to 10 the difference is
  // -340 and one turn is added, giving 20; equal angles count as a full circle of 360.
  static double Sweep(const host::ArcData& a) {
    double sweep = a.a2 - a.a1;
    while (sweep <= 0) sweep += 360;
    return sweep;
  }
};

TEST_F(Cones, FrustumPatternUnrollsTheNeutralCircumferences) {
  RunOnSheet(4, json::array());
  ASSERT_FALSE(Failed()) << Failure();
  ASSERT_NE(ViewNamed("Главный вид"), nullptr);
  EXPECT_EQ(ViewNamed("Вид сверху"), nullptr);
  const auto arcs = PatternArcs();
  // The values 3000, 1500, 3000 and 5 used below are the command's defaults for D, d, H and S,
  // since no step types anything. The half angle has the tangent (3000 - 1500) / (2 * 3000) =
  // 0.25.
  ASSERT_EQ(arcs.size(), 2u);
  // k 0.5 (mode 0) with external diameters: the neutral layer lies S/2 inside the outer surface, across
  // the wall ending square to the generatrix: D' = D - S cos(alpha), d' = d - S cos(alpha).
  const double c = std::cos(std::atan(0.25));
  EXPECT_NEAR(arcs[0]->r * ConeRad(Sweep(*arcs[0])), std::numbers::pi * (3000 - 5 * c), 1e-3);
  EXPECT_NEAR(arcs[1]->r * ConeRad(Sweep(*arcs[1])), std::numbers::pi * (1500 - 5 * c), 1e-3);
  // Both neutral diameters shrink by the same 5c, about 4.85, so the distance between the arcs is
  // still the full generatrix: a radius difference of 750 over a height of 3000, about 3092.33.
  EXPECT_NEAR(arcs[0]->r - arcs[1]->r, std::hypot(750.0, 3000.0), 1e-3);
  // The mass of the annular sector in the title block.
  const double area = ConeRad(Sweep(*arcs[0])) / 2 * (arcs[0]->r * arcs[0]->r - arcs[1]->r * arcs[1]->r);
  // Both sides go through MassText, so the comparison is made on the rounded text of the title
  // block and not on the raw number.
  EXPECT_EQ(Stamp(5), MassText(5 * area * 7.85e-6));
  EXPECT_EQ(Stamp(8), "1");
  EXPECT_EQ(Doc().stamp.count(2), 0u);
  // Without curve dimensions: the two chords, no chain.
  EXPECT_EQ(Dims(ViewNamed("Развертка"), host::DimKind::kLinear).size(), 5u);
  EXPECT_EQ(Dims(ViewNamed("Развертка"), host::DimKind::kRadial).size(), 2u);
  EXPECT_EQ(Dims(ViewNamed("Развертка"), host::DimKind::kAngular).size(), 1u);
}

// With a user k of 0.3 the neutral layer lies 0.3 S from the inner surface, 0.7 S inside the outer one.
TEST_F(Cones, NeutralLayerSitsKTimesTheWallFromTheInside) {
  RunOnSheet(4, json::array({{{"check", "pRadioButton_kx"}, {"value", true}}, {{"type", "pEdit_kx"}, {"text", "0.3"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto arcs = PatternArcs();
  ASSERT_EQ(arcs.size(), 2u);
  const double c = std::cos(std::atan(0.25));
  // The shift is twice 0.7 * 5 * c, about 6.79, so the outer arc unrolls a diameter of about
  // 2993.21. With the default k it would be about 2995.15, well outside the tolerance.
  EXPECT_NEAR(arcs[0]->r * ConeRad(Sweep(*arcs[0])), std::numbers::pi * (3000 - 2 * 0.7 * 5 * c), 1e-3);
  EXPECT_NEAR(arcs[1]->r * ConeRad(Sweep(*arcs[1])), std::numbers::pi * (1500 - 2 * 0.7 * 5 * c), 1e-3);
}

// The patterns of both cones against D' = D - 2 (1 - k) S cos(alpha), d' likewise, for several cones;
// the full cone (d = 2 S cos(alpha) at its apex) opens exactly 360 sin(alpha) degrees.
TEST_F(Cones, PatternsFollowTheWallAcrossTheGeneratrix) {
  // For 800, 200, 150, 12 and 0.3 the half angle is atan(600 / 300), about 63.43 degrees, and the
  // wall across is 12 * 0.4472, about 5.37. The neutral diameters become about 792.49 and 192.49,
  // and the pattern opens about 322 degrees.
  struct Case {
    double D, d, H, S, k;
  };
  for (const Case c : {Case{3000, 1500, 3000, 5, 0.5}, Case{800, 200, 150, 12, 0.3}, Case{1200, 1000, 400, 3, 0.45},
                       Case{500, 100, 1000, 8, 0.5}}) {
    SCOPED_TRACE(c.D);
    const double alpha = std::atan((c.D - c.d) / (2 * c.H)) * 180 / std::numbers::pi;
    const double across = c.S * std::cos(ConeRad(alpha));
    CCutConic frustum;
    frustum.p.D = static_cast<float>(c.D);
    frustum.p.d = static_cast<float>(c.d);
    frustum.p.H = static_cast<float>(c.H);
    // A is the whole apex angle, twice alpha. ApplyMethod is not called for the frustum, so the
    // test itself has to supply D, d, H and A that agree with one another.
    frustum.p.A = static_cast<float>(2 * alpha);
    frustum.SetThickness(static_cast<float>(c.S));
    frustum.block.material.mode = kModeUserK;
    frustum.block.material.k = static_cast<float>(c.k);
    const double Dn = c.D - 2 * (1 - c.k) * across, dn = c.d - 2 * (1 - c.k) * across;
    const FrustumPattern f = frustum.Pattern();
    // The pattern's theta is half of its opening, so an arc's length is 2 * theta in radians times
    // its radius.
    EXPECT_NEAR(2 * ConeRad(f.theta) * f.R, std::numbers::pi * Dn, 1e-3);
    EXPECT_NEAR(2 * ConeRad(f.theta) * f.r, std::numbers::pi * dn, 1e-3);
    EXPECT_NEAR(2 * f.theta, 360 * std::sin(ConeRad(alpha)), 1e-3);

    // The full cone of the same angle and height: D from method 1 (by H and A).
    CConic cone;
    cone.p.H = static_cast<float>(c.H);
    cone.p.A = static_cast<float>(2 * alpha);
    cone.SetThickness(static_cast<float>(c.S));
    cone.block.material.mode = kModeUserK;
    cone.block.material.k = static_cast<float>(c.k);
    // The method has to be set before ApplyMethod, which then derives D from H and A. Pattern
    // reads that D, so it comes last.
    cone.p.method = 1;
    cone.ApplyMethod();
    const FrustumPattern g = cone.Pattern();
    EXPECT_NEAR(2 * ConeRad(g.theta) * g.R, std::numbers::pi * (cone.p.D - 2 * (1 - c.k) * across), 1e-2);
    // The top diameter of 2 S cos(alpha) less the neutral shift of 2 (1 - k) S cos(alpha) leaves 2
    // k S cos(alpha). For the first case that is 2 * 0.5 * 4.85, about 4.85.
    EXPECT_NEAR(2 * ConeRad(g.theta) * g.r, std::numbers::pi * 2 * c.k * across, 1e-3);
    EXPECT_NEAR(2 * g.theta, 360 * std::sin(ConeRad(alpha)), 1e-3);
  }
}

TEST_F(Cones, SectorOfTheFrustum) {
  RunOnSheet(4, json::array({{{"check", "SectorCheckBox"}, {"value", true}}, {{"type", "pEdit_C"}, {"text", "120"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  // The main view's right half ends at x = cos(60) R1.
  double right = -1e9;
  for (const auto* s : In<host::SegmentData>(ViewNamed("Главный вид"))) {
    // Only segments lying on the base line y = 0 count. The starting value of -1e9 makes the
    // comparison below fail if there are none.
    if (std::fabs(s->a.y) < 1e-9 && std::fabs(s->b.y) < 1e-9) right = std::max({right, s->a.x, s->b.x});
  }
  EXPECT_NEAR(right, 0.5 * 1500, 1e-6);
  const auto arcs = PatternArcs();
  ASSERT_EQ(arcs.size(), 2u);
  const double c = std::cos(std::atan(0.25));
  // A sector of 120 degrees keeps the radii of the pattern and a third of the arc length, hence
  // the division by 3.
  EXPECT_NEAR(arcs[0]->r * ConeRad(Sweep(*arcs[0])), std::numbers::pi * (3000 - 5 * c) / 3, 1e-3);
  // The plan of the sector below the main view: its arcs and the angle of 120 degrees.
  const auto planArcs = In<host::ArcData>(ViewNamed("Главный вид"));
  EXPECT_EQ(planArcs.size(), 4u);
  const auto angles = Dims(ViewNamed("Главный вид"), host::DimKind::kAngular);
  ASSERT_EQ(angles.size(), 1u);
  EXPECT_NEAR(std::fabs(angles[0]->ang2 - angles[0]->ang1), 120, 1e-6);
}

TEST_F(Cones, ChainDimensionsAlongBothArcs) {
  RunOnSheet(4, json::array({{{"check", "CheckDim_On_Points"}, {"value", true}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto arcs = PatternArcs();
  ASSERT_EQ(arcs.size(), 2u);
  int outer = 0, inner = 0;
  for (const auto* d : Dims(ViewNamed("Развертка"), host::DimKind::kLinear)) {
    // Keeps the vertical dimensions on the right half. A station of a chain is known by its first
    // point, which lies on the horizontal line y = -r through the lowest point of its arc about
    // the view origin.
    if (d->orientation != 1 || !(d->p1.x > 0)) continue;
    outer += std::fabs(d->p1.y + arcs[0]->r) < 1e-6;
    inner += std::fabs(d->p1.y + arcs[1]->r) < 1e-6;
  }
  EXPECT_GE(outer, 4);
  EXPECT_GE(inner, 4);
}

TEST_F(Cones, EntryOfAnotherLibrary) {
  NewSheet();
  // The fields are D, d, A, H and the materials. The angle of 30 does not fit the other three,
  // which give 2 * atan(500 / 2000), about 28.07 degrees, so the stored angle shows which of them
  // wins.
  CutConicEx record{1000, 500, 30, 1000, Materials(1, 2.0f)};
  RunEntry("NEWCUTCONICEX", record, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto stored = StoredRecord(4);
  ASSERT_EQ(stored.size(), 1939u);
  EXPECT_EQ(stored[0], 2);  // a caller's mode 7 is the user mode
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 0), 2);
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 4), 1000);
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 8), 500);
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 16), 1000);
  // Method 0 keeps the angle consistent with the diameters.
  EXPECT_NEAR(ValueAt<float>(stored, kOwnFields + 12), 2 * std::atan(0.25) * 180 / std::numbers::pi, 1e-4);
  // The caller's array is still the test's to release after the entry returns.
  dt::DeleteArray(record.materials);

  // Two materials instead of one end the command with a message, so the script has no click on the
  // form's OK.
  CutConicEx two{1000, 500, 30, 1000, Materials(2, 2.0f)};
  RunEntry("NEWCUTCONICEX", two,
           json::array({{{"click", "ButtonNo"}}, {{"message", "OK"}, {"text", "Неверный указатель массива"}}}));
  EXPECT_FALSE(Failed()) << Failure();
  dt::DeleteArray(two.materials);
}

TEST_F(Cones, WallThickerThanTheTopIsRefusedByTheForm) {
  // A wall of 800 exceeds the top radius of 750, so no bore is left. The form stays open after the
  // message and has to be cancelled, which is why the automatic OK is switched off.
  RunOnSheet(4,
             json::array({{{"type", "pEdit_S"}, {"text", "800"}},
                          {{"click", "pButtonOk"}},
                          {{"message", "OK"}, {"text", "Построение с заданными параметрами невозможно"}},
                          {{"click", "pButtonCancel"}}}),
             false);
  EXPECT_FALSE(Failed()) << Failure();
  EXPECT_EQ(ViewNamed("Развертка"), nullptr);
}

TEST_F(Cones, FormShowsTheStoredMethodWithItsComputedEditReadOnly) {
  NewSheet();
  struct Case {
    int method, item;
    const char* readOnly;
  };
  // The stored method and the position in the radio group differ for the last two: method 2 is
  // item 3 and method 3 is item 2. Files hold the method number, so the two orders must not be
  // mixed up.
  for (const Case c : {Case{0, 0, "pEdit_A"}, Case{1, 1, "pEdit_DM"}, Case{2, 3, "pEdit_H"}, Case{3, 2, "pEdit_D"}}) {
    CCutConic cone;
    // The method is set before the form is built, because the constructor is what turns it into
    // the selected item and the locked edit.
    cone.p.method = static_cast<std::uint8_t>(c.method);
    TCutConDlg form(&ui::Application(), &cone);
    EXPECT_EQ(form.RadioGroupPar->ItemIndex(), c.item);
    for (valvia::TValidEdit* e : {form.pEdit_A, form.pEdit_DM, form.pEdit_H, form.pEdit_D}) {
      EXPECT_EQ(e->ReadOnly(), e->Name() == c.readOnly) << c.method << " " << e->Name();
    }
  }
}

TEST_F(Cones, ChosenMethodIsStoredInTheCutConesOrderAndLocksItsEdit) {
  NewSheet();
  struct Case {
    int item, method;
    const char* readOnly;
  };
  CCutConic cone;
  TCutConDlg form(&ui::Application(), &cone);
  // One form goes through all the choices, so each step must also unlock the edit of the previous
  // one. Item 0 comes last and is reached by a real change from item 1.
  for (const Case c : {Case{3, 2, "pEdit_H"}, Case{2, 3, "pEdit_D"}, Case{1, 1, "pEdit_DM"}, Case{0, 0, "pEdit_A"}}) {
    form.RadioGroupPar->SetItemIndex(c.item);
    EXPECT_EQ(cone.p.method, c.method) << "item " << c.item;
    for (valvia::TValidEdit* e : {form.pEdit_A, form.pEdit_DM, form.pEdit_H, form.pEdit_D}) {
      EXPECT_EQ(e->ReadOnly(), e->Name() == c.readOnly) << c.item << " " << e->Name();
    }
  }
}

TEST_F(Cones, FormRefusesSingleStepChains) {
  NewSheet();
  CCutConic cone;
  TCutConDlg form(&ui::Application(), &cone);
  // The form works on the cone it was given, so a value written there after construction is what
  // CheckParams sees. The expected message is loaded first, as it appears inside that call.
  cone.p.outerCount = 1;
  ui::TheDriver().Load(json::array({{{"message", "OK"}, {"text", "Количество шагов образмеривания"}}}));
  EXPECT_FALSE(form.CheckParams());
  EXPECT_EQ(form.pPageControl->ActivePage(), form.pTabSheet3);
  EXPECT_FALSE(Failed()) << Failure();
}

TEST_F(Cones, FullConeByHeightAndAngle) {
  RunOnSheet(12, json::array({{{"choose", "RadioGroupPar"}, {"item", "по H и A"}},
                              {{"type", "pEdit_H"}, {"text", "3000"}},
                              {{"type", "pEdit_A"}, {"text", "28.0725"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto stored = StoredRecord(12);
  ASSERT_EQ(stored.size(), 1939u);
  // The sharp cone would have 2 * 3000 * tan(14.036), which is 1500. The apex has the wall's own
  // width of 2 * 5 * cos(14.036), about 9.70, and the base grows by the same amount to 1509.70.
  EXPECT_NEAR(ValueAt<float>(stored, kOwnFields + 4), 1509.70, 0.01);
  // The apex lies at the pattern's centre: the inner arc is the apex's wall, tiny.
  const auto arcs = PatternArcs();
  ASSERT_EQ(arcs.size(), 2u);
  // With the default wall the inner radius is about 10 against about 3102 outside, a ratio near
  // 0.003.
  EXPECT_LT(arcs[1]->r, 0.01 * arcs[0]->r);
}

TEST_F(Cones, FullConeChainsOnlyTheOuterArc) {
  RunOnSheet(12, json::array());
  ASSERT_FALSE(Failed()) << Failure();
  const auto arcs = PatternArcs();
  ASSERT_EQ(arcs.size(), 2u);
  std::vector<double> outer;
  int inner = 0;
  for (const auto* d : Dims(ViewNamed("Развертка"), host::DimKind::kLinear)) {
    if (d->orientation != 1 || !(d->p1.x > 0)) continue;
    if (std::fabs(d->p1.y + arcs[0]->r) < 1e-6) outer.push_back(d->p1.x);
    inner += std::fabs(d->p1.y + arcs[1]->r) < 1e-6;
  }
  EXPECT_EQ(inner, 0);
  ASSERT_FALSE(outer.empty());
  // The nearest station is found by its x, so the order in which the dimensions were drawn does
  // not matter. It is kept as a number because the second run draws on a new sheet.
  const double firstStation = *std::min_element(outer.begin(), outer.end());

  // With a sector of 90 degrees the outer step is the stored step times C/360.
  RunOnSheet(12, json::array({{{"check", "SectorCheckBox"}, {"value", true}}, {{"type", "pEdit_C"}, {"text", "90"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto sectorArcs = PatternArcs();
  // If no station is found this stays huge and the comparison fails instead of passing unnoticed.
  double sectorFirst = 1e9;
  for (const auto* d : Dims(ViewNamed("Развертка"), host::DimKind::kLinear)) {
    if (d->orientation == 1 && d->p1.x > 0 && std::fabs(d->p1.y + sectorArcs[0]->r) < 1e-6) {
      sectorFirst = std::min(sectorFirst, d->p1.x);
    }
  }
  EXPECT_NEAR(sectorFirst, firstStation / 4, 1e-3);
}

TEST_F(Cones, FullConeWithoutWallHasAPointedTopAndNoTopDiameter) {
  RunOnSheet(12, json::array({{{"check", "HiddenLinesCheckBox"}, {"value", false}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const host::View* main = ViewNamed("Главный вид");
  int horizontal = 0;
  for (const auto* d : Dims(main, host::DimKind::kLinear)) horizontal += d->orientation == 0;
  // Without a wall the top diameter 2 S cos(alpha) becomes 0, so there is nothing to dimension
  // there.
  EXPECT_EQ(horizontal, 1);  // the base diameter only
  // Both generatrices meet at the apex on the axis.
  int atApex = 0;
  for (const auto* s : In<host::SegmentData>(main)) {
    // The base lies at y = 0 and the apex at y = H = 3000. Only a segment's second point is
    // compared, so both generatrices are expected to be drawn upwards from the base.
    atApex += std::fabs(s->b.x) < 1e-9 && std::fabs(s->b.y - 3000) < 1e-6;
  }
  EXPECT_EQ(atApex, 2);
}

}  // namespace
}  // namespace rizizi
