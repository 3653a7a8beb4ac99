/*
 * Checks outlines from their text form to the drawn objects: ReadOutlines turns text into
 * primitives or one error, ExtentOf measures them, and the Draw functions send them to the host.
 * The reader tests use small texts of their own, while the later ones look up the library's
 * outlines by name and hold them against tables of counts, extents and full listings. The drawing
 * tests share the host's state, so they reset it, create a document, draw inside a group and then
 * read the group's objects back.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "valvia/outlines/outline.h"
#include "valvia/outlines/outline_draw.h"

namespace valvia {
namespace {

TEST(OutlineReader, ReadsEveryKindWithItsNumbers) {
  // The text mixes CRLF and LF line ends, indents a line, has a comment and a blank line, and
  // stops without a newline after the last end; none of this may matter to the reader.
  const auto r = ReadOutlines(
      "# a comment\r\noutline Part_1\n  line 2 -1.5 0 10.25 3\narc 1 1 -2 5 270 90.5 cw\ncircle 3 0 0 0.01\n"
      "stretch 1 5 45.1 5 136.25\nend\n\noutline Empty\nend");
  ASSERT_FALSE(r.error) << r.error->message;
  ASSERT_EQ(r.outlines.size(), 2u);
  const auto& p = r.outlines[0].primitives;
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].kind, OutlineKind::Line);
  EXPECT_EQ(p[0].style, 2);
  // The style is kept apart from the numbers, so v[0] is the first coordinate: for this line v
  // holds x1, y1, x2, y2.
  EXPECT_DOUBLE_EQ(p[0].v[0], -1.5);
  EXPECT_DOUBLE_EQ(p[0].v[2], 10.25);
  EXPECT_EQ(p[1].kind, OutlineKind::Arc);
  // The direction word is no number either: cw becomes -1 here, and v of an arc ends with the end
  // angle at v[4].
  EXPECT_EQ(p[1].direction, -1);
  EXPECT_DOUBLE_EQ(p[1].v[4], 90.5);
  EXPECT_EQ(p[2].kind, OutlineKind::Circle);
  EXPECT_EQ(p[3].kind, OutlineKind::Stretch);
  EXPECT_TRUE(r.outlines[1].primitives.empty());
}

TEST(OutlineReader, RefusesDamagedTextWithTheLineAndTheReason) {
  struct Case {
    const char* text;
    int line;
    const char* words;
  };
  // The expected line is where the fault is reported, which is not always where it is noticed. A
  // macro or contour left open is reported at its opening line and a missing end at the outline's
  // own line, but a contour with too few lines at its endcontour. Faults in a detail's target are
  // reported at the detail line, even when the target is defined further down.
  const Case cases[] = {
      {"outline A\nline 1 0 0 1\nend\n", 2, "takes a style and 4 numbers"},
      {"outline A\nline 5 0 0 1 1\nend\n", 2, "style is 1, 2, 3 or 4"},
      {"outline A\nline 0 0 0 1 1\nend\n", 2, "style is 1, 2, 3 or 4"},
      {"outline A\ncontour 4\nend\n", 2, "contour takes its style"},
      {"outline A\nmacro\nmacro\nendmacro\nendmacro\nend\n", 3, "macros do not nest"},
      {"outline A\nmacro\nline 1 0 0 1 1\nend\n", 2, "macro of A is not closed"},
      {"outline A\nendmacro\nend\n", 2, "endmacro without a macro"},
      {"outline A\nmacro now\nendmacro\nend\n", 2, "nothing after it"},
      {"outline A\nmacro\nellipse 1 0 0 1 1 0\nendmacro\nend\n", 3, "lines, arcs and circles"},
      {"outline A\nmacro\ncontour 1\nendmacro\nend\n", 3, "lines, arcs and circles"},
      {"outline A\ncontour 1\nmacro\nend\n", 3, "lines only"},
      {"outline A\nline 1 0 0 1.234 1\nend\n", 2, "at most two decimals"},
      {"outline A\nline 1 0 0 1e3 1\nend\n", 2, "no number"},
      {"outline A\nline 1 0 0 nan 1\nend\n", 2, "no number"},
      {"outline A\nline 1 0 0 100001 1\nend\n", 2, "within 100000"},
      {"outline A\nline 1 0 0 1. 1\nend\n", 2, "no number"},
      {"outline A\narc 1 0 0 0 0 90 ccw\nend\n", 2, "radius must be positive"},
      {"outline A\narc 1 0 0 1 0 90 up\nend\n", 2, "ccw or cw"},
      {"outline A\ncircle 1 0 0 -1\nend\n", 2, "radius must be positive"},
      {"outline A\nhexagon 1 0 0\nend\n", 2, "unknown word 'hexagon'"},
      {"outline A\npolygon 1 0 0\nend\n", 2, "takes a style and 6 numbers"},
      {"outline A\npolygon 1 2 0 0 0 5 1\nend\n", 2, "3 to 64 vertices"},
      {"outline A\npolygon 1 6.5 0 0 0 5 1\nend\n", 2, "3 to 64 vertices"},
      {"outline A\npolygon 1 6 0 0 0 5 2\nend\n", 2, "flag is 0 or 1"},
      {"outline A\nellipse 1 0 0 5 0 0\nend\n", 2, "semi-axes must be positive"},
      {"outline A\nearc 1 0 0 5 3 0 10 20\nend\n", 2, "and ccw or cw"},
      {"outline A\nrect 1 0 0 0 5 -5\nend\n", 2, "sides must be positive"},
      {"outline A\ncontour 1\nline 1 0 0 1 0\nline 1 1 1 2 2\nendcontour\nend\n", 4, "starts where"},
      {"outline A\ncontour 1\nline 1 0 0 1 0\narc 1 0 0 1 0 90 ccw\nendcontour\nend\n", 4, "lines only"},
      {"outline A\ncontour 1\nline 2 0 0 1 0\nendcontour\nend\n", 3, "have its style"},
      {"outline A\ncontour 1\ncontour 1\nend\n", 3, "do not nest"},
      {"outline A\ncontour 1\nline 1 0 0 1 0\nend\n", 2, "not closed"},
      {"outline A\ncontour 1\nline 1 0 0 1 0\nendcontour\nend\n", 4, "2 to 22 lines"},
      {"outline A\nendcontour\nend\n", 2, "without a contour"},
      {"outline A\ndetail B\nend\n", 2, "no outline B"},
      {"outline A\ndetail B\nend\noutline B\nline 1 0 0 1 1\nend\n", 2, "exactly one ellipse"},
      {"outline A\ndetail B\ndetail B\nend\noutline B\nellipse 1 0 0 1 1 0\nend\n", 3, "drawn twice"},
      {"line 1 0 0 1 1\n", 1, "outside an outline"},
      {"outline A\nline 1 0 0 1 1\n", 1, "A has no end"},
      {"outline A\noutline B\nend\n", 2, "no end before the next"},
      {"end\n", 1, "end without an outline"},
      {"outline A\nend\noutline A\nend\n", 3, "defined twice"},
      {"outline A-1\nend\n", 1, "one name"},
      {"outline\nend\n", 1, "one name"},
      {"outline A\nend now\n", 2, "nothing after it"},
  };
  for (const Case& c : cases) {
    const auto r = ReadOutlines(c.text);
    ASSERT_TRUE(r.error) << c.text;
    // Reading is all or nothing: a text with an error yields no outlines, not even those completed
    // before it.
    EXPECT_TRUE(r.outlines.empty());
    EXPECT_EQ(r.error->line, c.line) << c.text;
    EXPECT_NE(r.error->message.find(c.words), std::string::npos) << c.text << " -> " << r.error->message;
  }
  // A NUL inside the text is refused too (the literal above ends at it).
  const std::string withNul("outline A\nline 1 0 0 1 1\0\nend\n", 30);
  // The count of 30 is 10 for the first line, 14 characters plus the NUL and the newline for the
  // second, and 4 for the last. Without it the string would stop at the NUL and the reader would
  // never meet it.
  const auto r = ReadOutlines(withNul);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->line, 2);
  EXPECT_NE(r.error->message.find("control character"), std::string::npos);
}

TEST(OutlineReader, ReadsRecordShapesContoursAndDetails) {
  std::string text =
      "outline V\nellipse 1 10 20 6 3 180\nearc 1 101 177.3 20 14 360 158 22 ccw\nrect 1 441.96 1292.5 0 72 72\n"
      "polygon 1 6 5 -3 0 10 1\ncontour 1\n";
  // A closed 22-line contour: the longest a contour holds.
  for (int i = 0; i < 22; ++i) {
    // The modulo brings the last end point back to angle 0, so it comes from the same expression
    // as the first start point and prints as the same text. Each other line also starts with
    // exactly the digits its predecessor ended with, as a contour demands.
    const double a0 = i * 2 * M_PI / 22, a1 = (i + 1) % 22 * 2 * M_PI / 22;
    char buf[96];
    // Coordinates are cut to two decimals because the reader refuses more.
    std::snprintf(buf, sizeof buf, "line 1 %.2f %.2f %.2f %.2f\n", std::round(100 * std::cos(a0)) / 100,
                  std::round(100 * std::sin(a0)) / 100, std::round(100 * std::cos(a1)) / 100,
                  std::round(100 * std::sin(a1)) / 100);
    text += buf;
  }
  text += "endcontour\ndetail Pin\nend\noutline Pin\nellipse 1 0 -40 2 1 90\nend\n";
  const auto r = ReadOutlines(text);
  ASSERT_FALSE(r.error) << r.error->line << ": " << r.error->message;
  const auto& p = r.outlines[0].primitives;
  // Four shapes, the contour's opening mark, its 22 lines, its closing mark and the detail make
  // 29. A contour is kept flat in the list, so its marks are at 4 and 27 with the lines between
  // them.
  ASSERT_EQ(p.size(), 4u + 1 + 22 + 1 + 1);
  EXPECT_EQ(p[0].kind, OutlineKind::Ellipse);
  EXPECT_EQ(p[1].kind, OutlineKind::EllipticArc);
  EXPECT_DOUBLE_EQ(p[1].v[6], 22);
  EXPECT_EQ(p[2].kind, OutlineKind::Rectangle);
  EXPECT_EQ(p[3].kind, OutlineKind::Polygon);
  EXPECT_EQ(p[4].kind, OutlineKind::Contour);
  EXPECT_EQ(p[27].kind, OutlineKind::EndContour);
  EXPECT_EQ(p[28].kind, OutlineKind::Detail);
  EXPECT_EQ(p[28].detail, "Pin");

  // The elliptic arc's angles are directions from the centre: it ends at (83.68, 184.3) and
  // (118.32, 184.3) and passes below the centre.
  const auto arc = ShapePoints(p[1]);
  // A direction of 158 degrees meets the ellipse 18.68 from the centre, which gives x = 101 -
  // 17.32 = 83.68. Taken as the ellipse's parameter instead, 158 would give 101 + 20 * cos 158 =
  // 82.46 and fail here.
  EXPECT_NEAR(arc.front().first, 83.68, 0.01);
  EXPECT_NEAR(arc.front().second, 184.3, 0.01);
  EXPECT_NEAR(arc.back().first, 118.32, 0.01);
  EXPECT_NEAR(arc.back().second, 184.3, 0.01);
  Outline single{"one", {p[1]}};
  // Counter-clockwise from 158 to 22 the arc passes 270, so its lowest point is a full semi-axis
  // of 14 below the centre, far lower than either end.
  EXPECT_NEAR(ExtentOf(single).y0, 177.3 - 14, 1e-6);
  single.primitives = {p[2]};
  const OutlineExtent rect = ExtentOf(single);
  // The last two numbers of a rectangle are its sides, measured from the given corner: 441.96 + 72
  // = 513.96 and 1292.5 + 72 = 1364.5.
  EXPECT_NEAR(rect.x1, 513.96, 1e-9);
  EXPECT_NEAR(rect.y1, 1364.5, 1e-9);
  single.primitives = {p[0]};
  // The half turn of 180 degrees leaves the ellipse's extent as it was: 10 + 6 = 16 and 20 + 3 =
  // 23.
  EXPECT_NEAR(ExtentOf(single).x1, 16, 1e-9);
  EXPECT_NEAR(ExtentOf(single).y1, 23, 1e-9);
  // Details count toward the extent only when followed.
  EXPECT_NEAR(ExtentWithDetails(r.outlines[0], r.outlines).y0, -42, 1e-9);
  EXPECT_GT(ExtentOf(r.outlines[0]).y0, -12);
}

TEST(OutlineReader, HoldsItsLimits) {
  std::string many = "outline A\n";
  // The loop runs up to and including the limit, which makes exactly one primitive too many.
  for (std::size_t i = 0; i <= kMaxOutlinePrimitives; ++i) many += "line 1 0 0 1 1\n";
  many += "end\n";
  const auto r = ReadOutlines(many);
  ASSERT_TRUE(r.error);
  EXPECT_NE(r.error->message.find("more than 2000"), std::string::npos);
  // A run of # is a single comment, valid in itself, so only the length of the text can be what is
  // refused.
  EXPECT_TRUE(ReadOutlines(std::string(kMaxOutlineText + 1, '#')).error);
}

TEST(OutlineExtent, ArcsReachTheirTrueExtent) {
  const auto r = ReadOutlines("outline A\narc 1 0 0 10 80 100 ccw\narc 1 0 0 10 10 -10 cw\nend\n");
  ASSERT_FALSE(r.error);
  const OutlineExtent e = ExtentOf(r.outlines[0]);
  // Both ends of the first arc, at 80 and 100 degrees, lie at y = 9.85, so the ends alone would
  // miss the top at 10. The second arc's ends likewise stop at x = 9.85.
  EXPECT_NEAR(e.y1, 10, 1e-9);  // passes 90
  EXPECT_NEAR(e.x1, 10, 1e-9);  // the clockwise arc passes 0
  EXPECT_NEAR(e.x0, 10 * std::cos(100 * 3.14159265358979 / 180), 1e-9);
}

TEST(OutlineDrawing, QuadrantsFlipPointsAndTurnArcRanges) {
  // The arc and the line have different numbers throughout, so a swapped axis or a wrong sign
  // shows in the results.
  const auto read = ReadOutlines("outline Q\narc 1 10 20 5 0 90 ccw\nline 2 1 2 3 4\nend\n");
  ASSERT_FALSE(read.error);
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  ASSERT_NE(dt::CreateDocument(r), 0);
  struct Want {
    int sx, sy;
    double xc, yc, a1;
  };
  // A flip of one axis turns the arc's sense round, so its ends have to change places to keep it
  // counter-clockwise. With x flipped, 0 and 90 become 180 and 90, and the arc then starts at 90.
  // With both axes flipped it is simply turned by 180.
  for (const Want& w : {Want{1, 1, 10, 20, 0}, Want{-1, 1, -10, 20, 90}, Want{-1, -1, -10, -20, 180},
                        Want{1, -1, 10, -20, 270}}) {
    // The group gathers what is drawn until EndGroup, in the order of the outline's primitives, so
    // the arc is object 0 and the line object 1. It is deleted at the end of each round.
    const dt::reference group = dt::NewGroup(1);
    DrawOutlineInQuadrant(read.outlines[0], w.sx, w.sy);
    dt::EndGroup();
    const auto objects = dt::GroupObjects(group);
    ASSERT_EQ(objects.size(), 2u);
    dt::ArcParam arc{};
    ASSERT_EQ(dt::GetObjParam(objects[0], &arc, sizeof arc, 0), dt::ARC_OBJ);
    EXPECT_DOUBLE_EQ(arc.xc, w.xc);
    EXPECT_DOUBLE_EQ(arc.yc, w.yc);
    // The remainder lets a start angle given with a full turn added, such as 450 for 90, count as
    // the same angle.
    EXPECT_NEAR(std::fmod(arc.ang1, 360), w.a1, 1e-9);
    dt::LineSegParam line{};
    ASSERT_EQ(dt::GetObjParam(objects[1], &line, sizeof line, 0), dt::LINESEG_OBJ);
    EXPECT_DOUBLE_EQ(line.x2, 3 * w.sx);
    EXPECT_DOUBLE_EQ(line.y2, 4 * w.sy);
    dt::DeleteGroup(group);
  }
  host::inspect::Reset();
}

TEST(OutlineDrawing, RecordShapesAndContoursGoThroughTheHostPlacedAndMirrored) {
  const auto read = ReadOutlines(
      "outline R\nellipse 1 10 20 6 3 180\nearc 1 0 0 4 2 0 0 90 ccw\nrect 1 2 3 0 4 4\npolygon 1 6 0 0 0 5 1\n"
      "contour 1\nline 1 0 0 1 0\nline 1 1 0 1 1\nendcontour\nend\n");
  ASSERT_FALSE(read.error) << read.error->message;
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  ASSERT_NE(dt::CreateDocument(r), 0);
  struct Want {
    bool mirrored;
    double rectX0, rectX1, ellipseX;
  };
  // Placed at 100, the rectangle from x = 2 to 6 spans 102 to 106. Mirrored there it spans 100 - 6
  // = 94 to 100 - 2 = 98, and the ellipse's centre at 10 goes to 110 or 90.
  for (const Want& w : {Want{false, 102, 106, 110}, Want{true, 94, 98, 90}}) {
    SCOPED_TRACE(w.mirrored);
    const dt::reference group = dt::NewGroup(0);
    if (w.mirrored)
      DrawOutlineMirroredAt(read.outlines[0], 100, 0);
    else
      DrawOutlineAt(read.outlines[0], 100, 0);
    dt::EndGroup();
    std::map<int, int> types;
    double x0 = 1e9, x1 = -1e9;
    const auto objects = dt::GroupObjects(group);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      // Without a buffer the call serves only to tell the object's type.
      const int type = dt::GetObjParam(objects[i], nullptr, 0, 0);
      ++types[type];
      // The rectangle's four sides follow the ellipse and the arc.
      if (i >= 2 && i < 6) {
        dt::LineSegParam s{};
        ASSERT_EQ(dt::GetObjParam(objects[i], &s, sizeof s, 0), dt::LINESEG_OBJ);
        // Both ends of each side are taken in, so the result does not depend on the direction in
        // which a side is drawn, which mirroring may change.
        x0 = std::min({x0, s.x1, s.x2});
        x1 = std::max({x1, s.x1, s.x2});
      }
    }
    EXPECT_EQ(types[dt::ELLIPSE_OBJ], 1);
    EXPECT_EQ(types[dt::ELLIPSE_ARC_OBJ], 1);
    // Four sides of the rectangle and six of the polygon. The contour's own two lines are not
    // among the group's objects; they are counted as the one contour object.
    EXPECT_EQ(types[dt::LINESEG_OBJ], 4 + 6);
    EXPECT_EQ(types[dt::CONTOUR_OBJ], 1);
    EXPECT_NEAR(x0, w.rectX0, 1e-9);
    EXPECT_NEAR(x1, w.rectX1, 1e-9);
    const auto* ellipse = host::inspect::FindObject(objects[0]);
    ASSERT_NE(ellipse, nullptr);
    EXPECT_NEAR(std::get<host::EllipseData>(ellipse->data).c.x, w.ellipseX, 1e-9);
    dt::DeleteGroup(group);
  }
  host::inspect::Reset();
}

// --- the library's outlines against the figures they are drawn to

struct Figure {
  const char* name;
  // The first three count lines of style 1, 2 and 3, while arcs are counted together whatever
  // their style. LatchQuarter1_6_50 has an arc of style 3, yet its axial count is 0 and its arcs
  // are 4.
  int main, thin, axial, arcs, circles;
  // The extents include the reach of the arcs. For LatchQuarter1_6_50 the top of 61.7 is the end
  // of the arc of radius 63.5 at 76.34 degrees: 63.5 * sin 76.34 = 61.70.
  double x0, x1, y0, y1;
};

// Counts are by kind and style (lines of every kind, stretched ones among the main lines); extents at
// no lengthening, arcs at their true reach.
const Figure kFigures[] = {
    {"LatchElectric240", 12, 2, 0, 7, 0, -36.19, 36.19, 0, 71},
    {"LatchElectric400", 14, 2, 0, 7, 0, -60.31, 60.31, 0, 118.33},
    {"LatchElectric540", 12, 4, 0, 10, 0, -81.43, 81.43, 0, 159.76},
    {"LatchHandwheel240", 14, 4, 0, 5, 0, -120, 120, -22.12, 35.77},
    {"LatchHandwheel400", 14, 4, 0, 5, 0, -200, 200, -36.87, 66.3},
    {"LatchHandwheel540", 14, 4, 0, 5, 0, -270, 270, -69.77, 83},
    {"LatchYoke240", 61, 11, 2, 9, 0, -44.6, 44.6, 0, 136.25},
    {"LatchYoke400", 61, 11, 2, 9, 0, -74.34, 74.34, 0, 227.07},
    {"LatchYoke540", 61, 11, 2, 9, 0, -100.37, 100.37, 0, 202.8},
    {"LatchTopHandwheel240", 14, 0, 1, 25, 2, -120, 120, -122, 122},
    {"LatchTopHandwheel400", 14, 0, 1, 25, 2, -200, 200, -203.33, 203.33},
    {"LatchTopHandwheel540", 14, 0, 1, 25, 2, -270, 270, -274.5, 274.5},
    {"LatchQuarter1_6_50", 3, 0, 0, 4, 0, 15, 87, -56, 61.7},
    {"LatchQuarter1_6_80", 7, 0, 0, 3, 0, 15, 105, 15, 97.5},
    {"LatchQuarter1_6_100", 6, 0, 0, 4, 0, 15, 115, -84, 107.5},
    {"LatchQuarter1_6_150", 4, 0, 0, 4, 0, 25, 140, -108.49, 115.83},
    {"LatchQuarter4_50", 6, 0, 0, 3, 0, 15, 125, 0, 80},
    {"LatchQuarter4_80", 7, 0, 0, 4, 0, 15, 155, -65, 97.5},
    {"LatchQuarter4_100", 7, 0, 0, 4, 0, 15, 175, -79.5, 115},
    {"LatchQuarter4_150", 7, 0, 0, 4, 0, 25, 225, -106.5, 150},
    {"LatchQuarter16_50", 5, 0, 0, 3, 0, 24.99, 150, -62.5, 97.5},
    {"LatchQuarter16_80", 5, 0, 0, 3, 0, 24.88, 195, 24.88, 115},
    {"LatchQuarter16_100", 7, 0, 0, 4, 0, 25, 225, -92.5, 132.5},
    {"LatchQuarter16_150", 7, 0, 0, 4, 0, 33.74, 300, -130, 175},
    {"LatchLeftBodyA", 50, 11, 0, 16, 0, -40.92, 40.92, 0, 171},
    {"LatchLeftBodyB", 46, 9, 0, 14, 0, -41.17, 40.67, 0, 237.5},
    {"LatchLeftBodyC", 49, 9, 0, 12, 0, -83.87, 85.27, 0, 244.88},
    {"LatchLeftBodyD", 52, 9, 0, 16, 0, -68.15, 68.25, 0, 284.67},
    {"LatchLeftBodyE", 52, 10, 0, 16, 0, -68.24, 68.16, 0, 210.17},
    {"LatchLeftBodyF", 46, 9, 0, 12, 0, -83.87, 85.27, 0, 316.24},
    {"LatchLeftBodyG", 50, 9, 0, 16, 0, -68.19, 68.21, 0, 244.38},
};

TEST(LibraryOutlines, TheCompiledTextReadsWhole) {
  const auto r = ReadOutlines(LibraryOutlineText());
  // This comes before the size check because its message gives the line and reason, which a mere
  // difference in counts would not.
  ASSERT_FALSE(r.error) << "line " << r.error->line << ": " << r.error->message;
  EXPECT_EQ(r.outlines.size(), LibraryOutlines().size());
}

TEST(LibraryOutlines, EveryFixedPartMatchesItsFigures) {
  for (const Figure& f : kFigures) {
    SCOPED_TRACE(f.name);
    const Outline* o = FindOutline(f.name);
    ASSERT_NE(o, nullptr);
    int lines[4] = {}, arcs = 0, circles = 0;
    for (const auto& p : o->primitives) {
      // Whatever is neither an arc nor a circle counts as a line of its style, which is how the
      // stretched lines of the yokes get into the main count.
      if (p.kind == OutlineKind::Arc) ++arcs;
      else if (p.kind == OutlineKind::Circle) ++circles;
      else ++lines[p.style];
    }
    EXPECT_EQ(lines[1], f.main);
    EXPECT_EQ(lines[2], f.thin);
    EXPECT_EQ(lines[3], f.axial);
    EXPECT_EQ(arcs, f.arcs);
    EXPECT_EQ(circles, f.circles);
    const OutlineExtent e = ExtentOf(*o);
    // The tables give two decimals, hence the tolerance of 0.01.
    EXPECT_NEAR(e.x0, f.x0, 0.01);
    EXPECT_NEAR(e.x1, f.x1, 0.01);
    EXPECT_NEAR(e.y0, f.y0, 0.01);
    EXPECT_NEAR(e.y1, f.y1, 0.01);
  }
}

// The shut-off valve's full views and the switching device's selectors: each outline spans the
// principal dimensions of its product's drawing.
struct Span {
  const char* name;
  double x0, x1, y0, y1;
};
const Span kSpans[] = {
    {"ValveUpper", -25, 25, 20, 79.54},          {"ValveEnd15", 0, 8, -13.85, 13.85},
    {"ValveBody20", 0, 65, -15.6, 15.6},         {"ValveTopUpper", -21, 18.14, -29.5, 29.5},
    {"ValveTopBody15", 0, 55, -12, 12},          {"ValveTopBody20", 0, 65, -13.5, 13.5},
    {"ValveLeftEnd15", -12, 12, -13.85, 13.85},  {"ValveLeftEnd20", -13.5, 13.5, -15.6, 15.6},
    {"SwitchSelector240", 112, 202.97, -120, 120}, {"SwitchSelector400", 116.67, 266.63, -200, 200},
    {"SwitchSelector540", 137, 294.19, -270, 270}, {"SwitchSelectorLarge", 373.33, 673.25, -400, 400},
};

TEST(LibraryOutlines, ValveAndSelectorOutlinesSpanTheirDimensions) {
  // Only the extents are compared here, so a change inside an outline that leaves its outermost
  // points alone goes unnoticed by this test.
  for (const Span& s : kSpans) {
    SCOPED_TRACE(s.name);
    const Outline* o = FindOutline(s.name);
    ASSERT_NE(o, nullptr);
    const OutlineExtent e = ExtentOf(*o);
    EXPECT_NEAR(e.x0, s.x0, 0.01);
    EXPECT_NEAR(e.x1, s.x1, 0.01);
    EXPECT_NEAR(e.y0, s.y0, 0.01);
    EXPECT_NEAR(e.y1, s.y1, 0.01);
  }
}

TEST(LibraryOutlines, YokesStretchTheirFirstFourLines) {
  for (const char* name : {"LatchYoke240", "LatchYoke400", "LatchYoke540"}) {
    const Outline* o = FindOutline(name);
    ASSERT_NE(o, nullptr);
    int stretched = 0;
    for (std::size_t i = 0; i < o->primitives.size(); ++i) {
      const bool s = o->primitives[i].kind == OutlineKind::Stretch;
      stretched += s;
      // Holds both ways: the first four must be stretched lines and no later one may be.
      EXPECT_EQ(s, i < 4) << name << " primitive " << i;
    }
    // The loop alone would accept an outline of fewer than four primitives, all stretched; the
    // count rules that out.
    EXPECT_EQ(stretched, 4);
  }
  const Outline* yoke = FindOutline("LatchYoke240");
  EXPECT_DOUBLE_EQ(yoke->primitives[0].v[0], -5);  // the inner pair first for the 240
  // The second argument is the lengthening, which moves the top from 136.25 to 136.25 + 21.87 =
  // 158.12.
  EXPECT_NEAR(ExtentOf(*yoke, 21.87).y1, 158.12, 1e-9);
  EXPECT_DOUBLE_EQ(FindOutline("LatchYoke400")->primitives[0].v[0], -34.34);  // outer pair first
}

// The three members given in full, primitive by primitive.
std::string Listing(const Outline& o) {
  // Meant for outlines of lines and arcs alone, since every kind but the arc is printed as a line
  // with its first four numbers. The %g format drops trailing zeros, so -115.00 prints as -115,
  // and its six significant digits are enough for the two decimals of the listings below.
  std::string out;
  for (const auto& p : o.primitives) {
    char buf[160];
    if (p.kind == OutlineKind::Arc)
      std::snprintf(buf, sizeof buf, "arc %d %g %g %g %g %g %s\n", p.style, p.v[0], p.v[1], p.v[2], p.v[3], p.v[4],
                    p.direction > 0 ? "ccw" : "cw");
    else
      std::snprintf(buf, sizeof buf, "line %d %g %g %g %g\n", p.style, p.v[0], p.v[1], p.v[2], p.v[3]);
    out += buf;
  }
  return out;
}

TEST(LibraryOutlines, TheMembersGivenInFullAreExact) {
  // A listing fixes each number and also the order of the primitives. Two lines that changed
  // places would still match the counts and extents of the figures above, but not the text here.
  const std::map<std::string, std::string> given = {
      {"LatchQuarter1_6_50",
       "arc 1 68 -56 5 0 90 ccw\narc 1 0 0 63.5 13.66 76.34 ccw\narc 3 0 0 50.51 17.31 72.69 ccw\n"
       "arc 1 0 0 40.92 21.5 68.5 ccw\nline 1 37.83 51 68 51\nline 1 87 16.83 87 38.16\nline 1 73 15 73 60.79\n"},
      {"LatchHandwheel240",
       "arc 1 -22.41 -19.36 1.81 0 45.81 ccw\narc 1 -115 4.99 5 90 180 ccw\narc 1 22.41 -19.36 1.81 180 134.19 cw\n"
       "arc 1 115 4.99 5 90 0 cw\narc 1 0 -18.11 5 0 180 ccw\nline 1 115 9.99 -115 9.99\nline 1 -120 0 120 0\n"
       "line 2 -15.61 -16.86 -8.61 -16.86\nline 1 -120 4.99 -120 0\nline 1 120 4.99 120 0\n"
       "line 1 -26.22 0 -26.22 -22.12\nline 1 26.22 0 26.22 -22.12\nline 1 -26.22 -22.12 -20.6 -22.12\n"
       "line 1 -23.1 9.99 -23.1 20.99\nline 1 23.1 9.99 23.1 20.99\nline 1 -23.1 20.99 23.1 20.99\n"
       "line 2 15.61 -16.86 8.61 -16.86\nline 1 26.22 -22.12 20.6 -22.12\nline 2 -8.12 35.77 -8.12 20.99\n"
       "line 2 8.12 35.77 8.12 20.99\nline 1 11.55 35.77 11.55 9.99\nline 1 -11.55 35.77 -11.55 9.99\n"
       "line 1 -11.55 35.77 11.55 35.77\n"},
      {"LatchElectric240",
       "arc 1 -22.41 2.77 1.81 0 45.81 ccw\narc 1 22.41 2.77 1.81 180 134.19 cw\narc 1 0 4.01 5 0 180 ccw\n"
       "arc 1 -29.2 4 4 270 183 cw\narc 1 29.2 4 4 270 357 ccw\narc 1 -32.19 61 4 90 183 ccw\n"
       "arc 1 32.19 61 4 90 357 cw\nline 2 -15.61 5.26 -8.61 5.26\nline 1 -29.2 0 -20.6 0\n"
       "line 2 15.61 5.26 8.61 5.26\nline 1 29.2 0 20.6 0\nline 1 -36.19 60.79 -33.2 3.79\n"
       "line 1 36.19 60.79 33.2 3.79\nline 1 -32.19 65 32.19 65\nline 1 -23.1 71 23.1 71\nline 1 23.1 65 23.1 71\n"
       "line 1 13.86 65 13.86 71\nline 1 4.62 65 4.62 71\nline 1 -4.62 65 -4.62 71\nline 1 -13.86 65 -13.86 71\n"
       "line 1 -23.1 65 -23.1 71\n"},
  };
  // An outline that is not found ends the whole test, since Listing needs one to read, while a
  // differing text is reported and the next name is still compared.
  for (const auto& [name, listing] : given) {
    const Outline* o = FindOutline(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_EQ(Listing(*o), listing) << name;
  }
}

}  // namespace
}  // namespace valvia
