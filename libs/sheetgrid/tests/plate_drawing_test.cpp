#include "plate_fixture.h"

namespace sheetgrid::testing {
namespace {

constexpr double kRoot3Half = 0.86602540378443864676;

class PlateDrawing : public PlateTest {};

TEST_F(PlateDrawing, TablesGiveHoleAndPitchByTubeAndTheBoundaryByBoreAndPlateType) {
  auto plate = MakePlate("600", "25");
  EXPECT_EQ(plate->Block.HoleDiameter, 25.4);
  EXPECT_EQ(plate->Block.Pitch, 32);
  EXPECT_EQ(plate->PitchText, "32");
  EXPECT_EQ(plate->Block.Do, 586);
  EXPECT_EQ(plate->DoText, "586");
  plate->Block.FixedPlate = 0;
  plate->ReadBoundaryTable();
  EXPECT_EQ(plate->Block.Do, 548);
  plate->DyText = "650";
  plate->ReadBoundaryTable();
  EXPECT_EQ(plate->Block.Do, 0);
  EXPECT_EQ(plate->DoText, "");
  plate->DyText = "600 || 1";
  plate->ReadBoundaryTable();
  EXPECT_EQ(plate->DoText, "") << "a text that is no number finds nothing";
  EXPECT_EQ(plate->LoadTubeDiameters(), (std::vector<std::string>{"16", "19", "20", "25", "38", "57"}));
  EXPECT_EQ(plate->LoadNominalBores().size(), 14u);
  EXPECT_EQ(plate->LoadNominalBores().front(), "150");
}

TEST_F(PlateDrawing, MissingPitchRecordSaysSoAndATypedPitchStays) {
  auto plate = MakePlate("600", "17");
  EXPECT_TRUE(Shown("Для данного диаметра трубки значение шага решётки неопределено"));
  EXPECT_EQ(plate->Block.HoleDiameter, 0);
  EXPECT_EQ(plate->Block.Pitch, 0);
  plate->TubeDiameterText = "25";
  plate->PitchText = "35";
  plate->StepFromText = 1;
  plate->ReadPitchTable();
  EXPECT_EQ(plate->Block.Pitch, 35);
  EXPECT_EQ(plate->Block.HoleDiameter, 25.4);
}

TEST_F(PlateDrawing, NewPlateStartsWithItsDefaultsAndZerosLeaveTextsAlone) {
  TSheetgrid plate(Folder());
  EXPECT_LT(plate.Block.PlateId, 65535u);
  EXPECT_EQ(plate.Block.LabelHeight, 3.5);
  EXPECT_EQ(plate.Block.AskPlace, 1);
  EXPECT_EQ(plate.Block.FixedPlate, 1);
  EXPECT_EQ(plate.LaidOutText, "0");
  EXPECT_EQ(plate.ZText, "0");
  EXPECT_EQ(plate.SurfaceText, "0");
  plate.PitchText = "40";
  plate.Block.Pitch = 0;
  plate.LabelHeightText = "2,5";
  plate.NumbersToTexts();
  EXPECT_EQ(plate.PitchText, "40");
  EXPECT_EQ(plate.LabelHeightText, "3.5") << "a non-zero height is written back";
  plate.TextsToNumbers();
  EXPECT_EQ(plate.Block.Pitch, 40);
}

TEST_F(PlateDrawing, TriangularLayoutPlacesRowsOfHolesStrictlyInsideTheBoundary) {
  auto plate = MakePlate("600", "25");
  Draw(*plate, 1000, 500);
  const dt::reference macro = plate->PlateMacro;
  ASSERT_NE(macro, 0);
  const auto holes = Circles(macro, 12.7, 1000, 500);
  EXPECT_EQ(static_cast<int>(holes.size()), plate->Block.HolesLaidOut);
  EXPECT_GT(holes.size(), 250u);
  const double h = kRoot3Half * 32;
  EXPECT_TRUE(Has(holes, 0, 0));
  EXPECT_TRUE(Has(holes, 32, 0));
  EXPECT_TRUE(Has(holes, 16, h));
  EXPECT_TRUE(Has(holes, -48, -h));
  for (const auto& [x, y] : holes) EXPECT_LT(std::hypot(x, y) + 12.7, 293) << x << "," << y;
  // The boundary, the bore and the lattice's chords are parts of the plate too.
  EXPECT_EQ(Circles(macro, 293).size(), 1u);
  EXPECT_EQ(Circles(macro, 300).size(), 1u);
  EXPECT_EQ(plate->Family1.size() + plate->Family2.size() + 4, dt::SegmentsOf(macro).size())
      << "chords, the centre cross and the centre mark";
  const PlateParams stored = StoredBlock(macro);
  EXPECT_EQ(stored.HolesLaidOut, plate->Block.HolesLaidOut);
  EXPECT_EQ(stored.Placed, 1);
  EXPECT_EQ(stored.AskPlace, 0);
  EXPECT_EQ(stored.PlaceX, 1000);
  EXPECT_NEAR(stored.Surface, holes.size() * 3.14159265359 * 3000 * 25 / 1e6, 1e-9);
  EXPECT_EQ(plate->LaidOutText, std::to_string(holes.size()));
}

TEST_F(PlateDrawing, OffsetAndSquarePatterns) {
  auto offset = MakePlate("600", "25");
  offset->Block.RowOffset = 1;
  Draw(*offset, 0, 0);
  const auto holes = Circles(offset->PlateMacro, 12.7);
  EXPECT_FALSE(Has(holes, 0, 0));
  for (double x : {16.0, -16.0, 48.0, -48.0}) EXPECT_TRUE(Has(holes, x, 0)) << x;

  auto square = MakePlate("600", "20", false);
  Draw(*square, 0, 0);
  const auto squareHoles = Circles(square->PlateMacro, 10.2);
  const double s = std::sqrt(2.0) * 26;
  EXPECT_TRUE(Has(squareHoles, 0, 0));
  EXPECT_TRUE(Has(squareHoles, s, 0));
  EXPECT_TRUE(Has(squareHoles, s / 2, s / 2));
}

TEST_F(PlateDrawing, AHoleThatTouchesTheBoundaryIsLeftOut) {
  auto plate = MakePlate("600", "25");
  plate->Block.Do = 2 * (64 + 12.7);  // the hole at (64, 0) touches the boundary from inside
  Draw(*plate, 0, 0);
  const auto holes = Circles(plate->PlateMacro, 12.7);
  EXPECT_TRUE(Has(holes, 32, 0));
  EXPECT_FALSE(Has(holes, 64, 0));
  EXPECT_FALSE(Has(holes, -64, 0));
}

// Pitches and angles that give no sound lattice (hole 25.4) are refused before anything is drawn; the
// nearest centres decide, not only the pitch along the axis.
TEST_F(PlateDrawing, LatticesOfOverlappingHolesAreRefusedBeforeDrawing) {
  struct Case {
    const char *pitch, *angle;
    bool triangular;
    const char* message;
  };
  for (const Case c : {Case{"20", "60", true, kPitchMessage}, Case{"0", "60", true, kPitchMessage},
                       Case{"-5", "60", true, kPitchMessage}, Case{"0.001", "60", true, kPitchMessage},
                       Case{"32", "90", true, kOverlapMessage}, Case{"32", "120", true, kOverlapMessage},
                       Case{"32", "179", true, kOverlapMessage}, Case{"32", "180", true, kAngleMessage},
                       Case{"32", "0", false, kAngleMessage}}) {
    SCOPED_TRACE(std::string(c.pitch) + " " + c.angle);
    messages.clear();
    auto plate = MakePlate("600", "25", c.triangular);
    plate->PitchText = c.pitch;
    plate->AngleText = c.angle;
    const std::size_t before = host::inspect::ActiveDocument()->objects.size();
    EXPECT_EQ(plate->DrawPlate(), 0);
    EXPECT_TRUE(Shown(c.message));
    EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before) << "nothing drawn";
    EXPECT_EQ(ui::TheDriver().Pending(), 0u) << "no place asked";
  }
}

// An angle other than the pattern's own is drawn when its nearest centres stay a hole apart.
TEST_F(PlateDrawing, AWiderAngleIsDrawnWhenItsHolesStayApart) {
  auto plate = MakePlate("600", "25");
  plate->PitchText = "50";
  plate->AngleText = "120";  // nearest centres 50 tan 30 = 28.9 apart
  Draw(*plate, 0, 0);
  const auto holes = Circles(plate->PlateMacro, 12.7);
  ASSERT_GT(holes.size(), 10u);
  double nearest = 1e9;
  for (std::size_t i = 0; i < holes.size(); ++i)
    for (std::size_t j = i + 1; j < holes.size(); ++j)
      nearest = std::min(nearest, std::hypot(holes[i].first - holes[j].first, holes[i].second - holes[j].second));
  EXPECT_NEAR(nearest, 50 * std::tan(M_PI / 6), 1e-6);
  // The stored block counts the holes of this layout.
  EXPECT_EQ(StoredBlock(plate->PlateMacro).HolesNow, static_cast<int>(holes.size()));
}

TEST_F(PlateDrawing, ALaterDrawingReplacesThePreviousOneAtItsPlace) {
  auto plate = MakePlate("600", "25");
  Draw(*plate, 100, 50);
  const dt::reference first = plate->PlateMacro;
  plate->PitchText = "40";
  ASSERT_EQ(plate->DrawPlate(), 1) << "no place is asked";
  EXPECT_FALSE(dt::ExistObj(first));
  EXPECT_EQ(Circles(plate->PlateMacro, 293, 100, 50).at(0), std::make_pair(0.0, 0.0));
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

TEST_F(PlateDrawing, CancelledPlaceLeavesThePlateAtTheOrigin) {
  auto plate = MakePlate("600", "25");
  Steps(R"([{"request":"cursor","cancel":true}])");
  ASSERT_EQ(plate->DrawPlate(), 1);
  EXPECT_EQ(Circles(plate->PlateMacro, 293).at(0), std::make_pair(0.0, 0.0));
}

TEST_F(PlateDrawing, FlangeFaceHasItsBoltHolesHalfAStepOffTheAxis) {
  auto plate = MakePlate("600", "25");
  plate->StandardText = kStandardFlange;
  plate->PyText = "1";
  plate->Block.DrawFace = 1;
  Draw(*plate, 0, 0);
  // The table's row for 600 at 1 MPa: outer diameter 735, bolt circle 695, 28 holes of 23.
  const auto bolts = Circles(plate->PlateMacro, 11.5);
  ASSERT_EQ(bolts.size(), 28u);
  const double step = 360.0 / 28;
  for (int i = 0; i < 28; ++i) {
    const double a = (90 + step / 2 + step * i) * M_PI / 180;
    EXPECT_TRUE(Has(bolts, 347.5 * std::cos(a), 347.5 * std::sin(a), 1e-9)) << i;
  }
  EXPECT_EQ(Circles(plate->PlateMacro, 367.5).size(), 1u);

  auto high = MakePlate("2200", "25");
  high->StandardText = kStandardFlange;
  high->PyText = "6.3";
  high->Block.DrawFace = 1;
  Draw(*high, 0, 0);
  EXPECT_TRUE(Shown("Для выбранного диаметра данное давление недопустимо"));
}

TEST_F(PlateDrawing, PipeShellsShowTheirOuterCircle) {
  auto plate = MakePlate("250", "25");
  plate->StandardText = kStandardPipe;
  plate->Block.DrawFace = 1;
  Draw(*plate, 0, 0);
  EXPECT_EQ(Circles(plate->PlateMacro, 136.5).size(), 1u);
}

}  // namespace
}  // namespace sheetgrid::testing
