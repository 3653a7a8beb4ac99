// The ball valve's fixed views: every outline against the counts, extents and members its drawing
// gives, and the relations between the sizes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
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

struct CockFigure {
  const char* name;
  int main, thin, axial, arcs, records, contours;
  double x0, x1, y0, y1;
  const char* details;  // in call order, ' '-separated
};

// Lines by style (contour segments among the main lines), arcs and circles, record shapes drawn
// through details, contours; extents with the details and axis lines.
const CockFigure kCockFigures[] = {
    {"CockOutline0_Dy50_Manual", 82, 2, 5, 5, 0, 0, -101.74, 203, -68.5, 149.5, ""},
    {"CockOutline0_Dy80_Manual", 82, 2, 5, 5, 0, 0, -92.03, 213.69, -86.8, 165, ""},
    {"CockOutline0_Dy100_Manual", 82, 2, 5, 5, 0, 0, -203.71, 348.71, -99.33, 176, ""},
    {"CockOutline0_Dy150_Manual", 82, 2, 5, 5, 0, 0, -200.12, 360.12, -125.4, 204, ""},
    {"CockOutline0_Dy200_Manual", 82, 2, 5, 5, 0, 0, -117.03, 329.03, -164.68, 252, ""},
    {"CockOutline0_Dy50_Pneumatic", 271, 0, 35, 28, 2, 0, -102.5, 142.5, -59.75, 338.25,
     "CockDetail0_Dy50_PinLeft CockDetail0_Dy50_PinRight"},
    {"CockOutline0_Dy80_Pneumatic", 267, 0, 35, 28, 2, 0, -92.5, 152.5, -83.5, 356.25,
     "CockDetail0_Dy80_PinLeft CockDetail0_Dy80_PinRight"},
    {"CockOutline0_Dy100_Pneumatic", 267, 0, 35, 28, 2, 0, -80.04, 164.96, -101.96, 379,
     "CockDetail0_Dy100_PinLeft CockDetail0_Dy100_PinRight"},
    {"CockOutline0_Dy150_Pneumatic", 267, 0, 35, 28, 2, 0, -72.79, 172.21, -130.26, 394.34,
     "CockDetail0_Dy150_PinLeft CockDetail0_Dy150_PinRight"},
    {"CockOutline1_H1459_Manual", 136, 0, 14, 31 + 6 + 1, 0, 0, -36.5, 936.5, -415, 1058, ""},
    {"CockOutline1_H1604_Manual", 140, 0, 14, 31 + 6 + 1, 0, 0, -5, 995, -510, 1108, ""},
    {"CockOutline1_H1502_Pneumatic", 250, 0, 14, 14 + 5, 0, 0, -467.5, 1367.5, -415, 1097, ""},
    {"CockOutline1_H1677_Pneumatic", 251, 0, 14, 14 + 5, 0, 0, -422.5, 1412.5, -515, 1147, ""},
    {"CockOutline1_H2772_Pneumatic", 300, 0, 17, 16 + 6, 1, 0, -466.54, 1368.46, -410.2, 2371.8,
     "CockDetail1_DrainLineBox_H2772"},
    {"CockOutline1_H2947_Pneumatic", 298, 0, 15, 20 + 6, 1, 0, -421.54, 1413.46, -510, 2421.8,
     "CockDetail1_DrainLineBox_H2947"},
    {"CockOutline2_Dy50_P8_Manual", 109, 0, 16, 0, 0, 0, -4.5, 600, -87, 119.5, ""},
    {"CockOutline2_Dy80_P8_Manual", 109, 0, 16, 0, 0, 0, -4.5, 600, -87, 119.5, ""},
    {"CockOutline2_Dy100_P8_Manual", 111, 0, 16, 0, 0, 0, -7.48, 1220, -140.48, 244, ""},
    {"CockOutline2_Dy100_Manual", 111, 0, 16, 0, 0, 0, -7.48, 1260, -140.48, 244, ""},
    {"CockOutline2_Dy150_Manual", 224, 0, 9, 45 + 6, 0, 0, -5.28, 405.73, -200, 610, ""},
    {"CockOutline2_Dy150_P8_Manual", 163, 0, 21, 1, 0, 0, -5.28, 435, -200, 270, ""},
    // 517 main lines besides the two contours' ten.
    {"CockOutline2_Dy150_H850_Pneumatic", 517 + 10, 0, 58, 19 + 3 + 3, 4, 2, -200.64, 598.55, -200, 660,
     "CockDetail2_ShaftEndOuter CockDetail2_ShaftEndInner CockDetail2_TubeEndLeft CockDetail2_TubeEndRight"},
    {"CockOutline2_Dy150_H2145_Pneumatic", 353, 0, 10, 67 + 4, 0, 0, -160, 560, -190, 1965, ""},
    {"CockOutline2_Dy50_P8_Pneumatic", 171, 0, 20, 4, 0, 0, -51, 251, -84.5, 314, ""},
    {"CockOutline2_Dy80_P8_Pneumatic", 171, 0, 20, 4, 0, 0, -51, 251, -84.5, 314, ""},
    {"CockOutline2_Dy100_P8_Pneumatic", 171, 0, 20, 4, 0, 0, -44.98, 324.97, -140.48, 427, ""},
    {"CockOutline2_Dy50_Pneumatic", 171, 0, 20, 4, 0, 0, -206, 406, -84.5, 314, ""},
    {"CockOutline2_Dy80_Pneumatic", 171, 0, 20, 4, 0, 0, -66, 266, -84.5, 351, ""},
    {"CockOutline2_Dy100_Pneumatic", 171, 0, 20, 4, 0, 0, -87.48, 367.48, -140.48, 427, ""},
};

