/*
 * Checks the normal direction found at a point of a drawn element, first by calling CurveNormalAt
 * and then through the break line, which takes its angle from the element it starts on. Elements
 * are drawn into the bound sheet and looked up by reference or by position. Angles are in radians.
 */
#include "symdoc/base/curve_normal.h"

#include <cmath>
#include <numbers>

#include "hostapi/draw.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

constexpr double kPi = std::numbers::pi;

class CurveNormalTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
};

TEST_F(CurveNormalTest, EachKindOfElementGivesItsNormal) {
  auto& doc = appbase::GetDocument2D();
  // Segment normals stay within half a turn: the vertical one gives 0, the one at 45 degrees gives
  // 45 + 90 = 135. Circle and arc point from the centre to the given point. The ellipse points lie
  // slightly off the curve, at 12 for a half axis of 10.
  struct Case {
    const char* what;
    dt::reference object;
    double x, y;
    int kind;
    double angle;
  } cases[] = {
      {"vertical segment", doc->DrawLine(10, 0, 10, 50, 1), 10, 20, kNormalSegment, 0},
      {"segment left to right", doc->DrawLine(0, 0, 40, 0, 1), 20, 0, kNormalSegment, kPi / 2},
      {"segment at 45 degrees", doc->DrawLine(0, 0, 30, 30, 1), 10, 10, kNormalSegment, 3 * kPi / 4},
      {"circle", doc->DrawCircle(100, 100, 10, 1), 100, 110, kNormalCircle, kPi / 2},
      {"arc", doc->DrawArc(0, 100, 10, 0, 180, 1, 1), -10, 100, kNormalArc, kPi},
      // The top of an upright ellipse: its tangent is horizontal.
      {"ellipse", dt::Ellipse(200, 0, 20, 10, 0, 1), 200, 12, kNormalEllipse, kPi / 2},
      // Turned by 90 degrees, its end (a along y) has a tangent along x.
      {"turned ellipse", dt::Ellipse(300, 0, 20, 10, 90, 1), 300, 21, kNormalEllipse, 3 * kPi / 2},
      {"point", dt::Point(0, 200, 1), 0, 200, kNormalNone, -1},
      {"no object", 0, 0, 0, kNormalNone, -1},
  };
  for (const Case& c : cases) {
    // The start value equals the expected -1 of the last two cases, so those show an angle left
    // untouched.
    double angle = -1;
    Vec2 a, b;
    EXPECT_EQ(CurveNormalAt(&a, static_cast<std::int32_t>(c.object), c.x, c.y, angle, &b), c.kind) << c.what;
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.what;
  }
  double angle = 0;
  Vec2 a, b;
  // Index 2 is the segment from (0, 0) to (30, 30), whose end comes back in b. A case inserted
  // above it would change what is tested here.
  CurveNormalAt(&a, static_cast<std::int32_t>(cases[2].object), 0, 0, angle, &b);
  EXPECT_EQ(b.x, 30);
}

TEST_F(CurveNormalTest, ABreakLineStandsSquareToTheElementUnderItsFirstPoint) {
  auto& doc = appbase::GetDocument2D();
  doc->DrawLine(0, 0, 100, 100, 1);
  dt::Point(200, 200, 1);
  CCutLineData line;
  double x = 50, y = 50;
  line.SetPoint(&x, &y);
  EXPECT_NEAR(line.angle, 3 * kPi / 4, 1e-9);
  EXPECT_EQ(line.normal, 1);
  // The second point only sets the length along that direction.
  double out[2], x2 = 40, y2 = 70;
  // The step from (50, 50) to (40, 70) is (-10, 20). Projected on the direction (-1, 1) / sqrt(2)
  // it gives (10 + 20) / sqrt(2).
  line.SetSecondPoint(out, &x2, &y2, 0);
  EXPECT_NEAR(line.length, 30 / std::sqrt(2.0), 1e-9);
  // Nothing near, or an element without a direction: the line is placed freely.
  CCutLineData free;
  double fx = 150, fy = 20;
  free.SetPoint(&fx, &fy);
  EXPECT_EQ(free.normal, 0);
  EXPECT_EQ(free.angle, 0);
  CCutLineData onPoint;
  double tx = 200, ty = 200;
  onPoint.SetPoint(&tx, &ty);
  EXPECT_EQ(onPoint.normal, 0);
}

}  // namespace
}  // namespace symdoc
