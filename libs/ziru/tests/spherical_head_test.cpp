// Hemispherical, torispherical and spherical unflanged heads: geometry, measures, refusals, dialogs.

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/forms/heads/bot_circle_dlg.h"
#include "ziru/heads/bot_circle.h"
#include "hostapi/documents.h"
#include "hostapi/records.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;

// Compares the three kinds of head, chosen by the constructor's number, with figures worked out by
// hand or by numerical integration. Lengths are in millimetres, so areas are scaled by 1e-6 and
// volumes by 1e-9 to get metres, and a volume times 7850 gives the mass in kilograms. Drawings go
// to a recording canvas whose items are then searched, and the dialogs are tested through their
// grid cells and scripted clicks. The parameters are public, and several tests change them on a
// live head and expect the next call to follow.
class SphericalHead : public testing::HostTest {};

TEST_F(SphericalHead, HemisphereMeasures) {
  Bot_circle head(1);
  EXPECT_DOUBLE_EQ(head.A(), 250);
  EXPECT_DOUBLE_EQ(head.B(), 245);
  // 250 of outer radius plus a straight part of 40, which also enters the areas and volumes below.
  EXPECT_DOUBLE_EQ(head.Top(), 290);
  const auto m = head.Measure();
  // 2π·245² for the half sphere plus 2π·245·40 for the straight part gives about 438,700 mm².
  EXPECT_NEAR(m.innerArea * 1e-6, 0.4387, 1e-4);
  EXPECT_NEAR(m.outerArea * 1e-6, 0.4555, 1e-4);
  EXPECT_NEAR(m.cavity * 1e-9, 0.03834, 1e-5);
  // The outer body less the cavity: ⅔π(250³ − 245³) + π(250² − 245²)·40, about 2,235,500 mm³.
  EXPECT_NEAR(m.wall * 1e-9, 0.002236, 1e-6);
  EXPECT_NEAR(m.wall * 1e-9 * 7850, 17.55, 0.01);
}

TEST_F(SphericalHead, TorisphericalKnucklesAndProfile) {
  Bot_circle head(2);
  const auto outer = head.KnuckleOf(605, 250, 55);
  const auto inner = head.KnuckleOf(600, 245, 50);
  ASSERT_TRUE(outer.ok && inner.ok);
  EXPECT_NEAR(outer.Ck.x, 195, 1e-9);
  // The knuckle centre lies 605 − 55 = 550 from the sphere's centre and 250 − 55 = 195 from the
  // axis, so its height is 605 − √(550² − 195²) = 90.73.
  EXPECT_NEAR(outer.Ck.y, 90.73, 0.005);
  // 600 − 50 and 245 − 50 give the same 550 and 195, so both knuckles share one centre and the
  // wall keeps its thickness.
  EXPECT_NEAR(inner.Ck.y, outer.Ck.y, 1e-9);
  // The tangent point is on the line through both centres, at 195·605/550 = 214.5.
  EXPECT_NEAR(outer.T1.x, 214.5, 0.05);
  EXPECT_NEAR(outer.T1.y, 39.30, 0.005);
  EXPECT_NEAR(inner.T1.x, 212.73, 0.005);
  EXPECT_NEAR(inner.T1.y, 43.98, 0.005);
  EXPECT_NEAR(head.KnuckleHeight(), 85.73, 0.005);

  // The analytic measures against the profile integrated numerically (x dy and x ds, both surfaces).
  auto integrate = [&](double yc, double rho, const Bot_circle::Knuckle& k, double rk, double xi, double y0) {
    double area = 0, volume = 0;
    auto x = [&](double y) {
      // Sphere up to T1, knuckle up to T2, straight wall above. The max with 0 keeps rounding at
      // the lowest point from passing a negative number to sqrt.
      if (y <= k.T1.y) return std::sqrt(std::max(rho * rho - (y - yc) * (y - yc), 0.0));
      if (y <= k.T2.y) return k.Ck.x + std::sqrt(std::max(rk * rk - (y - k.Ck.y) * (y - k.Ck.y), 0.0));
      return xi;
    };
    const int n = 400000;
    const double h = head.p.Height, dy = (h - y0) / n;
    double prevX = x(y0);
    for (int i = 1; i <= n; ++i) {
      const double y = y0 + i * dy, xi1 = x(y);
      volume += std::numbers::pi * (prevX * prevX + xi1 * xi1) / 2 * dy;
      // Each slice is a cone frustum, so the slant length from hypot is used; dy alone would lose
      // area near the bottom, where the profile is almost flat.
      area += 2 * std::numbers::pi * (prevX + xi1) / 2 * std::hypot(xi1 - prevX, dy);
      prevX = xi1;
    }
    return std::pair{area, volume};
  };
  const auto [ao, vo] = integrate(605, 605, outer, 55, 250, 0);
  // The inner surface begins at 5, one thickness above the outer one, but has the same centre at
  // 605.
  const auto [ai, vi] = integrate(605, 600, inner, 50, 245, 5);
  const auto m = head.Measure();
  EXPECT_NEAR(m.outerArea / ao, 1, 1e-5);
  EXPECT_NEAR(m.innerArea / ai, 1, 1e-5);
  EXPECT_NEAR(m.cavity / vi, 1, 1e-5);
  // A looser limit, since the wall is a small difference of two large volumes and their errors
  // weigh more in it.
  EXPECT_NEAR(m.wall / (vo - vi), 1, 1e-4);
}

