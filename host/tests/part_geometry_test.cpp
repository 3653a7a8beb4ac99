#include "host/part3d/part_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host::part_geometry {
namespace {

// A loft of four profiles of four points each, profile i at x = i, point j at z = j, the height in y.
PartLoft Heights(const std::vector<std::vector<double>>& h) {
  PartLoft loft;
  for (std::size_t i = 0; i < h.size(); ++i) {
    auto& profile = loft.profiles.emplace_back();
    for (std::size_t j = 0; j < h[i].size(); ++j)
      profile.push_back({static_cast<double>(i), h[i][j], static_cast<double>(j)});
  }
  return loft;
}

PlaneFrame LevelAt(double y) {
  PlaneFrame plane = DefaultPlane(2);
  plane.origin.y = y;
  return plane;
}

TEST(PartGeometry, TwoPeaksMeetingAtACornerJoinOnlyWhenTheCellsCentreIsAboveTheCut) {
  struct Case {
    double second;
    std::size_t curves;
  };
  // Cut at 5: peaks of 10 and 10 leave the centre at the cut (two squares); 10 and 12 lift it (one ring).
  for (const Case c : {Case{10, 2}, Case{12, 1}}) {
    const auto curves = SectionCurves(Heights({{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, c.second, 0}, {0, 0, 0, 0}}),
                                      LevelAt(5));
    ASSERT_EQ(curves.size(), c.curves) << c.second;
    std::size_t points = 0;
    for (const SpaceCurve& curve : curves) {
      EXPECT_TRUE(curve.closed);
      points += curve.points.size();
      for (const Vec3& p : curve.points) EXPECT_DOUBLE_EQ(p.y, 5);
    }
    EXPECT_EQ(points, 8u);  // four crossings round each peak
  }
  // The first peak's crossings lie halfway to its neighbours.
  const auto curves = SectionCurves(Heights({{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}, {0, 0, 0, 0}}), LevelAt(5));
  ASSERT_FALSE(curves.empty());
  for (const Vec3& p : curves[0].points) EXPECT_DOUBLE_EQ(std::fabs(p.x - 1) + std::fabs(p.z - 1), 0.5);
}

TEST(PartGeometry, AProfileClosesFromItsLastPointToItsFirst) {
  // Only the first point of each profile is high: one open curve on its way out, one across the edge
  // that closes the profile (from z = 3 back to z = 0).
  const auto curves = SectionCurves(Heights({{10, 0, 0, 0}, {10, 0, 0, 0}}), LevelAt(5));
  ASSERT_EQ(curves.size(), 2u);
  for (const SpaceCurve& c : curves) {
    EXPECT_FALSE(c.closed);
    ASSERT_EQ(c.points.size(), 2u);
  }
  EXPECT_DOUBLE_EQ(curves[0].points[0].z, 0.5);
  EXPECT_DOUBLE_EQ(curves[1].points[0].z, 1.5);
}

TEST(PartGeometry, AnOutlineChainsPiecesInEitherDirectionAndRefusesAGap) {
  const std::vector<SketchCurve> square{{{{0, 0}, {1, 0}}, false}, {{{0, 1}, {1, 1}}, false},
                                        {{{1, 0}, {1, 1}}, false}, {{{0, 1}, {0, 0}}, false}};
  const auto outline = ClosedOutline(square);
  ASSERT_TRUE(outline);
  EXPECT_EQ(*outline, (std::vector<Pt>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  auto open = square;
  open.pop_back();
  EXPECT_FALSE(ClosedOutline(open));
  EXPECT_FALSE(ClosedOutline({{{{0, 0}, {1, 0}, {0, 0}}, true}}));  // fewer than three points
}

}  // namespace
}  // namespace host::part_geometry
