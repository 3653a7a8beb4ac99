// The ball valve's fixed views of product lines 3 to 5: every outline against the counts and extents of
// its drawing, the rows given exactly, what the host receives, and nothing drawn beyond the parts shown.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "outline_probe.h"
#include "valvia/outlines/outline.h"
#include "valvia/outlines/outline_draw.h"

namespace valvia {
namespace {

// NaN compares unequal to everything, itself included, so an absent side has to be recognised with
// std::isnan and never with ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// A count the drawing does not reach: its parts give fewer primitives, and nothing is added to meet it.
constexpr int kAsDrawn = -1;

// An empty {} in a table row leaves all four sides NaN through these defaults. Give all four sides
// or none: ExpectExtent looks only at x0 to decide whether there is anything to check, and a NaN
// left in another side would fail its comparison.
struct Extent4 {
  double x0 = kNone, x1 = kNone, y0 = kNone, y1 = kNone;
};

// The rows of kFigures3 fill this struct by position. A field added or moved in the middle shifts
// the integers after it, often without a compile error, so the struct and all its rows must change
// together.
struct Figure3 {
  const char* name;
  // These three are styles 1, 3 and 4 of the line counts. Style 2 has no column because the test
  // requires it to be zero in every row.
  int main, axial, dashed;   // lines by style; contour and macro lines among them
  int arcs, axialArcs, circles;
  // Compared as they stand: kAsDrawn is not honoured for these three, so each row needs the real
  // number.
  int records, contours, macros;
  Extent4 solid;             // without the axis lines (kNone: not given)
  Extent4 full;              // with them
  // Compared as one whole string, so the order of the calls, the spelling and the single spaces
  // all count; an outline without details has "".
  const char* details;       // in call order, ' '-separated
};

// Adjacent literals are joined by the compiler, so the space before each closing quote is the
// separator between two names. Without it two names would fuse into one and the comparison would
// fail.
const char* const kDy200PneumaticDetails =
    "CockDetail3_Dy200_PneumaticNozzleFootLeft CockDetail3_Dy200_PneumaticNozzleTopLeft "
    "CockDetail3_Dy200_PneumaticNozzleCapLeft CockDetail3_Dy200_PneumaticNozzleFootRight "
    "CockDetail3_Dy200_PneumaticNozzleTopRight CockDetail3_Dy200_PneumaticNozzleCapRight";
const char* const kDy200TallDetails =
    "CockDetail3_Dy200_PneumaticNozzleFootLeft_H3067 CockDetail3_Dy200_PneumaticNozzleTopLeft_H3067 "
    "CockDetail3_Dy200_PneumaticNozzleCapLeft_H3067 CockDetail3_Dy200_PneumaticNozzleFootRight_H3067 "
    "CockDetail3_Dy200_PneumaticNozzleTopRight_H3067 CockDetail3_Dy200_PneumaticNozzleCapRight_H3067";

// In many rows the number after H is the height of the solid extent: 647 - (-250) = 897, or 758 -
// (-502) = 1260. It does not hold throughout (CockOutline3_Dy200_H897_Pneumatic spans 917 + 250 =
// 1167), so extents cannot be worked out from the name.
const Figure3 kFigures3[] = {
    // Nominal bores 200 and 300; the two offset drawings as drawn.
    {"CockOutline3_Dy200_H897_Manual", 117, 12, 0, 8, 1, 1, 5, 0, 0, {0, 625, -250, 647}, {},
     "CockDetail3_Dy200_ManualNozzleCapLeft CockDetail3_Dy200_ManualNozzleRimLeft "
     "CockDetail3_Dy200_ManualNozzleCapRight CockDetail3_Dy200_ManualNozzleRimRight CockDetail3_Dy200_ManualBossHexagon"},
    {"CockOutline3_Dy200_H897_Pneumatic", kAsDrawn, 5, 0, 1, 0, 1, 6, 0, 0, {-135, 635, -250, 917}, {}, kDy200PneumaticDetails},
    {"CockOutline3_Dy200_H3067", kAsDrawn, 5, 0, 1, 0, 1, 6, 0, 0, {-135, 635, -250, 2817}, {}, kDy200TallDetails},
    {"CockOutline3_Dy300_H1100", 95, 6, 0, 11, 0, 0, 0, 0, 0, {0, 875, -395, 705}, {}, ""},
    {"CockOutline3_Dy300_H1160", 212, 9, 0, 15, 0, 0, 0, 0, 0, {-70.8, 769.2, -394.74, 765.26}, {}, ""},
    {"CockOutline3_Dy300_H3675", 212, 7, 0, 3, 0, 0, 0, 0, 0, {-70.51, 769.49, -395.51, 2579.49}, {}, ""},
    // Nominal bore 400.
    {"CockOutline3_Dy400_P8_H1260", 101, 5, 0, 3, 0, 0, 1, 0, 0, {-79.88, 940.12, -502, 758},
     {-84.88, 945.12, -502, 758}, "CockDetail3_Dy400_StubEnd_H1260"},
    {"CockOutline3_Dy400_P16_H1280", 101, 5, 0, 3, 0, 0, 1, 0, 0, {-79.88, 940.12, -502, 778},
     {-84.88, 945.12, -502, 778}, "CockDetail3_Dy400_StubEnd_H1280"},
    {"CockOutline3_Dy400_P8_H3060", 101, 5, 0, 3, 0, 0, 1, 0, 0, {-79.81, 940.19, -502, 2558},
     {-84.81, 945.19, -502, 2558}, "CockDetail3_Dy400_StubEnd_H3060"},
    {"CockOutline3_Dy400_P16_H3075", 101, 5, 0, 3, 0, 0, 1, 0, 0, {-79.82, 940.18, -502, 2573},
     {-84.82, 945.18, -502, 2573}, "CockDetail3_Dy400_StubEnd_H3075"},
    {"CockOutline3_Dy400_P8_H1720", 179, 11, 0, 6, 0, 2, 0, 2, 0, {-467, 1327, -500, 1220},
     {-470.81, 1332, -500, 1225}, ""},
    {"CockOutline3_Dy400_P8_H3580", 179, 11, 0, 6, 0, 2, 0, 2, 0, {-467, 1327, -500, 3080},
     {-470.81, 1332, -500, 3085}, ""},
    {"CockOutline3_Dy400_P16_H1720", 179, 11, 0, 6, 0, 2, 0, 2, 0, {-300, 1160, -500, 1220},
     {-303.81, 1165, -500, 1248}, ""},
    {"CockOutline3_Dy400_P16_H3580", 179, 11, 0, 6, 0, 2, 0, 2, 0, {-300, 1160, -500, 3080},
     {-303.81, 1165, -500, 3085}, ""},
    // Nominal bore 500: 96 and 173 lines besides the contours' 66 segments.
    {"CockOutline3_Dy500_P10_H1410", 96, 3, 0, 27, 0, 1, 4, 0, 0, {0, 1100, -572, 840}, {-10, 1115, -572, 850},
     "CockDetail3_Dy500_StubEndLeft CockDetail3_Dy500_StubBaseLeft CockDetail3_Dy500_StubEndRight "
     "CockDetail3_Dy500_StubBaseRight"},
    {"CockOutline3_Dy500_P10_H1870", 173 + 66, 3, 0, 22, 0, 1, 0, 4, 0, {-387, 1407, -572, 1298},
     {-409.7, 1419.7, -572, 1348}, ""},
    {"CockOutline3_Dy500_P12_5_H1680", 173 + 66, 3, 0, 22, 0, 1, 0, 4, 0, {-387, 1407, -572, 1108},
     {-409.7, 1419.7, -572, 1143}, ""},
    {"CockOutline3_Dy500_P10_H3210", 136, 4, 0, 37, 0, 5, 0, 0, 0, {0, 1044.2, -572, 2640},
     {-17.6, 1059.2, -572, 2643.62}, ""},
    {"CockOutline3_Dy500_P10_H3670", 223, 3, 0, 32, 0, 5, 0, 0, 0, {-387, 1407, -572, 3098},
     {-409.7, 1419.7, -572, 3118}, ""},
    {"CockOutline3_Dy500_P12_5_H3475", 223, 3, 0, 32, 0, 5, 0, 0, 0, {-387, 1407, -572, 2903},
     {-409.7, 1419.7, -572, 2933}, ""},
    // Nominal bores 700 to 1400: contour segments among the lines.
    {"DrawCock1450_Dy700_H1955", kAsDrawn, 3, 0, kAsDrawn, 0, 1, 4, 0, 0, {0, 1448, -740, 1215}, {},
     "DrawCock1450_Dy700_PinEnd1 DrawCock1450_Dy700_PinHalf1 DrawCock1450_Dy700_PinEnd2 DrawCock1450_Dy700_PinHalf2"},
    {"DrawCock1450_Dy700_H2340", kAsDrawn, 3, 0, kAsDrawn, 0, 1, 0, 4, 0, {-420, 1780, -740, 1600}, {}, ""},
    {"DrawCock1450_Dy700_H3555", kAsDrawn, 4, 0, kAsDrawn, 0, 5, 0, 0, 0, {0, 1497.81, -740, 2815}, {}, ""},
    {"DrawCock1450_Dy700_H3940", kAsDrawn, 3, 0, kAsDrawn, 0, 5, 0, 0, 0, {-420, 1780, -740, 3200}, {}, ""},
    {"DrawCock1450_Dy1000_H2880", kAsDrawn, 3, 0, kAsDrawn, 0, 1, 0, 4, 0, {-400, 2180, -984, 1896}, {}, ""},
    {"DrawCock1450_Dy1000_H4430", kAsDrawn, 3, 0, kAsDrawn, 0, 5, 0, 0, 0, {-400, 2180, -984, 3446}, {}, ""},
    {"DrawCock1450_Dy1200", kAsDrawn, 3, 0, kAsDrawn, 0, 5, 0, 0, 0, {-810, 3110, -1230, 3615}, {}, ""},
    {"DrawCock1450_Dy1400", kAsDrawn, 3, 0, kAsDrawn, 0, 5, 0, 0, 0, {-714.5, 3205.5, -1360, 3970.77}, {}, ""},
    // Lines 4 and 5.
    {"DrawCock1466_H3100", kAsDrawn, 8, 0, kAsDrawn, 0, 0, 0, 0, 2, {-350, 2450, -1090, 2010.55}, {}, ""},
    {"DrawCock1466_H4500", kAsDrawn, 7, 0, kAsDrawn, 0, 0, 0, 0, 0, {-350, 2450, -1090, 3410.55}, {}, ""},
    {"DrawCock1512_Manual", kAsDrawn, 15, 3, 15, 0, 5, 0, 0, 0, {-411.85, 700, -350, 914.33}, {}, ""},
    {"DrawCock1512_Pneumo", kAsDrawn, kAsDrawn, 3, kAsDrawn, 2, kAsDrawn, 0, 0, 0, {-180, 880, -350, 980}, {}, ""},
    {"DrawCock1512_Pneumo_H3130", kAsDrawn, kAsDrawn, 3, kAsDrawn, 2, kAsDrawn, 0, 0, 0, {-180, 880, -350, 2780}, {}, ""},
};

// The outline with its details drawn in place, without (solid) or with its axis lines.
OutlineExtent DrawnExtent(const Outline& o, bool solid) {
  // Collects one flat list so that ExtentOf also sees what the details contribute. Detail
  // primitives are copied without an offset, since they are given in the coordinates of the
  // outline that calls them. The expansion goes one level deep: a detail called inside a detail
  // would be copied as a bare call.
  Outline flat;
  for (const auto& p : o.primitives) {
    if (p.kind == OutlineKind::Detail) {
      // A name that is not found adds nothing to the extent and raises no failure here; the
      // details column is what checks the names. The primitives of a detail are taken whole, so
      // the solid filter below applies only to the outline's own primitives.
      if (const Outline* d = FindOutline(p.detail)) flat.primitives.insert(flat.primitives.end(), d->primitives.begin(),
                                                                           d->primitives.end());
    } else if (!(solid && p.style == 3)) {
      flat.primitives.push_back(p);
    }
  }
  return ExtentOf(flat);
}

// The figures have two decimals, so 0.011 lets the last digit differ by one (0.01) with room for
// binary rounding, while a difference of 0.02 fails. EXPECT rather than ASSERT lets all four sides
// be reported together.
void ExpectExtent(const OutlineExtent& e, const Extent4& want, const char* what) {
  if (std::isnan(want.x0)) return;
  EXPECT_NEAR(e.x0, want.x0, 0.011) << what;
  EXPECT_NEAR(e.x1, want.x1, 0.011) << what;
  EXPECT_NEAR(e.y0, want.y0, 0.011) << what;
  EXPECT_NEAR(e.y1, want.y1, 0.011) << what;
}

TEST(CockOutlines3, EveryOutlineMatchesItsFigures) {
  for (const Figure3& f : kFigures3) {
    SCOPED_TRACE(f.name);
    const Outline* o = FindOutline(f.name);
    // ASSERT leaves the whole test function, so a name missing from the library also keeps the
    // rows after it from being checked.
    ASSERT_NE(o, nullptr);
    const OutlineCounts c = CountOf(*o);
    // Passes over a count marked kAsDrawn, which is -1 and so cannot collide with a real count.
    // Every failure is reported at the same line inside the lambda; the text in what tells the
    // counts apart.
    const auto expectCount = [](int got, int want, const char* what) {
      if (want != kAsDrawn) {
        EXPECT_EQ(got, want) << what;
      }
    };
    // The index into lines and arcs is the line style: 1 main, 3 axis, 4 dashed.
    expectCount(c.lines[1], f.main, "main lines");
    EXPECT_EQ(c.lines[2], 0);
    expectCount(c.lines[3], f.axial, "axis lines");
    expectCount(c.lines[4], f.dashed, "dashed lines");
    expectCount(c.arcs[1], f.arcs, "arcs");
    expectCount(c.arcs[3], f.axialArcs, "axis arcs");
    expectCount(c.circles, f.circles, "circles");
    EXPECT_EQ(c.records, f.records);
    EXPECT_EQ(c.contours, f.contours);
    EXPECT_EQ(c.macros, f.macros);
    EXPECT_EQ(c.details, f.details);
    // The two extents together pin how far the axes reach out. CockOutline3_Dy400_P8_H1260 has its
    // solid part from x -79.88 and its full extent from -84.88, so an axis must run 5 past the
    // body. A row with {} for the full extent gets only the solid check.
    ExpectExtent(DrawnExtent(*o, true), f.solid, "solid");
    ExpectExtent(DrawnExtent(*o, false), f.full, "with the axes");
  }
}

// A region of an outline (edges included) and the upright lines that cross it from edge to edge, by x:
// the drive cylinders hold their two ribs; collars, end faces, housings and columns hold no line at all.
// Lines spread to meet a count would land in exactly these places.
struct Region {
  const char* name;
  // Choose the bounds clear of the part's own border. A line on an edge counts as inside, so an
  // end face at x0, or a horizontal edge line that fits between x0 and x1, would be taken for a
  // rib and fail the test.
  double x0, x1, y0, y1;
  // Ascending, because the lines found are sorted before the comparison; empty means that no line
  // may lie wholly inside.
  std::vector<double> ribs;
};

// The ribs carry the drawing's own rounded values, not computed ones. The cylinder from 923 to
// 1731 is 808 long: 923 + 0.3 * 808 = 1165.4 and 923 + 0.7 * 808 = 1488.6, listed as 1165 and
// 1489. On the left side the same fractions run from 437 towards -371 and give 194.6 and -128.6,
// listed as 195 and -129.
const Region kRegions[] = {
    {"CockOutline3_Dy200_H897_Pneumatic", 91, 409, 298, 407, {}},
    {"CockOutline3_Dy200_H3067", 91, 409, 2088, 2197, {}},
    {"DrawCock1450_Dy700_H1955", 53.9, 72.1, -382, 382, {}},
    {"DrawCock1450_Dy700_H3555", 1287.9, 1306.1, -382, 382, {}},
    {"DrawCock1450_Dy1400", 99.26, 132.58, -704, 704, {}},
    {"DrawCock1466_H3100", 160.9, 199.1, -616, 616, {}},
    {"DrawCock1512_Manual", -0.1, 22.6, -164, 164, {}},
    {"DrawCock1512_Manual", 249.9, 450.1, 601, 879, {}},
    {"DrawCock1512_Pneumo", 677.4, 700.1, -164, 164, {}},
    {"DrawCock1512_Pneumo", 265, 435, 331, 346, {}},
    {"DrawCock1512_Pneumo_H3130", 319.9, 380.1, 331, 2359, {}},
    // The cylinders, left or right of the housing: ribs at 0.3 and 0.7 of the way out.
    {"DrawCock1450_Dy700_H2340", -371, 437, 815, 975, {-129, 195}},
    {"DrawCock1450_Dy700_H2340", 923, 1731, 815, 975, {1165, 1489}},
    {"DrawCock1450_Dy700_H3940", -371, 437, 2385, 2545, {-129, 195}},
    {"DrawCock1450_Dy1000_H2880", 1174.8, 2115.16, 1029, 1241.8, {1456.51, 1833.45}},
    {"DrawCock1450_Dy1000_H4430", -335.16, 605.2, 2579.6, 2792.4, {-53.45, 323.49}},
    {"DrawCock1450_Dy1200", -729.32, 717.8, 2567.2, 2832.8, {-295.58, 284.06}},
    {"DrawCock1450_Dy1400", 1682.2, 3116.18, 2908.57, 3202.97, {2111.99, 2686.39}},
    {"DrawCock1466_H3100", -259, 741, 1049.87, 1349.87, {40.6, 441.4}},
    {"DrawCock1466_H3100", 1359, 2359, 1049.87, 1349.87, {1658.6, 2059.4}},
    {"DrawCock1466_H4500", 1359, 2359, 2449.87, 2749.87, {1658.6, 2059.4}},
    {"DrawCock1512_Pneumo", -143, 232.4, 640, 760, {-30.78, 120.18}},
    {"DrawCock1512_Pneumo_H3130", 467.6, 843, 2440, 2560, {579.82, 730.78}},
};

TEST(CockOutlines3, NothingIsDrawnBeyondThePartsShown) {
  for (const Region& r : kRegions) {
    // Several outlines have more than one region, so the name alone would not tell which one
    // failed; x0 does.
    SCOPED_TRACE(std::string(r.name) + " at x " + std::to_string(r.x0));
    const Outline* o = FindOutline(r.name);
    ASSERT_NE(o, nullptr);
    std::vector<double> ribs;
    for (const auto& p : o->primitives) {
      // Contour segments are lines too and are examined. Details are not expanded here, so a line
      // drawn inside a detail is not seen.
      if (p.kind != OutlineKind::Line) continue;
      const auto within = [&](double x, double y) {
        return x > r.x0 - 0.011 && x < r.x1 + 0.011 && y > r.y0 - 0.011 && y < r.y1 + 0.011;
      };
      // Both ends must lie inside. A line that merely passes through, such as an axis running out
      // on both sides, is no finding.
      if (!within(p.v[0], p.v[1]) || !within(p.v[2], p.v[3])) continue;
      // Only an expectation, so a slanted or horizontal line is reported here and still goes into
      // ribs, where it also upsets the final comparison.
      EXPECT_EQ(p.v[0], p.v[2]) << "a rib stands upright";
      // The absolute value is needed because a line may be drawn upwards or downwards.
      EXPECT_NEAR(std::fabs(p.v[3] - p.v[1]), r.y1 - r.y0, 0.011) << "and spans the cylinder";
      ribs.push_back(p.v[0]);
    }
    // Drawing order is free, but duplicates stay: a rib drawn twice gives an extra entry and
    // fails.
    std::sort(ribs.begin(), ribs.end());
    // Exact comparison of doubles, unlike the bounds with their 0.011: a rib must be drawn at the
    // very value written in the table.
    EXPECT_EQ(ribs, r.ribs);
  }
  // The pneumatic Dy 200 drawings end with the boss circle, or (on the column) the right leg's top.
  const Outline* low = FindOutline("CockOutline3_Dy200_H897_Pneumatic");
  const Outline* tall = FindOutline("CockOutline3_Dy200_H3067");
  ASSERT_TRUE(low && tall);
  // The main line counts of both drawings are kAsDrawn in the table, so checking the last
  // primitive is what catches a line appended at the end.
  EXPECT_EQ(low->primitives.back().kind, OutlineKind::Circle);
  EXPECT_EQ(low->primitives.back().v[2], 20);
  EXPECT_EQ(LineListing(*tall, tall->primitives.size() - 1, 1), "(365, -145)-(370, -145)\n");
}

// Contours of 22 segments close on their first point; those of 11 run between the ends of a half.
TEST(CockOutlines3, PinContoursHold22And11Segments) {
  // These are the four rows of kFigures3 with four contours; the rows with two contours are not
  // covered by this test.
  for (const char* name : {"CockOutline3_Dy500_P10_H1870", "CockOutline3_Dy500_P12_5_H1680", "DrawCock1450_Dy700_H2340",
                           "DrawCock1450_Dy1000_H2880"}) {
    SCOPED_TRACE(name);
    const Outline* o = FindOutline(name);
    ASSERT_NE(o, nullptr);
    std::vector<int> sizes;
    std::vector<const OutlinePrimitive*> run;
    bool open = false;
    for (const auto& p : o->primitives) {
      // The comma keeps both actions under the one if: each contour starts with an empty run, and
      // lines outside a contour are never collected.
      if (p.kind == OutlineKind::Contour) open = true, run.clear();
      if (p.kind == OutlineKind::Line && open) run.push_back(&p);
      if (p.kind == OutlineKind::EndContour) {
        open = false;
        sizes.push_back(static_cast<int>(run.size()));
        // Closed means that the last segment ends exactly where the first begins, with no
        // tolerance.
        const bool closes = run.front()->v[0] == run.back()->v[2] && run.front()->v[1] == run.back()->v[3];
        EXPECT_EQ(closes, run.size() == 22);
      }
    }
    // The sum 22 + 11 + 22 + 11 = 66 is the "+ 66" in the main line counts of the two Dy500 rows.
    EXPECT_EQ(sizes, (std::vector<int>{22, 11, 22, 11}));
  }
}

// --- nominal bores 200 and 300

TEST(CockOutlines3, Dy200And300RowsGivenInFull) {
  const Outline* manual = FindOutline("CockOutline3_Dy200_H897_Manual");
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(LineListing(*manual, 0, 3), "(0, -100)-(0, 100)\n(0, 100)-(7, 112.5)\n(7, 112.5)-(18, 112.5)\n");
  EXPECT_EQ(manual->primitives[15].style, 3) << "the pipe axis after the left end's first 15 lines";
  EXPECT_NE(FindLine(*manual, 20, 347, 630, 347), nullptr);
  const Outline* hexagon = FindOutline("CockDetail3_Dy200_ManualBossHexagon");
  ASSERT_NE(hexagon, nullptr);
  EXPECT_EQ(hexagon->primitives[0].kind, OutlineKind::Polygon);
  EXPECT_EQ(hexagon->primitives[0].v[0], 6);
  // The pneumatic Dy 300 drawings lie off the frame: end faces at x -0.8 and 699.2, -0.51 and 699.49.
  const Outline* h1160 = FindOutline("CockOutline3_Dy300_H1160");
  const Outline* h3675 = FindOutline("CockOutline3_Dy300_H3675");
  ASSERT_TRUE(h1160 && h3675);
  // The offsets belong to the drawings and must not be rounded away. This face is 300 high but
  // centred on y 0.26, and the whole view is moved by (-0.8, 0.26); that of H3675 is moved by
  // (-0.51, -0.51). The table agrees: its lowest y is -395 + 0.26 = -394.74 for the one and -395 -
  // 0.51 = -395.51 for the other.
  EXPECT_NE(FindLine(*h1160, -0.8, -149.74, -0.8, 150.26), nullptr);
  EXPECT_NE(FindLine(*h1160, 699.2, -149.74, 699.2, 150.26), nullptr);
  EXPECT_NE(FindLine(*h3675, -0.51, -150.51, -0.51, 149.49), nullptr);
  // The two copies of each pneumatic Dy 200 detail draw the same ellipse.
  for (const char* part : {"FootLeft", "TopLeft", "CapLeft", "FootRight", "TopRight", "CapRight"}) {
    const std::string name = std::string("CockDetail3_Dy200_PneumaticNozzle") + part;
    const Outline* a = FindOutline(name);
    const Outline* b = FindOutline(name + "_H3067");
    ASSERT_TRUE(a && b) << name;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a->primitives[0].v[i], b->primitives[0].v[i]) << name;
  }
}

// --- nominal bore 400

TEST(CockOutlines3, Dy400StubEllipsesComeInTwoIdenticalPairs) {
  auto stub = [](const char* h) { return FindOutline(std::string("CockDetail3_Dy400_StubEnd_") + h); };
  // The pairs go by height, short with short and tall with tall, and differ between them only in
  // the centre's x.
  for (const auto& [a, b, x] : {std::tuple{"H1260", "H1280", 780.12}, std::tuple{"H3060", "H3075", 780.19}}) {
    ASSERT_TRUE(stub(a) && stub(b));
    const auto& p = stub(a)->primitives[0];
    const auto& q = stub(b)->primitives[0];
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.v[i], q.v[i]);
    EXPECT_EQ(p.v[0], x);
    EXPECT_EQ(p.v[2], 22.5);
    EXPECT_EQ(p.v[3], 10);
    // The fifth value is the tilt, so the longer half axis of 22.5 stands upright.
    EXPECT_EQ(p.v[4], 90);
  }
  // The body group of H 1260 and H 1280 is one drawing; H 3075's column takes 0.19 below and 0.18 above.
  const Outline* h1260 = FindOutline("CockOutline3_Dy400_P8_H1260");
  const Outline* h1280 = FindOutline("CockOutline3_Dy400_P16_H1280");
  const Outline* h3075 = FindOutline("CockOutline3_Dy400_P16_H3075");
  ASSERT_TRUE(h1260 && h1280 && h3075);
  EXPECT_EQ(LineListing(*h1260, 0, 59), LineListing(*h1280, 0, 59));
  EXPECT_NE(FindLine(*h1260, 0.12, 199, 10.12, 215), nullptr);
  // The column line leans by 0.01 from foot to top. That is the 0.19 below and 0.18 above, and
  // straightening it would break this row.
  EXPECT_NE(FindLine(*h3075, 297.69, 390, 297.68, 2218), nullptr);
}