TEST_F(SphericalHead, CapRimAndMeasures) {
  Bot_circle head(3);
  EXPECT_NEAR(head.B(), 247.93, 0.005);
  // The figures fit spheres of 605 and 600 with a rim radius of 250: 605 − √(605² − 250²) = 54.07.
  EXPECT_NEAR(head.E(), 54.07, 0.005);
  EXPECT_NEAR(head.M(), 58.62, 0.005);
  auto m = head.Measure();
  EXPECT_NEAR(m.innerArea * 1e-6, 0.2022, 1e-4);
  EXPECT_NEAR(m.outerArea * 1e-6, 0.2055, 1e-4);
  EXPECT_NEAR(m.cavity * 1e-9, 0.005258, 1e-6);
  EXPECT_NEAR(m.wall * 1e-9, 0.001019, 1e-6);
  EXPECT_NEAR(m.wall * 1e-9 * 7850, 8.001, 0.001);
  head.p.InPipe = 1;
  // With InPipe set the inner rim itself reaches 250: 605 − √(600² − 250²) = 59.56.
  EXPECT_NEAR(head.M(), 59.56, 0.005);
  m = head.Measure();
  EXPECT_NEAR(m.innerArea * 1e-6, 0.2057, 1e-4);
  EXPECT_NEAR(m.cavity * 1e-9, 0.005442, 1e-6);
  EXPECT_NEAR(m.wall * 1e-9 * 7850, 8.071, 0.001);
}

TEST_F(SphericalHead, CapLeaderRunsOnAnExtensionOfTheSphere) {
  Bot_circle head(3);
  ASSERT_TRUE(head.SetView(14));
  testing::RecordingCanvas canvas;
  head.Draw(canvas, 14);
  const double R = head.p.RCircle, cy = R + head.p.Thickn;
  std::vector<testing::RecordingCanvas::Item> thin;
  for (const auto& item : canvas.Of("circarc", false))
    if (item.style == kStyleThin) thin.push_back(item);
  // Checked before thin[0] is used, and it also rules out a second extension arc.
  ASSERT_EQ(thin.size(), 1u);
  // It ends at the left inner rim point and begins 2 mm of arc beyond the leader point.
  EXPECT_NEAR(thin[0].points[2].x, -head.X0(), 1e-6);
  EXPECT_NEAR(thin[0].points[2].y, head.M(), 1e-6);
  const auto radii = canvas.Of("radius", false);
  ASSERT_EQ(radii.size(), 1u);
  const Pt from = thin[0].points[1];
  const double start = std::atan2(from.y - cy, from.x) * 180 / std::numbers::pi;
  // 2 mm of arc is 2/R radians, or 360/(πR) degrees; for a radius of 600 that is about 0.19°.
  EXPECT_NEAR(start, radii[0].arc.angle1 - 360 / (std::numbers::pi * R), 1e-6);
}