TEST(CockOutlines, EveryOutlineMatchesItsFigures) {
  for (const CockFigure& f : kCockFigures) {
    SCOPED_TRACE(f.name);
    const Outline* o = FindOutline(f.name);
    ASSERT_NE(o, nullptr);
    const OutlineCounts c = CountOf(*o);
    EXPECT_EQ(c.lines[1], f.main);
    EXPECT_EQ(c.lines[2], f.thin);
    EXPECT_EQ(c.lines[3], f.axial);
    EXPECT_EQ(c.arcs[1] + c.arcs[2] + c.arcs[3] + c.circles, f.arcs);
    EXPECT_EQ(c.records, f.records);
    EXPECT_EQ(c.contours, f.contours);
    EXPECT_EQ(c.details, f.details);
    const OutlineExtent e = ExtentWithDetails(*o, LibraryOutlines());
    EXPECT_NEAR(e.x0, f.x0, 0.01);
    EXPECT_NEAR(e.x1, f.x1, 0.01);
    EXPECT_NEAR(e.y0, f.y0, 0.01);
    EXPECT_NEAR(e.y1, f.y1, 0.01);
  }
}


// --- line 0, manual drive

TEST(CockOutlines, Line0ManualDy50IsDrawnAsGiven) {
  const Outline* o = FindOutline("CockOutline0_Dy50_Manual");
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(o->primitives.size(), 94u);
  // The end connection first, the drain-plug boss as the arc through (50, -53), then the stem housing.
  const auto& first = o->primitives.front();
  EXPECT_EQ(first.kind, OutlineKind::Line);
  EXPECT_DOUBLE_EQ(first.v[1], -50);
  EXPECT_DOUBLE_EQ(first.v[3], 50);
  int arcs = 0;
  for (const auto& p : o->primitives) {
    if (p.kind != OutlineKind::Arc) continue;
    if (arcs++ == 0) {
      EXPECT_DOUBLE_EQ(p.v[0], 50);
      EXPECT_DOUBLE_EQ(p.v[1], -65.75);
      EXPECT_DOUBLE_EQ(p.v[2], 12.75);
      EXPECT_DOUBLE_EQ(p.v[3], 118.07);
      EXPECT_DOUBLE_EQ(p.v[4], 61.93);
      EXPECT_EQ(p.direction, -1);
      const double a = p.v[3] * M_PI / 180;
      EXPECT_NEAR(p.v[0] + p.v[2] * std::cos(a), 44, 0.01);
      EXPECT_NEAR(p.v[1] + p.v[2] * std::sin(a), -54.5, 0.01);
      EXPECT_NEAR(p.v[1] + p.v[2], -53, 1e-9) << "over (50, -53)";
    }
  }
  EXPECT_NE(FindLine(*o, 36.2, 85.03, -98.26, 149.5), nullptr);
  EXPECT_NE(FindLine(*o, 201.74, 142.15, 67.17, 77.63), nullptr);
  EXPECT_NE(FindLine(*o, 45, 108.5, 45, 105.5), nullptr);
  EXPECT_EQ(FindLine(*o, 45, 108.5, 45, 105.5)->style, 2);
  EXPECT_EQ(FindLine(*o, 50, 110.5, 50, -68.5)->style, 3);
}

