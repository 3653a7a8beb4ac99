/*
 * Checks the closed outlines that openings and columns contribute to a wall rebuild, and the id
 * ranges that tell their kinds apart. Openings are built straight from their records, while
 * columns also need the browser's styles, hence the fixture. The same contour object is passed to
 * successive builds, so these tests also show that each build replaces the earlier parts.
 */
#include <cmath>

#include "roda/rebuild/outlines.h"
#include "wall_network_support.h"

namespace roda {
namespace {

using testing::WallNetworkTest;

std::vector<PlanPoint> Points(const CBEContour& c) {
  std::vector<PlanPoint> points;
  for (const auto& p : c.parts) points.push_back(p->Start());
  return points;
}

// The order of the points counts, not just their positions. A failed ASSERT here leaves only this
// helper, and the calling test goes on.
void ExpectPoints(const CBEContour& c, const std::vector<PlanPoint>& expected) {
  const std::vector<PlanPoint> got = Points(c);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << i;
  }
  // Closed: every segment starts where the one before ended.
  for (std::size_t i = 0; i < c.parts.size(); ++i) {
    EXPECT_TRUE(Coincide(c.parts[i]->End(), c.parts[(i + 1) % c.parts.size()]->Start())) << i;
  }
}

TEST(OpeningOutlineTest, AWindowReachesBeyondBothFacesWithItsQuarter) {
  CSlotData w;
  w.width = 1200, w.depth = 640, w.quarter1 = 60, w.quarter2 = 60, w.quarterDepth = 120, w.anchor = 1;
  w.flipped = 0, w.value = 1.0;
  CBEContour c;
  BuildWindowContour(w, 1000, 1.0, 1.0, c);
  EXPECT_EQ(c.id, 1000);
  // The outline passes each face by 1, giving -1 and 641. The quarter's step lies at 640 - 120 =
  // 520, and its sides at 60 and 1200 - 60 = 1140.
  ExpectPoints(c, {{0, -1}, {0, 520}, {60, 520}, {60, 641}, {1140, 641}, {1140, 520}, {1200, 520}, {1200, -1}});
  // Too small a view scale, or a quarter as deep as the wall: the plain rectangle.
  const PlanPoint rectangle[] = {{0, -1}, {0, 641}, {1200, 641}, {1200, -1}};
  BuildWindowContour(w, 1000, 1.0, 0.005, c);
  ExpectPoints(c, {std::begin(rectangle), std::end(rectangle)});
  w.quarterDepth = 640;
  BuildWindowContour(w, 1000, 1.0, 1.0, c);
  ExpectPoints(c, {std::begin(rectangle), std::end(rectangle)});
}

TEST(OpeningOutlineTest, DoorsTurnAcrossTheWallByTheirOrientation) {
  CDoorData d;
  d.width = 900, d.depth = 640, d.value = 0.0;  // no quarter
  CBEContour c;
  for (const auto& [orientation, mirrored] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
    d.orientation = orientation;
    // Subtracting the offset of 640 gives -1 - 640 = -641 unmirrored and 641 - 640 = 1 mirrored,
    // so the two cases cannot be confused.
    d.anchor = 2;  // offset (0, depth): the mirror shows
    BuildDoorContour(d, 2000, 1.0, 1.0, c);
    // (0, -e), mirrored (0, T + e), less the anchor's offset.
    EXPECT_NEAR(c.parts[0]->y1, mirrored ? 1.0 : -641.0, 1e-9) << orientation;
  }
}

class ColumnOutlineTest : public WallNetworkTest {};

TEST_F(ColumnOutlineTest, ColumnsAreOutlinedAroundTheirAnchor) {
  // A second size of 0 makes the column round, with the first size as its diameter: 400 gives
  // radius 200.
  AddColumnStyle("Round", 1, 400, 0);
  AddColumnStyle("Square", 1, 100, 200);
  CPoleData c;
  c.styleName = "Round";
  c.anchor = 5;
  CBEContour contour, cut;
  BuildColumnContour(c, Browser().columnStyles, 7, contour, cut);
  ASSERT_EQ(contour.parts.size(), 1u);
  const auto* circle = dynamic_cast<const CBEPartCirc*>(contour.parts[0].get());
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->Radius(), 200);
  EXPECT_EQ(circle->xc, 0);
  EXPECT_EQ(circle->yc, 0);
  EXPECT_EQ(cut.parts.size(), 1u);
  c.styleName = "Square";
  c.anchor = 9;
  BuildColumnContour(c, Browser().columnStyles, 7, contour, cut);
  // Anchor 9 puts the corner with the largest x and y at the origin. The first size, 100, runs
  // along y and the second, 200, along x.
  ExpectPoints(contour, {{-200, -100}, {-200, 0}, {0, 0}, {0, -100}});
  // A missing style leaves an empty outline with the new id and the cut copy as it was.
  c.styleName = "Gone";
  BuildColumnContour(c, Browser().columnStyles, 8, contour, cut);
  EXPECT_TRUE(contour.parts.empty());
  EXPECT_EQ(contour.id, 8);
  EXPECT_EQ(cut.parts.size(), 4u);
}

TEST(ContourIdsTest, EachKindKeepsARangeOfItsOwnHoweverManyThereAre) {
  ContourIds ids;
  ids.Size(10, 10, 10);
  EXPECT_EQ(ids.window, 1000);
  EXPECT_EQ(ids.door, 2000);
  EXPECT_EQ(ids.wall, 3000);
  // Each range is as long as its count, but at least 1000. Columns start at 0, so windows begin at
  // 1500, doors at 1500 + 1000 = 2500 and walls at 2500 + 2200 = 4700.
  ids.Size(1500, 1000, 2200);
  EXPECT_EQ(ids.window, 1500);
  EXPECT_EQ(ids.door, 2500);
  EXPECT_EQ(ids.wall, 4700);
  EXPECT_TRUE(ids.IsColumn(1499));
  EXPECT_FALSE(ids.IsColumn(1500));
  EXPECT_FALSE(ids.IsWall(4699));
  EXPECT_TRUE(ids.IsWall(4700));
}

}  // namespace
}  // namespace roda
