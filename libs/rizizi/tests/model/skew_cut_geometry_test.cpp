// Geometry of the cone cut off by an oblique plane (the conical branch pipe of type 2), checked
// against the cone in space.

#include "rizizi/skew_cone/skew_cut_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace rizizi {
namespace {

double CutRad(double d) { return d * std::numbers::pi / 180; }

const SkewCutCone kDefault{800, std::atan(0.5) * 180 / std::numbers::pi, 45, 200, 600};

struct CutPoint3 {
  double x, y, z;
};
double CutDistance(CutPoint3 a, CutPoint3 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// A point of the cone's surface at plan angle phi, distance rho from the apex (apex at the origin, the
// axis down -z, plan angle 0 towards -x as the main view's left generatrix).
CutPoint3 OnCone(double alpha, double phi, double rho) {
  return {-rho * std::sin(CutRad(alpha)) * std::cos(CutRad(phi)), rho * std::sin(CutRad(alpha)) * std::sin(CutRad(phi)),
          -rho * std::cos(CutRad(alpha))};
}

TEST(SkewCut, CutPointsAreAtTheGivenHeights) {
  const SkewMainPoints m = MainViewPoints(kDefault);
  EXPECT_NEAR(m.PL.y, 200, 1e-9);
  EXPECT_NEAR(m.PR.y, 600, 1e-9);
  EXPECT_NEAR(m.PL.x, -(400 - 200 * 0.5), 1e-9);  // the left generatrix at height 200
  EXPECT_NEAR(m.PR.x, 400 - 600 * 0.5, 1e-9);
  // The cut line meets the axis at the height of its middle: it rises 400 over 400 at C = 45.
  EXPECT_NEAR(m.axisCut, 200 + (m.PL.x * -1), 1e-9);
}

// Every cut point found along the generatrices lies in one plane at angle C to the axis.
TEST(SkewCut, CutDistanceKeepsEveryPointOnThePlane) {
  for (const SkewCutCone cone : {kDefault, SkewCutCone{1000, 20, 60, 100, 300}, SkewCutCone{500, 35, 80, 50, 90}}) {
    const SkewOuterCone o = OuterCone(cone);
    const SkewMainPoints m = MainViewPoints(cone);
    const double along[2] = {m.PR.x - m.PL.x, m.PR.y - m.PL.y};
    EXPECT_NEAR(std::atan2(along[0], along[1]) * 180 / std::numbers::pi, cone.C, 1e-9);  // from the axis
    for (double phi = 0; phi < 360; phi += 7.5) {
      const double rho = SkewCutDistance(o.l1, cone.alpha, cone.C, phi);
      const CutPoint3 q = OnCone(cone.alpha, phi, rho);
      // In the main view (x across, y up from the base) the point projects onto the cut line.
      const double x = q.x, y = o.Hc + q.z;
      EXPECT_NEAR(along[0] * (y - m.PL.y) - along[1] * (x - m.PL.x), 0, 1e-6) << phi;
    }
  }
}

TEST(SkewCut, PatternArcIsTheBaseCircumference) {
  const SkewNeutralCone n = NeutralCone(kDefault, 5, 0.5);
  EXPECT_NEAR(2 * CutRad(n.theta) * n.L, std::numbers::pi * n.Dn, 1e-9 * n.L);
  EXPECT_NEAR(n.Dn, 800 - 5 / std::cos(CutRad(kDefault.alpha)), 1e-9);
}

// Unrolling keeps lengths: the developed cut edge is as long as the cut curve on the neutral cone.
TEST(SkewCut, DevelopedEdgeIsAsLongAsTheCutInSpace) {
  for (double B : {180.0, 0.0, 75.0}) {
    const SkewNeutralCone n = NeutralCone(kDefault, 5, 0.5);
    const int N = 2000;
    const auto flat = DevelopCutEdge(n, kDefault, N, B);
    ASSERT_EQ(flat.size(), static_cast<std::size_t>(N) + 1);
    double flatLength = 0, spaceLength = 0;
    for (int i = 1; i <= N; ++i) {
      flatLength += std::hypot(flat[i].x - flat[i - 1].x, flat[i].y - flat[i - 1].y);
      const double p0 = (i - 1) * 360.0 / N + 180 - B, p1 = i * 360.0 / N + 180 - B;
      spaceLength += CutDistance(OnCone(kDefault.alpha, p0, SkewCutDistance(n.l1, kDefault.alpha, kDefault.C, p0)),
                              OnCone(kDefault.alpha, p1, SkewCutDistance(n.l1, kDefault.alpha, kDefault.C, p1)));
    }
    EXPECT_NEAR(flatLength, spaceLength, 1e-4 * spaceLength) << B;
    // Both ends lie on the seam edges of the pattern, at the seam's cut distance.
    const double seam = SkewCutDistance(n.l1, kDefault.alpha, kDefault.C, 180 - B);
    EXPECT_NEAR(std::hypot(flat.front().x, flat.front().y), seam, 1e-3);
    EXPECT_NEAR(std::atan2(flat.front().x, -flat.front().y) * 180 / std::numbers::pi, -n.theta, 1e-9);
    EXPECT_NEAR(std::atan2(flat.back().x, -flat.back().y) * 180 / std::numbers::pi, n.theta, 1e-9);
  }
}

TEST(SkewCut, OddStepCountsStillSpanThePattern) {
  const SkewNeutralCone n = NeutralCone(kDefault, 5, 0.5);
  const auto flat = DevelopCutEdge(n, kDefault, 13, 180);
  ASSERT_EQ(flat.size(), 14u);
  EXPECT_NEAR(std::atan2(flat.back().x, -flat.back().y) * 180 / std::numbers::pi, n.theta, 1e-9);
  // The plan of an odd count keeps its far point at plan angle 180.
  const auto plan = CutPlan(kDefault, 13);
  EXPECT_EQ(plan.size(), 2 * 8u - 1);
  EXPECT_DOUBLE_EQ(plan.front().x, plan.back().x);
  const auto even = CutPlan(kDefault, 12);
  EXPECT_EQ(even.size(), 13u);
  EXPECT_NEAR(even[6].y, 0, 1e-9);
  EXPECT_LT(even[6].x, 0);
}

TEST(SkewCut, BuildingMethods) {
  // D 800, A 53.13, H1 200, C 45 gives H2 600.
  SkewCutCone byC{800, 53.13 / 2, 45, 200, 0};
  ASSERT_TRUE(ApplySkewMethod(1, 800, byC));
  EXPECT_NEAR(byC.H2, 600, 0.05);
  SkewCutCone byH{800, kDefault.alpha, 0, 200, 600};
  ASSERT_TRUE(ApplySkewMethod(0, 800, byH));
  EXPECT_NEAR(byH.C, 45, 1e-9);
  SkewCutCone byH2{800, kDefault.alpha, 45, 0, 600};
  ASSERT_TRUE(ApplySkewMethod(2, 800, byH2));
  EXPECT_NEAR(byH2.H1, 200, 1e-9);
  // A plane parallel to the left generatrix (C = alpha) has no H1: nothing is computed.
  SkewCutCone parallel{800, 30, 30, 123, 600};
  EXPECT_FALSE(ApplySkewMethod(2, 800, parallel));
  EXPECT_EQ(parallel.H1, 123);
}

TEST(SkewCut, CutsThatDoNotFitTheCone) {
  EXPECT_TRUE(SkewCutFits(kDefault, 5, 0.5, true));
  SkewCutCone reversed = kDefault;
  std::swap(reversed.H1, reversed.H2);
  EXPECT_FALSE(SkewCutFits(reversed, 5, 0.5, true));
  SkewCutCone parallel = kDefault;
  parallel.C = parallel.alpha;
  EXPECT_FALSE(SkewCutFits(parallel, 5, 0.5, true));
  SkewCutCone aboveApex = kDefault;
  aboveApex.H2 = 900;
  EXPECT_FALSE(SkewCutFits(aboveApex, 5, 0.5, true));
  // A wall too wide for the rise of the cut.
  EXPECT_FALSE(SkewCutFits(kDefault, 300, 0.5, true));
}

}  // namespace
}  // namespace rizizi
