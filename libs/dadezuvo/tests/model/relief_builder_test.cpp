/*
 * Builds a 3D relief of the illuminance on the working surface and checks it against the host's
 * part document. The fixture runs a real point calculation for one lamp over the middle of a 6000
 * by 4000 room, then points the relief input at the stored result. The builder turns each grid row
 * into a sketch, lofts the sketches into one body and cuts it level by level, filling the
 * specification on the way if a collector is set.
 */
#include "dadezuvo/pointcalc/relief_builder.h"

#include <gtest/gtest.h>

#include "appbase/binding/host_binding.h"
#include "dadezuvo_host_test.h"
#include "host/inspect.h"
#include "hostapi/automation_part3d.h"
#include "dadezuvo/pointcalc/lux_text.h"

namespace dadezuvo {
namespace {

class ReliefBuilderTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewFragment();
    ASSERT_TRUE(appbase::BindHost());
    lamp_.mountingHeight = 2800;
    lamp_.curveType = "Д";
    lamp_.transverse = {200, 190, 170, 140, 100, 60, 20};
    lamp_.lampFlux = 1200;
    lamp_.lampCount = 2;
    lamp_.efficiency = {0.7f, 0.5f, 0.0f};
    PointMethodInput in;
    in.room = {6000, 4000, 3200, 800, 1.5, {0.7, 0.5, 0.3}};
    const double weights[] = {0.925, 0.995, 0.947, 0.863, 0.77, 0.655, 0.486};
    for (std::size_t k = 0; k < kSphereTerms; ++k) in.halfSphere[k][k] = weights[k];
    // The input holds pointers to the rows and the lamp, so both are fixture members that stay
    // alive through the calculation.
    in.useFactors = &rows_;
    in.lamps = {{"1", 0, 3000, 2000, &lamp_}};
    result_ = RunPointMethod(in);
    ASSERT_EQ(result_.code, kPointOk);
    // These pointers refer into result_, so it must not be replaced or resized while input_ is in
    // use.
    input_.values = &result_.surfaces[surface::kWork];
    input_.axes = &result_.axes;
    input_.hw = 800;
    input_.b = 4000;
    input_.params.nScale1 = 1;
    input_.params.nCountRow = 5;
  }

  const host::Part3D& PartOf(const CReliefBuilder& builder) {
    const host::Document* doc = host::inspect::FindDocument(builder.Document()->Reference());
    EXPECT_TRUE(doc && doc->part);
    return *doc->part;
  }

  std::vector<UseFactorRow> rows_ = {{"Д", 0.7, 0.5, 0.3, 1.0, 0.6}, {"Д", 0, 0, 0, 1.0, 0.4}};
  CLampTypeData lamp_;
  PointMethodResult result_;
  ReliefInput input_;
};

TEST_F(ReliefBuilderTest, WorkingSurfaceIsLoftedAndCutAtEveryLevel) {
  CReliefBuilder builder((folder_ / "Dovozoze_Work_Surface.hpt").string());
  CValueSpec spec;
  // The collector is optional; setting it makes the builder record each profile's points as well
  // as draw them.
  input_.collector = &spec;
  const ReliefOutcome outcome = BuildSurfaceRelief(builder, input_);
  ASSERT_TRUE(outcome.built);
  // One sketch for each of the 11 grid rows along the 6000 side.
  EXPECT_EQ(outcome.sketches, 11);
  // Levels 100 % (cut just below the top) down to 0 %: each exposes a face and gets its macro.
  ASSERT_EQ(outcome.levels.size(), 6u);
  EXPECT_FALSE(outcome.stopped);
  const double eMax = result_.surfaces[0].eMax;
  for (std::size_t i = 0; i < outcome.levels.size(); ++i) {
    // Levels come highest first: i = 2 gives k = 3, which is 60 % of eMax.
    EXPECT_EQ(outcome.levels[i].k, 5 - static_cast<int>(i));
    EXPECT_NEAR(outcome.levels[i].value, eMax * (5 - static_cast<int>(i)) / 5.0, 1e-9);
    EXPECT_GE(outcome.levels[i].contours, 1) << i;
  }
  EXPECT_EQ(builder.macros, 6);
  int lofts = 0, sections = 0;
  for (const auto& e : PartOf(builder).entities) {
    lofts += std::holds_alternative<host::PartLoft>(e.data) ? 1 : 0;
    sections += e.type == dt::automation::part3d::kSection ? 1 : 0;
  }
  EXPECT_EQ(lofts, 1);
  // All the levels are cut with one section operation, not one for each level.
  EXPECT_EQ(sections, 1);

  // The specification gets every point once, row by row, with its coordinates and value.
  ASSERT_EQ(spec.profiles.size(), 11u);
  // 11 rows of 9 points make 99 lines.
  EXPECT_EQ(spec.LineCount(), 99u);
  std::string text;
  int type = 0;
  ASSERT_TRUE(GetSpecColumnText(spec, 5, 4, 4, text, type));
  EXPECT_EQ(text, SpecValueText(result_.surfaces[0].rows[5][4]));
  EXPECT_EQ(type, kSpecTextType);
  // Columns 2 and 3 are the coordinates. The grid steps are 6000 / 10 = 600 and 4000 / 8 = 500, so
  // row 5, point 4 lies at 3000, 2000, right under the lamp.
  ASSERT_TRUE(GetSpecColumnText(spec, 5, 4, 2, text, type));
  EXPECT_EQ(text, "3000.00");
  ASSERT_TRUE(GetSpecColumnText(spec, 5, 4, 3, text, type));
  EXPECT_EQ(text, "2000.00");
  // Column 1 has no text here, and profile 11 is one past the last index, 10; both report false.
  EXPECT_FALSE(GetSpecColumnText(spec, 5, 4, 1, text, type));
  EXPECT_FALSE(GetSpecColumnText(spec, 11, 0, 2, text, type));
}

TEST_F(ReliefBuilderTest, UncomputedOrMismatchedSurfacesBuildNothing) {
  CReliefBuilder builder("");
  SurfaceValues none;
  input_.values = &none;
  EXPECT_FALSE(BuildSurfaceRelief(builder, input_).built);
  SurfaceValues shortRow = result_.surfaces[surface::kWork];
  // One row now has 8 values against 9 grid positions, so the grid no longer matches the axes and
  // the build is refused. The change is made on a copy, leaving result_ intact.
  shortRow.rows[3].pop_back();
  input_.values = &shortRow;
  EXPECT_FALSE(BuildSurfaceRelief(builder, input_).built);
}

}  // namespace
}  // namespace dadezuvo
