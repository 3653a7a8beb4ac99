#include "pictures/picture_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include <unistd.h>

#include "host/inspect.h"
#include "judging.h"
#include "hostapi/api2d.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"

namespace {

namespace fs = std::filesystem;
using host::render::DisplayItem;
using host::render::DisplayList;
using host::render::Stroke;
using host::render::TextRun;

// A member drawn as its outline and its mark, saved, then read back as the road reads a picture.
class RoadPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dir_ = fs::temp_directory_path() / ("road-pictures-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    host::inspect::Reset();
    fs::remove_all(dir_);
  }
  // The outline from (x, 100) to (x + 200, 120), drawn forwards or backwards, and its mark.
  DisplayList Member(const std::string& name, double x, bool backwards) {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    EXPECT_NE(dt::CreateDocument(r), 0);
    const double corners[4][2] = {{x, 100}, {x + 200, 100}, {x + 200, 120}, {x, 120}};
    for (int i = 0; i < 4; ++i) {
      const auto& a = corners[i];
      const auto& b = corners[(i + 1) % 4];
      if (backwards) dt::LineSeg(b[0], b[1], a[0], a[1], 1);
      else dt::LineSeg(a[0], a[1], b[0], b[1], 1);
    }
    dt::ArcByAngle(x + 100, 110, 5, backwards ? 180 : 0, backwards ? 0 : 180, backwards ? -1 : 1, 1);
    dt::Text(x + 90, 125, 0, 3.5, 1, 0, "Б1");
    const fs::path file = dir_ / (name + ".hdw");
    EXPECT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file.string()));
    std::string error;
    const auto list = road::DisplayListOf(file, &error);
    EXPECT_TRUE(list.has_value()) << error;
    return list.value_or(DisplayList{});
  }
  fs::path dir_;
};

TEST_F(RoadPictures, TheSameDrawingDrawnTheOtherWayIsTheSame) {
  const DisplayList forwards = Member("forwards", 50, false), backwards = Member("backwards", 50, true);
  EXPECT_EQ(road::GeometryDifferences(forwards, backwards), "");
  EXPECT_EQ(road::TextsToTurnFor(forwards), "");
}

TEST_F(RoadPictures, AMemberLeftOffItsLineIsFound) {
  const DisplayList there = Member("there", 50, false), off = Member("off", 55, false);
  const std::string d = road::GeometryDifferences(there, off);
  EXPECT_NE(d.find("only before"), std::string::npos) << d;
  EXPECT_NE(d.find("line"), std::string::npos) << d;
}

// Turned over in its own box the text is where it was, but the sheet must be turned to read it.
TEST_F(RoadPictures, ATextLeftUpsideDownIsFoundThoughItStandsInItsBox) {
  const DisplayList upright = Member("upright", 50, false);
  DisplayList turned = upright;
  int texts = 0;
  for (auto& item : turned.items) {
    auto* t = std::get_if<TextRun>(&item.shape);
    if (!t || t->text != "Б1") continue;
    ++texts;
    t->p = {t->p.x + t->width, t->p.y + t->height};
    t->angle = 180;
  }
  ASSERT_EQ(texts, 1);
  EXPECT_EQ(road::GeometryDifferences(upright, turned), "");
  const std::string listed = road::TextsToTurnFor(turned);
  EXPECT_NE(listed.find("\"Б1\" at 180 degrees"), std::string::npos) << listed;
  // Read upwards (from the right side of the sheet) it needs no turn.
  for (auto& item : turned.items)
    if (auto* t = std::get_if<TextRun>(&item.shape)) t->angle = 90;
  EXPECT_EQ(road::TextsToTurnFor(turned), "");
}

// Pictures made by hand: the drawing's objects stand in view 2 (the current one), a library's view of
// a region in view 3; object numbers from 100 are parts of library macro 1.
constexpr std::uint32_t kDrawing = 2, kRegionView = 3;
constexpr dt::reference kMacroParts = 100;

struct Sketch {
  road::Picture picture;
  Sketch() { picture.currentView = kDrawing; }
  void Add(DisplayItem item, std::uint32_t view) {
    picture.macroOf[item.object] = item.object >= kMacroParts ? 1 : 0;
    picture.viewOf[item.object] = view;
    picture.list.items.push_back(std::move(item));
  }
  void Line(dt::reference object, double x0, double y0, double x1, double y1, std::uint32_t view = kDrawing) {
    Stroke s;
    s.path.MoveTo({x0, y0});
    s.path.LineTo({x1, y1});
    Add({s, object}, view);
  }
  // A text 10 mm long, 3.5 high.
  void Text(dt::reference object, const std::string& words, double x, double y, double angle = 0,
            std::uint32_t view = kDrawing) {
    TextRun t;
    t.p = {x, y}, t.angle = angle, t.text = words, t.width = 10;
    Add({t, object}, view);
  }
};