// --- nominal bore 500

TEST(CockOutlines3, Dy500TallManualLeftCollarLiesLower) {
  const Outline* o = FindOutline("CockOutline3_Dy500_P10_H3210");
  ASSERT_NE(o, nullptr);
  // Three corners of the collars are bevelled at 45 degrees: x moves 32.12 - 23.32 = 8.8 and y
  // from 269 to 277.8, also 8.8. This corner alone drops 11.5, to -280.5.
  EXPECT_NE(FindLine(*o, 23.32, -269, 32.12, -280.5), nullptr);
  EXPECT_NE(FindLine(*o, 32.12, 277.8, 32.12, -280.5), nullptr);
  EXPECT_NE(FindLine(*o, 23.32, 269, 32.12, 277.8), nullptr);
  // 1020 - x mirrors a point about the middle at x 510.
  EXPECT_NE(FindLine(*o, 1020 - 23.32, -269, 1020 - 32.12, -277.8), nullptr) << "the right one is symmetric";
  const Outline* d = FindOutline("CockDetail3_Dy500_StubBaseRight");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->primitives[0].kind, OutlineKind::EllipticArc);
  EXPECT_EQ(d->primitives[0].v[4], 180);
}

// --- nominal bores 700 to 1400

TEST(CockOutlines3, Dy700GearboxOutlineCallsItsPinsBetweenTheTangentLines) {
  const Outline* o = FindOutline("DrawCock1450_Dy700_H1955");
  ASSERT_NE(o, nullptr);
  std::vector<std::string> order;
  // Runs by index because the primitives after a detail call are looked at as well.
  for (std::size_t i = 0; i < o->primitives.size(); ++i) {
    const auto& p = o->primitives[i];
    if (p.kind != OutlineKind::Detail) continue;
    order.push_back(p.detail);
    const Outline* d = FindOutline(p.detail);
    ASSERT_NE(d, nullptr);
    // The name has just been added, so an odd size means the first or third call: the outer end of
    // a pin. The second and fourth are the halves, which no tangent lines need follow.
    if (order.size() % 2 == 1) {
      // The two tangent lines follow the outer end.
      const auto& a = o->primitives[i + 1];
      const auto& b = o->primitives[i + 2];
      // The ellipse is centred on y 0 with a half axis of 18, so lines at y 18 and -18 that start
      // at its centre's x touch it at top and bottom.
      EXPECT_EQ(a.v[1], 18);
      EXPECT_EQ(b.v[1], -18);
      EXPECT_EQ(a.v[0], d->primitives[0].v[0]);
    }
  }
  // Must come before the loop below, which reads order[0] to order[3].
  ASSERT_EQ(order.size(), 4u);
  // In call order, end then half for each pin. The pins mirror each other about x 680: 246.42 +
  // 1113.58 = 1360 and 282.42 + 1077.58 = 1360, and each half lies 36 further in than its end.
  const double centres[4] = {246.42, 282.42, 1113.58, 1077.58};
  for (int i = 0; i < 4; ++i) {
    const auto& r = FindOutline(order[i])->primitives[0];
    EXPECT_EQ(r.v[0], centres[i]);
    EXPECT_EQ(r.v[1], 0);
    EXPECT_EQ(r.v[2], 15.58);
    EXPECT_EQ(r.v[3], 18);
    EXPECT_EQ(r.kind, i % 2 ? OutlineKind::EllipticArc : OutlineKind::Ellipse);
    if (i % 2) {
      // From 270 to 90 degrees is half an ellipse; the full ellipses at even i have no angles to
      // check.
      EXPECT_EQ(r.v[5], 270);
      EXPECT_EQ(r.v[6], 90);
    }
  }
  // Telling rows: end pieces, support, gearbox cover, axes.
  for (const auto& l : std::vector<std::array<double, 4>>{{0, 349, 18, 365},      {72, 365, 108, 365},
                                                         {108, 383, 108, -383},   {1360, 349, 1342, 365},
                                                         {465, -740, 895, -740},  {465, -722, 895, -722},
                                                         {367, 893, 993, 893},    {387, 733, 973, 733},
                                                         {-10, 0, 1388.14, 0},    {948, 1235, 948, 586.44}})
    EXPECT_NE(FindLine(*o, l[0], l[1], l[2], l[3]), nullptr) << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
}

