/*
 * Exercises an interpolating cubic spline, open with natural ends or closed, from construction
 * through evaluation, flattening, division, line intersection, bounds and conversion to Bezier
 * pieces. Through returns an optional that is empty for unusable points, so it has to be checked
 * before the curve is used. The parameter is the accumulated chord length, which equals true
 * length only on a straight curve; ParameterAtLength converts between the two. Several results are
 * checked against dense sampling of At, which serves as the reference.
 */
#include "geometry/spline.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/angles.h"
#include "geometry/path.h"
#include "point_expect.h"

namespace geom {
namespace {

// The first point is not repeated at the end, so a closed spline through these has exactly n
// points.
std::vector<Point> CirclePoints(double r, int n) {
  std::vector<Point> pts;
  for (int i = 0; i < n; ++i) pts.push_back(PointAtAngle({0, 0}, r, 360.0 * i / n));
  return pts;
}

TEST(Spline, PassesEveryPointAndStaysSmooth) {
  const std::vector<Point> pts{{0, 0}, {10, 7}, {25, 3}, {31, -8}, {50, 0}};
  const auto s = Spline::Through(pts, false);
  ASSERT_TRUE(s);
  for (std::size_t i = 0; i < pts.size(); ++i) ExpectNear(s->At(s->ParameterOfPoint(i)), pts[i]);
  // Chord-length parameters.
  EXPECT_NEAR(s->ParameterOfPoint(1), std::hypot(10, 7), 1e-12);
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
    const double t = s->ParameterOfPoint(i);
    // The two samples straddle an inner point, where neighbouring cubics meet; a kink there would
    // show as a jump far above the tolerance.
    ExpectNear(s->Derivative(t - 1e-9), s->Derivative(t + 1e-9), 1e-6);
  }
  // Natural ends: the tangent does not turn at the first and last point.
  const double h = 1e-4;
  const Point d0 = s->Derivative(0);
  const Point d1 = s->Derivative(h);
  // The difference quotient estimates the second derivative at the start, which a natural end
  // makes zero; the small remainder shrinks with h.
  EXPECT_NEAR(Length(d1 - d0) / h, 0, 1e-3);
}

TEST(Spline, StraightThroughTwoOrCollinearPoints) {
  const std::vector<Point> two{{0, 0}, {0, 0}, {30, 40}};
  const auto a = Spline::Through(two, false);
  ASSERT_TRUE(a);
  // The repeated point is dropped, since it would give an interval of zero chord length.
  EXPECT_EQ(a->points().size(), 2u);
  EXPECT_NEAR(a->Length(), 50, 1e-9);
  ExpectNear(a->At(25), {15, 20});
  const std::vector<Point> line{{0, 0}, {3, 4}, {9, 12}, {30, 40}};
  const auto b = Spline::Through(line, false);
  ASSERT_TRUE(b);
  EXPECT_NEAR(b->Length(), 50, 1e-9);
  // On a straight curve the parameter is the distance travelled: 7.5 along the direction (0.6,
  // 0.8) is (4.5, 6).
  ExpectNear(b->At(7.5), {4.5, 6});
  const auto parts = b->Divide(5);
  ASSERT_EQ(parts.size(), 6u);
  ExpectNear(parts[2], {12, 16});
}

TEST(Spline, DegenerateInputGivesNone) {
  const std::vector<Point> one{{1, 1}, {1, 1}};
  EXPECT_FALSE(Spline::Through(one, false));
  // Without the closing repeat only two distinct points remain, too few for a closed curve.
  const std::vector<Point> two{{0, 0}, {5, 0}, {0, 0}};
  EXPECT_FALSE(Spline::Through(two, true));
  EXPECT_FALSE(Spline::Through({}, false));
  const std::vector<Point> nan{{0, 0}, {std::nan(""), 1}};
  EXPECT_FALSE(Spline::Through(nan, false));
}

TEST(Spline, ClosedCurveThroughCirclePoints) {
  const auto s = Spline::Through(CirclePoints(10, 24), true);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->closed());
  ExpectNear(s->At(0), s->At(s->ParameterEnd()));
  // Compares the tangent just after the start with the one just before the end, so the seam must
  // be as smooth as an inner point.
  ExpectNear(s->Derivative(1e-9), s->Derivative(s->ParameterEnd() - 1e-9), 1e-6);
  // A cubic spline only approximates a circle, hence the loose tolerance here and on the radius
  // below.
  EXPECT_NEAR(s->Length(), 2 * kPi * 10, 2e-3);
  // The curve stays on the circle between the points.
  for (double t = 0; t < s->ParameterEnd(); t += 0.37) EXPECT_NEAR(Length(s->At(t)), 10, 2e-3);
  const auto flat = s->Flatten(0.001);
  EXPECT_EQ(flat.front(), flat.back());
  EXPECT_NEAR(Area(PathFromPoints(flat, true)), kPi * 100, 0.1);
  // A closing repeat of the first point is the same curve.
  auto pts = CirclePoints(10, 24);
  pts.push_back(pts.front());
  EXPECT_EQ(Spline::Through(pts, true)->points().size(), 24u);
}