// A symbol's shelf along y = 0 with its designation over it and its sheet under it, as the host's
// mirror in y leaves them (base points reflected, letters not: each hangs across its old place) and
// as a library draws them again.
Sketch Shelf(bool redrawn, bool traded, double designationY) {
  Sketch s;
  s.Line(kMacroParts, 0, 0, 40, 0);
  if (!redrawn) {
    s.Text(kMacroParts + 1, "А 1", 5, -1);
    s.Text(kMacroParts + 2, "(2)", 5, 4.5);
  } else {
    // Upright in the boxes the mirror put the letters in (designation under the shelf), or laid out
    // again for the shelf: the designation over it, the sheet under it.
    s.Text(kMacroParts + 1, "А 1", 5, traded ? designationY : -4.5);
    s.Text(kMacroParts + 2, "(2)", 5, traded ? -4.5 : 1);
  }
  return s;
}

TEST(RoadSteps, AMirroredSymbolsTextsRedrawnUprightInTheirBoxesOrTradingPlacesMatch) {
  const Sketch mirrored = Shelf(false, false, 0);
  EXPECT_EQ(road::StepDifferences(mirrored.picture, Shelf(true, false, 0).picture, true), "");
  EXPECT_EQ(road::StepDifferences(mirrored.picture, Shelf(true, true, 1).picture, true), "");
  // The same redraw from a picture a library drew (not the mirror's) has moved its texts.
  EXPECT_NE(road::StepDifferences(mirrored.picture, Shelf(true, false, 0).picture, false), "");
  // A text off every box its symbol's texts had is found.
  const std::string d = road::StepDifferences(mirrored.picture, Shelf(true, true, 9).picture, true);
  EXPECT_NE(d.find("text \"А 1\""), std::string::npos) << d;
}

TEST(RoadSteps, APlainTextTakesNoOtherBox) {
  Sketch mirrored, moved;
  mirrored.Text(1, "300 лк", 5, -1);
  moved.Text(1, "300 лк", 5, -4.5);
  EXPECT_NE(road::StepDifferences(mirrored.picture, moved.picture, true), "");
}

// A region's copy in a view of its own: an L of two lines and a mark (its furniture: a text and a
// library symbol's circle), placed at (x, y), turned, or mirrored (x -> -x).
Sketch Region(double x, double y, double turn, bool mirrored, double markX) {
  Sketch s;
  const double c = std::cos(turn), sn = std::sin(turn), m = mirrored ? -1 : 1;
  const auto at = [&](double u, double v) { return std::pair{x + (m * u) * c - v * sn, y + (m * u) * sn + v * c}; };
  const auto line = [&](dt::reference o, double u0, double v0, double u1, double v1) {
    const auto [x0, y0] = at(u0, v0);
    const auto [x1, y1] = at(u1, v1);
    s.Line(o, x0, y0, x1, y1, kRegionView);
  };
  line(1, 0, 0, 30, 0);
  line(2, 0, 0, 0, 10);
  s.Text(3, "Ф 1", markX, y + 20, 0, kRegionView);
  s.Line(kMacroParts, markX, y + 30, markX + 5, y + 30, kRegionView);
  return s;
}

TEST(RoadSteps, AViewOfARegionIsTheSameDrawingMovedAndTurnedNotMirrored) {
  const Sketch mirroredOff = Region(400, 50, 1.0, false, 380);
  // Filled again at the view's place, turned, its mark laid out anew.
  EXPECT_EQ(road::StepDifferences(mirroredOff.picture, Region(300, 140, 0.2, false, 300).picture, true), "");
  // Filled from the region as it was before the mirror: its mirror image.
  EXPECT_NE(road::StepDifferences(mirroredOff.picture, Region(300, 140, 0.2, true, 300).picture, true), "");
  // A mark the refill leaves out is found.
  Sketch bare = Region(300, 140, 0.2, false, 300);
  bare.picture.list.items.pop_back();
  EXPECT_NE(road::StepDifferences(mirroredOff.picture, bare.picture, true), "");
  // In the drawing's own view the same move is a difference.
  Sketch drawing, moved;
  drawing.Line(1, 0, 0, 30, 0);
  moved.Line(1, 10, 0, 40, 0);
  EXPECT_NE(road::StepDifferences(drawing.picture, moved.picture, true), "");
}