// --- lines 4 and 5

TEST(CockOutlines3, Line4EndsWithTwoNestedMacrosThatTheHostKeepsAsObjects) {
  // The host's state outlives a test, and a failed ASSERT skips the Reset at the end, so each run
  // clears what an earlier one may have left.
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  ASSERT_NE(dt::CreateDocument(r), 0);
  dt::NewGroup(0);
  // An enclosing macro is opened first so that the outline's own two macros get an owner. EndObj
  // gives its reference, by which they are told from the enclosing one below.
  ASSERT_TRUE(dt::Macro(0));
  ASSERT_TRUE(DrawOutlineAt("DrawCock1466_H3100", 0, 0));
  const dt::reference element = dt::EndObj();
  dt::EndGroup();
  std::vector<std::uint64_t> nested;
  // Holds pointers into the document's object list, so nothing may be drawn or reset until the
  // checks on them are done.
  std::map<std::uint64_t, std::vector<const host::Object*>> partsOf;
  for (const auto& obj : host::inspect::ActiveDocument()->objects) {
    if (obj.owner) partsOf[obj.owner.value()].push_back(&obj);
    if (obj.type == dt::MACRO_OBJ && obj.owner.value() == element) nested.push_back(obj.ref.value());
  }
  ASSERT_EQ(nested.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(partsOf[nested[i]].size(), 3u);
    for (const host::Object* part : partsOf[nested[i]]) {
      EXPECT_EQ(part->type, dt::LINESEG_OBJ);
      // Relies on the list keeping the order of drawing: the first nested macro holds main lines,
      // the second axis lines.
      EXPECT_EQ(part->style, i == 0 ? 1 : 3);
    }
  }
  // The tall outline draws the same pieces without nesting.
  const Outline* tall = FindOutline("DrawCock1466_H4500");
  // Its row has zero macros, so the pieces must turn up among the outline's own lines.
  ASSERT_NE(tall, nullptr);
  EXPECT_NE(FindLine(*tall, 1545.72, 3065.37, 1317.72, 3065.37), nullptr);
  EXPECT_NE(FindLine(*tall, -355, 2599.87, 2464.01, 2599.87), nullptr);
  host::inspect::Reset();
}