TEST(CockOutlines, Line0ManualSizesFollowTheRule) {
  struct Size {
    const char* name;
    double L, E, blockTop;
  };
  const Size sizes[] = {{"CockOutline0_Dy50_Manual", 100, 50, 72.5},
                        {"CockOutline0_Dy80_Manual", 120, 64.6, 89.8},
                        {"CockOutline0_Dy100_Manual", 145, 77.475, 107.93},
                        {"CockOutline0_Dy150_Manual", 160, 103.8, 132.12},
                        {"CockOutline0_Dy200_Manual", 212, 125.46, 162.98}};
  const Outline* dy50 = FindOutline(sizes[0].name);
  ASSERT_NE(dy50, nullptr);
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.name);
    const Outline* o = FindOutline(s.name);
    ASSERT_NE(o, nullptr);
    // End faces span -E..E at 0 and L; the connecting lines lie at +-E.
    EXPECT_NE(FindLine(*o, 0, -s.E, 0, s.E), nullptr);
    int atE = 0;
    for (const auto& p : o->primitives) {
      if (p.kind == OutlineKind::Line && p.v[1] == p.v[3] && std::fabs(std::fabs(p.v[1]) - s.E) < 0.011 &&
          std::fabs(p.v[2] - p.v[0]) < 0.1 * s.L)
        ++atE;
    }
    EXPECT_EQ(atE, 4);
    // The stem axis at L / 2, the stem-housing block's top 16.5 t above the body top (18 for Dy 50).
    int stemAxes = 0, blockTops = 0;
    for (const auto& p : o->primitives) {
      stemAxes += p.kind == OutlineKind::Line && p.style == 3 && p.v[0] == s.L / 2 && p.v[2] == s.L / 2;
      blockTops += p.kind == OutlineKind::Line && p.v[1] == p.v[3] && std::fabs(p.v[1] - s.blockTop) < 0.011 &&
                   p.v[2] < p.v[0];
    }
    EXPECT_EQ(stemAxes, 1);
    EXPECT_EQ(blockTops, 1);
    // Arc angles and directions are those of Dy 50.
    std::vector<const OutlinePrimitive*> arcs, arcs50;
    for (const auto& p : o->primitives)
      if (p.kind == OutlineKind::Arc) arcs.push_back(&p);
    for (const auto& p : dy50->primitives)
      if (p.kind == OutlineKind::Arc) arcs50.push_back(&p);
    ASSERT_EQ(arcs.size(), 5u);
    for (const auto* a : arcs) {
      bool same = false;
      for (const auto* b : arcs50) same |= a->v[3] == b->v[3] && a->v[4] == b->v[4] && a->direction == b->direction;
      EXPECT_TRUE(same);
    }
  }
  // Dy 80: in the order of Dy 50, every x 1.2 times but the pipe axis's, the arms' ends and axes.
  const Outline* dy80 = FindOutline("CockOutline0_Dy80_Manual");
  ASSERT_EQ(dy80->primitives.size(), dy50->primitives.size());
  const double ownPoints[][2] = {{-10, 0},         {130, 0},         {-88, 165},      {-92.03, 156.17},
                                 {208.01, 165},    {212.02, 156.17}, {44.57, 98.92},  {-91.75, 161.42},
                                 {75.58, 98.98},   {213.69, 162.4}};
  int own = 0;
  for (std::size_t i = 0; i < dy50->primitives.size(); ++i) {
    const auto& a = dy50->primitives[i];
    const auto& b = dy80->primitives[i];
    ASSERT_EQ(a.kind, b.kind) << i;
    EXPECT_EQ(a.style, b.style) << i;
    const int points = a.kind == OutlineKind::Line ? 2 : 1;
    for (int k = 0; k < points; ++k) {
      const double x = b.v[2 * k], y = b.v[2 * k + 1];
      bool listed = false;
      for (const auto& q : ownPoints) listed |= std::fabs(q[0] - x) < 1e-9 && std::fabs(q[1] - y) < 1e-9;
      own += listed;
      if (!listed) {
        EXPECT_NEAR(x, 1.2 * a.v[2 * k], 0.011) << "primitive " << i;
      }
    }
  }
  EXPECT_EQ(own, 14) << "pipe axis ends, outer arm corners (twice each), arm axis ends";
}

