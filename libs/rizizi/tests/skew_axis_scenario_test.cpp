// The conical branch pipe of type 3 with a skew axis (command 6) drawn through the host, and its form.

#include <gtest/gtest.h>

#include <cmath>

#include "branch_pipe_fixture.h"
#include "rizizi/skew_cone/skew_axis.h"
#include "rizizi/forms/skew_cone/skew_axis_dlg.h"

namespace rizizi {
namespace {

using testing::BranchPipeTest;
using testing::kOwnFields;
using json = nlohmann::json;

class SkewAxis : public BranchPipeTest {
 protected:
  static std::vector<const host::CurveData*> Contours() { return In<host::CurveData>(ViewNamed("Развертка")); }
  static int SegmentsOfStyle(const char* view, int style) {
    int n = 0;
    for (const auto* o : ObjectsIn<host::SegmentData>(ViewNamed(view))) n += o->style == style;
    return n;
  }
};

TEST_F(SkewAxis, DefaultsDrawTheTriangulatedPattern) {
  RunOnSheet(6, json::array());
  ASSERT_FALSE(Failed()) << Failure();
  for (const char* name : {"Главный вид", "Вид сверху", "Развертка"}) ASSERT_NE(ViewNamed(name), nullptr) << name;
  const auto contours = Contours();
  ASSERT_EQ(contours.size(), 2u);
  EXPECT_EQ(contours[0]->points.size(), 21u);
  EXPECT_EQ(contours[1]->points.size(), 21u);
  // What is drawn is the pattern of the geometry.
  CCutConSkewAxis cone;
  const SkewAxisPattern p = cone.Pattern();
  for (std::size_t j = 0; j < p.top.size(); ++j) {
    EXPECT_NEAR(contours[0]->points[j].x, p.top[j].x, 1e-9);
    EXPECT_NEAR(contours[1]->points[j].y, p.bottom[j].y, 1e-9);
  }
  EXPECT_FALSE(Stamp(5).empty());
  ASSERT_EQ(Doc().stamp.count(2), 1u);
  EXPECT_EQ(Stamp(2), "");
  // B = 0: the pattern is symmetric and gets its axis; the opening angle is dimensioned.
  EXPECT_EQ(SegmentsOfStyle("Развертка", dt::kStyleAxis), 1);
  EXPECT_EQ(Dims(ViewNamed("Развертка"), host::DimKind::kAngular).size(), 1u);
  // The top reaches outside the base (310 + 200 > 410): tangents in plan, and the plain main view
  // splits its inner edges where they cross y = H and y = 0.
  EXPECT_EQ(In<host::CircleData>(ViewNamed("Вид сверху")).size(), 1u);          // the top circle only
  EXPECT_TRUE(Dims(ViewNamed("Вид сверху"), host::DimKind::kAngular).empty());  // no angle for B = 0
  int onTop = 0;
  for (const auto* s : In<host::SegmentData>(ViewNamed("Главный вид"))) {
    for (const host::Pt q : {s->a, s->b})
      onTop += std::fabs(q.y - 700) < 1e-9 && std::fabs(q.x - 510) > 1e-6 && std::fabs(q.x + 110) > 1e-6;
  }
  // The crossings of the inner top edge and of the right inner line with y = H, each shared by two
  // pieces, and the axis' end.
  EXPECT_EQ(onTop, 5);
}

TEST_F(SkewAxis, TopInsideTheBaseSplitsNothing) {
  RunOnSheet(
      6, json::array({{{"type", "pEdit_Delta"}, {"text", "50"}}, {{"type", "pEdit_ang_draw_start"}, {"text", "90"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto circles = In<host::CircleData>(ViewNamed("Вид сверху"));
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_TRUE(std::fabs(circles[0]->r - 410) < 1e-9 || std::fabs(circles[1]->r - 410) < 1e-9);
  EXPECT_EQ(SegmentsOfStyle("Развертка", dt::kStyleAxis), 0);  // B = 90: no axis of symmetry
  EXPECT_EQ(Dims(ViewNamed("Вид сверху"), host::DimKind::kAngular).size(), 1u);
  int onTop = 0;
  for (const auto* s : In<host::SegmentData>(ViewNamed("Главный вид"))) {
    for (const host::Pt q : {s->a, s->b}) onTop += std::fabs(q.y - 700) < 1e-9;
  }
  EXPECT_EQ(onTop, 2 + 2 + 2 + 1);  // generatrices, outer top edge, wall ends, the axis' end
}

TEST_F(SkewAxis, EntryOfAnotherLibraryWithAnOddStepCount) {
  NewSheet();
  CutConicSkewAxisEx record{700, 820, 620, 100, 81.87f, 11, 180, Materials(1, 4.0f)};
  RunEntry("NEWCUTCONICSKEWAXISEX", record, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  const auto contours = Contours();
  ASSERT_EQ(contours.size(), 2u);
  EXPECT_EQ(contours[0]->points.size(), 13u);  // 11 steps are built as 12
  const auto stored = StoredRecord(6);
  ASSERT_EQ(stored.size(), 1951u);
  EXPECT_EQ(ValueAt<std::int32_t>(stored, kOwnFields + 41), 11);
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 16), 100);
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 0), 4);
  dt::DeleteArray(record.materials);

  CutConicSkewAxisEx none{700, 820, 620, 100, 81.87f, 10, 180, Materials(0, 4.0f)};
  RunEntry("NEWCUTCONICSKEWAXISEX", none,
           json::array({{{"click", "ButtonNo"}}, {{"message", "OK"}, {"text", "Неверный указатель массива"}}}));
  EXPECT_FALSE(Failed()) << Failure();
  dt::DeleteArray(none.materials);
}

TEST_F(SkewAxis, OffsetAndAxisAngleFollowEachOther) {
  RunOnSheet(6, json::array({{{"type", "pEdit_Delta"}, {"text", "0"}}}));
  ASSERT_FALSE(Failed()) << Failure();
  auto stored = StoredRecord(6);
  EXPECT_FLOAT_EQ(ValueAt<float>(stored, kOwnFields + 20), 90);
  RunOnSheet(6, json::array({{{"type", "pEdit_C"}, {"text", "45"}}}));
  stored = StoredRecord(6);
  EXPECT_NEAR(ValueAt<float>(stored, kOwnFields + 16), 700, 1e-3);
  RunOnSheet(6, json::array({{{"type", "pEdit_C"}, {"text", "90"}}}));
  stored = StoredRecord(6);
  EXPECT_NEAR(ValueAt<float>(stored, kOwnFields + 16), 0, 1e-3);
}

TEST_F(SkewAxis, FormRefusals) {
  NewSheet();
  struct Case {
    float d, S;
    std::int32_t top;
    const char* text;
    bool designPage;
  };
  for (const Case c : {Case{820, 5, 5, "Построение с заданными параметрами невозможно", false},
                       Case{8, 5, 5, "Построение с заданными параметрами невозможно", false},
                       Case{620, 5, 1, "Количество шагов образмеривания кривой должно быть больше одного", true}}) {
    CCutConSkewAxis cone;
    TCutConSkewAxisDlg form(&ui::Application(), &cone);
    cone.p.d = c.d;
    cone.p.S = c.S;
    cone.p.topCount = c.top;
    cone.p.curveDims = 0;  // refused even when the curves are not dimensioned
    ui::TheDriver().Load(json::array({{{"message", "OK"}, {"text", c.text}}}));
    EXPECT_FALSE(form.CheckParams()) << c.text;
    EXPECT_FALSE(Failed()) << Failure();
    EXPECT_EQ(form.pPageControl->ActivePage(), c.designPage ? form.pTabSheet3 : form.pTabSheet1);
    ui::TheDriver().Reset();
  }
}

TEST_F(SkewAxis, StepsAlongTheCurveComeFromTheContourLengths) {
  NewSheet();
  CCutConSkewAxis cone;
  TCutConSkewAxisDlg form(&ui::Application(), &cone);
  EXPECT_FALSE(form.pEdit_Ss->ReadOnly());  // along x by default
  EXPECT_NEAR(cone.p.topStep, cone.Measure(0) / 5, 1e-3);
  form.RadioGr_draw_dim_angle_step->SetItemIndex(0);
  EXPECT_TRUE(form.pEdit_Ss->ReadOnly());
  EXPECT_TRUE(form.pEdit_Ss_Bot->ReadOnly());
  EXPECT_NEAR(cone.p.bottomStep, cone.Measure(3) / 5, 1e-3);
  // Without the wall there is no section.
  form.CutCheckBox->SetChecked(true);
  form.HiddenLinesCheckBox->SetChecked(false);
  EXPECT_FALSE(form.CutCheckBox->Checked());
  EXPECT_FALSE(form.CutCheckBox->Enabled());
  EXPECT_EQ(cone.p.section, 0);
}

}  // namespace
}  // namespace rizizi