TEST(CockOutlines3, Line5OutlinesCarryTheDashedStripAndTheirTellingRows) {
  for (const char* name : {"DrawCock1512_Manual", "DrawCock1512_Pneumo", "DrawCock1512_Pneumo_H3130"}) {
    SCOPED_TRACE(name);
    const Outline* o = FindOutline(name);
    ASSERT_NE(o, nullptr);
    // Each side starts where the one before ends, and the strip stays open at its upper end. The
    // table allows three dashed lines per outline, so these are all of them.
    for (const auto& l : std::vector<std::array<double, 4>>{
             {187.5, 243.75, 350, -202.5}, {350, -202.5, 331.93, -209.08}, {331.93, -209.08, 169.94, 235.77}}) {
      const OutlinePrimitive* p = FindLine(*o, l[0], l[1], l[2], l[3]);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->style, 4);
    }
    // The same body rows must hold in all three outlines, whatever their drive and height. The
    // pipe axis, for one, reaches 7.5 past each end of the body, from -7.5 to 707.5.
    EXPECT_NE(FindLine(*o, 22.5, 165, 210, 255), nullptr);
    EXPECT_NE(FindLine(*o, 490, -255, 490, 255), nullptr);
    EXPECT_NE(FindLine(*o, -7.5, 0, 707.5, 0), nullptr);
    EXPECT_NE(FindLine(*o, 587.5, 324.45, 587.5, 200.7), nullptr);
  }
}

}  // namespace
}  // namespace valvia