// A sheet of two views: the drawing (the current view, at the sheet's origin, 1:1) with a line, a
// text, a dimension and a hatch, and a 2:1 detail of it at (130, 100) with a line, each view's
// objects placed on the sheet as `at` puts them.
template <class At>
Sketch SheetOfViews(At at, At detailAt, bool textTurnedOver) {
  Sketch s;
  s.picture.currentView = kDrawing;
  const auto line = [&](dt::reference o, std::pair<double, double> a, std::pair<double, double> b, std::uint32_t view) {
    s.Line(o, a.first, a.second, b.first, b.second, view);
  };
  line(1, at(20, 40), at(80, 40), kDrawing);
  line(2, detailAt(130 + 2 * 20, 100), detailAt(130 + 2 * 60, 100 + 2 * 10), kRegionView);
  // A text 10 long, 3.5 high: its box's middle at (35, 51.75); mirrored, the host keeps its letters
  // readable in the reflected box, or leaves them turned over about the base line.
  const auto [tx, ty] = at(35, textTurnedOver ? 48.25 : 51.75);
  s.Text(3, "Ф 1", tx - 5, ty - 1.75);
  road::Picture::Measured d{4, "linear 60", {}};
  for (const auto& [x, y] : {at(20, 40), at(80, 40)}) d.points.push_back({x, y});
  s.picture.measured.push_back(d);
  s.picture.viewOf[4] = kDrawing, s.picture.macroOf[4] = 0;
  Stroke outline;
  const auto [hx0, hy0] = at(20, 10);
  const auto [hx1, hy1] = at(40, 30);
  outline.path.MoveTo({hx0, hy0}), outline.path.LineTo({hx1, hy0}), outline.path.LineTo({hx1, hy1}), outline.path.Close();
  s.picture.outlines.push_back({outline, 5});
  s.picture.viewOf[5] = kDrawing, s.picture.macroOf[5] = 0;
  return s;
}

TEST(RoadSteps, AMirroredSheetIsTheUnmirroredOneReflectedViewsIncluded) {
  using At = std::pair<double, double> (*)(double, double);
  const At same = [](double x, double y) { return std::pair{x, y}; };
  // The mirror in x = 200 of the current view reflects the whole sheet there.
  const At sheet = [](double x, double y) { return std::pair{400 - x, y}; };
  const Sketch before = SheetOfViews(same, same, false);
  const auto found = [&](const Sketch& after) { return road::Shown(road::ReflectedFindings(before.picture, after.picture, 200, 0, 200, 10, "m")); };
  EXPECT_EQ(found(SheetOfViews(sheet, sheet, false)), "");
  EXPECT_EQ(found(SheetOfViews(sheet, sheet, true)), "");
  // The detail mirrored in the line taken in its own frame (x = 200 of a 2:1 view at 130: the sheet's
  // x = 530) lands off the sheet.
  const At ownFrame = [](double x, double y) { return std::pair{1060 - x, y}; };
  const std::string off = found(SheetOfViews(sheet, ownFrame, false));
  EXPECT_NE(off.find("drawn otherwise"), std::string::npos) << off;
  EXPECT_NE(off.find("line stroke"), std::string::npos) << off;
  // Left unmirrored, or mirrored in another line, the drawing is found too.
  EXPECT_NE(found(SheetOfViews(same, sheet, false)), "");
  const At y = [](double x, double v) { return std::pair{x, 80 - v}; };
  EXPECT_NE(found(SheetOfViews(y, y, false)), "");
}

// The host lays a dimension out again (its text over its line, the extension lines with it) and draws
// a hatch's lines at their own angle: both are compared by what defines them.
TEST(RoadSteps, AMirroredDimensionAndHatchAreComparedByWhatDefinesThem) {
  using At = std::pair<double, double> (*)(double, double);
  const At same = [](double x, double y) { return std::pair{x, y}; };
  const At sheet = [](double x, double y) { return std::pair{400 - x, y}; };
  Sketch before = SheetOfViews(same, same, false), after = SheetOfViews(sheet, sheet, false);
  // Their drawn lines anywhere: not compared.
  before.Line(4, 20, 45, 80, 45), after.Line(4, 320, 35, 380, 35);
  before.Line(5, 20, 10, 40, 30), after.Line(5, 380, 12, 365, 27);
  const auto found = [&](const Sketch& a) { return road::Shown(road::ReflectedFindings(before.picture, a.picture, 200, 0, 200, 10, "m")); };
  EXPECT_EQ(found(after), "");
  // A dimension measuring otherwise, or from another point, and a hatch of another outline are found.
  Sketch value = after, point = after, outline = after;
  value.picture.measured[0].what = "linear 61";
  point.picture.measured[0].points[0].x += 1;
  auto& path = std::get<Stroke>(outline.picture.outlines[0].shape).path;
  path.ops[1].p.x -= 1;
  for (const Sketch* s : {&value, &point, &outline}) EXPECT_NE(found(*s), "");
}

