// The conical branch pipe of type 2 (command 5) drawn through the host, and its form.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "branch_pipe_fixture.h"
#include "rizizi/skew_cone/cut_conic_skew.h"
#include "rizizi/forms/skew_cone/cut_conic_skew_dlg.h"

namespace rizizi {
namespace {

using testing::BranchPipeTest;
using testing::kOwnFields;
using json = nlohmann::json;

class SkewCone : public BranchPipeTest {
 protected:
  static const host::CurveData* CurveIn(const char* view) {
    // Takes the first curve drawn in the view, or null if there is none. The plan holds two
    // curves, and the tests rely on the cut edge coming before its wall offset.
    const auto curves = In<host::CurveData>(ViewNamed(view));
    return curves.empty() ? nullptr : curves.front();
  }
};

TEST_F(SkewCone, DefaultsDrawThreeViewsWithTheirCurves) {
  RunOnSheet(5, json::array());
  ASSERT_FALSE(Failed()) << Failure();
  for (const char* name : {"Главный вид", "Вид сверху", "Развертка"}) EXPECT_NE(ViewNamed(name), nullptr) << name;
  const host::CurveData* edge = CurveIn("Развертка");
  ASSERT_NE(edge, nullptr);
  // Twelve divisions give 13 points, because the seam generatrix appears at both ends of the
  // pattern. In plan the same repetition closes the curve, so its first and last points are equal.
  EXPECT_EQ(edge->points.size(), 13u);
  const host::CurveData* plan = CurveIn("Вид сверху");
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->points.size(), 13u);
  EXPECT_EQ(plan->points.front(), plan->points.back());
  // The wall of the cut in plan: the offset polyline inside the plan curve.
  EXPECT_EQ(In<host::CurveData>(ViewNamed("Вид сверху")).size(), 2u);
  // Curve dimensions on by default: along the cut edge and along the base arc.
  int vertical = 0;
  for (const auto* d : Dims(ViewNamed("Развертка"), host::DimKind::kLinear)) vertical += d->orientation == 1;
  EXPECT_GT(vertical, 5);
  EXPECT_FALSE(Stamp(5).empty());
  // The cut heights of the main view.
  std::vector<double> heights;
  // 200 and 600 are the default heights H1 and H2 at the two ends of the cut. They are searched
  // for by value, since the view may hold other vertical dimensions in any order.
  for (const auto* d : Dims(ViewNamed("Главный вид"), host::DimKind::kLinear)) {
    if (d->orientation == 1) heights.push_back(d->value);
  }
  EXPECT_NE(std::find_if(heights.begin(), heights.end(), [](double v) { return std::fabs(v - 200) < 1e-3; }),
            heights.end());
  EXPECT_NE(std::find_if(heights.begin(), heights.end(), [](double v) { return std::fabs(v - 600) < 1e-3; }),
            heights.end());
}

TEST_F(SkewCone, SeamOnTheRightGeneratrix) {
  RunOnSheet(5, json::array({{{"type", "pEdit_ang_draw_start"}, {"text", "0"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const host::CurveData* edge = CurveIn("Развертка");
  ASSERT_NE(edge, nullptr);
  // A fresh cone has the same defaults as the command, so it supplies the expected length without
  // reading the drawing.
  CCutConicSkew cone;
  const SkewNeutralCone n = cone.Neutral();
  // The pattern is laid out about the view origin, so a point's distance from it is the length
  // along its generatrix. The right generatrix is 180 in SkewCutDistance, although the seam angle
  // typed in the form is 0.
  const double right = SkewCutDistance(n.l1, cone.p.alpha, cone.p.C, 180);
  EXPECT_NEAR(std::hypot(edge->points.front().x, edge->points.front().y), right, 1e-3);
  EXPECT_NEAR(std::hypot(edge->points.back().x, edge->points.back().y), right, 1e-3);
}

TEST_F(SkewCone, TopDimensionsAlongXAreEditableAndFollowTheSeamChord) {
  NewSheet();
  CCutConicSkew cone;
  TCutConSkewDlg form(&ui::Application(), &cone);
  EXPECT_TRUE(form.pEdit_Ss->ReadOnly());
  const float alongCurve = cone.p.topStep;
  // In the initial mode the step is derived, the length of the cut edge divided by the count, so
  // its edit is locked.
  EXPECT_NEAR(alongCurve, cone.CutEdgeLength() / cone.p.topCount, 1e-3);
  form.RadioGr_draw_dim_angle_step->SetItemIndex(1);
  EXPECT_FALSE(form.pEdit_Ss->ReadOnly());
  // Switching to dimensions along X recomputes the step from the straight chord between the seam
  // ends and unlocks the edit. Switching back must restore the earlier step.
  EXPECT_NEAR(cone.p.topStep, cone.SeamChord() / cone.p.topCount, 1e-3);
  form.RadioGr_draw_dim_angle_step->SetItemIndex(0);
  EXPECT_TRUE(form.pEdit_Ss->ReadOnly());
  EXPECT_FLOAT_EQ(cone.p.topStep, alongCurve);
}

TEST_F(SkewCone, FormRefusesCutsThatDoNotFit) {
  NewSheet();
  struct Case {
    float H1, H2, C;
    std::int32_t topCount;
    const char* text;
  };
  CCutConicSkew probe;
  const float alpha = probe.p.alpha;
  // Each case spoils one thing in the valid set of 200, 600, 45 and 5: the heights swapped, C
  // equal to the cone's own alpha, a single step, and C of zero. Alpha is read from a default cone
  // so that the second case hits it exactly.
  for (const Case c : {Case{600, 200, 45, 5, "Построение с заданными параметрами невозможно"},
                       Case{200, 600, alpha, 5, "Построение с заданными параметрами невозможно"},
                       Case{200, 600, 45, 1, "Количество шагов образмеривания кривой должно быть больше одного"},
                       Case{200, 600, 0, 5, "Значение размера C должно быть положительным"}}) {
    CCutConicSkew cone;
    TCutConSkewDlg form(&ui::Application(), &cone);
    // The values go straight into the cone after the form is built, so CheckParams meets them
    // without any edit handling in between.
    cone.p.H1 = c.H1;
    cone.p.H2 = c.H2;
    cone.p.C = c.C;
    cone.p.topCount = c.topCount;
    ui::TheDriver().Load(json::array({{{"message", "OK"}, {"text", c.text}}}));
    EXPECT_FALSE(form.CheckParams()) << c.text;
    EXPECT_FALSE(Failed()) << Failure();
    // A refused step count opens the page with the dimension settings, and the other refusals open
    // the first page, where the size at fault is.
    EXPECT_EQ(form.pPageControl->ActivePage(), c.topCount < 2 ? form.pTabSheet3 : form.pTabSheet1);
    // Clears the script and its state so that one case cannot affect the next.
    ui::TheDriver().Reset();
  }
}

TEST_F(SkewCone, MethodOneComputesTheSecondHeight) {
  RunOnSheet(5, json::array({{{"choose", "RadioGroupPar"}, {"item", "по D, A, H1, C"}},
                             {{"type", "pEdit_A"}, {"text", "53.13"}},
                             {{"type", "pEdit_C"}, {"text", "45"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto stored = StoredRecord(5);
  ASSERT_EQ(stored.size(), 1959u);
  // With a base radius of 400 and a half angle of 26.565 degrees, the left end of the cut at
  // height 200 lies at x = -300. A rise at 45 degrees meets the right generatrix at x = 100, which
  // is 400 higher, so H2 is 600.
  EXPECT_NEAR(ValueAt<float>(stored, kOwnFields + 20), 600, 0.05);
  EXPECT_EQ(stored[kOwnFields + 61], 1);  // the method
}

TEST_F(SkewCone, EntryOfAnotherLibraryAndASheetTooSmall) {
  NewSheet();
  CutConicSkewEx record{800, 45, 26.565052f, 200, 600, 16, 90, Materials(1, 3.0f)};
  RunEntry("NEWCUTCONICSKEWEX", record, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  // The caller's 16 divisions replace the default 12, giving 17 points with the seam repeated.
  EXPECT_EQ(CurveIn("Развертка")->points.size(), 17u);
  const auto stored = StoredRecord(5);
  EXPECT_EQ(ValueAt<std::int32_t>(stored, kOwnFields + 48), 16);
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 56), 90);
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 0), 3);
  dt::DeleteArray(record.materials);

  // A user sheet of 100 x 50 has no room even at 1:1000: no view and no message.
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetUser;
  r.sheet.format.user = {100, 50};
  dt::CreateDocument(r);
  // The trace still holds the first run, so it is emptied before looking for a message from this
  // one.
  trace_.clear();
  // The form itself accepts the default sizes, so its OK is still clicked; the lack of room shows
  // only when the views are to be placed.
  ui::TheDriver().Load(json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  library_->Run(5);
  EXPECT_FALSE(Failed()) << Failure();
  EXPECT_TRUE(Doc().views.size() <= 1u);
  EXPECT_FALSE(Traced("message"));
}

}  // namespace
}  // namespace rizizi
