/*
 * Draws single parts into a test document and measures the segments they leave, from the shipped
 * tables or from one-row tables put in their place with OwnLibrary. A test makes a part, chooses
 * its view and, where the routine depends on it, its variant or length, then runs one routine into
 * a fresh macro and reads the geometry back. The part keeps its state between draws, so the order
 * of setters, Update and draws within a test matters. Expected positions are worked out from the
 * table row by hand.
 */
#include <cmath>

#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/object_reads.h"
#include "hostapi/objects.h"
#include "manway/part/part_factory.h"
#include "manway/part/part_pen.h"
#include "manway/part/part_routines.h"
#include "manway/part/thing.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using PartDrawingTest = ManwayTest;

constexpr double kTolerance = 1e-6;

// Ownership moves from the pointer CreatePart returns to one of type TThing. The cast is
// unchecked, so an id passed here must yield a TThing; a null result stays null for the caller to
// test.
std::unique_ptr<TThing> MakePart(int id, double diameter, double pressure) {
  auto made = CreatePart(id, nullptr, diameter, pressure, 200);
  return std::unique_ptr<TThing>(static_cast<TThing*>(made.release()));
}

// Draws the part's routine for one side into a macro of its own and gives the macro.
dt::reference DrawRoutine(TThing& part, PartRoutine routine, int side) {
  // The macro is opened inside the group and closed before it. Each call fills a new macro, so
  // segments from an earlier call on the same part never mix into the result.
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  routine(part, side);
  const dt::reference macro = dt::EndObj();
  dt::EndGroup();
  dt::StoreTmpGroup(group);
  return macro;
}

// The result lies between -180 and 180 degrees, so callers comparing with larger angles must fold
// the difference first.
double Angle(double x, double y) { return std::atan2(y, x) * 180 / M_PI; }

// Every part of the menu and every part drawn only by the assemblies draws in each view, alone and
// inside an assembly, from the shipped tables; none runs off its row.
TEST_F(PartDrawingTest, EveryPartDrawsEveryViewFromTheShippedTables) {
  const int ids[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1011, 1012, 1013, 1014,
                     1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027,
                     1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040};
  const std::int16_t views[] = {boltset::kViewMain, boltset::kViewSide, boltset::kViewTop, boltset::kViewSection};
  for (int id : ids) {
    auto part = MakePart(id, 0, 0);
    ASSERT_NE(part, nullptr) << id;
    // Parts are made with diameter and pressure 0; the ids picked out here get their own size,
    // thickness or variant before the first draw.
    if (id == 1011) part->SetDiameter(6.3);
    if (id == 1033 || id == 1037 || id == 1038) {
      part->SetDiameter(30);
      part->SetPressure(30);
    }
    if (id == 1034) part->Common().thickness = 10;
    if (id == 1020) part->Common().variant = 3;
    int drawnViews = 0;
    for (int inner = 0; inner < 2; ++inner) {
      part->Common().innerPart = static_cast<std::uint8_t>(inner);
      for (std::int16_t view : views) {
        part->SetView(view);
        // Zeroed for each view, so that the check after Draw proves this call made a group and not
        // an earlier one.
        dt::reference group = 0;
        part->Draw(group);
        ASSERT_NE(group, 0) << id;
        dt::StoreTmpGroup(group);
        // A view counts only if its macro holds a segment or a circle. An empty view is allowed
        // here; the total is judged after both loops.
        drawnViews += dt::SegmentsOf(part->MacroHandle).empty() && dt::CirclesOf(part->MacroHandle).empty() ? 0 : 1;
        dt::reference outline = 0;
        part->DrawOutline(outline);
        dt::DeleteGroup(outline);
        dt::reference section = 0;
        part->DrawSection(section);
        // A part may have no section in a view, which leaves the reference at 0 and nothing to
        // delete.
        if (section != 0) dt::DeleteGroup(section);
      }
    }
    // Out of eight draws, four views alone and four inside an assembly, two must show something.
    // One view that draws both ways is enough.
    EXPECT_GE(drawnViews, 2) << "part " << id << " draws from its table";
  }
}