TEST(Spline, FlatteningKeepsWithinTolerance) {
  const std::vector<Point> pts{{0, 0}, {10, 20}, {30, -5}, {45, 10}};
  const auto s = Spline::Through(pts, false);
  ASSERT_TRUE(s);
  for (double tol : {1.0, 0.01}) {
    const auto flat = s->Flatten(tol);
    // A tolerance of zero demands the exact end points, so flattened curves join their neighbours
    // without gaps.
    ExpectNear(flat.front(), pts.front(), 0);
    ExpectNear(flat.back(), pts.back(), 0);
    const Path poly = PathFromPoints(flat, false);
    for (double t = 0; t <= s->ParameterEnd(); t += s->ParameterEnd() / 200) {
      double best = 1e300;
      // The nearest piece of the polyline gives the deviation at this sample; 1e300 merely starts
      // the minimum above any real distance.
      for (const Piece& p : poly) best = std::min(best, DistanceToPiece(s->At(t), p));
      EXPECT_LE(best, tol * 1.01);
    }
  }
  // A looser tolerance must give fewer points, which rules out flattening that ignores its
  // argument and is always fine.
  EXPECT_GT(s->Flatten(0.01).size(), s->Flatten(1.0).size());
}

TEST(Spline, DividesIntoEqualLengths) {
  const std::vector<Point> pts{{0, 0}, {20, 15}, {40, 0}, {60, -20}};
  const auto s = Spline::Through(pts, false);
  ASSERT_TRUE(s);
  const auto d = s->Divide(6);
  ASSERT_EQ(d.size(), 7u);
  EXPECT_EQ(d.front(), pts.front());
  EXPECT_EQ(d.back(), pts.back());
  const double step = s->Length() / 6;
  for (int i = 0; i <= 6; ++i) {
    const double t = s->ParameterAtLength(step * i);
    // Divide and ParameterAtLength must agree on where equal lengths fall, as equal parameter
    // steps would give other points on a bent curve.
    ExpectNear(s->At(t), d[i], 1e-9);
  }
  // Lengths between neighbours measured by flattening finely.
  for (int i = 0; i < 6; ++i) {
    const double t0 = s->ParameterAtLength(step * i);
    const double t1 = s->ParameterAtLength(step * (i + 1));
    double len = 0;
    Point prev = s->At(t0);
    // Summing 2000 short chords measures the part without using the spline's own length
    // calculation.
    for (int k = 1; k <= 2000; ++k) {
      const Point p = s->At(t0 + (t1 - t0) * k / 2000);
      len += Distance(prev, p);
      prev = p;
    }
    EXPECT_NEAR(len, step, 1e-4);
  }
  EXPECT_TRUE(s->Divide(0).empty());
}

