/*
 * Draws the small detail that shows how holes are spaced and checks its circles, its three
 * dimensions and the text of the diameter. The place comes from a cursor answer queued before
 * DrawHolePattern, and hole centres are compared relative to that place. The triangular and square
 * patterns share the same helpers, and the last two tests cover a sheet with its own view and a
 * cancelled placement.
 */
#include "plate_fixture.h"

namespace sheetgrid::testing {
namespace {

class HolePattern : public PlateTest {
 protected:
  // The dimensions of the active document by kind.
  static std::vector<host::DimensionData> Dimensions(host::DimKind kind) {
    std::vector<host::DimensionData> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      // The pointer is null for objects that are not dimensions, so it is tested before the kind
      // is read.
      if (const auto* d = std::get_if<host::DimensionData>(&o.data); d && d->kind == kind) out.push_back(*d);
    }
    return out;
  }
  // The 0 stands where other tests give a plate's macro: the detail's circles are looked for among
  // the document's own objects.
  static std::vector<std::pair<double, double>> TopCircles(double radius, double cx, double cy) {
    return Circles(0, radius, cx, cy);
  }
};

TEST_F(HolePattern, TriangularDetailHasItsFourHolesPitchAndSixtyDegrees) {
  auto plate = MakePlate("600", "25");
  Steps(R"([{"request":"cursor","value":{"pick":[50,40]}}])");
  ASSERT_EQ(plate->DrawHolePattern(), 1);
  const auto holes = TopCircles(12.7, 50, 40);
  ASSERT_EQ(holes.size(), 4u);
  EXPECT_TRUE(Has(holes, 0, 0));
  EXPECT_TRUE(Has(holes, 32, 0));
  // The third and fourth holes are half a pitch across and a row height up or down: 32 cos 60 = 16
  // and 32 sin 60 = 27.713.
  EXPECT_TRUE(Has(holes, 16, 27.712812921102, 1e-9));
  EXPECT_TRUE(Has(holes, 16, -27.712812921102, 1e-9));
  const auto linear = Dimensions(host::DimKind::kLinear);
  ASSERT_EQ(linear.size(), 1u);
  EXPECT_DOUBLE_EQ(linear[0].value, 32);
  EXPECT_EQ(linear[0].orientation, 0);
  EXPECT_EQ(linear[0].dy, -50);
  const auto angular = Dimensions(host::DimKind::kAngular);
  ASSERT_EQ(angular.size(), 1u);
  EXPECT_NEAR(angular[0].value, 60, 1e-9);
  const auto diameter = Dimensions(host::DimKind::kDiametral);
  ASSERT_EQ(diameter.size(), 1u);
  EXPECT_DOUBLE_EQ(diameter[0].value, 25.4);
  // The fit follows the value; the hole count is the second line, under the dimension line.
  ASSERT_EQ(diameter[0].text.suffix.size(), 1u);
  EXPECT_EQ(diameter[0].text.suffix[0].text, "H11");
  ASSERT_EQ(diameter[0].text.below.size(), 1u);
  // The count is the plate's number of laid out holes, still 0 because only the detail was drawn.
  EXPECT_EQ(diameter[0].text.below[0].text, "0 отв.");
  EXPECT_EQ(host::inspect::ActiveDocument()->views.size(), 1u) << "a fragment gets no view";
  EXPECT_TRUE(host::inspect::Groups().empty());
}

TEST_F(HolePattern, SquareDetailMeasuresThePitchAlongTheDiagonal) {
  auto plate = MakePlate("600", "25", false);
  plate->PitchText = "25";
  // Marks the pitch as typed before the table is read, so that 25 is kept.
  plate->StepFromText = 1;
  plate->ReadPitchTable();
  Steps(R"([{"request":"cursor","value":{"pick":[0,0]}}])");
  ASSERT_EQ(plate->DrawHolePattern(), 1);
  // Half the diagonal step: 25 * 1.41421 / 2 = 17.678. The neighbour at (17.678, 17.678) is 25
  // away, while the next hole on the axis is 35.355 away, so the dimension has to run along the
  // diagonal to show the pitch.
  const double half = 25 * std::sqrt(2.0) / 2;
  const auto holes = TopCircles(12.7, 0, 0);
  EXPECT_TRUE(Has(holes, 2 * half, 0, 1e-9));
  EXPECT_TRUE(Has(holes, half, half, 1e-9));
  EXPECT_TRUE(Has(holes, half, -half, 1e-9));
  const auto linear = Dimensions(host::DimKind::kLinear);
  ASSERT_EQ(linear.size(), 1u);
  EXPECT_NEAR(linear[0].value, 25, 1e-9);
  EXPECT_EQ(linear[0].orientation, 2);
  // Aligned: its line lies 50 from the measured points, square to them, below the pattern.
  const double along = std::hypot(linear[0].p2.x - linear[0].p1.x, linear[0].p2.y - linear[0].p1.y);
  // The dot product of the measured direction and the line's offset, divided by the measured
  // length, is the part of the offset that runs along the measurement. Zero means that the offset
  // is square to it.
  const double across = ((linear[0].p2.x - linear[0].p1.x) * linear[0].dx + (linear[0].p2.y - linear[0].p1.y) * linear[0].dy) / along;
  EXPECT_NEAR(across, 0, 1e-9);
  EXPECT_NEAR(std::hypot(linear[0].dx, linear[0].dy), 50, 1e-9);
  EXPECT_LT(linear[0].dy, 0);
  EXPECT_NEAR(Dimensions(host::DimKind::kAngular).at(0).value, 90, 1e-9);
}

TEST_F(HolePattern, ASheetGetsAViewOfItsOwnAndAnyHoleCountFitsTheText) {
  NewDocument(dt::kDocSheetStandard);
  auto plate = MakePlate("600", "25");
  // The count in the text is taken from this string, so five digits can be tried without laying
  // out that many holes.
  plate->LaidOutText = "12345";
  Steps(R"([{"request":"cursor","value":{"pick":[100,100]}}])");
  ASSERT_EQ(plate->DrawHolePattern(), 1);
  const auto& views = host::inspect::ActiveDocument()->views;
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[1].name, "Расположение отверстий");
  EXPECT_EQ(Dimensions(host::DimKind::kDiametral).at(0).text.below.at(0).text, "12345 отв.");
}

TEST_F(HolePattern, ACancelledPlaceLeavesNothingOfTheDetail) {
  auto plate = MakePlate("600", "25");
  Steps(R"([{"request":"cursor","cancel":true}])");
  // The result is 1 after a cancel too, so only the empty document and the empty group list show
  // that nothing was kept.
  ASSERT_EQ(plate->DrawHolePattern(), 1);
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
  EXPECT_TRUE(host::inspect::Groups().empty());
}

}  // namespace
}  // namespace sheetgrid::testing
