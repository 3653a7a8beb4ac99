/*
 * Checks the text, naming and folder rules around point calculation results, using plain function
 * calls with no drawing or host behind them. Level labels and cut shares come from a level count,
 * and numbers become text by separate rules for lux and for the specification. Folder names are
 * built in steps: a base folder, then a room folder inside it, then a numbered folder for the run.
 * The free-number search asks a callback whether a path exists, so no disk is touched.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "dadezuvo/pointcalc/isolux_levels.h"
#include "dadezuvo/pointcalc/lux_text.h"
#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/pointcalc/result_folder.h"
#include "dadezuvo/pointcalc/result_names.h"

namespace dadezuvo {
namespace {

TEST(PointResultsTest, LevelLabelsAndCuts) {
  // The share k/n is rounded to a whole percent and padded to three places, so labels line up: 1/3
  // gives " 33", 2/3 gives " 67".
  EXPECT_EQ(IsoluxLevelLabel(1, 4), " 25%Emax");
  EXPECT_EQ(IsoluxLevelLabel(2, 4), " 50%Emax");
  EXPECT_EQ(IsoluxLevelLabel(3, 4), " 75%Emax");
  EXPECT_EQ(IsoluxLevelLabel(4, 4), "100%Emax");
  EXPECT_EQ(IsoluxLevelLabel(1, 3), " 33%Emax");
  EXPECT_EQ(IsoluxLevelLabel(2, 3), " 67%Emax");
  EXPECT_EQ(ClampIsoluxLevels(1), 2);
  EXPECT_EQ(ClampIsoluxLevels(12), 10);
  EXPECT_EQ(ClampIsoluxLevels(5), 5);

  const std::vector<IsoluxLevel> five = IsoluxCuts(5);
  // n levels give n + 1 cuts, highest first, because the zero level is kept as the last one: k
  // runs 5, 4, 3, 2, 1, 0.
  ASSERT_EQ(five.size(), 6u);
  const double shares[] = {1.0, 0.8, 0.6, 0.4, 0.2, 0.0};
  for (std::size_t i = 0; i < five.size(); ++i) EXPECT_NEAR(five[i].fraction, shares[i], 1e-12);
  EXPECT_EQ(five.back().k, 0);
  // Ten levels give eleven cuts, each kept.
  EXPECT_EQ(IsoluxCuts(10).size(), 11u);
  // A count of zero yields no cuts at all; it is not raised to the minimum of 2.
  EXPECT_TRUE(IsoluxCuts(0).empty());
}

TEST(PointResultsTest, NumberTexts) {
  struct Case {
    double value;
    const char* lux;
  } cases[] = {{250.4, "250"}, {0.5, "0.5"}, {0.01, "0.01"}, {0.001, "0.001"},
               {0.0004, "0"},  {-3, "0"},    {1, "1"},       {0.05, "0.1"}};
  // Small values keep more decimals, yet 0.05 rounds to one place while 0.01 keeps two. Negative
  // values and those too small to show become a bare "0".
  for (const Case& c : cases) EXPECT_EQ(FormatLux(c.value), c.lux) << c.value;
  EXPECT_EQ(SpecValueText(0.00005), "0.00");
  EXPECT_EQ(SpecValueText(123.456), "123.46");
  // A value too large for the column prints as zero, as a negative one does.
  EXPECT_EQ(SpecValueText(3e13), "0.00");
  EXPECT_EQ(SpecValueText(-5), "0.00");
}

TEST(PointResultsTest, DocumentNamesFollowTheWallNumbers) {
  EXPECT_EQ(SurfaceDocName(surface::kWork, "hpt"), "Dovozoze_Work_Surface.hpt");
  EXPECT_EQ(SurfaceDocName(surface::kCeiling, "hsp"), "Dovozoze_Ceiling.hsp");
  EXPECT_EQ(SurfaceDocName(surface::kWallY0, "hpt"), "Dovozoze_Wall_01.hpt");
  EXPECT_EQ(SurfaceDocName(surface::kWallX0, "hdw"), "Dovozoze_Wall_04.hdw");
  EXPECT_EQ(SurfaceDocName(surface::kWallYB, "hsp"), "Dovozoze_Wall_03.hsp");
  EXPECT_EQ(SurfaceDocName(surface::kWallXA, "hpt"), "Dovozoze_Wall_02.hpt");
}

TEST(PointResultsTest, ResultFolderStaysInsideTheProject) {
  // The project folder wins, then the drawing's path without its extension, then a Projects folder
  // under the library's own.
  EXPECT_EQ(ResultFolderBase("C:\\Proj", "C:\\Plans\\a.hdw", "L\\"), "C:\\Proj\\");
  EXPECT_EQ(ResultFolderBase("", "C:\\Plans\\a.hdw", "L\\"), "C:\\Plans\\a\\");
  EXPECT_EQ(ResultFolderBase("", "", "L\\"), "L\\Projects\\");

  struct Case {
    // A pair of dots becomes one underscore, and so does each separator, colon or tab: "..\..\etc"
    // turns into "____etc", which cannot climb out of P. An empty number drops the joining
    // underscore, an empty name keeps it.
    const char *name, *number, *folder;
  } cases[] = {{"Кабинет", "12", "P\\Кабинет_12"},
               {"..\\..\\etc", "1/2", "P\\____etc_1_2"},
               {"a:b\tc", "", "P\\a_b_c"},
               {"", "7", "P\\_7"},
               {"..", "..", "P\\___"}};
  for (const Case& c : cases) EXPECT_EQ(RoomResultFolder("P\\", c.name, c.number), c.folder) << c.name;
}

TEST(PointResultsTest, EachRunTakesTheNextFreeFolder) {
  std::set<std::string> existing;
  const auto exists = [&](const std::string& path) { return existing.count(path) > 0; };
  EXPECT_EQ(NextResultFolder("R", exists), "R.01");
  for (int i = 1; i <= 9; ++i) existing.insert("R.0" + std::to_string(i));
  EXPECT_EQ(NextResultFolder("R", exists), "R.10");
  // The lowest free number is taken, not the highest plus one, so a removed folder leaves a gap
  // that the next run fills.
  existing.erase("R.03");
  EXPECT_EQ(NextResultFolder("R", exists), "R.03");
}

}  // namespace
}  // namespace dadezuvo