TEST_F(PartDrawingTest, ThePlate1030FilletTouchesBothLegs) {
  auto part = MakePart(1030, 0, 0);
  part->SetView(boltset::kViewMain);
  const dt::reference macro = DrawRoutine(*part, parts::DrawPart1030, 1);
  // The plate is drawn turned by -90: turn the points back.
  const auto back = [](double x, double y) { return dt::MathPoint{-y, x}; };
  const dt::MathPoint start{-120, -125}, end{30, 0};
  dt::MathPoint corner{};
  // The uncut legs cross at x = 30, y = -125 + 150 tan 15, about -84.8. A fillet must stop both
  // legs before that point.
  ASSERT_TRUE(dt::IntersectLinLin(start.x, start.y, 15, end.x, end.y, 90, corner));
  int legs = 0;
  for (const auto& s : dt::SegmentsOf(macro)) {
    const auto a = back(s.param.x1, s.param.y1), b = back(s.param.x2, s.param.y2);
    if (std::hypot(a.x - start.x, a.y - start.y) < kTolerance) {
      // From (-120, -125) along 15 degrees to a point short of the crossing.
      EXPECT_NEAR(Angle(b.x - a.x, b.y - a.y), 15, 1e-6);
      EXPECT_LT(b.x, corner.x);
      ++legs;
    }
    // The vertical leg is recognised by its end at (30, 0) and by its other end also lying on x =
    // 30, so the segment's direction matters.
    if (std::hypot(b.x - end.x, b.y - end.y) < kTolerance && std::fabs(a.x - 30) < kTolerance) {
      EXPECT_GT(a.y, corner.y);
      EXPECT_LT(a.y, 0);
      ++legs;
    }
  }
  EXPECT_EQ(legs, 2);
}

TEST_F(PartDrawingTest, TheCover2004SlotsAreTurnedByHalfAPitch) {
  // Version 1: c2 640, c3 580, c8 40 slot, c9 30 width, c10 = 4 slots.
  OwnLibrary({{"_2004_70_1.loa", "0.6 500 640 580 500 30 30 50 40 30 4 24\n"}});
  auto part = MakePart(1025, 500, 0.6);
  part->SetView(boltset::kViewTop);
  EXPECT_TRUE(dt::SegmentsOf(DrawRoutine(*part, parts::DrawCover2004, -1)).empty()) << "side -1 draws nothing";
  const auto segments = dt::SegmentsOf(DrawRoutine(*part, parts::DrawCover2004, 1));
  ASSERT_EQ(segments.size(), 8u);
  // The two sides of each slot straddle 90 + 45 + 90 k degrees.
  for (int k = 0; k < 4; ++k) {
    const auto& a = segments[static_cast<std::size_t>(2 * k)].param;
    const auto& b = segments[static_cast<std::size_t>(2 * k + 1)].param;
    // Adding the two end points gives the direction midway between them, as both lie equally far
    // from the centre.
    const double mid = Angle(a.x2 + b.x2, a.y2 + b.y2);
    // The remainder folds whole turns away: for k = 3 the expected 405 matches a measured 45.
    EXPECT_NEAR(std::remainder(mid - (135 + 90 * k), 360), 0, 1e-6) << k;
  }
  // No slots: nothing turned, no division by zero.
  OwnLibrary({{"_2004_70_1.loa", "0.6 500 640 580 500 30 30 50 40 30 0 24\n"}});
  // The part was made under the earlier table, so Update has to follow the swap and precede the
  // draw.
  part->Update();
  EXPECT_TRUE(dt::SegmentsOf(DrawRoutine(*part, parts::DrawCover2004, 1)).empty());
}