// --- line 2, manual drive


TEST(CockOutlines, Line2ManualDy50OpensWithItsLeftSpigotAsGiven) {
  const Outline* o = FindOutline("CockOutline2_Dy50_P8_Manual");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(LineListing(*o, 0, 16),
            "(0, -24.5)-(0, 24.5)\n(0, 24.5)-(6, 30)\n(6, 30)-(9, 30)\n(9, 30)-(15, 36)\n(15, 36)-(19.5, 36)\n"
            "(19.5, 36)-(19.5, -36)\n(19.5, 30)-(24, 30)\n(24, 36)-(28.5, 36)\n(28.5, 36)-(28.5, -36)\n"
            "(28.5, -36)-(24, -36)\n(24, -36)-(24, 36)\n(24, -30)-(19.5, -30)\n(19.5, -36)-(15, -36)\n"
            "(15, -36)-(9, -30)\n(9, -30)-(6, -30)\n(6, -30)-(0, -24.5)\n");
  EXPECT_EQ(LineListing(*o, 16, 3), "(28.5, 36)-(74.79, 63.5)\n(28.5, -36)-(79, -66)\n(79, -66)-(82, -66)\n");
  // The right spigot mirrors the left about the stem axis.
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_DOUBLE_EQ(o->primitives[19 + i].v[0], 200 - o->primitives[i].v[0]);
    EXPECT_DOUBLE_EQ(o->primitives[19 + i].v[3], o->primitives[i].v[3]);
  }
}

TEST(CockOutlines, Line2ManualSizesDifferOnlyWhereTheyAreGiven) {
  // Dy 80: the spigots and their step lines 16 further out, the cone lines from the new collar corners.
  const Outline* dy50 = FindOutline("CockOutline2_Dy50_P8_Manual");
  const Outline* dy80 = FindOutline("CockOutline2_Dy80_P8_Manual");
  ASSERT_TRUE(dy50 && dy80);
  ASSERT_EQ(dy50->primitives.size(), dy80->primitives.size());
  int differ = 0;
  for (std::size_t i = 0; i < dy50->primitives.size(); ++i) {
    const auto& a = dy50->primitives[i];
    const auto& b = dy80->primitives[i];
    bool same = true;
    for (int k = 0; k < 4; ++k) same &= a.v[k] == b.v[k];
    if (same) continue;
    ++differ;
    EXPECT_DOUBLE_EQ(a.v[0], b.v[0]) << i;
    for (int k : {1, 3}) {
      if (a.v[k] != b.v[k]) {
        EXPECT_DOUBLE_EQ(std::fabs(b.v[k]) - std::fabs(a.v[k]), 16) << i;
      }
    }
  }
  EXPECT_EQ(differ, 16 + 16 + 6 + 4) << "spigots, step lines, cone lines";
  // Dy 100: P 8 and any other P differ in the lever arm's three lines, ending at 1220 and 1260.
  const Outline* p8 = FindOutline("CockOutline2_Dy100_P8_Manual");
  const Outline* other = FindOutline("CockOutline2_Dy100_Manual");
  ASSERT_TRUE(p8 && other);
  ASSERT_EQ(p8->primitives.size(), other->primitives.size());
  int lever = 0;
  for (std::size_t i = 0; i < p8->primitives.size(); ++i) {
    const auto& a = p8->primitives[i];
    const auto& b = other->primitives[i];
    bool same = true;
    for (int k = 0; k < 4; ++k) same &= a.v[k] == b.v[k];
    if (same) continue;
    ++lever;
    EXPECT_TRUE(a.v[0] == 1220 || a.v[2] == 1220) << i;
    EXPECT_TRUE(b.v[0] == 1260 || b.v[2] == 1260) << i;
  }
  EXPECT_EQ(lever, 3);
  // The enlarged body: centre piece, bolts and the cones' top at the flange.
  EXPECT_NE(FindLine(*p8, 47.38, 64.98, 105.09, 109.73), nullptr);
  EXPECT_NE(FindLine(*p8, 110.07, -133, 169.92, -133), nullptr);
  EXPECT_NE(FindLine(*p8, 105.09, 105.57, 105.09, 104.74), nullptr);
}