TEST_F(SphericalHead, SheetViewScaleMovesTheCapDimensions) {
  // Builds a new head on each call, so the drawing is made under the view current at that moment.
  // The -1 for a missing vertical dimension cannot match an expected offset.
  auto sOffset = [] {
    Bot_circle head(3);
    head.SetView(14);
    testing::RecordingCanvas canvas;
    head.Draw(canvas, 14);
    for (const auto& item : canvas.Of("dim", false))
      if (item.dim.vertical) return item.dim.offset;
    return -1.0;
  };
  const double a = Bot_circle(3).A();
  NewFragment();
  EXPECT_NEAR(sOffset(), a + 10, 1e-9);  // a fragment has no view scale
  dt::DocumentRecord sheet;
  dt::ZeroRecord(sheet);
  sheet.type = dt::kDocSheetStandard;
  ASSERT_NE(dt::CreateDocument(sheet), 0);
  dt::ViewRecord view{};
  view.scale = 0.5;
  const dt::reference v = dt::CreateSheetView(view);
  ASSERT_NE(v, 0);
  ASSERT_TRUE(dt::MakeViewCurrent(v));
  // The size is scaled and the gap of 10 is not: for a size of 250 the offset goes from 260 to
  // 135.
  EXPECT_NEAR(sOffset(), a * 0.5 + 10, 1e-9);
}

TEST_F(SphericalHead, ImpossibleSizesAreRefused) {
  struct Case {
    int kind;
    void (*spoil)(SphericalHeadParams&);
  };
  // Each entry spoils the defaults in one respect. A height of 80 is below the knuckle height of
  // 85.73. With InPipe a sphere of 248 cannot reach a rim of 250, though the outer one of 253
  // could. NaN makes ordinary comparisons false, so it must not slip through a range check.
  const Case cases[] = {
      {2, [](SphericalHeadParams& p) { p.rBort = 300; }},    // r >= b
      {2, [](SphericalHeadParams& p) { p.RCircle = 200; }},  // R <= b
      {2, [](SphericalHeadParams& p) { p.Height = 80; }},    // the flange would start above the edge
      {3, [](SphericalHeadParams& p) { p.RCircle = 200; }},  // the rim off the sphere
      {3, [](SphericalHeadParams& p) { p.InPipe = 1; p.RCircle = 248; }},
      {1, [](SphericalHeadParams& p) { p.Thickn = std::numeric_limits<double>::quiet_NaN(); }},
      {1, [](SphericalHeadParams& p) { p.Thickn = 250; }},
  };
  for (const Case& c : cases) {
    Bot_circle head(c.kind);
    // The untouched head has to pass first, so that the refusal below can be put down to the
    // spoiled value.
    EXPECT_TRUE(head.SizesDrawable()) << c.kind;
    c.spoil(head.p);
    EXPECT_FALSE(head.SizesDrawable()) << c.kind;
  }
}

TEST_F(SphericalHead, GridAndMassOfTheDialogs) {
  Bot_circle hemi(1);
  {
    TBot_circleDlg dialog(nullptr, hemi);
    dialog.Init();
    ASSERT_EQ(dialog.pStringGridParam->ColCount(), 7);
    EXPECT_EQ(dialog.pStringGridParam->Cell(0, 1), "290");
    EXPECT_EQ(dialog.pStringGridParam->Cell(1, 1), "245");
    EXPECT_NEAR(std::stod(dialog.pStringGridParam->Cell(6, 1)), 17.55, 0.01);
    // Two digits, the point and five decimals make eight characters.
    EXPECT_EQ(dialog.pStringGridParam->Cell(6, 1).size(), 8u);  // five decimals
  }
  // The dialog works on the head it was given, so the computed mass is still there after the
  // dialog is gone.
  EXPECT_NEAR(hemi.p.CalcMass, 17.55, 0.01);
  SpcTexts texts;
  Bot_circle tor(2);
  tor.p.CalcMass = 3.5;
  ASSERT_TRUE(tor.FillSpc(texts));
  EXPECT_EQ(texts.name, "Днище торосферическое");
  EXPECT_EQ(texts.mass, "3.5");

  // A knuckle that does not fit shows "-" and OK is refused with 5008.
  tor.p.Height = 80;
  // The refused OK leaves the dialog open, which is why a Cancel click has to follow; Edit then
  // returns false.
  ui::TheDriver().Load(json::array({{{"form", "TBot_circle_torDlg"}}, {{"click", "pButtonOk"}}, {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(tor.Edit());
  EXPECT_EQ(CountTraced("Построение невозможно"), 1);
  TBot_circle_torDlg dialog(nullptr, tor);
  dialog.Init();
  EXPECT_EQ(dialog.pStringGridParam->Cell(4, 1), "-");
}

}  // namespace
}  // namespace ziru
