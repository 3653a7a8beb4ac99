#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "part_test_support.h"
#include "rizizi/base/polyline_crossings.h"
#include "rizizi/tee/tee.h"
#include "rizizi/tee/tee_development_geometry.h"
#include "rizizi/tee/tee_geometry.h"

namespace rizizi {
namespace {

using nlohmann::json;

template <typename T>
T TeeV(T value) {
  return value;
}

TEST(TeeGeometry, DefaultHoleIsSymmetricAndClosesAtItsEnds) {
  const TeeShape t;  // D 400, d 300, A 90, Y 0, variant 1
  std::vector<Pointt> right, left;
  BuildTeePoints(t, right, left);
  ASSERT_EQ(right.size(), 51u);
  for (std::size_t i = 0; i < right.size(); ++i) {
    EXPECT_NEAR(right[i].x(), -left[i].x(), 1e-3) << i;
    EXPECT_EQ(right[i].arc(), left[i].arc());
  }
  EXPECT_NEAR(right.front().x(), left.front().x(), 1e-3);
  EXPECT_NEAR(right.back().x(), left.back().x(), 1e-3);
  // The hole is as wide along the pipe as the branch and spans the branch's width across it.
  const HoleExtremes h = HoleExtremesOf(right, left);
  EXPECT_NEAR(h.Width(), 300, 0.05);
  const double R = 195;
  EXPECT_NEAR(h.out[1], R * std::acos(150 / R), 1e-3);
  EXPECT_NEAR(h.out[3], R * std::acos(-150 / R), 1e-3);
  // Seen from the side (Y = 0) the far half is hidden.
  EXPECT_EQ(right.back().height(), -1);
}

TEST(TeeGeometry, StepCountsOfZeroCountAsOneAndAFlatAngleGivesNoHole) {
  TeeShape t;
  t.holeSteps = 0;
  t.branchSteps = 0;
  std::vector<Pointt> right, left;
  BuildTeePoints(t, right, left);
  EXPECT_EQ(right.size(), 1u);
  t.A = 0.001;
  BuildTeePoints(t, right, left);
  EXPECT_TRUE(right.empty());
}

TEST(TeeGeometry, SeamTestMeasuresOnTheHolesOwnSurface) {
  TeeShape t;
  t.B = 180;
  EXPECT_FALSE(SeamCrossesHole(t, 0));
  EXPECT_TRUE(SeamCrossesHole(t, 90));
  // The hole reaches 140.26 degrees round the inner surface: a seam at 139 lies in it, one at 141 not.
  t.B = 139;
  EXPECT_TRUE(SeamCrossesHole(t, 0));
  t.B = 141;
  EXPECT_FALSE(SeamCrossesHole(t, 0));
}

TEST(TeeGeometry, PipeDevelopmentOfTheDefaults) {
  // k = 0.5: Dn = 395, so the development is pi 395 high; the seam lies on the side of the pipe.
  const PipeDevelopmentFrame f = PipeFrame(400, 5, 0.5, 195, 180);
  EXPECT_NEAR(f.Dn, 395, 1e-9);
  EXPECT_NEAR(2 * f.hn, std::numbers::pi * 395, 1e-9);
  EXPECT_NEAR(2 * f.hn, 1240.93, 0.01);
  // The hole's centre (arc pi R / 2) is three quarters of the way up.
  const double centre = 195 * std::numbers::pi / 2;
  EXPECT_NEAR(f.ViewHeight(centre) + f.hn, 0.75 * 2 * f.hn, 1e-9);
  TeeShape t;
  std::vector<Pointt> right, left;
  BuildTeePoints(t, right, left);
  const PipeHoleOutline hole = PipeHole(right, left, f, -650, 650);
  EXPECT_FALSE(hole.crossed);
  ASSERT_EQ(hole.polylines.size(), 2u);
  // Both edges keep the axial coordinate they were computed with: the cut stays symmetric.
  ASSERT_EQ(hole.polylines[0].size(), hole.polylines[1].size());
  for (std::size_t i = 0; i < hole.polylines[0].size(); ++i) {
    EXPECT_NEAR(hole.polylines[0][i].x, -hole.polylines[1][i].x, 1e-3);
    EXPECT_EQ(hole.polylines[0][i].y, hole.polylines[1][i].y);
  }
  // Area of the cut: the width 2 w(theta) across the arc R d(theta), stretched to the neutral layer.
  double area = 0;
  const double R = 195, e = 150, t1 = std::acos(e / R), t2 = std::acos(-e / R);
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    const double th = t1 + (i + 0.5) * (t2 - t1) / n;
    area += 2 * std::sqrt(std::max(e * e - std::pow(R * std::cos(th), 2), 0.0)) * R * (t2 - t1) / n;
  }
  EXPECT_NEAR(PipeHoleArea(right, left, f.ratio), area * f.ratio, area * 0.005);  // 50 chords
}

TEST(TeeGeometry, AHoleAcrossTheSeamSplitsAtTheSeamEdges) {
  TeeShape t;
  t.B = 90;
  std::vector<Pointt> right, left;
  BuildTeePoints(t, right, left);
  const PipeDevelopmentFrame f = PipeFrame(400, 5, 0.5, 195, t.B);
  const PipeHoleOutline hole = PipeHole(right, left, f, -650, 650);
  ASSERT_TRUE(hole.crossed);
  ASSERT_EQ(hole.polylines.size(), 4u);
  EXPECT_NEAR(hole.xsRight, -hole.xsLeft, 0.5);
  EXPECT_EQ(hole.polylines[0].back().y, 0);
  EXPECT_NEAR(hole.polylines[1].front().y, 2 * f.hn, 1e-9);
  EXPECT_EQ(hole.polylines[0].back().x, hole.polylines[1].front().x);
}

TEST(PolylineCrossings, CountsAVertexOnceAndSortsTheCrossings) {
  const std::vector<dt::MathPoint> zigzag{{0, 0}, {1, 2}, {2, 0}, {3, 2}};
  EXPECT_EQ(CrossingsAtHeight(zigzag, 1), (std::vector<double>{0.5, 1.5, 2.5}));
  EXPECT_EQ(CrossingsAtHeight(zigzag, 2), (std::vector<double>{1, 3}));
  EXPECT_TRUE(CrossingsAtHeight(zigzag, 3).empty());
  EXPECT_EQ(CrossingsAtAbscissa(zigzag, 1.5), (std::vector<double>{1}));
}

class TeeCommand : public testing::CommandTest {
 protected:
  static std::vector<double> DimValues(const host::Document& doc, const host::View* view, int orientation) {
    std::vector<double> out;
    for (const auto* o : In<host::DimensionData>(doc, view)) {
      const auto& d = std::get<host::DimensionData>(o->data);
      if (d.kind == host::DimKind::kLinear && d.orientation == orientation) out.push_back(d.value);
    }
    return out;
  }
  static bool Has(const std::vector<double>& values, double v, double tolerance) {
    for (double x : values) {
      if (std::fabs(x - v) <= tolerance) return true;
    }
    return false;
  }
};

TEST_F(TeeCommand, OkDrawsThePipeAndThenTheBranchIntoANewSheet) {
  const dt::reference sheet = NewSheet();
  Run(7, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TDlgTee"}},
                      {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  const auto docs = Documents();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0]->ref.value(), sheet);
  // The pipe's development: 1300 long and pi 395 high, with the hole as two closing edges.
  const host::View* pipe = ViewNamed(*docs[0], "Развертка");
  ASSERT_NE(pipe, nullptr);
  EXPECT_TRUE(Has(DimValues(*docs[0], pipe, 0), 1300, 1e-6));
  EXPECT_TRUE(Has(DimValues(*docs[0], pipe, 1), std::numbers::pi * 395, 1e-3));
  EXPECT_GE(In<host::CurveData>(*docs[0], pipe).size(), 2u);
  // Mass: (1300 x pi 395 less the hole) x 5 mm x 7.85 g/cm3.
  const double expected = (1300 * std::numbers::pi * 395 - 78440) * 5 * 7.85e-6;
  EXPECT_NEAR(std::stod(docs[0]->stamp.at(5)), expected, 1.0);
  // The branch in the sheet the form created: its development is 2 pi rn long.
  const host::View* branch = ViewNamed(*docs[1], "Развертка");
  ASSERT_NE(branch, nullptr);
  bool topEdge = false;
  for (const auto* o : In<host::SegmentData>(*docs[1], branch)) {
    const auto& seg = std::get<host::SegmentData>(o->data);
    topEdge |= std::fabs(std::hypot(seg.b.x - seg.a.x, seg.b.y - seg.a.y) - std::numbers::pi * 295) < 1e-6;
  }
  EXPECT_TRUE(topEdge);
  EXPECT_EQ(dt::ActiveDocument(), docs[1]->ref.value());
}

// The unused angle step holds a value of its range and takes no focus: leaving the step count with Tab
// reaches the next control without a range message.
TEST_F(TeeCommand, LeavingTheStepCountNeverStopsOnTheUnusedAngleStep) {
  NewSheet();
  Run(7, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TDlgTee"}},
                      {{"choose", "pTypeDetail"}, {"index", 1}},
                      {{"type", "pEdit_Qn"}, {"text", "24"}},
                      {{"key", "Tab"}, {"to", "pEdit_Qn"}},
                      {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_FALSE(Traced("Значение выходит за границы диапазона"));
  EXPECT_TRUE(Traced("TDlgTee closed: Cancel"));
}

TEST_F(TeeCommand, CancelAfterApplyingTheBranchLeavesNoSheetBehind) {
  const dt::reference sheet = NewSheet();
  Run(7, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TDlgTee"}},
                      {{"choose", "pTypeDetail"}, {"index", 2}},
                      {{"click", "pButtonApply"}},
                      {{"choose", "pTypeDetail"}, {"index", 1}},
                      {{"click", "pButtonApply"}},
                      {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  ASSERT_EQ(Documents().size(), 1u);
  EXPECT_EQ(dt::ActiveDocument(), sheet);
  EXPECT_TRUE(Documents()[0]->objects.empty());
}

TEST_F(TeeCommand, RefusesABranchReachingTwoThirdsOfTheDiameterDeep) {
  NewSheet();
  Run(7, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TDlgTee"}},
                      {{"type", "pEdit_Z2"}, {"text", "267"}},
                      {{"click", "pButtonApply"}},
                      {{"message", "OK"}, {"text", "Построение с заданными параметрами невозможно"}},
                      {{"type", "pEdit_Z2"}, {"text", "266"}},
                      {{"click", "pButtonApply"}},
                      {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(CountTraced("Построение с заданными параметрами невозможно"), 1);
}

TEST_F(TeeCommand, EntryRecordNeedsTwoMaterials) {
  NewSheet();
  CTee tee;
  TeeParamEx record{300, 400, 1300, 650, 600, 0, 0, 0, 90, 270, 0, 2, 51, 51, Materials(1, 4)};
  ui::TheDriver().Load(json::array({{{"message", "OK"}}}));
  EXPECT_FALSE(tee.ApplyExternal(&record));
  EXPECT_TRUE(Traced("Неверный указатель массива"));
  record.materials = Materials(2, 4, 1);
  ASSERT_TRUE(tee.ApplyExternal(&record));
  EXPECT_EQ(TeeV(tee.p.variant), 1);
  EXPECT_EQ(TeeV(tee.p.QnPipe), 51);
  EXPECT_EQ(TeeV(tee.p.S), 4);
  EXPECT_EQ(TeeV(tee.p.Sb), 4);
  EXPECT_EQ(TeeV(tee.block.material.mode), 1);
  EXPECT_EQ(tee.BranchName(), "Сталь 2");
}

}  // namespace
}  // namespace rizizi
