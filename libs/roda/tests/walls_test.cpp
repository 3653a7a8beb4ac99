/*
 * Checks walls and columns as single elements: what they draw in each mode, what their dialogs
 * store, and how dragging a wall's hot point carries its openings along. Dialogs run from JSON
 * scripts that are loaded into the driver before EditParams or DoModal and played while the dialog
 * is open. Drawn output is counted in the inspected document, where objects pile up within a test,
 * so several counts are differences. Hot point tests work inside host::EditMacro, where Run has to
 * come before the hot point calls.
 */
#include <cmath>

#include "roda/forms/dialog_support.h"
#include "roda/forms/wall_dialog.h"
#include "host/macro_editing.h"
#include "nlohmann/json.hpp"
#include "ui/driver.h"
#include "wall_network_support.h"

namespace roda {
namespace {

using testing::WallNetworkTest;

class WallTest : public WallNetworkTest {
 protected:
  // Draws the element at the local origin into the document.
  static void DrawAtOrigin(CDrawElement& e) { appbase::GetDocument2D()->FixGroup(e.Draw(false, false, 0)); }
  // Colour fills count as well: both kinds are HatchData, and a hatch of lines is the one whose
  // fill is -1.
  static std::size_t Hatches() { return All<host::HatchData>().size(); }
};

TEST_F(WallTest, AWallDrawsItsOutlineLayersAndBaseLineByItsModes) {
  AddWallStyle("W", {{1, 120}, {9, 250}});
  // Six lines are the base line, four sides of the outline and one boundary between the two
  // layers. Draw mode 2 drops the boundary and leaves five, base line mode 1 drops the base line
  // too and leaves four, and base line mode 2 leaves the base line alone.
  struct Case {
    int baseLineMode, drawMode;
    std::size_t lines, hatches;
    bool boundary;
  } cases[] = {
      {0, 0, 6, 2, true},   // base line, outline, the boundary, two hatched layers
      {0, 1, 6, 0, true},   // no hatch
      {0, 2, 5, 0, false},  // the outline only
      {1, 2, 4, 0, false},  // no base line
      {2, 0, 1, 0, false},  // only the base line, whatever the layers
  };
  for (const Case& c : cases) {
    host::inspect::ActiveDocument();
    const std::size_t before = Lines().size(), hatchesBefore = Hatches();
    CWall wall(testing::LibraryContext());
    wall.Wall().styleName = "W";
    wall.Wall().value = 5000;
    wall.Wall().baseOffset = 0.5;
    wall.Wall().baseLineMode = c.baseLineMode;
    wall.Wall().drawMode = c.drawMode;
    DrawAtOrigin(wall);
    std::vector<Line> lines = Lines();
    // The cases share one document; the lines are in drawing order, so what remains after this
    // belongs to the wall just drawn.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(lines.size(), c.lines) << c.baseLineMode << " " << c.drawMode;
    EXPECT_EQ(Hatches() - hatchesBefore, c.hatches);
    double low = 1e9, high = -1e9;
    bool boundary = false;
    for (const Line& l : lines) {
      low = std::min({low, l.y1, l.y2});
      high = std::max({high, l.y1, l.y2});
      // The layers add up to 370 and offset 0.5 centres them, so the body runs from -185 to 185.
      // The first layer is 120 thick, which puts the boundary at -185 + 120 = -65.
      if (l.style == 11 && std::fabs(l.y1 + 65) < 1e-9 && std::fabs(l.y2 + 65) < 1e-9) boundary = true;
    }
    EXPECT_EQ(boundary, c.boundary);
    // A base line alone has no thickness to measure.
    if (c.baseLineMode != 2) {
      EXPECT_DOUBLE_EQ(low, -185);
      EXPECT_DOUBLE_EQ(high, 185);
    }
  }
}

// A layer's hatch code chooses a hatch of lines, a colour fill (16 + colour) or nothing (15).
TEST_F(WallTest, WallLayersAreHatchedFilledInTheirColourOrLeftEmpty) {
  AddWallStyle("F", {{kHatchFill + 0x0000FF, 120}, {kHatchNone, 100}, {3, 150}});
  const std::size_t before = Hatches();
  CWall wall(testing::LibraryContext());
  wall.Wall().styleName = "F";
  wall.Wall().value = 4000;
  DrawAtOrigin(wall);
  const std::vector<host::HatchData> hatches = All<host::HatchData>();
  // Three layers give two objects, as the empty middle layer adds none; the indices below
  // therefore skip it.
  ASSERT_EQ(hatches.size() - before, 2u);
  EXPECT_EQ(hatches[before].fill, 0x0000FF);
  EXPECT_EQ(hatches[before + 1].fill, -1);
  EXPECT_EQ(hatches[before + 1].style, 3);
}

TEST_F(WallTest, AWallWithoutItsStyleDrawsWithoutThicknessAndOffersOneHotPoint) {
  CWall wall(testing::LibraryContext());
  wall.Wall().styleName = "Gone";
  wall.Wall().value = 4000;
  HotPointRecord r;
  ASSERT_TRUE(wall.GetHotPoint(&r, 0));
  // The single point sits at the middle of the 4000 long wall, and its label says that the style
  // is not properly defined.
  EXPECT_EQ(r.x, 2000);
  EXPECT_STREQ(r.name, "Gone - неправильно определен");
  // Asking again gives the same label: the missing style is reported each time, not just at the
  // first call.
  ASSERT_TRUE(wall.GetHotPoint(&r, 0));
  EXPECT_STREQ(r.name, "Gone - неправильно определен");
  EXPECT_FALSE(wall.GetHotPoint(&r, 1));
}

TEST_F(WallTest, TheDialogStoresTheOffsetAsAShareOfTheStyleAndKeepsAnUntouchedLength) {
  AddWallStyle("W250", {{1, 250}});
  AddWallStyle("W255", {{1, 255}});
  AddWallStyle("Zero", {});
  // The share is held within 0 and 1: 300 of 250 would be 1.2 and becomes 1, and a negative offset
  // becomes 0.
  EXPECT_DOUBLE_EQ(RelativeBaseOffset(300, 250), 1.0);
  EXPECT_DOUBLE_EQ(RelativeBaseOffset(-5, 250), 0.0);
  EXPECT_DOUBLE_EQ(RelativeBaseOffset(100, 0), 0.0);  // a style without thickness stores 0, never a division by 0
  // An untouched length keeps its 5000.4, while a typed one replaces it. Centring a 255 thick wall
  // takes 127.5 rounded to 128, so the stored share is 128 / 255 and not 0.5. The style without
  // layers has no thickness, so even an offset of 0.5 comes back as 0.
  struct Case {
    const char* style;
    const char* steps;
    double value, length, baseOffset;
  } cases[] = {
      {"W250", R"([{"form": "CDialogWall"}, {"click": "#1"}])", 5000.4, 5000.4, 0.5},
      {"W250", R"([{"form": "CDialogWall"}, {"type": "#1249", "text": "5001"}, {"click": "#1"}])", 5000.4, 5001, 0.5},
      {"W255", R"([{"form": "CDialogWall"}, {"click": "#1244"}, {"click": "#1"}])", 3000, 3000, 128.0 / 255},
      {"Zero", R"([{"form": "CDialogWall"}, {"click": "#1"}])", 3000, 3000, 0.0},
  };
  for (const Case& c : cases) {
    CWall wall(testing::LibraryContext());
    wall.Wall().styleName = c.style;
    wall.Wall().value = c.value;
    wall.Wall().baseOffset = 0.5;
    wall.Wall().inputType = kInputCursor;
    ui::TheDriver().Load(nlohmann::json::parse(c.steps));
    ASSERT_TRUE(wall.EditParams()) << c.steps;
    // A step of the script that does not fit the dialog shows here, with the driver's own account
    // of it.
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    EXPECT_DOUBLE_EQ(wall.Wall().value, c.length) << c.steps;
    EXPECT_DOUBLE_EQ(wall.Wall().baseOffset, c.baseOffset) << c.steps;
  }
}

TEST_F(WallTest, CentringShowsHalfTheThicknessRoundedAndTheListsSwapContinuousInput) {
  AddWallStyle("W255", {{1, 255}});
  CDialogWall dialog(testing::LibraryContext().settings, Browser(), true);
  dialog.styleName = "W255";
  dialog.inputType = 4;  // redefinition, listed last
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWall"}, {"click": "#1244"}, {"click": "#1"}])"));
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(dialog.GetDlgItemText(kCmbBaseOffset), "128.00");
  EXPECT_EQ(dialog.GetDlgItemText(kStcThickness), "255.00");
  // While centring is on, the offset follows from the thickness and cannot be typed.
  EXPECT_FALSE(dialog.GetDlgItem(kCmbBaseOffset)->Enabled());
  EXPECT_EQ(dialog.Caption(), "Стены - W255");

  // Continuous input (record 4) is list index 3, and disables the length.
  CWall wall(testing::LibraryContext());
  wall.Wall().styleName = "W255";
  wall.Wall().inputType = kInputContinuous;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWall"}, {"click": "#1"}])"));
  ASSERT_TRUE(wall.EditParams());
  // The code is swapped on the way into the list and back again, so it has to return unchanged; a
  // swap on one side only would turn it into redefinition.
  EXPECT_EQ(wall.Wall().inputType, kInputContinuous);
}

// The style buttons of the wall dialog: a style created from the chosen one joins the list chosen, its
// preview drawn into the dialog's picture; an edit under a new name replaces the line.
TEST_F(WallTest, TheWallDialogCreatesAndEditsStylesWithTheirPreview) {
  AddWallStyle("A", {{1, 100}});
  CDialogWall dialog(testing::LibraryContext().settings, Browser(), false);
  dialog.styleName = "A";
  // The first style form is accepted as it stands and adds a copy named A1, which becomes the
  // chosen line. The second edits that copy and renames it to B, so A and B remain and A1 is gone.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWall"}, {"choose": "#1040", "item": "A"},
      {"click": "#1042"}, {"form": "CDialogWallStyle"}, {"click": "#1"}, {"form": "CDialogWall"},
      {"click": "#1023"}, {"form": "CDialogWallStyle"}, {"type": "#1054", "text": "B"}, {"click": "#1"},
      {"form": "CDialogWall"}, {"click": "#1"}])"));
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(dialog.styleName, "B");
  EXPECT_TRUE(Browser().wallStyles.documentStyles.Contains("A"));
  EXPECT_TRUE(Browser().wallStyles.documentStyles.Contains("B"));
  EXPECT_FALSE(Browser().wallStyles.documentStyles.Contains("A1"));
  EXPECT_TRUE(dialog.GetDlgItem(kBtnDeleteStyle)->Enabled());
  EXPECT_FALSE(host::inspect::WindowDrawing(PreviewWindow(dialog, kPicPreview)).empty());
}

// The element keeps the style it found by name, but not past its dialog: a style edited there under
// the same name is the one its hot points then follow.
TEST_F(WallTest, AStyleEditedInTheWallDialogIsTheOneTheWallThenFollows) {
  AddWallStyle("A", {{1, 100}});
  CWall wall(testing::LibraryContext());
  wall.Wall().styleName = "A";
  wall.Wall().value = 3000;
  HotPointRecord left;
  ASSERT_TRUE(wall.GetHotPoint(&left, 4));
  // Hot point 4 lies on the far side of the body, so its y equals the style's thickness.
  EXPECT_DOUBLE_EQ(left.y, 100);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWall"}, {"choose": "#1040", "item": "A"},
      {"click": "#1023"}, {"form": "CDialogWallStyle"}, {"type": "#1249", "text": "250"}, {"click": "#1"},
      {"form": "CDialogWall"}, {"click": "#1"}])"));
  ASSERT_TRUE(wall.EditParams());
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  ASSERT_EQ(wall.Wall().styleName, "A");
  // The same element object is asked again: a style still held from the first call would answer
  // 100 here.
  ASSERT_TRUE(wall.GetHotPoint(&left, 4));
  EXPECT_DOUBLE_EQ(left.y, 250);
}

TEST_F(WallTest, OnlyTheBaseLineLocksTheBodyChoiceAndTheLastStyleCannotBeDeleted) {
  AddWallStyle("A", {{1, 100}});
  CDialogWall dialog(testing::LibraryContext().settings, Browser(), false);
  dialog.styleName = "A";
  dialog.drawMode = 1;
  // The script ticks "only the base line", then chooses Default and deletes it. The choice falls
  // back to A, and with one style left the delete button is locked.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWall"}, {"click": "#1072"},
      {"choose": "#1040", "item": "Default"}, {"click": "#1022"}, {"click": "#1"}])"));
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(dialog.baseLineMode, 2);
  EXPECT_EQ(dialog.drawMode, 1);  // kept, only locked
  for (int id : {kChkDrawFully, kChkNoHatch, kChkOutlineOnly}) EXPECT_FALSE(dialog.GetDlgItem(id)->Enabled());
  // The tick stays while the choice is locked, so the dialog still shows the mode that is stored.
  EXPECT_EQ(dialog.IsDlgButtonChecked(kChkNoHatch), 1);
  EXPECT_EQ(Browser().wallStyles.documentStyles.Names(), std::vector<std::string>{"A"});
  EXPECT_FALSE(dialog.GetDlgItem(kBtnDeleteStyle)->Enabled());
  EXPECT_EQ(dialog.styleName, "A");
}

