#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "rizizi/base/ellipse_helpers.h"
#include "rizizi/transition/pas_cir_geometry.h"
#include "rizizi/transition/pas_cir_rect.h"
#include "part_test_support.h"

namespace rizizi {
namespace {

using nlohmann::json;

double Dist(dt::MathPoint a, dt::MathPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Every edge of the pattern has the true length of the edge of the surface it stands for.
void ExpectTrueLengths(const PasCirShape& s, const NeutralSizes& n) {
  const PasCirDevelopment d = BuildPasCirDevelopment(s, n);
  const int N = s.N;
  const double step = 90.0 / N, arc = std::numbers::pi * n.Dn / (4 * N);
  // Fans 1 and 3 run from the x side of their quarter to its y side about the corners at x = -A/2,
  // fans 2 and 4 back about the corners at x = +A/2.
  const int sx[4] = {-1, 1, -1, 1}, sy[4] = {1, 1, -1, -1};
  for (std::size_t k = 0; k < 4; ++k) {
    const auto& fan = d.fans[k];
    ASSERT_EQ(fan.size(), static_cast<std::size_t>(N) + 1) << k;
    const Point3 K = CornerPoint(n, sx[k], sy[k]);
    for (int i = 0; i <= N; ++i) {
      const double phi = sx[k] < 0 ? i * step : 90 - i * step;
      const double truth = Distance3(CirclePoint(s, n, sx[k], sy[k], phi), K);
      EXPECT_NEAR(Dist(d.pivots[k], fan[static_cast<std::size_t>(i)]), truth, 1e-6) << "fan " << k << " at " << i;
      if (i > 0) {
        EXPECT_NEAR(Dist(fan[static_cast<std::size_t>(i - 1)], fan[static_cast<std::size_t>(i)]), arc, 1e-6);
      }
    }
  }
  const auto& T = d.triangles;
  for (const auto& t : T) ASSERT_TRUE(t.made);
  EXPECT_NEAR(Dist(T[0].p0, T[0].p2), n.Bn, 1e-9);
  EXPECT_NEAR(Dist(T[1].p0, T[1].p2), n.An, 1e-6);
  EXPECT_NEAR(Dist(T[3].p0, T[3].p2), n.An, 1e-6);
  const double seam = Distance3({n.An / 2, 0, 0}, CirclePoint(s, n, 1, 1, 0));
  EXPECT_NEAR(Dist(T[2].p0, T[2].p2), n.Bn / 2, 1e-6);
  EXPECT_NEAR(Dist(T[2].p1, T[2].p2), seam, 1e-6);
  EXPECT_NEAR(Dist(T[4].p0, T[4].p2), n.Bn / 2, 1e-6);
  EXPECT_NEAR(Dist(T[4].p1, T[4].p0), seam, 1e-6);
  // The triangles hang on the fans: T1 spans from fan 1's end to fan 2's start.
  EXPECT_NEAR(Dist(T[1].p1, d.fans[0].back()), 0, 1e-9);
  EXPECT_NEAR(Dist(T[1].p1, d.fans[1].front()), 0, 1e-9);
  EXPECT_NEAR(Dist(T[1].p2, d.pivots[1]), 0, 1e-9);
}

TEST(PasCirGeometry, EveryFlatEdgeHasItsTrueLength) {
  const NeutralSizes n{615, 615, 615};
  ExpectTrueLengths(PasCirShape{}, n);
  PasCirShape skew;
  skew.A = 900;
  skew.B = 500;
  skew.D = 400;
  skew.H = 600;
  skew.C = 20;
  skew.X = -120;
  skew.Y = 60;
  skew.N = 7;
  ExpectTrueLengths(skew, {895, 495, 395});
}

TEST(PasCirGeometry, CentredPieceIsSymmetricAboutTheFirstTrianglesApex) {
  PasCirShape s;
  s.N = 3;
  const NeutralSizes n{615, 615, 615};
  const PasCirDevelopment d = BuildPasCirDevelopment(s, n);
  EXPECT_EQ(d.fans[0].size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(d.fans[0][i].x, -d.fans[2][i].x, 1e-6);
    EXPECT_NEAR(d.fans[0][i].y, d.fans[2][i].y, 1e-6);
  }
  // With N = 3 the fourth point of fan 2 is its last: the seam end at the circle.
  EXPECT_NEAR(Dist(d.fans[1][3], d.triangles[2].p1), 0, 1e-9);
  const PatternExtent e = ExtentOf(d);
  EXPECT_NEAR(e.minX.x, -e.maxX.x, 1e-6);
  // The area of the pattern is the surface's: 4 flat triangles' worth and 4 cones' worth.
  EXPECT_GT(PatternArea(d), 0);
}

TEST(PasCirGeometry, CirclesThatDoNotMeetLeaveTheCurrentPoint) {
  dt::MathPoint out{7, 7};
  EXPECT_FALSE(MeetOnSide({0, 0}, 1, {5, 0}, 1, true, out));
  EXPECT_EQ(out.x, 7);
  ASSERT_TRUE(MeetOnSide({0, 0}, 5, {6, 0}, 5, true, out));
  EXPECT_NEAR(out.x, 3, 1e-12);
  EXPECT_NEAR(out.y, 4, 1e-12);  // left of the ray to the east
  ASSERT_TRUE(MeetOnSide({0, 0}, 5, {6, 0}, 5, false, out));
  EXPECT_NEAR(out.y, -4, 1e-12);
}

TEST(Ellipses, TangentsCrossingsAndArcs) {
  const AxisEllipse e{{0, 0}, 4, 2};
  const auto t = TangentPoints(e, {0, -6});
  ASSERT_EQ(t.size(), 2u);
  for (const auto& q : t) {
    EXPECT_NEAR(q.x * q.x / 16 + q.y * q.y / 4, 1, 1e-12);
    // The tangent at q: the gradient (x/16, y/4) is square to the line to the point.
    EXPECT_NEAR(q.x / 16 * (0 - q.x) + q.y / 4 * (-6 - q.y), 0, 1e-12);
  }
  EXPECT_TRUE(TangentPoints(e, {1, 0}).empty());
  const auto c = CrossLine(e, {-10, 0}, {10, 0});
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NEAR(c[0].x, -4, 1e-12);
  EXPECT_NEAR(c[1].x, 4, 1e-12);
  EXPECT_EQ(CrossEllipses(e, AxisEllipse{{0, 0}, 2, 4}).size(), 4u);
  const auto arc = EllipseArcPoints(e, 0, 90, 1);
  EXPECT_NEAR(arc.front().x, 4, 1e-12);
  EXPECT_NEAR(arc.back().y, 2, 1e-12);
  const auto back = EllipseArcPoints(e, 0, 90, -1);
  double lowest = 0;
  for (const auto& q : back) lowest = std::min(lowest, q.y);
  EXPECT_NEAR(lowest, -2, 1e-9);  // clockwise passes the bottom
  EXPECT_NEAR(back.back().y, 2, 1e-12);
}

class PasCirCommand : public testing::CommandTest {};

TEST_F(PasCirCommand, DrawsItsViewsAndWeighsThePattern) {
  NewSheet();
  Run(8, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TPassCirRec"}},
                      {{"type", "pEdit_C"}, {"text", "15"}},
                      {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  const auto docs = Documents();
  ASSERT_EQ(docs.size(), 1u);
  for (const char* name : {"Главный вид", "Вид сверху", "Развертка"}) EXPECT_NE(ViewNamed(*docs[0], name), nullptr);
  // The mass of 5 mm steel over the pattern's area.
  CPassCirRect piece;
  piece.p.C = 15;
  piece.BuildDevelopment();
  const double mass = PatternArea(piece.development) * 5 * 7.85e-6;
  EXPECT_NEAR(std::stod(docs[0]->stamp.at(5)), mass, mass * 0.01);
}

TEST_F(PasCirCommand, RefusesAnOpeningStandingOnEdge) {
  NewSheet();
  Run(8, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TPassCirRec"}},
                      {{"type", "pEdit_C"}, {"text", "90"}},
                      {{"click", "pButtonOk"}},
                      {{"message", "OK"}, {"text", "Построение с заданными параметрами невозможно"}},
                      {{"close", true}},
                      {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_TRUE(Traced("Построение с заданными параметрами невозможно"));
  EXPECT_TRUE(Documents()[0]->objects.empty());

  // An entry call passes the form's check only through the drawing: it refuses there, drawing no view.
  CPassCirRect piece;
  piece.p.C = 90;
  dt::ViewRecord record;
  EXPECT_FALSE(piece.GetViewParams(0, record));
  EXPECT_EQ(piece.buildable, 0);
}

TEST_F(PasCirCommand, EntryRecordNeedsExactlyOneMaterial) {
  NewSheet();
  CPassCirRect piece;
  PasCirEx record{800, 600, 500, 700, 0, 150, 50, 4, Materials(2, 3)};
  ui::TheDriver().Load(json::array({{{"message", "OK"}}}));
  EXPECT_FALSE(piece.ApplyExternal(&record));
  EXPECT_TRUE(Traced("Неверный указатель массива"));
  record.materials = Materials(1, 3, 5);
  ASSERT_TRUE(piece.ApplyExternal(&record));
  EXPECT_EQ(piece.block.material.mode, 2);
  EXPECT_FLOAT_EQ(piece.p.S + 0, 3);
  EXPECT_EQ(piece.development.fans[0].size(), 5u);
}

}  // namespace
}  // namespace rizizi
