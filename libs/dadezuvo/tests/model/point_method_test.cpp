#include "dadezuvo/pointcalc/point_method.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "dadezuvo_test_support.h"
#include "dadezuvo/pointcalc/point_input.h"
#include "dadezuvo/pointcalc/sphere_matrix.h"

namespace dadezuvo {
namespace {

const std::string kTables = std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm";
constexpr double kEta = 0.6, kEta0 = 0.4;

CLampTypeData Lamp(double height, const std::string& curve = "Д") {
  CLampTypeData lamp;
  lamp.mountingHeight = height;
  lamp.curveType = curve;
  lamp.transverse = {200, 190, 170, 140, 100, 60, 20};
  lamp.lampFlux = 1200;
  lamp.lampCount = 2;
  lamp.efficiency = {0.7f, 0.5f, 0.0f};
  return lamp;
}

// A 6 x 4 m room 3.2 m high, working surface at 0.8 m: the default grid has points every 600 mm along
// X, 500 mm along Y and 400 mm along Z, so a luminaire at (3000, 2000, 2800) stands over point (5, 4)
// of the working surface and faces point (5, 5) of each wall.
struct PointFixture : ::testing::Test {
  PointMethodInput input;
  std::vector<UseFactorRow> rows = {{"Д", 0.7, 0.5, 0.3, 1.0, kEta}, {"Д", 0, 0, 0, 1.0, kEta0},
                                    {"М", 0.7, 0.5, 0.3, 1.0, kEta}, {"М", 0, 0, 0, 1.0, kEta0}};
  CLampTypeData lamp = Lamp(2800);