// A text of two lines mirrored in y = 40 keeps its first line on top where the mirror put its box; one
// left where it was is found.
TEST(RoadSteps, AMirroredTextOfTwoLinesReadsInItsReflectedBox) {
  const auto twoLines = [](double top) {
    Sketch s;
    s.picture.textTurns[7] = 0;
    s.Text(7, "I", 10, top), s.Text(7, "II", 10, top - 5.5);
    return s;
  };
  const Sketch before = twoLines(60);
  const auto found = [&](const Sketch& a) { return road::Shown(road::ReflectedFindings(before.picture, a.picture, 0, 40, 10, 40, "m")); };
  // Its box from 54.5 to 63.5, reflected from 16.5 to 25.5.
  EXPECT_EQ(found(twoLines(22)), "");
  EXPECT_NE(found(twoLines(60)), "");
}

// The host's own lines turned with the sheet: a plain line (no macro's) turned 3 degrees too far is
// found beside a macro's line turned right; every object of a copy is its original's moved.
TEST(RoadSteps, APlainLineTurnedTooFarAndACopyLeftBehindAreFound) {
  const auto sketch = [](double plainTurn, double macroTurn) {
    // About (100, 0): the plain line from (150, 0) to (200, 0), the macro's from (150, 20) to (200, 20).
    const auto at = [](double x, double y, double degrees) {
      const double a = degrees * M_PI / 180;
      return std::pair{100 + (x - 100) * std::cos(a) - y * std::sin(a), (x - 100) * std::sin(a) + y * std::cos(a)};
    };
    Sketch s;
    const auto [a0, a1] = at(150, 0, plainTurn);
    const auto [b0, b1] = at(200, 0, plainTurn);
    s.Line(3, a0, a1, b0, b1);
    const auto [c0, c1] = at(150, 20, macroTurn);
    const auto [d0, d1] = at(200, 20, macroTurn);
    s.Line(kMacroParts, c0, c1, d0, d1);
    return s;
  };
  const Sketch before = sketch(0, 0);
  for (const double angle : {30.0, 90.0, 180.0, 450.0}) {
    EXPECT_EQ(road::Shown(road::TurnedFindings(before.picture, sketch(angle, angle).picture, 100, 0, angle, "t")), "") << angle;
    const road::Findings f = road::TurnedFindings(before.picture, sketch(angle + 3, angle).picture, 100, 0, angle, "t");
    ASSERT_EQ(f.size(), 1u) << angle << road::Shown(f);
    EXPECT_EQ(f[0].object, "no macro");
    EXPECT_EQ(f[0].what, "drawn otherwise");
  }
  // Copied by (0, -50): both lines twice; the plain line's copy missing is found.
  Sketch copied = before, half = before;
  copied.Line(4, 150, -50, 200, -50), copied.Line(kMacroParts + 1, 150, -30, 200, -30);
  half.Line(kMacroParts + 1, 150, -30, 200, -30);
  EXPECT_EQ(road::Shown(road::CopiedFindings(before.picture, copied.picture, 0, -50, "c")), "");
  const road::Findings f = road::CopiedFindings(before.picture, half.picture, 0, -50, "c");
  ASSERT_EQ(f.size(), 1u) << road::Shown(f);
  EXPECT_EQ(f[0].object, "no macro");
}

// A joint drawn again one size smaller about its own middle is a difference an entry names precisely:
// the same joint drawn 1 mm off (its middle moved) is another difference, which the entry does not
// accept; one moved as a whole is named by its move.
TEST(RoadSteps, ADifferenceIsNamedPreciselyAJointDrawnOffIsAnother) {
  const auto joint = [](double x0, double x1, double y0, double y1) {
    Sketch s;
    s.Line(kMacroParts, x0, y0, x1, y0), s.Line(kMacroParts + 1, x1, y0, x1, y1);
    s.Line(kMacroParts + 2, x1, y1, x0, y1), s.Line(kMacroParts + 3, x0, y1, x0, y0);
    return s;
  };
  const Sketch before = joint(38, 82, 40, 180);
  const road::Findings smaller = road::StepFindings(before.picture, joint(41.5, 78.5, 46, 176).picture, false, "dragged picture");
  const road::Findings off = road::StepFindings(before.picture, joint(42.5, 79.5, 46, 176).picture, false, "dragged picture");
  ASSERT_EQ(smaller.size(), 1u);
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(smaller[0].how, "4 items in (38.00, 40.00)-(82.00, 180.00) -> 4 items in (41.50, 46.00)-(78.50, 176.00)");
  const road::Accepted entry{"boltset", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", "one size smaller",
                             "4 items in (38.00, 40.00)-(82.00, 180.00) -> 4 items in (41.50, 46.00)-(78.50, 176.00)"};
  EXPECT_TRUE(road::Judge("mirror in y", smaller, {entry}, {}).ok);
  EXPECT_FALSE(road::Judge("mirror in y", off, {entry}, {}).ok);
  const road::Findings moved = road::StepFindings(before.picture, joint(39, 83, 40, 180).picture, false, "dragged picture");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].how, "4 items moved by (1.00, 0.00)");
}

}  // namespace