TEST(Spline, LineIntersectionsOrderedAlongTheCurve) {
  const std::vector<Point> wave{{0, 0}, {10, 10}, {20, 0}, {30, -10}, {40, 0}};
  const auto s = Spline::Through(wave, false);
  ASSERT_TRUE(s);
  // The line runs towards -x while the curve runs towards +x, so the expected order shows that
  // hits follow the curve and not the line.
  const auto hits = s->IntersectLine({{100, 0}, 180});
  ASSERT_EQ(hits.size(), 3u);
  ExpectNear(hits[0].point, {0, 0});
  ExpectNear(hits[1].point, {20, 0});
  ExpectNear(hits[2].point, {40, 0});
  EXPECT_LT(hits[0].along, hits[1].along);

  std::vector<Point> back(wave.rbegin(), wave.rend());
  const auto r = Spline::Through(back, false)->IntersectLine({{0, 0}, 0});
  ASSERT_EQ(r.size(), 3u);
  ExpectNear(r[0].point, {40, 0});

  // The chords are all equal here and x grows evenly with the parameter, so a vertical line meets
  // the curve once.
  const auto v = s->IntersectLine({{10, -50}, 90});
  ASSERT_EQ(v.size(), 1u);
  ExpectNear(v[0].point, {10, 10});
}

TEST(Spline, TouchingLineCountsOnceAndBoundsReachTheTop) {
  const std::vector<Point> arch{{-10, 0}, {0, 10}, {10, 0}};
  const auto s = Spline::Through(arch, false);
  ASSERT_TRUE(s);
  const auto top = s->IntersectLine({{-50, 10}, 0});
  ASSERT_EQ(top.size(), 1u);
  // At a tangency a tiny height error shifts the contact sideways by about its square root, so the
  // tolerance is wider than usual.
  ExpectNear(top[0].point, {0, 10}, 1e-6);
  EXPECT_TRUE(s->IntersectLine({{-50, 11}, 0}).empty());
  const Box b = s->Bounds();
  EXPECT_NEAR(b.max.y, 10, 1e-9);
  EXPECT_NEAR(b.min.y, 0, 1e-9);

  // A bulging curve: its box reaches past the points and is tight.
  const std::vector<Point> bulge{{0, 0}, {10, 10}, {0, 40}, {-5, 41}};
  const auto u = Spline::Through(bulge, false);
  const Box c = u->Bounds();
  // The largest x among the given points is 10, so a box built from them alone would fail here.
  EXPECT_GT(c.max.x, 10.5);
  double maxX = -1e300;
  for (int i = 0; i <= 20000; ++i) {
    const Point p = u->At(u->ParameterEnd() * i / 20000);
    // Containment shows the box is large enough; the comparison with maxX afterwards shows it is
    // no larger than needed on that side.
    EXPECT_TRUE(c.Contains(p, 1e-9));
    maxX = std::max(maxX, p.x);
  }
  EXPECT_NEAR(maxX, c.max.x, 1e-6);
}

}  // namespace
}  // namespace geom

namespace {

// Each Bezier piece must match the curve at equal fractions of its parameter interval, so the
// speed along it is tested as well as the shape.
TEST(SplineBezier, PiecesRunThroughTheCurve) {
  const std::vector<geom::Point> pts = {{0, 0}, {10, 5}, {20, -3}, {35, 8}};
  for (bool closed : {false, true}) {
    const auto s = geom::Spline::Through(pts, closed);
    ASSERT_TRUE(s);
    const auto pieces = s->BezierPieces();
    // Closing adds a piece from the last point back to the first.
    ASSERT_EQ(pieces.size(), closed ? 4u : 3u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const double t0 = s->ParameterOfPoint(i);
      // The last piece has no following point index to ask for, so its interval ends at the end of
      // the curve.
      const double t1 = i + 1 < pieces.size() ? s->ParameterOfPoint(i + 1) : s->ParameterEnd();
      const auto& b = pieces[i];
      for (double f : {0.0, 0.25, 0.5, 0.9, 1.0}) {
        const double g = 1 - f;
        // The cubic Bernstein weights sum to 1; at f = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        const geom::Point q = b.p0 * (g * g * g) + b.c1 * (3 * g * g * f) + b.c2 * (3 * g * f * f) + b.p3 * (f * f * f);
        const geom::Point e = s->At(t0 + f * (t1 - t0));
        EXPECT_NEAR(q.x, e.x, 1e-9);
        EXPECT_NEAR(q.y, e.y, 1e-9);
      }
    }
  }
}

}  // namespace