  void SetUp() override {
    input.room = {6000, 4000, 3200, 800, 1.5, {0.7, 0.5, 0.3}};
    // Diagonal matrices: coefficient k is t_k times a weight, so each term is easy to follow.
    for (std::size_t k = 0; k < kSphereTerms; ++k) {
      input.halfSphere[k][k] = std::ldexp(1.0, -static_cast<int>(k));
      input.fullSphere[k][k] = std::ldexp(2.0, -static_cast<int>(k));
    }
    input.useFactors = &rows;
  }
  PointLamp At(double x, double y, const CLampTypeData* type = nullptr, const std::string& mark = "1") {
    return {mark, 0, x, y, type ? type : &lamp};
  }
  // One luminaire's light at cosine c and perpendicular distance hn (mm), by the formula.
  double Expected(double c, double hn, const CLampTypeData& type, const SphereMatrix& matrix, int step,
                  double ratio = kEta / kEta0) const {
    return ExpectedToward(c, c, hn, type, matrix, step, ratio);
  }
  // The same with the intensity taken at another cosine: a wall point's, of the ray's angle from the
  // luminaire's downward axis, while c stays the incidence on the wall.
  double ExpectedToward(double axis, double c, double hn, const CLampTypeData& type, const SphereMatrix& matrix,
                        int step, double ratio = kEta / kEta0) const {
    const double i = EvalIntensity(matrix, step, axis, type.transverse);
    return i * c * c * c / std::pow(hn * 0.001, 2) * type.Flux() * type.efficiency[0] / (1.5 * 1000) * ratio;
  }
};

// The matrix turns the tabulated values into the polynomial's coefficients: every entry counts, not
// only the row's sum (a matrix whose rows all sum to 1 would otherwise give Σ t_k c^(step·k)).
TEST(PointMethodTest, IntensityIsThePolynomialOfTheMatrixTimesTheTable) {
  SphereMatrix m{};
  m[0] = {0, 0, 0, 0, 0, 0, 1};   // a0 = t6
  m[1] = {1, -1, 0, 0, 0, 0, 1};  // a1 = t0 - t1 + t6
  m[2] = {0, 0, 2, -1, 0, 0, 0};  // a2 = 2 t2 - t3
  const IntensityTable t = {10, 20, 30, 40, 50, 60, 70};
  const double a0 = 70, a1 = 60, a2 = 20;
  EXPECT_NEAR(EvalIntensity(m, 2, 0.5, t), a0 + a1 * 0.25 + a2 * 0.0625, 1e-9);
  EXPECT_NEAR(EvalIntensity(m, 1, 0.5, t), a0 + a1 * 0.5 + a2 * 0.25, 1e-9);
  EXPECT_DOUBLE_EQ(EvalIntensity(m, 2, 0, t), a0);  // c^0 = 1
}

TEST(PointMethodTest, CurveLetterChoosesTheMatrix) {
  struct Case {
    const char* curve;
    bool full;
  } cases[] = {{"М", true}, {"M", true}, {"С", true}, {"C", true}, {"СП", true}, {"Д", false},
               {"Г", false}, {"К", false}, {"Л", false}, {"Ш", false}, {"", false}, {"m", false}};
  for (const Case& c : cases) EXPECT_EQ(UsesFullSphere(c.curve), c.full) << c.curve;
}

TEST(PointMethodTest, ReportedMinimumIsThreePercentLower) {
  struct Case {
    double smallest, reported;
  } cases[] = {{100, 97}, {0, -0.01}, {0.005, -0.01}, {1, 0.97}};
  for (const Case& c : cases) EXPECT_NEAR(ReportedMin(c.smallest), c.reported, 1e-12) << c.smallest;
}

class SphereMatrixTest : public testing::TempFolderTest {};

TEST_F(SphereMatrixTest, InstalledMatricesHaveSevenFullRows) {
  for (const char* section : {kHalfSphereSection, kFullSphereSection}) {
    CSphereMatrix matrix;
    ASSERT_TRUE(matrix.LoadMatrix(kTables, section));
    ASSERT_EQ(matrix.rows.size(), 7u) << section;
  }
  // The shipped matrices interpolate: each tabulated value comes back at its own angle (15° steps over
  // the half sphere, 30° over the full one), whatever the table.
  SphereMatrix half{}, full{};
  ASSERT_TRUE(LoadSphereMatrices(kTables, half, full));
  const IntensityTable t = {300, 283, 235, 167, 93, 30, 7};
  for (int i = 0; i < kSphereTerms; ++i) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_NEAR(EvalIntensity(half, 2, std::cos(i * std::numbers::pi / 12), t), t[at], 1e-6) << i;
    EXPECT_NEAR(EvalIntensity(full, 1, std::cos(i * std::numbers::pi / 6), t), t[at], 1e-6) << i;
  }
}

TEST_F(SphereMatrixTest, ShortSectionCountsMissingRowsAsZeroAndCommaIsADecimalPoint) {
  const std::string path = WriteCp1251("m.prm",
                                       "[TRANS_MATRIX_FOR_FULL_SPHERE]\n"
                                       "0,5 0.5 0 0 0 0 0\n"
                                       "1 1 1 1 1 1 1\n"
                                       "[END]\n");
  CSphereMatrix matrix;
  ASSERT_TRUE(matrix.LoadMatrix(path, kFullSphereSection));
  const SphereMatrix m = matrix.Matrix();
  EXPECT_DOUBLE_EQ(m[0][0], 0.5);
  EXPECT_DOUBLE_EQ(m[0][1], 0.5);
  EXPECT_DOUBLE_EQ(m[1][6], 1.0);
  for (std::size_t k = 2; k < 7; ++k) EXPECT_EQ(m[k], (std::array<double, 7>{})) << k;
  CSphereMatrix missing;
  EXPECT_FALSE(missing.LoadMatrix((folder_ / "none.prm").string(), kFullSphereSection));
  EXPECT_TRUE(missing.rows.empty());
}

TEST_F(PointFixture, PointUnderALuminaireFollowsTheFormulaOnEverySurface) {
  input.walls = input.ceiling = true;
  input.lamps = {At(3000, 2000)};
  const PointMethodResult r = RunPointMethod(input);
  ASSERT_EQ(r.code, kPointOk);
  const auto& s = r.surfaces;
  // Straight below, 2 m down: c = 1.
  EXPECT_NEAR(s[surface::kWork].rows[5][4], Expected(1, 2000, lamp, input.halfSphere, 2), 1e-9);
  // Walls straight across at the luminaire's height: 2 m to y = 0 and y = B, 3 m to x = 0 and x = A, met
  // square on, with the intensity the luminaire sends sideways (90 degrees from its axis), not down.
  EXPECT_NEAR(s[surface::kWallY0].rows[5][5], ExpectedToward(0, 1, 2000, lamp, input.halfSphere, 2), 1e-9);
  EXPECT_NEAR(s[surface::kWallYB].rows[5][5], ExpectedToward(0, 1, 2000, lamp, input.halfSphere, 2), 1e-9);
  EXPECT_NEAR(s[surface::kWallX0].rows[4][5], ExpectedToward(0, 1, 3000, lamp, input.halfSphere, 2), 1e-9);
  EXPECT_NEAR(s[surface::kWallXA].rows[4][5], ExpectedToward(0, 1, 3000, lamp, input.halfSphere, 2), 1e-9);
  // A wall point 2 m below it and 3 m across: incidence 3000 / d on the wall, intensity at 2000 / d from
  // the axis; a point above its plane gets nothing from a half-sphere curve.
  const double low = std::sqrt(3000.0 * 3000 + 2000.0 * 2000);
  EXPECT_NEAR(s[surface::kWallX0].rows[4][0], ExpectedToward(2000 / low, 3000 / low, 3000, lamp, input.halfSphere, 2),
              1e-9);
  EXPECT_EQ(s[surface::kWallX0].rows[4][6], 0);
  // The ceiling 0.4 m above it, point (0, 0) off to the side: c = hn / d.
  const double d = std::sqrt(3000.0 * 3000 + 2000.0 * 2000 + 400.0 * 400);
  EXPECT_NEAR(s[surface::kCeiling].rows[0][0], Expected(400 / d, 400, lamp, input.halfSphere, 2), 1e-9);
  // Grids: X x Y, X x Z, Y x Z.
  EXPECT_EQ(s[surface::kWork].rows.size(), 11u);
  EXPECT_EQ(s[surface::kWork].rows[0].size(), 9u);
  EXPECT_EQ(s[surface::kWallY0].rows[0].size(), 7u);
  EXPECT_EQ(s[surface::kWallX0].rows.size(), 9u);
  EXPECT_EQ(r.axes[axis::kZ].front(), 800);
  EXPECT_EQ(r.axes[axis::kXReversed].front(), 6000);
  // The statistics of a surface come from its own values.
  double smallest = 1e300, largest = 0, sum = 0;
  for (const auto& row : s[surface::kWork].rows)
    for (double e : row) smallest = std::min(smallest, e), largest = std::max(largest, e), sum += e;
  EXPECT_DOUBLE_EQ(s[surface::kWork].eMax, largest);
  EXPECT_DOUBLE_EQ(s[surface::kWork].eMin, ReportedMin(smallest));
  EXPECT_DOUBLE_EQ(s[surface::kWork].eAvg, sum / 99);
}

TEST_F(PointFixture, LuminairesAddUpAndAnExcludedOneAddsNothing) {
  const CLampTypeData full = Lamp(2800, "М");
  input.lamps = {At(1500, 1000), At(4500, 3000, &full)};
  const PointMethodResult both = RunPointMethod(input);
  input.lamps = {At(1500, 1000)};
  const PointMethodResult first = RunPointMethod(input);
  input.lamps = {At(4500, 3000, &full)};
  const PointMethodResult second = RunPointMethod(input);
  input.lamps = {At(1500, 1000), At(4500, 3000, &full), At(3000, 2000, nullptr, "0")};
  const PointMethodResult withExcluded = RunPointMethod(input);
  for (std::size_t i = 0; i < 11; ++i)
    for (std::size_t j = 0; j < 9; ++j) {
      const double e = both.surfaces[0].rows[i][j];
      EXPECT_NEAR(e, first.surfaces[0].rows[i][j] + second.surfaces[0].rows[i][j], 1e-9 * e);
      EXPECT_DOUBLE_EQ(withExcluded.surfaces[0].rows[i][j], e);
    }
  // The full-sphere luminaire at corner point (0, 0) of the working surface takes step 1.
  const double d = std::sqrt(4500.0 * 4500 + 3000.0 * 3000 + 2000.0 * 2000);
  EXPECT_NEAR(second.surfaces[0].rows[0][0], Expected(2000 / d, 2000, full, input.fullSphere, 1), 1e-9);
  // Above its plane a full-sphere curve still gives light: the wall x = A at the ceiling (z 3200), 1.5 m
  // across and 0.4 m above the luminaire, takes the intensity at the upward cosine.
  input.walls = true;
  const PointMethodResult walls = RunPointMethod(input);
  const double up = std::sqrt(1500.0 * 1500 + 400.0 * 400);
  EXPECT_NEAR(walls.surfaces[surface::kWallXA].rows[6][6],
              ExpectedToward(-400 / up, 1500 / up, 1500, full, input.fullSphere, 1), 1e-9);
}

TEST_F(PointFixture, OnlyTheWorkingSurfaceLeavesTheOthersUncomputed) {
  input.lamps = {At(3000, 2000)};
  std::vector<int> progress;
  input.onSurface = [&](int s) { progress.push_back(s); };
  const PointMethodResult r = RunPointMethod(input);
  EXPECT_EQ(progress, std::vector<int>{surface::kWork});
  for (int s = 1; s < surface::kCount; ++s) {
    const SurfaceValues& v = r.surfaces[static_cast<std::size_t>(s)];
    EXPECT_FALSE(v.computed);
    EXPECT_TRUE(v.rows.empty());
    EXPECT_EQ(v.eMin, -1);
    EXPECT_EQ(v.eMax, -1);
    EXPECT_EQ(v.eAvg, -1);
  }
  input.walls = input.ceiling = true;
  progress.clear();
  RunPointMethod(input);
  EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(PointFixture, PointsAtALuminaireUseTheClampedDistances) {
  // A luminaire on the wall x = 0 at the height of grid column 5, over grid row 4: hn = 0.01 and
  // d = 0.001 there, so c = 10 and a huge value, as the method gives it.
  input.walls = true;
  input.lamps = {At(0, 2000)};
  PointMethodResult r = RunPointMethod(input);
  ASSERT_EQ(r.code, kPointOk);
  const double e = r.surfaces[surface::kWallX0].rows[4][5];
  EXPECT_NEAR(e, ExpectedToward(0, 10, 0.01, lamp, input.halfSphere, 2), 1e-9 * e);

  // A luminaire exactly at the working-surface height is counted; its zero height finds no
  // utilization factor, so it adds nothing.
  const CLampTypeData level = Lamp(800);
  input.lamps = {At(3000, 2000, &level)};
  r = RunPointMethod(input);
  EXPECT_EQ(r.code, kPointOk);
  EXPECT_FALSE(r.below);
  EXPECT_EQ(r.surfaces[0].eMax, 0);
}

// A luminaire at the room's height lies in the ceiling's plane: it lights the ceiling with nothing,
// while one a little lower keeps the clamped formula, and both light the working surface and walls.
TEST_F(PointFixture, ALuminaireInTheCeilingsPlaneLeavesTheCeilingDark) {
  input.ceiling = true;
  input.walls = true;
  struct Case {
    double height;
    bool litCeiling;
  } const cases[] = {{3200, false}, {3199.5, false}, {3198, true}};
  for (const Case& c : cases) {
    const CLampTypeData atCeiling = Lamp(c.height);
    input.lamps = {At(3000, 2000, &atCeiling)};
    const PointMethodResult r = RunPointMethod(input);
    ASSERT_EQ(r.code, kPointOk) << c.height;
    EXPECT_EQ(r.surfaces[surface::kCeiling].eMax > 0, c.litCeiling) << c.height;
    EXPECT_LT(r.surfaces[surface::kCeiling].eMax, 1e9) << c.height;
    EXPECT_GT(r.surfaces[surface::kWork].eMax, 0) << c.height;
    EXPECT_GT(r.surfaces[surface::kWallY0].eMax, 0) << c.height;
  }
}

TEST_F(PointFixture, RefusedInputsAndLuminairesBelowTheWorkingSurface) {
  const CLampTypeData low = Lamp(700);
  input.lamps = {At(3000, 2000, &low), At(1000, 1000, nullptr, "0")};
  PointMethodResult r = RunPointMethod(input);
  EXPECT_EQ(r.code, kPointNoLamps);
  EXPECT_TRUE(r.below);
  EXPECT_FALSE(r.counted);
  EXPECT_EQ(PointErrorTextId(r.code), 9265);

  struct Case {
    double h;
    int nx;
    bool lamps;
    int code, text;
  } cases[] = {{3200, 11, false, kPointRoomEmpty, 9265}, {0.0005, 11, true, kPointNoHeight, 9267},
               {3200, 1, true, kPointNoGrid, 9268}};
  for (const Case& c : cases) {
    input.room.h = c.h;
    input.counts.x = c.nx;
    input.lamps.clear();
    if (c.lamps) input.lamps = {At(3000, 2000)};
    r = RunPointMethod(input);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(PointErrorTextId(r.code), c.text);
    EXPECT_FALSE(r.surfaces[0].computed);
  }
  EXPECT_EQ(PointErrorTextId(kPointNoRoom), 9266);
}

TEST_F(PointFixture, UtilizationFactorScalesAndFallsBackSoundly) {
  input.lamps = {At(3000, 2000)};
  // No zero-reflectance row: η0 = 0 leaves the ratio at 1.
  rows = {{"Д", 0.7, 0.5, 0.3, 1.0, kEta}};
  PointMethodResult r = RunPointMethod(input);
  EXPECT_NEAR(r.surfaces[0].rows[5][4], Expected(1, 2000, lamp, input.halfSphere, 2, 1.0), 1e-9);
  EXPECT_TRUE(std::isfinite(r.surfaces[0].eAvg));
  // No factor at all: every point stays 0, the luminaire still counted.
  rows.clear();
  r = RunPointMethod(input);
  EXPECT_EQ(r.code, kPointOk);
  EXPECT_EQ(r.surfaces[0].eMax, 0);
  EXPECT_EQ(r.surfaces[0].eMin, -0.01);
}

TEST(PointInputTest, RoomRecordAndOptionsGiveTheInput) {
  CRoomRecord room;
  room.length = 6000;
  room.width = 4000;
  room.height = 3200;
  room.values = {800, 2800, 0.7, 0.5, 0.3, 300, 1.5, 1.4};
  CParamCalc params;
  params.nCountX = 5, params.nCountY = 4, params.nCountZ = 3;
  CCalcOptions options;
  options.bWall = 1;
  SphereMatrix half{}, full{};
  ASSERT_TRUE(LoadSphereMatrices(kTables, half, full));
  EXPECT_EQ(half[0][6], 1.0);  // 90° is the half-sphere polynomial's constant term
  EXPECT_EQ(full[0][3], 1.0);
  const PointMethodInput in = MakePointInput(room, {}, params, options, half, full, nullptr);
  EXPECT_EQ(in.room.a, 6000);
  EXPECT_EQ(in.room.hw, 800);
  EXPECT_EQ(in.room.kz, 1.4);
  EXPECT_EQ(in.room.reflect.wall, 0.5);
  EXPECT_EQ(in.counts.z, 3);
  EXPECT_TRUE(in.walls);
  EXPECT_FALSE(in.ceiling);
  SphereMatrix none{};
  EXPECT_FALSE(LoadSphereMatrices("/nonexistent/Dadezuvo.prm", none, none));
}

}  // namespace
}  // namespace dadezuvo