TEST_F(WallTest, AColumnDrawsItsSectionAtItsAnchor) {
  AddColumnStyle("Square", 1, 50, 50);
  // A width of 0 makes the section round, with the depth as its diameter: 300 gives radius 150.
  AddColumnStyle("Round", 1, 300, 0);
  {
    CPole pole(testing::LibraryContext());
    pole.Pole().styleName = "Square";
    pole.Pole().anchor = 5;
    DrawAtOrigin(pole);
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);  // the hatch's boundary is the hatch's
    EXPECT_EQ(Hatches(), 1u);
    for (const Line& l : lines) {
      EXPECT_EQ(std::fabs(l.x1), 25);
      EXPECT_EQ(std::fabs(l.y1), 25);
    }
  }
  {
    CPole pole(testing::LibraryContext());
    pole.Pole().styleName = "Round";
    // Anchor 1 puts a corner of the section's bounding square at the origin, which moves the
    // centre to (150, 150).
    pole.Pole().anchor = 1;
    pole.Pole().hatched = 0;
    DrawAtOrigin(pole);
    const auto circles = All<host::CircleData>();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].r, 150);
    EXPECT_EQ(circles[0].c.x, 150);
    EXPECT_EQ(circles[0].c.y, 150);
    // The one hatch counted is still that of the square column drawn above.
    EXPECT_EQ(Hatches(), 1u);  // not hatched: no hatch closed
  }
  {
    CPole missing(testing::LibraryContext());
    missing.Pole().styleName = "Gone";
    // A missing style is no error when drawing; the element just stays empty.
    const std::size_t before = host::inspect::ActiveDocument()->objects.size();
    DrawAtOrigin(missing);
    EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before + 1);  // the empty macro alone
  }
}

