// The triangulated pattern of the oblique frustum (the conical branch pipe of type 3): every edge of
// the flat pattern is as long as the edge of the neutral surface it unrolls, computed here in space
// from the frustum itself.

#include "rizizi/skew_cone/skew_axis_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace rizizi {
namespace {

double AxisRad(double d) { return d * std::numbers::pi / 180; }

struct AxisPoint3 {
  double x, y, z;
};
double AxisDistance(AxisPoint3 a, AxisPoint3 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
double AxisDistance(dt::MathPoint a, dt::MathPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The neutral layer lies (1 - k) S inside the outer surface: each generatrix in the main view moves
// inwards by that distance across it.
struct Neutral {
  double P, Q;
};
Neutral NeutralOf(const SkewAxisCone& c) {
  const double t = (1 - c.k) * c.S;
  const double runRight = c.d / 2 + c.X - c.D / 2, runLeft = c.D / 2 + c.X - c.d / 2;
  const double offRight = t * std::hypot(c.H, runRight) / c.H, offLeft = t * std::hypot(c.H, runLeft) / c.H;
  return {(c.D - offRight - offLeft) / 2, (c.d - offRight - offLeft) / 2};
}

class SkewAxisPatternTest : public ::testing::TestWithParam<SkewAxisCone> {};

std::string CaseName(const ::testing::TestParamInfo<SkewAxisCone>& info) {
  static const char* const names[] = {"Defaults", "RightFrustum", "TopReachingOut",
                                      "SeamAt90", "SlenderSkew",  "OddSteps"};
  return names[info.index];
}

TEST_P(SkewAxisPatternTest, EveryFlatEdgeHasItsTrueLength) {
  const SkewAxisCone c = GetParam();
  const SkewAxisPattern p = SkewConeDevelopment(c);
  ASSERT_TRUE(p.built);
  const int N = p.N;
  ASSERT_EQ(N % 2, 0);
  ASSERT_GE(N, c.N);
  ASSERT_EQ(p.top.size(), static_cast<std::size_t>(N) + 1);
  ASSERT_EQ(p.bottom.size(), static_cast<std::size_t>(N) + 1);
  const Neutral n = NeutralOf(c);
  const double step = 360.0 / N;
  // Contour point j unrolls the generatrix at plan angle B + j step.
  auto base = [&](int j) {
    const double a = AxisRad(c.B + j * step);
    return AxisPoint3{n.P * std::cos(a), n.P * std::sin(a), 0};
  };
  auto top = [&](int j) {
    const double a = AxisRad(c.B + j * step);
    return AxisPoint3{c.X + n.Q * std::cos(a), n.Q * std::sin(a), c.H};
  };
  const double tol = 1e-6 * c.D;
  for (int j = 0; j <= N; ++j) {
    EXPECT_NEAR(AxisDistance(p.top[j], p.bottom[j]), AxisDistance(base(j), top(j)), tol) << "generatrix " << j;
    if (j == 0) continue;
    // The circles' steps unroll as arcs, not chords.
    EXPECT_NEAR(AxisDistance(p.bottom[j], p.bottom[j - 1]), n.P * AxisRad(step), tol) << "base " << j;
    EXPECT_NEAR(AxisDistance(p.top[j], p.top[j - 1]), n.Q * AxisRad(step), tol) << "top " << j;
  }
  // The diagonals of the triangulation: towards the seam on either side of x = 0.
  for (int j = N / 2; j < N; ++j) {
    EXPECT_NEAR(AxisDistance(p.top[j + 1], p.bottom[j]), AxisDistance(base(j), top(j + 1)), tol) << "diagonal " << j;
  }
  for (int j = 1; j <= N / 2; ++j) {
    EXPECT_NEAR(AxisDistance(p.top[j - 1], p.bottom[j]), AxisDistance(base(j), top(j - 1)), tol) << "diagonal " << j;
  }
  // The generatrix opposite the seam stands on x = 0 from the origin.
  EXPECT_NEAR(p.bottom[N / 2].x, 0, 1e-12);
  EXPECT_NEAR(p.bottom[N / 2].y, 0, 1e-12);
  EXPECT_NEAR(p.top[N / 2].x, 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cones, SkewAxisPatternTest,
                         ::testing::Values(SkewAxisCone{820, 620, 700, 200, 5, 0.5, 0, 20},   // the defaults
                                           SkewAxisCone{820, 620, 700, 0, 5, 0.5, 0, 20},     // a right frustum
                                           SkewAxisCone{600, 400, 300, 350, 3, 0.42, 0, 24},  // top reaching out
                                           SkewAxisCone{1000, 300, 900, 150, 8, 0.5, 90, 36},
                                           SkewAxisCone{500, 450, 1200, 40, 2, 0.45, 37.5, 40},
                                           SkewAxisCone{820, 620, 700, 200, 5, 0.5, 180, 21}),  // odd: 22
                         CaseName);

TEST(SkewAxisPattern, SymmetricAboutTheSeamPlane) {
  for (double B : {0.0, 180.0}) {
    const SkewAxisPattern p = SkewConeDevelopment({820, 620, 700, 200, 5, 0.5, B, 20});
    ASSERT_TRUE(p.built);
    for (std::size_t j = 0; j < p.top.size(); ++j) {
      const std::size_t m = p.top.size() - 1 - j;
      EXPECT_NEAR(p.top[j].x, -p.top[m].x, 1e-9);
      EXPECT_NEAR(p.top[j].y, p.top[m].y, 1e-9);
      EXPECT_NEAR(p.bottom[j].x, -p.bottom[m].x, 1e-9);
    }
  }
  // B = 90: the halves differ.
  const SkewAxisPattern skew = SkewConeDevelopment({820, 620, 700, 200, 5, 0.5, 90, 20});
  EXPECT_GT(std::fabs(skew.top.front().y - skew.top.back().y), 1);
}

TEST(SkewAxisPattern, OddCountsRoundUpToEven) {
  EXPECT_EQ(EvenSteps(21), 22);
  EXPECT_EQ(EvenSteps(20), 20);
  EXPECT_EQ(EvenSteps(1), 2);
  EXPECT_EQ(EvenSteps(0), 2);
  EXPECT_EQ(EvenSteps(-5), 2);
}

// Parameters without a neutral surface give no pattern rather than a wrong one: no height, a wall as
// thick as the top circle, a wall wider than the base.
TEST(SkewAxisPattern, DegenerateParametersAreNotBuilt) {
  EXPECT_FALSE(SkewConeDevelopment({820, 620, 0, 200, 5, 0.5, 0, 20}).built);
  EXPECT_FALSE(SkewConeDevelopment({820, 5, 700, 200, 5, 0.5, 0, 20}).built);
  EXPECT_FALSE(SkewConeDevelopment({820, 620, 700, 200, 900, 0.5, 0, 20}).built);
}

TEST(SkewAxisPattern, MeasuresAndLayout) {
  const SkewAxisCone c{820, 620, 700, 200, 5, 0.5, 0, 20};
  const SkewAxisPattern p = SkewConeDevelopment(c);
  EXPECT_NEAR(MeasureSkewPattern(p, 0), 2 * p.top.back().x, 1e-9);
  EXPECT_NEAR(MeasureSkewPattern(p, 1), 2 * p.bottom.back().x, 1e-9);
  // The contours run close to their arcs: a little shorter than the circumferences.
  const Neutral n = NeutralOf(c);
  EXPECT_NEAR(MeasureSkewPattern(p, 3), 2 * std::numbers::pi * n.P, 2 * std::numbers::pi * n.P * 0.01);
  EXPECT_LT(MeasureSkewPattern(p, 3), 2 * std::numbers::pi * n.P);
  // The main view is D wide while the top stays inside the base, wider once it reaches out.
  const SkewAxisLayout inside = LayoutSkewAxis(-1, -1, c, p);
  EXPECT_TRUE(inside.fits);
  EXPECT_EQ(inside.scale, 1);
  const SkewAxisLayout a1 = LayoutSkewAxis(841, 594, c, p);
  ASSERT_TRUE(a1.fits);
  double xmin = 0;
  for (const auto& q : p.bottom) xmin = std::min(xmin, q.x);
  for (const auto& q : p.top) xmin = std::min(xmin, q.x);
  double high = 0;
  for (const auto& q : p.top) high = std::max(high, q.y);
  const double gx = 841 - (920 + 2 * std::fabs(xmin)) * a1.scale - 160;
  EXPECT_NEAR(a1.x0, gx / 2 + 410 * a1.scale + 30, 1e-9);  // the top reaches out: 410 + 200 + 310 wide
  SkewAxisCone in = c;
  in.X = 50;
  const SkewAxisPattern pi = SkewConeDevelopment(in);
  const SkewAxisLayout narrow = LayoutSkewAxis(841, 594, in, pi);
  ASSERT_TRUE(narrow.fits);
  double xminIn = 0;
  for (const auto& q : pi.bottom) xminIn = std::min(xminIn, q.x);
  for (const auto& q : pi.top) xminIn = std::min(xminIn, q.x);
  const double gxIn = 841 - (820 + 2 * std::fabs(xminIn)) * narrow.scale - 160;
  EXPECT_NEAR(narrow.x0, gxIn / 2 + 410 * narrow.scale + 30, 1e-9);
  EXPECT_NEAR(narrow.devX, (std::fabs(xminIn) + 50 + 310) * narrow.scale + narrow.x0 + 20, 1e-9);
  EXPECT_GT(2 * high * a1.scale + 130, 0);
}

}  // namespace
}  // namespace rizizi