TEST_F(PartDrawingTest, TheFlange2004SlotsFollowTheirCount) {
  auto part = MakePart(1023, 0, 0);  // c12 = 12 in the shipped table; set 8 in a table of our own
  OwnLibrary({{"_2004_64.loa", "0.6 450 640 580 530 480 25 30 40 30 15 0 8 0 0 0\n"}});
  part->SetDiameter(450);
  part->SetPressure(0.6);
  part->Update();
  part->SetView(boltset::kViewTop);
  const auto segments = dt::SegmentsOf(DrawRoutine(*part, parts::DrawFlange2004, 1));
  // The slot sides must be the first 16 segments, two for each of 8 slots; more lines may follow
  // them.
  ASSERT_GE(segments.size(), 16u);
  for (int i = 1; i <= 8; ++i) {
    const auto& a = segments[static_cast<std::size_t>(2 * (i - 1))].param;
    const auto& b = segments[static_cast<std::size_t>(2 * (i - 1) + 1)].param;
    const double mid = std::atan2(a.y1 + b.y1, a.x1 + b.x1) * 180 / M_PI;
    // The pitch is 360 / 8 = 45 and half of it 22.5, so slot 1 is centred at 157.5 degrees.
    EXPECT_NEAR(std::remainder(mid - (90 + 45.0 * i + 22.5), 360), 0, 1e-6) << i;
  }
}

TEST(PartFillets, AZeroRadiusGivesTheCrossingInAllThreePoints) {
  dt::LineCircleCoupling f{};
  // A circle of radius 10 about the origin meets the level line y = 6 at x = sqrt(100 - 36) = 8.
  ASSERT_TRUE(parts::FilletLineCircle(0, 0, 10, 0, 6, 0, 0, 1, f));
  EXPECT_NEAR(f.centre.x, 8, 1e-9);
  EXPECT_NEAR(f.onLine.x, 8, 1e-9);
  EXPECT_NEAR(f.onCircle.y, 6, 1e-9);
  EXPECT_FALSE(parts::FilletLineCircle(0, 0, 10, 0, 6, 0, 0, 3, f)) << "two crossings only";
  EXPECT_FALSE(parts::FilletLineCircle(0, 0, 0.001, 0, 6, 0, 2, 1, f)) << "no circle";
  EXPECT_TRUE(parts::FilletLineCircle(0, 0, 10, 0, 6, 0, 2, 1, f));
  // A fillet of radius 2 touching the circle from outside has its centre 10 + 2 = 12 from the
  // origin.
  EXPECT_NEAR(std::hypot(f.centre.x, f.centre.y), 12, 1e-9);
}

TEST_F(PartDrawingTest, TheNeckFlange1021FilletSitsInItsCorner) {
  auto part = MakePart(1021, 0, 0);
  part->SetView(boltset::kViewSection);
  part->Common().innerPart = 1;
  const dt::reference macro = DrawRoutine(*part, parts::DrawFlange1021, 1);
  const int row = part->SizeRow();
  ASSERT_GE(row, 0);
  const double c6 = part->Cell(row, 6), xb = part->Cell(row, 9) - part->Cell(row, 8);
  // The neck line runs at 1 in 3 from its free end to the fillet, short of the plate.
  const auto segments = dt::SegmentsOf(macro);
  ASSERT_FALSE(segments.empty());
  // Relies on the routine drawing the neck line first; a change in drawing order breaks this test.
  const auto& neck = segments.front().param;
  EXPECT_NEAR(neck.x1, 0, kTolerance);
  EXPECT_NEAR(neck.y1, c6 / 2, kTolerance);
  EXPECT_NEAR((neck.y2 - neck.y1) / (neck.x2 - neck.x1), 1.0 / 3, 1e-9);
  EXPECT_LT(neck.x2, xb);
}

TEST_F(PartDrawingTest, FlatGasketsTakeTheirThicknessFromTheMaterial) {
  TThing gasket;
  gasket.CreatePart(1016);
  const std::pair<std::int32_t, double> cases[] = {{kMaterialRubber, 3}, {kMaterialCardboard, 2},
                                                   {kMaterialParonite, 4}, {1234, 2}};
  for (const auto& [material, thickness] : cases) {
    gasket.FMaterial() = material;
    EXPECT_EQ(parts::FlatGasketThickness(gasket), thickness) << material;
  }
  TThing flat;
  flat.CreatePart(1024);
  // Rubber gives 3 on part 1016 but 2 here, so the material alone does not decide the thickness.
  flat.FMaterial() = kMaterialRubber;
  EXPECT_EQ(parts::FlatGasketThickness(flat), 2);
}