TEST_F(WallTest, TheColumnDialogTrimsTheMarkAndMapsRedefinition) {
  AddColumnStyle("K", 1, 400, 400);
  CPole pole(testing::LibraryContext());
  pole.mode = kModeEdit;
  pole.Pole().styleName = "K";
  pole.Pole().inputType = kInputRedefine;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogPole"}, {"type": "#1134", "text": "  К7  "},
      {"click": "#1068"}, {"click": "#1068"}, {"click": "#1139"}, {"click": "#1"}])"));
  ASSERT_TRUE(pole.EditParams());
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // The blanks around the typed mark are gone from the record.
  EXPECT_EQ(pole.Pole().mark, "К7");
  EXPECT_EQ(pole.Pole().anchor, 5);
  EXPECT_EQ(pole.Pole().hatched, 0);
  // Redefinition goes into the dialog's list and comes back as the same record code.
  EXPECT_EQ(pole.Pole().inputType, kInputRedefine);
}

}  // namespace
}  // namespace roda

namespace roda {
namespace {

class WallHotPointTest : public testing::WallNetworkTest {};

TEST_F(WallHotPointTest, TheHintNamesTheHotPointInTheDocument) {
  AddWallStyle("Thick", {{1, 380}});
  const dt::reference wall = PlaceWall(1000, 0, 1000, 4000, "Thick");
  std::string hint;
  host::EditMacro(wall, [&] {
    CWall w(testing::LibraryContext());
    // Run in hot point mode makes the new element take up the wall under edit; without it w would
    // hold only its defaults.
    w.Run(kCmdWall, kModeHotPoints);
    const char* text = nullptr;
    ASSERT_TRUE(w.GetHotPointHint(1, &text));
    // The text is copied here because the element that handed out the pointer ends with the
    // lambda.
    hint = text;
  });
  // Point 1 is the wall's middle. In the wall's own coordinates it would be (2000, 0); the hint
  // gives the document's.
  EXPECT_EQ(hint, "x = 1000.00\ny = 2000.00");
}

TEST_F(WallHotPointTest, TheOpeningsOfAWallFollowItsDraggedEnd) {
  AddWallStyle("Thick", {{1, 380}});
  const dt::reference straight = PlaceWall(0, 0, 5000, 0, "Thick");
  CSlotData window;
  // The opening is as deep as the wall is thick and sits on its line, 1000 from the start; Run has
  // to find it there as the wall's only window.
  window.depth = 380;
  window.x = 1000;
  const dt::reference opening = PlaceOpening(window, kCmdWindow);
  host::EditMacro(straight, [&] {
    CWall w(testing::LibraryContext());
    w.Run(kCmdWall, kModeHotPoints);
    ASSERT_EQ(w.windowIndices.size(), 1u);
    // Point 2 is the wall's end. Dragging it to (5000, 5000) turns the wall by 45 degrees and
    // lengthens it, while the opening keeps its distance of 1000 from the start, which gives about
    // 707.1 in x and in y.
    const double to[2] = {5000, 5000};
    ASSERT_TRUE(w.SetHotPoint(to, 2));
  });
  double x = 0, y = 0, a = 0;
  ASSERT_TRUE(appbase::GetDocument2D()->ReadPlacement(opening, x, y, a));
  EXPECT_NEAR(a, 45, 1e-9);
  EXPECT_NEAR(x, 1000 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(y, 1000 / std::sqrt(2.0), 1e-6);
}

TEST_F(WallHotPointTest, AWallMovedByItsMiddleTakesItsOpeningsAlongByTheSameShift) {
  AddWallStyle("Thick", {{1, 380}});
  const dt::reference wall = PlaceWall(0, 0, 5000, 0, "Thick");
  CSlotData window;
  window.depth = 380;
  window.x = 1000;
  const dt::reference opening = PlaceOpening(window, kCmdWindow);
  host::EditMacro(wall, [&] {
    CWall w(testing::LibraryContext());
    w.Run(kCmdWall, kModeHotPoints);
    const double to[2] = {2500 + 300, 700};  // the middle dragged by (300, 700)
    ASSERT_TRUE(w.SetHotPoint(to, 1));
  });
  // The placement is read after EditMacro has returned, when the change to the wall is complete.
  double x = 0, y = 0, a = 0;
  ASSERT_TRUE(appbase::GetDocument2D()->ReadPlacement(opening, x, y, a));
  // The opening takes the same shift of (300, 700): 1000 + 300 and 0 + 700, with its angle
  // unchanged.
  EXPECT_NEAR(x, 1300, 1e-6);
  EXPECT_NEAR(y, 700, 1e-6);
  EXPECT_NEAR(a, 0, 1e-9);
}

}  // namespace
}  // namespace roda
