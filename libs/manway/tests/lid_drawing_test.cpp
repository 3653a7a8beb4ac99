/*
 * Draws covers into the test host's document and checks the geometry that lands there. The usual
 * path is to create a cover, choose its execution and view, recalculate, draw into a temporary
 * group, store that group and read the pieces back through the cover's MacroHandle. The first test
 * checks the host's intersection functions instead, since the drawings rely on the order of the
 * points they return. The last one reduces the flat cover's segments, arcs and hatches to a single
 * hash.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "manway/cover/lid.h"
#include "host/inspect.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using LidDrawingTest = ManwayTest;

// Coordinates come out of sines, turns and moves, so they are compared within this margin and not
// exactly.
constexpr double kEps = 1e-6;

// Draws and stores in one step. The handle is read after the store and stands for the cover's
// latest drawing, so use the returned macro before drawing the same cover again.
dt::reference DrawStored(TLid& cover) {
  dt::reference group = 0;
  cover.Draw(group);
  dt::StoreTmpGroup(group);
  return cover.MacroHandle;
}

bool HasCircle(dt::reference macro, double x, double y, double r) {
  for (const auto& c : dt::CirclesOf(macro)) {
    if (std::fabs(c.param.xc - x) < kEps && std::fabs(c.param.yc - y) < kEps && std::fabs(c.param.rad - r) < kEps)
      return true;
  }
  return false;
}

// The drawings take the first point the host gives: they need these.
TEST(CoverGeometry, TheHostGivesTheFirstPointsTheDrawingsNeed) {
  dt::MathPoint q[2];
  // The line x = -545 cuts the circle of radius 600 at y = 250.95 and y = -250.95; a drawing that
  // takes q[0] gets the upper point.
  ASSERT_EQ(dt::IntersectCirLin(0, 0, 600, -545, 0, 90, q), 2);
  EXPECT_GT(q[0].y, 0);  // on a vertical line: the point with positive y
  ASSERT_EQ(dt::IntersectCirLin(0, 0, 600, 0, 250, 0, q), 2);
  EXPECT_GT(q[0].x, 0);  // on a horizontal line: the point with positive x
  ASSERT_EQ(dt::IntersectCirLin(0, 0, 600, 0, 250, 180, q), 2);
  EXPECT_GT(q[0].x, 0);  // whatever the line's own direction
  // The centres are 275 apart, less than 265.5 + 11.5 = 277, so the circles cross twice, at points
  // mirrored about the y axis.
  ASSERT_EQ(dt::IntersectCirCir(0, 0, 265.5, 0, 275, 11.5, q), 2);
  EXPECT_GT(q[0].x, 0);  // Q1 right of the hole, Q2 left of it
  EXPECT_LT(q[1].x, 0);
}

TEST_F(LidDrawingTest, TheFaceIsTurnedByHalfAPitch) {
  const auto cover = CreateLid(kLidKind2008);
  cover->SetView(boltset::kViewTop);
  const LidPart p = cover->Part();
  const dt::reference macro = DrawStored(*cover);
  // A pitch is 360 / n, so half of it is 180 / n: 9 degrees for 20 holes. Turning the point (0, D1
  // / 2) counter-clockwise by that angle gives the negative sine as its x.
  const double turn = 180.0 / p.n;
  // The first hole, drawn on the vertical, lies half a pitch off it.
  EXPECT_TRUE(HasCircle(macro, -p.D1 / 2 * dt::SinD(turn), p.D1 / 2 * dt::CosD(turn), p.d / 2));
  EXPECT_TRUE(HasCircle(macro, 0, 0, p.D / 2));
}

TEST_F(LidDrawingTest, TheThreadedHoleOfTheScrewCoverEndsOnTheNegativeYAxis) {
  const auto cover = CreateLid(kLidKind2095);
  cover->SetView(boltset::kViewTop);
  const LidPart p = cover->Part();
  const dt::reference macro = DrawStored(*cover);
  EXPECT_TRUE(HasCircle(macro, 0, 50 - p.D1 / 2, 4.188125));
}

TEST_F(LidDrawingTest, OnlyTheFlatCoverHasASectionOfItsOwn) {
  for (std::int16_t kind : {kLidKind2009, kLidKind2095}) {
    const auto cover = CreateLid(kind);
    // A mark that is not 0: finding it unchanged shows that DrawSection did not write the group at
    // all.
    dt::reference group = -7;
    cover->DrawSection(group);
    EXPECT_EQ(group, -7) << kind;
  }
  const auto flat = CreateLid(kLidKind2008);
  dt::reference group = 0;
  flat->DrawSection(group);
  ASSERT_NE(group, 0);
  int hatches = 0;
  // Counts the macros lying directly in the group; the section's other pieces do not add to the
  // number.
  for (dt::reference o : dt::GroupObjects(group)) hatches += dt::ObjectType(o) == dt::MACRO_OBJ ? 1 : 0;
  EXPECT_EQ(hatches, 1);
}

TEST_F(LidDrawingTest, HoleWallsEndOnTheChamferWhenTheyReachIt) {
  const auto cover = CreateLid(kLidKind2008);
  cover->SetExecution(4);
  cover->Recalc();
  const LidPart p = cover->Part();
  // Guards the case under test: if the table row changed so that the wall no longer met the
  // chamfer, the expected end below would not apply.
  ASSERT_GE(p.D2 / 2 + 3, p.D1 / 2 - p.d / 2) << "the first row of execution 4 reaches the chamfer";
  const dt::reference macro = DrawStored(*cover);
  const double shift = p.b1 - 4 - p.h;  // the group's move into place
  const double wall = p.D1 / 2 - p.d / 2;
  // The chamfer runs at 45 degrees from the height D2 / 2 + 3, so the wall's end moves one unit
  // for each unit the wall lies below it. With a difference of 2 the end is at 7 - b1 - 2, before
  // the group's move.
  const double chamfer = 7 - p.b1 - ((p.D2 / 2 + 3) - wall);
  bool found = false;
  for (const auto& s : dt::SegmentsOf(macro)) {
    // Looks for a horizontal segment at the wall's height whose first point lies at the drawing's
    // zero, which the move has carried to shift.
    if (std::fabs(s.param.y1 - wall) < kEps && std::fabs(s.param.y2 - wall) < kEps &&
        std::fabs(s.param.x1 - shift) < kEps) {
      EXPECT_NEAR(s.param.x2, chamfer + shift, kEps);
      found = true;
    }
  }
  // Without this the test would pass with no wall drawn, as the check in the loop would not run.
  EXPECT_TRUE(found);

  // The next row stops short of the chamfer: its wall runs to the rim's face.
  cover->SetPressure(1.0);
  cover->Recalc();
  const LidPart q = cover->Part();
  ASSERT_LT(q.D2 / 2 + 3, q.D1 / 2 - q.d / 2);
  const dt::reference other = DrawStored(*cover);
  // Reset, or the wall found in the first drawing would count for this one too.
  found = false;
  for (const auto& s : dt::SegmentsOf(other)) {
    const double y = q.D1 / 2 - q.d / 2;
    if (std::fabs(s.param.y1 - y) < kEps && std::fabs(s.param.y2 - y) < kEps) {
      // b1 cancels out, leaving 3 - h. The smaller x is taken, so the direction in which the
      // segment was drawn does not matter.
      EXPECT_NEAR(std::min(s.param.x1, s.param.x2), 7 - q.b1 + (q.b1 - 4 - q.h), kEps);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(LidDrawingTest, EveryKindDrawsEveryViewItHas) {
  for (std::int16_t kind : {kLidKind2008, kLidKind2009, kLidKind2095}) {
    for (int execution = 1; execution <= TLid::ExecutionsOf(kind); ++execution) {
      const auto cover = CreateLid(kind);
      cover->SetExecution(execution);
      cover->Recalc();
      cover->SetAxisFlag(true);
      for (std::int16_t view :
           {boltset::kViewMain, boltset::kViewSide, boltset::kViewTop, boltset::kViewAlong, boltset::kViewSection}) {
        cover->SetView(view);
        dt::reference group = 0;
        cover->Draw(group);
        // The group is inspected before it is stored, the macro afterwards; the macro passes if it
        // holds a segment or a circle.
        EXPECT_FALSE(dt::GroupObjects(group).empty());
        dt::StoreTmpGroup(group);
        EXPECT_FALSE(dt::SegmentsOf(cover->MacroHandle).empty() && dt::CirclesOf(cover->MacroHandle).empty())
            << kind << " " << execution << " " << view;
        dt::reference outline = 0;
        cover->DrawOutline(outline);
        dt::DeleteGroup(group);
        dt::DeleteGroup(outline);
      }
    }
  }
}

TEST_F(LidDrawingTest, AxesOnlyInTheFaceViewAndNoneWithoutHoles) {
  const auto cover = CreateLid(kLidKind2009);
  cover->SetView(boltset::kViewMain);
  dt::reference group = 0;
  EXPECT_FALSE(cover->DrawAxis(group));
  dt::StoreTmpGroup(group);
  EXPECT_TRUE(dt::SegmentsOf(cover->MacroHandle).empty());
  cover->SetView(boltset::kViewTop);
  cover->DrawAxis(group);
  dt::StoreTmpGroup(group);
  // One axis line for each hole; the bolt circle is a circle and is not counted here.
  EXPECT_EQ(dt::SegmentsOf(cover->MacroHandle).size(), static_cast<std::size_t>(cover->Part().n));
  // No holes: the bolt circle alone, the face unturned.
  cover->Part().n = 0;
  cover->DrawAxis(group);
  dt::StoreTmpGroup(group);
  EXPECT_TRUE(dt::SegmentsOf(cover->MacroHandle).empty());
  EXPECT_EQ(dt::CirclesOf(cover->MacroHandle).size(), 1u);
  cover->Draw(group);
  EXPECT_NE(group, 0);
}

// Every piece the flat cover draws (segments, arcs, hatch boundaries) as sorted texts, endpoints in
// order, so that a change in how the profile is walked shows only when the geometry changes.
class FlatCoverTest : public ManwayTest {
 protected:
  static std::string Geometry();
};

std::string FlatCoverTest::Geometry() {
  auto number = [](double v) {
    char text[32];
    // Values under half of the last printed digit become plain zero, so that -0.0000001 is not
    // written as "-0.000000" and told apart from 0.
    std::snprintf(text, sizeof text, "%.6f", std::fabs(v) < 5e-7 ? 0.0 : v);
    return std::string(text);
  };
  auto segment = [&](const host::SegmentData& d) {
    std::string a = number(d.a.x) + "," + number(d.a.y), b = number(d.b.x) + "," + number(d.b.y);
    return "S " + std::min(a, b) + " " + std::max(a, b);
  };
  auto arc = [&](const host::ArcData& d) {
    return "A " + number(d.c.x) + "," + number(d.c.y) + " " + number(d.r) + " " + number(d.a1) + " " + number(d.a2);
  };
  std::vector<std::string> all;
  for (int execution = 1; execution <= TLid::ExecutionsOf(kLidKind2008); ++execution) {
    // Each combination of execution, innerPart and view gets a reset host and a new sheet, so the
    // objects listed further down belong to it alone. The key put before each line keeps equal
    // pieces of different combinations apart.
    for (std::uint8_t inner : {0, 1}) {
      for (std::int16_t view : {boltset::kViewMain, boltset::kViewSection}) {
        host::inspect::Reset();
        NewSheet();
        const auto cover = CreateLid(kLidKind2008);
        cover->SetExecution(execution);
        cover->Recalc();
        cover->SetAxisFlag(true);
        cover->SetView(view);
        cover->Common().innerPart = inner;
        dt::reference group = 0;
        cover->Draw(group);
        dt::StoreTmpGroup(group);
        dt::reference outline = 0;
        cover->DrawOutline(outline);
        dt::StoreTmpGroup(outline);
        dt::reference section = 0;
        cover->DrawSection(section);
        if (section != 0) dt::StoreTmpGroup(section);
        const std::string key = std::to_string(execution) + "/" + std::to_string(inner) + "/" + std::to_string(view);
        for (const auto& o : host::inspect::ActiveDocument()->objects) {
          std::string text;
          if (const auto* d = std::get_if<host::SegmentData>(&o.data)) text = segment(*d);
          if (const auto* d = std::get_if<host::ArcData>(&o.data)) text = arc(*d);
          if (const auto* d = std::get_if<host::HatchData>(&o.data)) {
            std::vector<std::string> pieces;
            for (const auto& b : d->boundary) pieces.push_back(b.kind == host::BoundaryPiece::kArc ? arc(b.arc) : segment(b.segment));
            // Sorted within the hatch, so the boundary may be walked from another corner without
            // changing the text.
            std::sort(pieces.begin(), pieces.end());
            text = "H";
            for (const auto& piece : pieces) text += " [" + piece + "]";
          }
          // Objects that are neither segment, arc nor hatch have no text and are left out, so a
          // change in them does not show in the hash. The style is part of the line and does show.
          if (!text.empty()) all.push_back(key + " " + std::to_string(o.style) + " " + text);
        }
      }
    }
  }
  // Removes the order of drawing but keeps duplicates: a piece drawn twice gives two lines and
  // another hash.
  std::sort(all.begin(), all.end());
  std::string joined;
  for (const auto& line : all) joined += line + "\n";
  return joined;
}

// The flat cover's profile is walked by one piece of code for sections, hatches and outlines: the
// pieces it draws stay those it drew when each walked its own.
TEST_F(FlatCoverTest, DrawsTheSameGeometryInEveryExecution) {
  const std::string geometry = Geometry();
  std::uint64_t hash = 1469598103934665603ull;
  // Unsigned arithmetic wraps at 64 bits, which is well defined. The bytes are taken as unsigned
  // char so that the result does not depend on the sign of char. An intended change of geometry
  // needs a new expected value; the message shows the first 2000 characters to compare.
  for (unsigned char c : geometry) hash = (hash ^ c) * 1099511628211ull;
  EXPECT_EQ(hash, 0x5ba22badfd097b29ull) << geometry.substr(0, 2000);
}

}  // namespace
}  // namespace manway
