/*
 * Checks the geometry of the hole pattern and the report made from it, with plain numbers and no
 * drawing. LatticeFamily cuts a circle into parallel chords at one angle, and LatticeCrossings
 * meets two such families to give the hole centres. GroupRows then sorts holes into horizontal
 * rows by their height, and RowEntries and NumberedLines turn those rows into text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sheetgrid/plate/coordinate_report.h"
#include "sheetgrid/plate/hole_rows.h"
#include "sheetgrid/plate/lattice.h"

namespace sheetgrid {
namespace {

// The two families differ only in the sign of the angle, so their crossings are symmetric about
// the horizontal axis.
std::vector<Point> Crossings(double radius, double offsetX, double spacing, double alpha) {
  return LatticeCrossings(LatticeFamily(radius, offsetX, spacing, alpha), LatticeFamily(radius, offsetX, spacing, -alpha),
                          alpha, radius);
}

// The coordinates come out of trigonometry, so they are compared within 1e-9 and not exactly.
bool Has(const std::vector<Point>& points, double x, double y) {
  return std::any_of(points.begin(), points.end(),
                     [&](const Point& p) { return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9; });
}

// The nearest centres of a lattice of chords `s` apart at +-alpha: the pattern's own angles give the
// pitch; other angles bring holes closer than the spacing along the axis.
TEST(Lattice, NearestCentreDistanceIsTheShortestLatticeVector) {
  struct Case {
    double spacing, alpha, nearest;
  };
  // The shortest vector is the least of s, s / (2 cos a) and s tan a. For 32 at 45 degrees the
  // second wins with 22.63; at 89.5 it grows past 1800 and the spacing of 32 is left; at 0.5 the
  // third gives 0.28. No spacing, a negative one or an angle of 90 gives 0.
  const double r2 = std::sqrt(2.0);
  for (const Case c : {Case{32, 60, 32}, Case{r2 * 25, 45, 25}, Case{32, 45, 32 / r2}, Case{32, 30, 32 * std::tan(M_PI / 6)},
                       Case{32, 89.5, 32}, Case{32, 0.5, 32 * std::tan(0.5 * M_PI / 180)}, Case{0, 60, 0},
                       Case{-3, 60, 0}, Case{32, 90, 0}}) {
    EXPECT_NEAR(NearestCentreDistance(c.spacing, c.alpha), c.nearest, 1e-9) << c.spacing << " " << c.alpha;
  }
}

TEST(Lattice, TriangularPitchMakesRowsOfHolesRootThreeOverTwoApart) {
  const auto first = LatticeFamily(300, 0, 32, 60);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].axisX, 0) << "the first line passes through the centre";
  EXPECT_GT(first[1].axisX, 0) << "positive side first";
  const auto points = Crossings(300, 0, 32, 60);
  const double h = std::sqrt(3.0) / 2 * 32;
  EXPECT_TRUE(Has(points, 0, 0));
  EXPECT_TRUE(Has(points, 32, 0));
  EXPECT_TRUE(Has(points, -64, 0));
  EXPECT_TRUE(Has(points, 16, h));
  EXPECT_TRUE(Has(points, -16, -h));
  // (16, 0) lies midway between two holes of the middle row, where no chords cross.
  EXPECT_FALSE(Has(points, 16, 0));
}

TEST(Lattice, RowOffsetShiftsTheMiddleRowByHalfAPitch) {
  // An offset of 16 is half the pitch of 32, so the hole at the centre gives way to a pair at 16
  // and -16.
  const auto points = Crossings(300, 16, 32, 60);
  EXPECT_FALSE(Has(points, 0, 0));
  for (double x : {16.0, -16.0, 48.0, -48.0}) EXPECT_TRUE(Has(points, x, 0)) << x;
}

TEST(Lattice, SquarePitchRunsAtFortyFiveDegreesRootTwoTimesThePitchApart) {
  const double s = std::sqrt(2.0) * 25;
  const auto first = LatticeFamily(300, 0, s, 45);
  ASSERT_GE(first.size(), 2u);
  EXPECT_NEAR(first[1].axisX - first[0].axisX, 35.3553390593, 1e-9);
  const auto points = Crossings(300, 0, s, 45);
  EXPECT_TRUE(Has(points, s / 2, s / 2));
  EXPECT_NEAR(std::hypot(s / 2, s / 2), 25, 1e-12) << "neighbours on the diagonals are a pitch apart";
}

TEST(Lattice, ChordsStartAtTheirRightEnd) {
  for (double angle : {60.0, -60.0, 45.0, -45.0}) {
    for (const Chord& c : LatticeFamily(100, 5, 20, angle)) {
      EXPECT_GT(c.x1, c.x2) << angle;
      // The first end must lie on the circle even when the family is shifted by 5.
      EXPECT_NEAR(std::hypot(c.x1, c.y1), 100, 1e-9);
    }
  }
  // +alpha chords fall from their first end, -alpha chords rise.
  EXPECT_GT(LatticeFamily(100, 0, 20, 60)[0].y1, LatticeFamily(100, 0, 20, 60)[0].y2);
  EXPECT_LT(LatticeFamily(100, 0, 20, -60)[0].y1, LatticeFamily(100, 0, 20, -60)[0].y2);
}

// A step of zero or less would never get across the circle, and a circle of radius zero holds no
// chord, so the result is an empty list.
TEST(Lattice, NoSpacingMeansNoLines) {
  EXPECT_TRUE(LatticeFamily(100, 0, 0, 60).empty());
  EXPECT_TRUE(LatticeFamily(100, 0, -5, 60).empty());
  EXPECT_TRUE(LatticeFamily(0, 0, 5, 60).empty());
}

// The label is the distance from the middle in rows, |k - last / 2|. With last = 4 row 0 gives 2;
// with last = 3 there is no middle row and row 1 gives 0.5.
TEST(HoleRows, LabelsCountFromTheMiddleRow) {
  const char* five[] = {"2", "1", "0", "1", "2"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(RowLabel(k, 4), five[k]) << k;
  const char* four[] = {"1.5", "0.5", "0.5", "1.5"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(RowLabel(k, 3), four[k]) << k;
  EXPECT_EQ(RowLabel(0, 0), "0");
}

TEST(HoleRows, HolesJoinTheRowWithinATenthAndOthersNone) {
  const double h = std::sqrt(3.0) / 2 * 32;
  // Hole 2 is 0.05 off its row and is taken; hole 6 is exactly 0.1 off and is not, so the limit
  // itself is excluded. Hole 5 lies between two rows. Four of the six remain.
  const std::vector<HoleAt> holes = {{1, 0, 0}, {2, 32, 0.05}, {3, 16, h}, {4, 16, -h}, {5, 0, 10}, {6, 0, 0.1}};
  const HoleRows rows = GroupRows(holes, 160, 25.4, h);
  // Do/2 = 80 holds two rows below the middle, so y0 = -2h and there are five rows.
  EXPECT_NEAR(rows.y0, -2 * h, 1e-12);
  EXPECT_EQ(rows.last, 4);
  ASSERT_EQ(rows.rows.size(), 5u);
  EXPECT_EQ(rows.rows[2].size(), 2u) << "the hole 0.1 off the line is in no row";
  // Rows are numbered from the lowest up: index 3 is one row above the middle and index 1 one
  // below.
  EXPECT_EQ(rows.rows[3].at(0).object, 3);
  EXPECT_EQ(rows.rows[1].at(0).object, 4);
  std::size_t total = 0;
  for (const auto& r : rows.rows) total += r.size();
  EXPECT_EQ(total, 4u);
}

TEST(HoleRows, LowestRowMovesUpWhenItsHolesWouldCrossTheBoundary) {
  // Do/2 = 30 and h = 27.7: the row at -27.7 leaves 2.3 mm, less than a hole's radius.
  const double h = std::sqrt(3.0) / 2 * 32;
  const HoleRows rows = GroupRows({}, 60, 25.4, h);
  EXPECT_NEAR(rows.y0, 0, 1e-12);
  EXPECT_EQ(rows.last, 0);
  // A row height of zero gives no rows at all.
  EXPECT_TRUE(GroupRows({}, 60, 25.4, 0).rows.empty());
}

TEST(CoordinateReport, OneHoleByRowsAndByNumber) {
  HoleRows rows;
  rows.last = 0;
  rows.rows = {{{7, 12.5, -3}}};
  const auto entries = RowEntries(rows);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].first, "0 ряд (0)");
  EXPECT_EQ(entries[0].second, " (12.5 , -3 )");
  NumberedReport settings;
  settings.notation = 2;
  settings.writeZ = true;
  settings.zText = "0";
  EXPECT_EQ(NumberedLines(rows, settings), "Количество отверстий=1\r\n№1 X12.5 Y-3 Z0\r\n");
}

TEST(CoordinateReport, RowsTopFirstHolesByXAndTheSettingsOfALine) {
  HoleRows rows;
  rows.last = 1;
  // Rows are stored lowest first and the upper one has its holes out of order, so the report has
  // to reverse the rows and sort by X.
  rows.rows = {{{1, 10, -5}}, {{2, 0.1249, 5}, {3, -0.125, 5}}};
  const auto entries = RowEntries(rows);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].first, "0.5 ряд (0)");
  // Row entries round to two decimals and numbered lines to three: 0.1249 is 0.12 here and 0.125
  // below. Numbers run on from row to row, so the hole at (10, -5) becomes the third.
  EXPECT_EQ(entries[0].second, " (-0.13 , 5 ) (0.12 , 5 )");
  EXPECT_EQ(entries[1].first, "0.5 ряд (1)");
  NumberedReport settings;
  settings.numberMark = 1;
  settings.separator = 1;
  settings.notation = 1;
  EXPECT_EQ(NumberedLines(rows, settings),
            "Количество отверстий=3\r\nN1,-0.125,5\r\nN2,0.125,5\r\nN3,10,-5\r\n");
  settings.numberMark = 2;
  settings.separator = 2;
  settings.notation = 3;
  settings.writeZ = true;
  settings.zText = "-1.5";
  EXPECT_EQ(NumberedLines(rows, settings),
            "Количество отверстий=3\r\n1X-0.125Y5Z-1.5\r\n2X0.125Y5Z-1.5\r\n3X10Y-5Z-1.5\r\n");
}

}  // namespace
}  // namespace sheetgrid