// --- line 2, pneumatic drive

// How many primitives two outlines of one sequence differ in.
int Differing(const Outline& a, const Outline& b) {
  EXPECT_EQ(a.primitives.size(), b.primitives.size());
  int n = 0;
  for (std::size_t i = 0; i < std::min(a.primitives.size(), b.primitives.size()); ++i) {
    const auto& p = a.primitives[i];
    const auto& q = b.primitives[i];
    EXPECT_EQ(p.kind, q.kind) << i;
    EXPECT_EQ(p.style, q.style) << i;
    bool same = true;
    for (int k = 0; k < 5; ++k) same &= p.v[k] == q.v[k];
    n += !same;
  }
  return n;
}

TEST(CockOutlines, Line2PneumaticOutlinesShareOneSequence) {
  const Outline* dy50 = FindOutline("CockOutline2_Dy50_P8_Pneumatic");
  const Outline* dy80 = FindOutline("CockOutline2_Dy80_P8_Pneumatic");
  const Outline* other50 = FindOutline("CockOutline2_Dy50_Pneumatic");
  const Outline* empty = FindOutline("CockOutline2_Dy150_P8_Pneumatic");
  ASSERT_TRUE(dy50 && dy80 && other50 && empty);
  EXPECT_TRUE(empty->primitives.empty());
  // Dy 80 differs in the end connections, their inner edges and the four body edges starting at them.
  EXPECT_EQ(Differing(*dy50, *dy80), 16 + 16 + 6 + 4);
  // Other pressures: the body runs (1 to 9: 105 primitives), the bracket and its bolt stay.
  const auto& p = dy50->primitives;
  const auto& q = other50->primitives;
  ASSERT_EQ(p.size(), 195u);
  for (std::size_t i = 0; i < 105; ++i) {
    EXPECT_TRUE(p[i].v[0] == q[i].v[0] && p[i].v[1] == q[i].v[1] && p[i].v[2] == q[i].v[2]) << i;
  }
  for (std::size_t i = 195 - 2 - 7 - 4 - 10; i < 195 - 2 - 7 - 4; ++i) {
    EXPECT_TRUE(p[i].v[0] == q[i].v[0] && p[i].v[1] == q[i].v[1] && p[i].v[3] == q[i].v[3]) << "bracket " << i;
  }
  // The bracket's corners are the only arcs; the upper body edges end on the plate's underside.
  EXPECT_NE(FindLine(*dy50, 28.5, 36, 66.37, 58.5), nullptr);
  EXPECT_NE(FindLine(*dy80, 28.5, 52, 66.37, 58.5), nullptr);
  EXPECT_NE(FindLine(*FindOutline("CockOutline2_Dy100_P8_Pneumatic"), 47.38, 64.98, 84.1, 97.26), nullptr);
}

// --- line 0, pneumatic drive

