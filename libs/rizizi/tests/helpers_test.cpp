#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "rizizi/forms/config_dlg.h"
#include "rizizi/cylinder/cut_cyl_geometry.h"
#include "rizizi/base/draft.h"
#include "rizizi/external_records.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/sheet_helpers.h"

namespace rizizi {
namespace {

TEST(Helpers, RoundMassCutsByMagnitude) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {{0.12345, 0.12}, {0.0567, 0.056}, {5.47, 5.4}, {12.7, 12.5}, {12.3, 12},
                        {250.9, 250},    {734, 730},      {738, 735},  {1234, 1230}, {6080, 6050}, {6020, 6000}};
  for (const auto& c : cases) EXPECT_NEAR(RoundMass(c.in), c.out, 1e-9) << c.in;
}

TEST(Helpers, CheckDecimelPart) {
  EXPECT_EQ(CheckDecimelPart("12.500", true), "12,5");
  EXPECT_EQ(CheckDecimelPart("12.500", false), "12.5");
  EXPECT_EQ(CheckDecimelPart("12.000", true), "12");
  EXPECT_EQ(CheckDecimelPart("120", true), "120");
  EXPECT_EQ(CheckDecimelPart("1:2.5", true), "1:2,5");
}

TEST(Helpers, KFactorByModeAndRatio) {
  MaterialPart m = DefaultMaterial();
  m.mode = kModeAutoK;
  EXPECT_DOUBLE_EQ(GetKFactor(m, 5, 10, 0.3), 0.42);   // e = 1
  EXPECT_DOUBLE_EQ(GetKFactor(m, 5, 60, 0.3), 0.3);    // e = 6: the user k
  EXPECT_DOUBLE_EQ(GetKFactor(m, 5, 6, 0.3), 0.405);   // e = 0.6 exactly, in single precision
  EXPECT_DOUBLE_EQ(GetKFactor(m, 0, 6, 0.3), 0.5);     // no thickness
  m.mode = kModeUserK;
  EXPECT_DOUBLE_EQ(GetKFactor(m, 5, 10, 0.3), 0.3);
  m.mode = kModeMiddleLine;
  EXPECT_DOUBLE_EQ(GetKFactor(m, 5, 10, 0.3), 0.5);
}

TEST(Helpers, SheetSizeByFormatOrientationAndMultiplicity) {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = 1;
  double w = 0, h = 0;
  r.sheet.format.standard = {3, 1, 1};
  EXPECT_EQ(SheetSizeOf(r, w, h), 1);
  EXPECT_EQ(w, 420);
  EXPECT_EQ(h, 297);
  r.sheet.format.standard = {3, 1, 0};
  SheetSizeOf(r, w, h);
  EXPECT_EQ(w, 297);
  EXPECT_EQ(h, 420);
  r.sheet.format.standard = {4, 3, 1};  // A4x3 horizontal: the width repeats
  SheetSizeOf(r, w, h);
  EXPECT_EQ(w, 210 * 3);
  EXPECT_EQ(h, 297);
  r.sheet.format.standard = {6, 1, 1};
  EXPECT_EQ(SheetSizeOf(r, w, h), 0);
  r.type = 3;
  EXPECT_EQ(SheetSizeOf(r, w, h), 3);
  EXPECT_EQ(w, -1);
}

TEST(Helpers, ScaleAndMassTextsOfTheTitleBlock) {
  EXPECT_EQ(ScaleText(4), "4:1");
  EXPECT_EQ(ScaleText(0.4), "1:2,5");
  EXPECT_EQ(ScaleText(1), "1:1");
  EXPECT_EQ(ScaleText(0), "1:1");
  EXPECT_EQ(ScaleText(1.0 / 15), "1:15");
  EXPECT_EQ(MassText(12.7), "12,5");
  EXPECT_EQ(MassText(734), "730");
}

TEST(Helpers, FormatTextOfTheSettingsForm) {
  dt::DocumentRecord f;
  dt::ZeroRecord(f);
  f.type = dt::kDocSheetUser;
  f.sheet.format.user = {500, 300};
  EXPECT_EQ(FormatInfoText(f), "500x300 Пользовательский");
  f.type = dt::kDocSheetStandard;
  f.sheet.format.standard = {3, 1, 1};
  EXPECT_EQ(FormatInfoText(f), "A3x1 Стандартный Горизонтальный");
  f.sheet.format.standard = {4, 2, 0};
  EXPECT_EQ(FormatInfoText(f), "A4x2 Стандартный Вертикальный");
}

TEST(Helpers, StringTableHoldsTheTextsByteForByte) {
  EXPECT_EQ(StringTableText(3001), "Одновременное выполнение двух команд библиотеки невозможно");
  EXPECT_EQ(StringTableText(4013), "Ошибка подключения к диспетчеру доступа! ");
  EXPECT_EQ(StringTableText(4017), "Выбран материал без указания сортамента\nЗадайте толщину листа самостоятельно!");
  EXPECT_EQ(StringTableText(4333), "Библиотека построения разверток");
  EXPECT_EQ(StringTableText(4910), "");  // not in the table: an empty title
}

// The curve of the development, computed here from its definition: the height of the cut plane over
// the base at the point of the circumference that lies x along the neutral circumference from the
// seam, with the seam at angle B.
TEST(CutCylGeometry, CurveFollowsTheCutPlane) {
  const double D = 500, A = 20, h = 300, B = 135, L = 1570.0;
  const int Qn = 24;
  const double a = std::tan(A * std::numbers::pi / 180) * D / 2;
  const auto points = DevelopmentCurve(L, h, a, B, Qn);
  ASSERT_EQ(points.size(), static_cast<std::size_t>(Qn + 1));
  for (int i = 0; i <= Qn; ++i) {
    // The circumference point at angle theta (from the low side, where the cut is at h) has height
    // h + a (1 - cos theta); the development starts at the seam, 180 - B from the low side.
    const double theta = (180 - B + 360.0 * i / Qn) * std::numbers::pi / 180;
    EXPECT_NEAR(points[i].x, L * i / Qn, 1e-9);
    EXPECT_NEAR(points[i].y, h + a * (1 - std::cos(theta)), 1e-9);
  }
}

TEST(CutCylGeometry, SeamAtTheLowSidePeaksInTheMiddle) {
  const auto p = DevelopmentCurve(1000, 100, 50, 180, 12);
  EXPECT_NEAR(p.front().y, 100, 1e-9);
  EXPECT_NEAR(p.back().y, 100, 1e-9);
  EXPECT_NEAR(p[6].x, 500, 1e-9);
  EXPECT_NEAR(p[6].y, 200, 1e-9);
  for (const auto& q : DevelopmentCurve(1000, 100, 0, 90, 12)) EXPECT_NEAR(q.y, 100, 1e-12);
}

TEST(CutCylGeometry, LayoutTakesTheFirstFittingScale) {
  // A3 landscape: 420 x 297. D 1220, L about 3818, H 808.
  const CutCylLayout a3 = LayoutCutCyl(420, 297, 1220, 3818, 808);
  ASSERT_TRUE(a3.fits);
  EXPECT_DOUBLE_EQ(a3.scale, 0.05);
  const double gx = 420 - (1220 + 3818) * 0.05 - 120, gy = 297 - (808 + 1220) * 0.05 - 90;
  EXPECT_DOUBLE_EQ(a3.x0, gx / 2 + 50);
  EXPECT_DOUBLE_EQ(a3.y0, gy / 2 + 1220 * 0.05 + 70);
  EXPECT_DOUBLE_EQ(LayoutCutCyl(420, 297, 10, 31, 5).scale, 5);
  EXPECT_FALSE(LayoutCutCyl(420, 297, 1e9, 1e9, 1e9).fits);
  const CutCylLayout fragment = LayoutCutCyl(-1, -1, 1220, 3818, 808);
  EXPECT_TRUE(fragment.fits);
  EXPECT_EQ(fragment.scale, 1);
  EXPECT_EQ(fragment.x0, 0);
}

}  // namespace
}  // namespace rizizi
