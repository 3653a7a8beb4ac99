// Number texts, format strings from the table, menu texts and the break line.

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

#include "ziru/base/command_table.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "ziru/draw/canvas.h"

namespace ziru {
namespace {

// Trailing zeros go, and so does a separator left bare, as in "7.". With comma set the point
// becomes a comma, but a text with an exponent stays as it is: "3.0e5" keeps even its point.
TEST(CheckDecimelPart, TidiesNumberTexts) {
  struct Case {
    const char* in;
    unsigned comma;
    const char* out;
  } cases[] = {
      {"12.000", 0, "12"}, {"7.", 0, "7"},       {"0.250", 1, "0,25"}, {"12.500", 0, "12.5"},
      {"5", 1, "5"},       {"", 1, ""},          {"3.0e5", 1, "3.0e5"}, {"-0.10", 0, "-0.1"},
      {"1.0e10", 0, "1.0e10"},  // trimming the zeros of an exponent would change the value
  };
  for (const Case& c : cases) {
    char buffer[32];
    // The text is changed in place, so the literal is copied into a writable buffer first.
    std::strcpy(buffer, c.in);
    CheckDecimelPart(buffer, c.comma);
    EXPECT_STREQ(buffer, c.out) << c.in;
  }
  CheckDecimelPart(nullptr, 1);  // nothing to do, no crash
}

TEST(DrawBreakLine, ZigZagsFromOneEndToTheOther) {
  // For a length of 8 the line climbs in four steps of 2 and swings 1 to either side. The first
  // and last points stay on the axis, so the break joins its neighbours.
  const auto points = BreakLinePoints(0, 0, 8);
  const Pt expected[] = {{0, 0}, {1, 2}, {-1, 4}, {1, 6}, {0, 8}};
  ASSERT_EQ(points.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(points[i].x, expected[i].x) << i;
    EXPECT_DOUBLE_EQ(points[i].y, expected[i].y) << i;
  }
}

TEST(DrawCorner, MeetsOrRefusesParallelLines) {
  testing::RecordingCanvas canvas;
  double x = -1, y = -1;
  // The first line runs through (0, 0) at 0 degrees, the second through (10, 10) at 90, so they
  // meet at (10, 0).
  ASSERT_TRUE(DrawCorner(&canvas, 0, 0, 0, 10, 10, 90, kStyleMain, &x, &y));
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  EXPECT_EQ(canvas.items.size(), 2u);
  // Reset so that the second call has to compute the corner again and cannot pass on the old
  // values.
  x = y = -1;
  ASSERT_TRUE(DrawCorner(&canvas, 0, 0, 0, 10, 10, 90, kCornerOnly, &x, &y));
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_EQ(canvas.items.size(), 2u);  // nothing drawn
  // Directions 30 and 210 differ by a half turn, so the lines are parallel and have no corner.
  EXPECT_FALSE(DrawCorner(&canvas, 0, 0, 30, 5, 5, 210, kStyleMain, &x, &y));
  EXPECT_NEAR(x, 10, 1e-9);  // untouched
}

TEST(FormatConversions, ListsTheConversionLetters) {
  EXPECT_EQ(FormatConversions("%s"), "s");
  EXPECT_EQ(FormatConversions("%i отв. "), "i");
  // A doubled percent sign prints itself and takes no argument, so it gives no letter. Flags,
  // width and precision are passed over.
  EXPECT_EQ(FormatConversions("100%% %5.1f and %-3d"), "fd");
  EXPECT_EQ(FormatConversions("%s %s"), "ss");
  EXPECT_EQ(FormatConversions("no conversions"), "");
}

TEST(Menus, ChooserMenuIsFlatAndNamesElements) {
  EXPECT_EQ(GetMenuItemText(ids::kElementMenu, cmd::kEllipticHead), "Днища эллиптические ГОСТ 6533-78");
  EXPECT_EQ(GetMenuItemText(ids::kElementMenu, cmd::kManhole), "Люки сосудов и аппаратов");
  // The same command can be missing from one menu and present in another; a missing one gives an
  // empty text, not an error.
  EXPECT_EQ(GetMenuItemText(ids::kElementMenu, cmd::kShell), "");  // not in the chooser
  EXPECT_EQ(GetMenuItemText(ids::kLibraryTitle, cmd::kShell), "Обечайки");
  EXPECT_EQ(GetMenuItemText(ids::kElementMenu, 999), "");
  int count = 0;
  const dt::LibraryMenuItem* menu = LibraryMenu(&count);
  ASSERT_GT(count, 0);
  EXPECT_EQ(menu[0].command, cmd::kConfiguration);
  EXPECT_STREQ(menu[1].caption, "ДНИЩА");
  // A command of 0 marks a heading, which has a caption but starts nothing.
  EXPECT_EQ(menu[1].command, 0);
  EXPECT_EQ(menu[count - 1].command, cmd::kLiftingDevice);
  EXPECT_EQ(menu[count - 1].level, 0);
}

}  // namespace
}  // namespace ziru