TEST(CockOutlines, Line0PneumaticPinsAndActuatorFollowTheirSizes) {
  struct Pin {
    const char* detail;
    double xc, yc, a, b;
  };
  const Pin pins[] = {{"CockDetail0_Dy50_PinLeft", 42.5, 100, 1.25, 2.5},
                      {"CockDetail0_Dy50_PinRight", 57.5, 100, 1.25, 2.5},
                      {"CockDetail0_Dy80_PinLeft", 51, 122.8, 1.5, 3},
                      {"CockDetail0_Dy80_PinRight", 69, 122.8, 1.5, 3},
                      {"CockDetail0_Dy100_PinLeft", 61.2, 147.36, 1.8, 3.6},
                      {"CockDetail0_Dy100_PinRight", 82.8, 147.36, 1.8, 3.6},
                      {"CockDetail0_Dy150_PinLeft", 67.32, 162.1, 1.98, 3.96},
                      {"CockDetail0_Dy150_PinRight", 91.08, 162.1, 1.98, 3.96}};
  for (const Pin& p : pins) {
    const Outline* d = FindOutline(p.detail);
    ASSERT_NE(d, nullptr) << p.detail;
    ASSERT_EQ(d->primitives.size(), 1u);
    const auto& e = d->primitives[0];
    EXPECT_EQ(e.kind, OutlineKind::Ellipse);
    EXPECT_DOUBLE_EQ(e.v[0], p.xc);
    EXPECT_DOUBLE_EQ(e.v[1], p.yc);
    EXPECT_DOUBLE_EQ(e.v[2], p.a);
    EXPECT_DOUBLE_EQ(e.v[3], p.b);
    EXPECT_DOUBLE_EQ(e.v[4], 0);
  }
  // The details are called right after the pin marks (four axis strokes).
  const Outline* dy50 = FindOutline("CockOutline0_Dy50_Pneumatic");
  ASSERT_NE(dy50, nullptr);
  for (std::size_t i = 0; i < dy50->primitives.size(); ++i) {
    if (dy50->primitives[i].kind != OutlineKind::Detail || dy50->primitives[i].detail != pins[0].detail) continue;
    for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(dy50->primitives[i - k].style, 3);
  }
  // The actuator is 245 wide in every size; Dy 150's housing 74 tall, the others' 85.
  struct Size {
    const char* name;
    double housing0, housing1;
  };
  for (const Size& s : {Size{"CockOutline0_Dy50_Pneumatic", 176.25, 261.25}, Size{"CockOutline0_Dy80_Pneumatic", 194.25, 279.25},
                        Size{"CockOutline0_Dy100_Pneumatic", 228.15, 313.15},
                        Size{"CockOutline0_Dy150_Pneumatic", 248.49, 322.49}}) {
    const Outline* o = FindOutline(s.name);
    ASSERT_NE(o, nullptr);
    const OutlineExtent e = ExtentOf(*o);
    EXPECT_NEAR(e.x1 - e.x0, 245, 1e-9) << s.name;
    double low = 1e9, high = -1e9;
    for (const auto& p : o->primitives) {
      if (p.kind == OutlineKind::Arc && p.v[2] == 7.5) {
        low = std::min(low, p.v[1] - 7.5);
        high = std::max(high, p.v[1] + 7.5);
      }
    }
    EXPECT_NEAR(low, s.housing0, 0.011) << s.name;
    EXPECT_NEAR(high, s.housing1, 0.011) << s.name;
  }
  // Dy 50 draws its side bolt heads last, ten lines each.
  const auto& last = dy50->primitives.back();
  EXPECT_DOUBLE_EQ(last.v[0], 100 - 8.75);
}

// --- line 1, manual drive

