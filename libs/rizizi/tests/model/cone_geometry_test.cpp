// The frustum and full-cone geometry of the conical branch pipes of types 1 and 4.

#include "rizizi/cone/cone_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace rizizi {
namespace {

constexpr double kPi = std::numbers::pi;

double Rad(double degrees) { return degrees * kPi / 180; }

// The pattern's arcs are the circumferences they unroll, for a whole cone and for a sector of it.
TEST(FrustumPattern, ArcsUnrollTheCircumferences) {
  struct Case {
    double Dn, dn, H;
    bool sector;
    double C;
  };
  for (const Case c :
       {Case{2990, 1490, 3000, false, 0}, Case{800, 200, 150, false, 0}, Case{3000, 1500, 3000, true, 120},
        Case{500, 0, 1000, true, 270}, Case{1000, 999, 10, false, 0}}) {
    const FrustumPattern f = DevelopFrustumSector(c.Dn, c.dn, c.H, c.sector, c.C);
    const double part = c.sector ? c.C / 360 : 1;
    EXPECT_NEAR(2 * Rad(f.theta) * f.R, kPi * c.Dn * part, 1e-6 * c.Dn) << c.Dn << " " << c.dn;
    EXPECT_NEAR(2 * Rad(f.theta) * f.r, kPi * c.dn * part, 1e-6 * c.Dn) << c.Dn << " " << c.dn;
    EXPECT_NEAR(f.R - f.r, std::hypot((c.Dn - c.dn) / 2, c.H), 1e-9 * f.R);  // the generatrix
  }
}

TEST(FrustumPattern, FullConeHasItsApexAtTheCentre) {
  const FrustumPattern f = DevelopFrustum(3000, 0, 3000);
  EXPECT_DOUBLE_EQ(f.R, f.L);
  EXPECT_DOUBLE_EQ(f.r, 0);
}

TEST(FrustumMethods, EachMethodComputesItsValueFromTheOthers) {
  const double alpha = std::atan(0.25) * 180 / kPi;
  const FrustumSizes ref{3000, 1500, 3000, 2 * alpha};
  for (int method = 0; method < 4; ++method) {
    FrustumSizes z = ref;
    // Spoil the computed value: the method must restore it.
    double* computed[] = {&z.A, &z.d, &z.H, &z.D};
    *computed[method] = 1;
    ApplyFrustumMethod(method, z);
    EXPECT_NEAR(z.D, ref.D, 1e-2) << method;
    EXPECT_NEAR(z.d, ref.d, 1e-2) << method;
    EXPECT_NEAR(z.H, ref.H, 1e-2) << method;
    EXPECT_NEAR(z.A, ref.A, 1e-5) << method;
  }
  // Zero denominators are taken as 1: no infinity reaches the form.
  FrustumSizes flat{100, 50, 0, 10};
  ApplyFrustumMethod(0, flat);
  EXPECT_NEAR(flat.A, 2 * std::atan(50.0) * 180 / kPi, 1e-9);
}

TEST(ConeMethods, DiameterByHeightAndAngle) {
  ConeSizes z{0, 3000, 28.0725, 5};
  ApplyConeMethod(1, z);
  EXPECT_NEAR(z.D, 1509.70, 0.01);
  // The height back from that diameter, and the angle back by the solver.
  ConeSizes h{z.D, 0, 28.0725, 5};
  ApplyConeMethod(2, h);
  EXPECT_NEAR(h.H, 3000, 1e-6);
  ConeSizes a{z.D, 3000, 0, 5};
  ApplyConeMethod(0, a);
  EXPECT_NEAR(a.A, 28.0725, 1e-6);
}

TEST(ConeMethods, SolverFindsTheRootForManyCones) {
  for (double H : {10.0, 100.0, 1000.0, 5000.0}) {
    for (double alpha : {1.0, 10.0, 30.0, 44.0}) {
      for (double S : {0.5, 5.0, 9.0}) {
        const double D = 2 * (S * std::cos(Rad(alpha)) + H * std::tan(Rad(alpha)));
        const double found = SolveConeHalfAngle(D, H, S);
        EXPECT_NEAR(found, alpha, 1e-6) << H << " " << alpha << " " << S;
      }
    }
  }
}

TEST(ConeMethods, WideConesAndImpossibleWalls) {
  // D/2 at least H + S cos 45: a cone of 90 degrees or more stays at 90.
  ConeSizes wide{2 * (100 + 5 * std::cos(Rad(45))), 100, 30, 5};
  ApplyConeMethod(0, wide);
  EXPECT_DOUBLE_EQ(wide.A, 90);
  // A wall as thick as the radius has no cone: the angle is left as it was.
  ConeSizes thick{8, 1000, 30, 5};
  ApplyConeMethod(0, thick);
  EXPECT_DOUBLE_EQ(thick.A, 30);
  EXPECT_LT(SolveConeHalfAngle(8, 1000, 5), 0);
}

TEST(ArcChain, StepsEndingAtTheArcEndDropTheLastStationAndTheTotal) {
  // 5 steps of 100 over a half chord of 500.4: within 1 mm of the arc's end.
  const ArcChain exact = ChainAlongArc(5, 100, 1000, 500.4);
  EXPECT_EQ(exact.steps, 4);
  EXPECT_FALSE(exact.total);
  ASSERT_EQ(exact.x.size(), 4u);
  EXPECT_DOUBLE_EQ(exact.x.back(), 400);
  const ArcChain rest = ChainAlongArc(5, 90, 1000, 500.4);
  EXPECT_EQ(rest.steps, 5);
  EXPECT_TRUE(rest.total);
  EXPECT_EQ(rest.x.size(), 5u);
}

TEST(ArcChain, StepLongerThanTheRadiusEndsTheChain) {
  const ArcChain chain = ChainAlongArc(5, 300, 700, 2000);
  ASSERT_EQ(chain.x.size(), 2u);  // 300 and 600; 900 lies beyond the radius
  EXPECT_TRUE(chain.total);
}

TEST(FrustumLayout, FragmentAndSheet) {
  const FrustumPattern f = DevelopFrustum(3010, 1510, 3000);
  const FrustumLayout fragment = LayoutFrustum(-1, -1, 3010, f, 5, 1);
  EXPECT_TRUE(fragment.fits);
  EXPECT_EQ(fragment.scale, 1);
  EXPECT_EQ(fragment.x0, 0);
  // A3 landscape: the first scale at which both views fit with the margins.
  const FrustumLayout sheet = LayoutFrustum(420, 297, 3010, f, 5, 1);
  ASSERT_TRUE(sheet.fits);
  const double width = 2 * f.R * std::sin(Rad(f.theta)) + 3010;
  EXPECT_GT(420 - width * sheet.scale - 100, 0);
  EXPECT_NEAR(sheet.x0, (420 - width * sheet.scale - 100) / 2 + 1505 * sheet.scale + 30, 1e-9);
  // A sheet too small for the smallest scale.
  EXPECT_FALSE(LayoutFrustum(101, 41, 3010, f, 5, 1).fits);
}

}  // namespace
}  // namespace rizizi
