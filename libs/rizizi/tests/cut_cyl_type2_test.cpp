// The cylindrical branch pipe of type 2 (command 11): its cut curves, methods and checks, its views
// through the host and its form.

#include "rizizi/cylinder_type2/cut_cyl_type2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "branch_pipe_fixture.h"
#include "rizizi/forms/cylinder_type2/cut_cyl_type2_dlg.h"
#include "rizizi/forms/form_controls.h"

namespace rizizi {
namespace {

using testing::BranchPipeTest;
using testing::kOwnFields;
using json = nlohmann::json;

double TanD(double a) { return std::tan(a * std::numbers::pi / 180); }
double CosD(double a) { return std::cos(a * std::numbers::pi / 180); }

TEST(CutCylinder2, MethodsKeepHeightsAndAnglesTogether) {
  CutCylinder2 c{1220, 5, 15, 15, 485, 0, 0, 180};
  ApplyCylinderMethod(0, c);
  EXPECT_NEAR(c.H, 1220 * 2 * TanD(15) + 485, 1e-9);
  EXPECT_NEAR(c.H, 1138.8, 0.05);
  c.h = 0;
  ApplyCylinderMethod(1, c);
  EXPECT_NEAR(c.h, 485, 1e-9);
  c.A2 = 0;
  ApplyCylinderMethod(2, c);
  EXPECT_NEAR(c.A2, 15, 1e-9);
  // A lower plane that would have to rise gives a negative angle, refused by the form.
  CutCylinder2 low{1220, 5, 15, 0, 485, 600, 0, 180};
  ApplyCylinderMethod(2, low);
  EXPECT_LT(low.A2, 0);
}

TEST(CutCylinder2, CurvesThatMeetCutThePipeThrough) {
  const double L = std::numbers::pi * 1215;
  EXPECT_FALSE(CutsMeet({1220, 5, 15, 15, 485, 1138.8, 0, 180}, L, 12));
  // The shortest generatrix below zero: the upper cut dips under the lower one.
  EXPECT_TRUE(CutsMeet({1220, 5, 15, 15, -200, 453.8, 90, 180}, L, 12));
  EXPECT_TRUE(CutsMeet({1220, 5, 0, 0, 0, 0, 0, 180}, L, 12));
}

class CylinderType2 : public BranchPipeTest {
 protected:
  static const host::View* Dev() { return ViewNamed("Развертка"); }
  // The development's polylines: the upper one first.
  static std::vector<const host::CurveData*> Cuts() {
    auto curves = In<host::CurveData>(Dev());
    std::sort(curves.begin(), curves.end(), [](auto* a, auto* b) { return a->points.front().y > b->points.front().y; });
    return curves;
  }
};

// The seam at C = 180 lies on the shortest generatrix: the upper cut starts at h and peaks at
// h + tan A1 D in the middle; the lower starts at 0 and sinks to -tan A2 D.
TEST_F(CylinderType2, BothCutCurvesFollowTheirFormulas) {
  RunOnSheet(11, json::array({{{"type", "pEdit_B"}, {"text", "10"}}, {{"type", "pEdit_GG"}, {"text", "30"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto cuts = Cuts();
  ASSERT_EQ(cuts.size(), 2u);
  const double L = std::numbers::pi * (1220 - 5);  // k 0.5: the middle of the wall
  const double t1 = TanD(15) * 610, t2 = TanD(10) * 610;
  ASSERT_EQ(cuts[0]->points.size(), 13u);
  for (int i = 0; i <= 12; ++i) {
    const double theta = i * 30.0;
    EXPECT_NEAR(cuts[0]->points[i].x, i * L / 12, 1e-6);
    EXPECT_NEAR(cuts[0]->points[i].y, 485 + (1 - CosD(theta)) * t1, 1e-6) << i;
    EXPECT_NEAR(cuts[1]->points[i].y, -(1 - CosD(-30 + theta)) * t2, 1e-6) << i;
  }
  // View A exists for a turned lower plane, marked in plan by its arrow.
  EXPECT_NE(ViewNamed("Вид А"), nullptr);
  const auto signs = In<host::SignData>(ViewNamed("Вид сверху"));
  ASSERT_EQ(signs.size(), 1u);
  EXPECT_EQ(signs[0]->text, "A");
}

TEST_F(CylinderType2, MirroredCutsGetTheirCentreLineAndOnlyUpperStations) {
  RunOnSheet(11, json::array());
  ASSERT_FALSE(Failed()) << Failure();
  EXPECT_EQ(ViewNamed("Вид А"), nullptr);
  int centre = 0;
  for (const auto* o : ObjectsIn<host::SegmentData>(Dev())) {
    const auto& s = std::get<host::SegmentData>(o->data);
    centre += o->style == dt::kStyleAxis && std::fabs(s.a.y - 242.5) < 1e-9 && std::fabs(s.b.y - 242.5) < 1e-9;
  }
  EXPECT_EQ(centre, 1);
  // Auxiliary-line mode: stations from the upper cut down to y = h, none from the lower cut.
  int upper = 0, lower = 0;
  for (const auto* d : Dims(Dev(), host::DimKind::kLinear)) {
    if (d->orientation != 1 || !(d->p1.x > 0)) continue;
    upper += std::fabs(d->p2.y - 485) < 1e-9;
    lower += std::fabs(d->p2.y) < 1e-9 && d->p1.y < 0;
  }
  EXPECT_EQ(upper, 9);
  EXPECT_EQ(lower, 0);
  // The stored H follows method 0.
  const auto stored = StoredRecord(11);
  ASSERT_EQ(stored.size(), 1914u);
  EXPECT_NEAR(ValueAt<float>(stored, kOwnFields + 20), 1138.8, 0.05);
}

TEST_F(CylinderType2, SquareCutsGiveARectangleWithItsLengthOnly) {
  RunOnSheet(11, json::array({{{"type", "pEdit_A"}, {"text", "0"}}, {{"type", "pEdit_B"}, {"text", "0"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto cuts = Cuts();
  ASSERT_EQ(cuts.size(), 2u);
  for (const auto& q : cuts[0]->points) EXPECT_NEAR(q.y, 485, 1e-9);
  for (const auto& q : cuts[1]->points) EXPECT_NEAR(q.y, 0, 1e-9);
  const auto dims = Dims(Dev(), host::DimKind::kLinear);
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_NEAR(dims[0]->value, std::numbers::pi * 1215, 1e-6);
}

TEST_F(CylinderType2, StraightLowerCutsOfTheMainView) {
  struct Case {
    const char* GG;
    double yLeft, yRight;
  };
  const double drop = -TanD(15) * 1220;
  for (const Case c : {Case{"0", 0, drop}, Case{"180", drop, 0}}) {
    RunOnSheet(11, json::array({{{"type", "pEdit_GG"}, {"text", c.GG}}}));
    ASSERT_FALSE(Failed()) << Failure();
    bool found = false;
    for (const auto* s : In<host::SegmentData>(ViewNamed("Главный вид"))) {
      for (auto [a, b] : {std::pair{s->a, s->b}, std::pair{s->b, s->a}}) {
        found = found || (std::fabs(a.x) < 1e-9 && std::fabs(a.y - c.yLeft) < 1e-6 && std::fabs(b.x - 1220) < 1e-9 &&
                          std::fabs(b.y - c.yRight) < 1e-6);
      }
    }
    EXPECT_TRUE(found) << c.GG;
    EXPECT_EQ(ViewNamed("Вид А"), nullptr);
    EXPECT_EQ(Dims(ViewNamed("Главный вид"), host::DimKind::kAngular).size(), 2u) << c.GG;
  }
}

TEST_F(CylinderType2, FormTurnedPlaneForcesTheAuxiliaryLine) {
  NewSheet();
  CCutCylType2 pipe;
  pipe.p.between = 1;
  TCutCylDlgTypeTwo form(&ui::Application(), &pipe);
  EXPECT_NEAR(pipe.p.H, 1138.8, 0.05);
  EXPECT_EQ(form.pEdit_HH->Text(), FloatText(pipe.p.H));
  EXPECT_TRUE(form.pEdit_HH->ReadOnly());
  EXPECT_TRUE(form.pRadioButton_draw_dim1->Enabled());
  pipe.p.GG = 90;
  form.RecalcDependent();
  EXPECT_EQ(pipe.p.between, 0);
  EXPECT_TRUE(form.pRadioButton_draw_dim2->Checked());
  EXPECT_FALSE(form.pRadioButton_draw_dim1->Enabled());
  EXPECT_FALSE(form.pRadioButton_draw_dim2->Enabled());
}

TEST_F(CylinderType2, FormRefusals) {
  NewSheet();
  struct Case {
    float A2, h, H;
    int Sn;
    const char* text;
    bool designPage;
  };
  for (const Case c :
       {Case{-2, 485, 1138.8f, 10, "Значение размера B должно быть положительным", false},
        Case{15, 485, 1138.8f, 1, "Количество шагов образмеривания кривой должно быть больше одного", true},
        Case{15, -400, 253.9f, 10, "Построение с заданными параметрами невозможно", false},
        Case{0, 700, 500, 10, "Построение с заданными параметрами невозможно", false}}) {
    CCutCylType2 pipe;
    TCutCylDlgTypeTwo form(&ui::Application(), &pipe);
    pipe.p.A2 = c.A2;
    pipe.p.A1 = c.A2 == 0 ? 0 : 15;
    pipe.p.h = c.h;
    pipe.p.H = c.H;
    pipe.p.Sn = c.Sn;
    ui::TheDriver().Load(json::array({{{"message", "OK"}, {"text", c.text}}}));
    EXPECT_FALSE(form.CheckParams()) << c.text;
    EXPECT_FALSE(Failed()) << Failure();
    if (c.designPage) {
      EXPECT_EQ(form.pPageControl->ActivePage(), form.pTabSheet3);
    }
    ui::TheDriver().Reset();
  }
}

TEST_F(CylinderType2, NoDensityNoMass) {
  RunOnSheet(11, json::array({{{"type", "pEdit_g"}, {"text", "0"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  EXPECT_EQ(Doc().stamp.count(5), 0u);
  EXPECT_EQ(Stamp(2), "");
}

}  // namespace
}  // namespace rizizi