TEST(CockOutlines, Line1ManualViewsOpenAndCloseWithTheirSpigotsAndReachPastTheRim) {
  const Outline* h1459 = FindOutline("CockOutline1_H1459_Manual");
  const Outline* h1604 = FindOutline("CockOutline1_H1604_Manual");
  ASSERT_TRUE(h1459 && h1604);
  EXPECT_EQ(LineListing(*h1459, 0, 11),
            "(0, 199)-(8.08, 213)\n(8.08, 213)-(26.08, 213)\n(26.08, 231)-(53.08, 231)\n(53.08, 213)-(89.08, 213)\n"
            "(8.08, -213)-(26.08, -213)\n(26.08, -231)-(53.08, -231)\n(53.08, -213)-(89.08, -213)\n"
            "(0, -199)-(8.08, -213)\n(0, 199)-(0, -199)\n(8.08, -213)-(8.08, 213)\n(89.08, 213)-(89.08, -213)\n");
  // The rings' sides close the outline: the left ring's, then the right ring's.
  const std::size_t n = h1459->primitives.size();
  EXPECT_EQ(LineListing(*h1459, n - 4, 4),
            "(26.08, 231)-(26.08, -231)\n(53.08, -231)-(53.08, 231)\n(873.92, 231)-(873.92, -231)\n"
            "(846.92, -231)-(846.92, 231)\n");
  // Spokes run out past the rim (outer radius 306) to 477.5 from the centre.
  struct Wheel {
    const Outline* o;
    double xc, yc;
  };
  for (const Wheel& w : {Wheel{h1459, 450, 571.5}, Wheel{h1604, 495, 621.5}}) {
    double reach = 0;
    int rims = 0;
    for (const auto& p : w.o->primitives) {
      if (p.kind == OutlineKind::Arc && p.v[2] == 18 && std::hypot(p.v[0] - w.xc, p.v[1] - w.yc) > 400)
        reach = std::max(reach, std::hypot(p.v[0] - w.xc, p.v[1] - w.yc) + 18);
      rims += p.kind == OutlineKind::Arc && p.v[0] == w.xc && p.v[1] == w.yc && (p.v[2] == 270 || p.v[2] == 306);
    }
    EXPECT_NEAR(reach, 477.5, 1e-9);
    EXPECT_EQ(rims, 8);
  }
  // H 1604 ends with its stem axis, which stops at y -415 inside the drain plug.
  const auto& last = h1604->primitives.back();
  EXPECT_EQ(last.style, 3);
  EXPECT_DOUBLE_EQ(last.v[0], 495);
  EXPECT_DOUBLE_EQ(last.v[1], -415);
  EXPECT_NE(FindLine(*h1604, 504.18, -400.39, 508.75, -410.25), nullptr);
  EXPECT_NE(FindLine(*h1604, 306, 441.5, 477, 441.5), nullptr) << "the housing's bottom and the plate's edge in one";
}

TEST(CockOutlines, Line1PneumaticShortViewsShareTheirActuatorMovedBy45And50) {
  const Outline* small = FindOutline("CockOutline1_H1502_Pneumatic");
  const Outline* big = FindOutline("CockOutline1_H1677_Pneumatic");
  ASSERT_TRUE(small && big);
  // The top plate, given point by point, and its copy moved by (45, 50).
  EXPECT_NE(FindLine(*small, 666, 1038.95, 763.82, 1092.94), nullptr);
  EXPECT_NE(FindLine(*big, 711, 1088.95, 808.82, 1142.94), nullptr);
  // The actuator's axis spans 1835 about the body's centre; the drain lever as given.
  EXPECT_NE(FindLine(*small, -467.5, 561.95, 1367.5, 561.95), nullptr);
  EXPECT_NE(FindLine(*small, 542.3, -346.28, 463.66, -358.68), nullptr);
  EXPECT_NE(FindLine(*big, 587.3, -396.28, 508.66, -408.68), nullptr);
  // The short views open with rows 1 to 11 of the left end connection.
  EXPECT_EQ(LineListing(*small, 0, 2), "(0, 199)-(8.08, 213)\n(8.08, 213)-(26.08, 213)\n");
  EXPECT_EQ(LineListing(*big, 0, 2), "(0, 251)-(8.08, 265)\n(8.08, 265)-(26.08, 265)\n");
}

TEST(CockOutlines, Line1PneumaticTallViewsRaiseTheActuatorOnAColumn) {
  struct Pair {
    const char* shortName;
    const char* tallName;
    const char* box;
    double boxX, boxY;
  };
  for (const Pair& p : {Pair{"CockOutline1_H1502_Pneumatic", "CockOutline1_H2772_Pneumatic", "CockDetail1_DrainLineBox_H2772",
                             441.96, 1292.5},
                        Pair{"CockOutline1_H1677_Pneumatic", "CockOutline1_H2947_Pneumatic", "CockDetail1_DrainLineBox_H2947",
                             486.96, 1342.5}}) {
    SCOPED_TRACE(p.tallName);
    const Outline* low = FindOutline(p.shortName);
    const Outline* tall = FindOutline(p.tallName);
    ASSERT_TRUE(low && tall);
    // The actuator's axis and the top plate's slanted edge, moved by (0.96, 1270).
    for (const auto& q : low->primitives) {
      if (q.kind != OutlineKind::Line || q.style != 1 || q.v[1] < 500 || q.v[3] < 500) continue;
      EXPECT_NE(FindLine(*tall, q.v[0] + 0.96, q.v[1] + 1270, q.v[2] + 0.96, q.v[3] + 1270), nullptr)
          << q.v[0] << " " << q.v[1] << " " << q.v[2] << " " << q.v[3];
    }
    // The drain line's box: one rectangle record of side 72.
    const Outline* box = FindOutline(p.box);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->primitives.size(), 1u);
    const auto& r = box->primitives[0];
    EXPECT_EQ(r.kind, OutlineKind::Rectangle);
    EXPECT_DOUBLE_EQ(r.v[0], p.boxX);
    EXPECT_DOUBLE_EQ(r.v[1], p.boxY);
    EXPECT_DOUBLE_EQ(r.v[2], 0);
    EXPECT_DOUBLE_EQ(r.v[3], 72);
    EXPECT_DOUBLE_EQ(r.v[4], 72);
  }
}