TEST_F(PartDrawingTest, TheNozzle1015IsAtLeast150Long) {
  // c2 400 bore, c10 20 flange, c11 10 wall.
  OwnLibrary({{"28759_2.loa", "1 0 400 600 550 450 446 8 0 0 20 10 23\n"}});
  auto part = MakePart(1015, 400, 1);
  part->SetView(boltset::kViewSection);
  part->FLength() = 120;
  // Called for its effect on the part: the length of 120 is raised to 150 and written back, and
  // the draws below start from that state.
  DrawRoutine(*part, parts::DrawNozzle1015, 1);
  EXPECT_EQ(part->FLength(), 150);
  // The next routines of that drawing keep the pipe at 150 (flange 135-155).
  for (const auto routine : {parts::DrawNozzle1015, parts::DrawNozzleOutline1015}) {
    const auto raised = dt::SegmentsOf(DrawRoutine(*part, routine, 1));
    double pipeEnd = 0;
    for (const auto& s : raised) pipeEnd = std::max({pipeEnd, s.param.x1, s.param.x2});
    EXPECT_NEAR(pipeEnd, 155, kTolerance) << "front face of the flange at 135 + 20";
    const auto pipe = std::find_if(raised.begin(), raised.end(), [](const auto& s) {
      // The pipe's outer line lies at half the bore plus the wall, 400 / 2 + 10 = 210, on either
      // side of the axis.
      return std::abs(std::abs(s.param.y1) - 210) < kTolerance && std::abs(std::abs(s.param.y2) - 210) < kTolerance;
    });
    ASSERT_NE(pipe, raised.end());
    EXPECT_NEAR(std::max(pipe->param.x1, pipe->param.x2), 150, kTolerance) << "the pipe's outer line";
  }
  part->FLength() = 300;
  const auto segments = dt::SegmentsOf(DrawRoutine(*part, parts::DrawNozzle1015, 1));
  ASSERT_GE(segments.size(), 4u);
  EXPECT_NEAR(segments[1].param.x2, 295, kTolerance) << "the pipe ends at 300 - 20 + 15";
  // The end position is the back of the flange, 300 - 20, not the pipe's end at 295.
  EXPECT_EQ(part->GetEndPos(), 280);
  part->Common().variant = 3;
  EXPECT_TRUE(dt::SegmentsOf(DrawRoutine(*part, parts::DrawNozzle1015, 1)).empty());
  // The same part gave 280 just before, so this also shows that a variant drawing nothing does not
  // keep the old end position.
  EXPECT_EQ(part->GetEndPos(), 0);
}

TEST_F(PartDrawingTest, GroupsWithoutHolesAreNotTurned) {
  // Gasket 1014 with c7 = 0.5 holes and flange 1012 with c8 = 0: the top view stays as drawn.
  OwnLibrary({{"_2002_46_1.loa", "0.6 400 0 560 510 428 23 0.5\n"}, {"_2002_33.loa", "0.6 400 414 590 540 466 120 23 0 24 8\n"}});
  for (int id : {1014, 1012}) {
    auto part = MakePart(id, 400, 0.6);
    part->SetView(boltset::kViewTop);
    const dt::reference group = dt::NewGroup(1);
    // The segment starts off the origin, so a turn about the origin by anything but whole circles
    // would move its first point from (0, 10).
    const dt::reference segment = dt::LineSeg(0, 10, 0, 20, 1);
    dt::EndGroup();
    part->OrientPartGroup(group);
    dt::LineSegParam p{};
    ASSERT_NE(dt::GetObjParam(segment, &p, sizeof p, 0), 0);
    EXPECT_NEAR(p.x1, 0, kTolerance) << id;
    EXPECT_NEAR(p.y1, 10, kTolerance) << id;
  }
}

}  // namespace
}  // namespace manway