// --- line 2, pneumatic drive, Dy 150

TEST(CockOutlines, TheH850ViewDrawsItsContoursAndRecordDetailsThroughTheHost) {
  const Outline* o = FindOutline("CockOutline2_Dy150_H850_Pneumatic");
  ASSERT_NE(o, nullptr);
  // Both tube ends are the same half ellipse bulging toward -x.
  for (const auto& [name, x] : {std::pair{"CockDetail2_TubeEndLeft", -111.0}, std::pair{"CockDetail2_TubeEndRight", 511.0}}) {
    const Outline* d = FindOutline(name);
    ASSERT_NE(d, nullptr);
    const auto points = ShapePoints(d->primitives[0]);
    EXPECT_NEAR(points.front().first, x, 1e-9);
    EXPECT_NEAR(points.front().second, 486, 1e-9);
    EXPECT_NEAR(points.back().second, 474, 1e-9);
    EXPECT_NEAR(points[points.size() / 2].first, x - 3, 1e-9);
  }
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  ASSERT_NE(dt::CreateDocument(r), 0);
  dt::NewGroup(0);
  DrawOutlineAt(*o, 0, 0);
  dt::EndGroup();
  std::map<int, int> types;
  std::map<std::uint64_t, int> segmentsOf;
  std::vector<std::uint64_t> contours;
  for (const auto& obj : host::inspect::ActiveDocument()->objects) {
    ++types[obj.type];
    if (obj.type == dt::CONTOUR_OBJ) contours.push_back(obj.ref.value());
    if (obj.owner) ++segmentsOf[obj.owner.value()];
  }
  EXPECT_EQ(types[dt::CONTOUR_OBJ], 2);
  EXPECT_EQ(types[dt::ELLIPSE_OBJ], 2);
  EXPECT_EQ(types[dt::ELLIPSE_ARC_OBJ], 2);
  EXPECT_EQ(types[dt::LINESEG_OBJ], 517 + 10 + 58);
  for (const auto c : contours) EXPECT_EQ(segmentsOf[c], 5);
  host::inspect::Reset();
}

TEST(CockOutlines, Dy150ViewsShareTheirEndConnectionsAsGiven) {
  const Outline* p8 = FindOutline("CockOutline2_Dy150_P8_Manual");
  const Outline* h850 = FindOutline("CockOutline2_Dy150_H850_Pneumatic");
  const Outline* other = FindOutline("CockOutline2_Dy150_Manual");
  const Outline* h2145 = FindOutline("CockOutline2_Dy150_H2145_Pneumatic");
  ASSERT_TRUE(p8 && h850 && other && h2145);
  // H 850 has the manual P 8 view's two end connections; H 2145 the other view's first ten lines.
  EXPECT_EQ(LineListing(*h850, 0, 38), LineListing(*p8, 0, 38));
  EXPECT_EQ(LineListing(*h2145, 0, 10), LineListing(*other, 0, 10));
  // The two Dy 150 manual views share their face line, the bevels to 81 and the step at x 11.
  EXPECT_EQ(LineListing(*p8, 0, 4), LineListing(*other, 0, 4));
  EXPECT_NE(FindLine(*h2145, -5.28, 0, 405.73, 0), nullptr);
  EXPECT_NE(FindLine(*other, -5.28, 0, 405.73, 0), nullptr);
}

}  // namespace
}  // namespace valvia
