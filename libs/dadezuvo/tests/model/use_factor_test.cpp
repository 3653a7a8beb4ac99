/*
 * Checks the choice of a use factor for a room, from its index, the lamp's curve type and the
 * surface reflectances, and the tables that feed it. CalcUseFactor first validates the sizes, then
 * looks for rows of the curve and reflectances and takes the one nearest in room index; on request
 * it estimates between reflectance sets. Later tests load the tables from a written file and from
 * the shipped one, passing the shipped rows through the same calculation. The last test covers the
 * list of reflectance sets offered with the settings.
 */
#include "dadezuvo/tables/use_factor.h"

#include <gtest/gtest.h>

#include "dadezuvo/tables/lighting_tables.h"
#include "dadezuvo_test_support.h"

namespace dadezuvo {
namespace {

const Reflectances kRho{0.7, 0.5, 0.3};

UseFactorRow Row(const std::string& curve, double i, double eta, Reflectances r = kRho) {
  return {curve, r.ceiling, r.wall, r.floor, i, eta};
}

// The order decides which code a doubly wrong input gets, so moving a check changes the reported
// error.
TEST(UseFactorTest, InputChecksComeInOrder) {
  struct Case {
    double a, b, h, hw;
    int code;
  } cases[] = {
      {0, 0, 3, 3, kErrHeightTooSmall},      // H = hw wins over a zero room
      {6, 4, 0.8, 3, kErrBelowWorkSurface},  // H below the working surface
      {0, 4, 3, 0.8, kErrRoomTooSmall},
      {6, 0, 3, 0.8, kErrRoomTooSmall},
  };
  const std::vector<UseFactorRow> rows = {Row("Д", 1.0, 0.5)};
  for (const Case& c : cases) {
    EXPECT_EQ(CalcUseFactor(rows, c.a, c.b, c.h, c.hw, "Д", kRho, false).code, c.code) << c.a << " " << c.h;
  }
}

TEST(UseFactorTest, NearestRoomIndexWinsAndTiesGoToTheEarlierRow) {
  // The index is a * b / ((h - hw) * (a + b)), here 24 / (2.2 * 10) = 1.0909.
  EXPECT_NEAR(RoomIndex(6, 4, 3, 0.8), 1.0909, 1e-4);
  const std::vector<UseFactorRow> rows = {Row("Д", 1.25, 0.55), Row("Д", 1.0, 0.48), Row("Д", 0.6, 0.3)};
  const UseFactorResult r = CalcUseFactor(rows, 6, 4, 3, 0.8, "Д", kRho, false);
  EXPECT_EQ(r.code, kGroupOk);
  // Row 1.0 is 0.09 away from 1.0909 and row 1.25 is 0.16 away, so 0.48 wins although it is listed
  // second.
  EXPECT_DOUBLE_EQ(r.eta, 0.48);
  EXPECT_FALSE(r.byPrefix);

  // A room with i = 1 exactly between rows at 0.5 and 1.5.
  const std::vector<UseFactorRow> tie = {Row("Д", 1.5, 0.6), Row("Д", 0.5, 0.2)};
  // The index is 16 / (2 * 8) = 1, half a unit from either row, and the first listed gives 0.6.
  EXPECT_DOUBLE_EQ(CalcUseFactor(tie, 4, 4, 2.8, 0.8, "Д", kRho, false).eta, 0.6);
}

TEST(UseFactorTest, FallsBackOnTypesHoldingTheCurveThenOnItsFirstLetters) {
  const std::vector<UseFactorRow> rows = {Row("Г-1", 1.0, 0.41), Row("К", 1.0, 0.62), Row("СП2", 1.0, 0.33),
                                          Row("С", 1.0, 0.25)};
  // No row is named exactly \"Г\", but \"Г-1\" contains it; this step does not count as a prefix
  // match.
  const UseFactorResult alternative = CalcUseFactor(rows, 6, 4, 3, 0.8, "Г", kRho, false);
  EXPECT_DOUBLE_EQ(alternative.eta, 0.41);
  EXPECT_FALSE(alternative.byPrefix);

  // No type contains \"К-3\", so the search shortens it to \"К\" and reports the type used,
  // letting the caller tell the user about the substitution.
  const UseFactorResult prefix = CalcUseFactor(rows, 6, 4, 3, 0.8, "К-3", kRho, false);
  EXPECT_DOUBLE_EQ(prefix.eta, 0.62);
  EXPECT_TRUE(prefix.byPrefix);
  EXPECT_EQ(prefix.usedName, "К");

  // A curve starting with С/C and П/п takes two characters of the first row holding its first letter,
  // so "СП" rows only; any other curve one character. The rows compare characters, so a Latin C
  // matches no Cyrillic row.
  struct Case {
    const char* curve;
    int code;
    double eta;
  } cases[] = {{"СП5", kGroupOk, 0.3}, {"Сп5", kGroupOk, 0.3}, {"CП5", kErrNoUseFactor, 0}, {"С3", kGroupOk, 0.25}};
  // The \"СП\" row at 1.25 lies farther from 1.0909 than the \"С\" row at 1.0, so a result of 0.3
  // shows that the \"С\" row was not considered.
  const std::vector<UseFactorRow> cRows = {Row("СП", 1.25, 0.3), Row("С", 1.0, 0.25)};
  for (const Case& c : cases) {
    const UseFactorResult r = CalcUseFactor(cRows, 6, 4, 3, 0.8, c.curve, kRho, false);
    EXPECT_EQ(r.code, c.code) << c.curve;
    EXPECT_DOUBLE_EQ(r.eta, c.eta) << c.curve;
  }
}

TEST(UseFactorTest, OtherReflectancesOrAnEmptyTableGiveNoFactor) {
  const std::vector<UseFactorRow> rows = {Row("Д", 1.0, 0.5)};
  // Reflectances match within a small tolerance: a floor 0.01 off is refused, one 0.005 off still
  // finds the row.
  EXPECT_EQ(CalcUseFactor(rows, 6, 4, 3, 0.8, "Д", {0.7, 0.5, 0.31}, false).code, kErrNoUseFactor);
  EXPECT_EQ(CalcUseFactor(rows, 6, 4, 3, 0.8, "Д", {0.7, 0.5, 0.305}, false).code, kGroupOk);
  EXPECT_EQ(CalcUseFactor({}, 6, 4, 3, 0.8, "Д", kRho, false).code, kErrNoUseFactor);
}

TEST(UseFactorTest, FactorWithoutReflectedLightComesFromRowsWithAZeroReflectance) {
  const std::vector<UseFactorRow> rows = {Row("Д", 1.0, 0.5), Row("Д", 1.0, 0.31, {0, 0, 0}),
                                          Row("Д", 1.25, 0.36, {0, 0, 0})};
  const UseFactorResult r = CalcUseFactor(rows, 6, 4, 3, 0.8, "Д", kRho, true);
  EXPECT_DOUBLE_EQ(r.eta, 0.5);
  // The row without reflected light is also chosen by nearest index, 1.0 rather than 1.25, and
  // separately from the row that gave eta.
  EXPECT_DOUBLE_EQ(r.eta0, 0.31);
  // When the last flag is false this second search is not asked for and eta0 stays 0.
  EXPECT_DOUBLE_EQ(CalcUseFactor(rows, 6, 4, 3, 0.8, "Д", kRho, false).eta0, 0);
}

// One curve's rows at i = 1 for the five shipped reflectance sets (η = 0.26 + 0.1·ceiling + 0.1·wall).
std::vector<UseFactorRow> ShippedSets() {
  // The first two sets differ only in the floor and share 0.38, so the floor has no weight in this
  // plane.
  return {Row("Д", 1.0, 0.38), Row("Д", 1.0, 0.38, {0.7, 0.5, 0.1}), Row("Д", 1.0, 0.34, {0.5, 0.3, 0.1}),
          Row("Д", 1.0, 0.30, {0.3, 0.1, 0.1}), Row("Д", 1.0, 0.26, {0, 0, 0})};
}

TEST(UseFactorTest, BetweenTheTabulatedSetsTheFactorLiesOnTheirPlane) {
  const std::vector<UseFactorRow> rows = ShippedSets();
  // Expected values follow the plane, for example 0.26 + 0.08 + 0.08 = 0.42 for 0.8 / 0.8; sets
  // beyond the tabulated ones, such as 0.9 / 0.9, are extrapolated to 0.44.
  struct Case {
    Reflectances reflect;
    double eta;
  } cases[] = {{{0.8, 0.8, 0.3}, 0.42}, {{0.7, 0.7, 0.3}, 0.40}, {{0.8, 0.5, 0.3}, 0.39}, {{0.7, 0.6, 0.3}, 0.39},
               {{0.9, 0.9, 0.9}, 0.44}, {{0.1, 0.1, 0.1}, 0.28}, {{0.7, 0.5, 0.3}, 0.38}};
  for (const Case& c : cases) {
    // Only the point calculation estimates; the group dialog keeps to the rows.
    EXPECT_EQ(CalcUseFactor(rows, 6, 4, 3, 0.8, "Д", c.reflect, true).code,
              c.reflect.ceiling == 0.7 && c.reflect.wall == 0.5 ? kGroupOk : kErrNoUseFactor);
    // The second flag permits the estimate; a tabulated set such as 0.7 / 0.5 / 0.3 still gives
    // its own 0.38.
    const UseFactorResult r = CalcUseFactor(rows, 6, 4, 3, 0.8, "Д", c.reflect, true, true);
    ASSERT_EQ(r.code, kGroupOk) << c.reflect.ceiling << " " << c.reflect.wall << " " << c.reflect.floor;
    EXPECT_NEAR(r.eta, c.eta, 1e-9) << c.reflect.ceiling << " " << c.reflect.wall << " " << c.reflect.floor;
    // The zero-reflectance row is looked up directly, so eta0 does not depend on the reflectances
    // asked for.
    EXPECT_DOUBLE_EQ(r.eta0, 0.26);
  }
  // Found by the curve's first letter, the estimate tells the type it used.
  const UseFactorResult prefix = CalcUseFactor(rows, 6, 4, 3, 0.8, "Д-2", {0.8, 0.8, 0.3}, true, true);
  EXPECT_NEAR(prefix.eta, 0.42, 1e-9);
  EXPECT_TRUE(prefix.byPrefix);
  EXPECT_EQ(prefix.usedName, "Д");
}

TEST(UseFactorTest, TooFewSetsForAPlaneGiveTheNearestAndTheEstimateStaysInRange) {
  // With no sets at all the result is 0, not an error code.
  EXPECT_EQ(EstimateBetweenSets({}, {0.5, 0.5, 0.5}), 0);
  // A plane over three reflectances has four unknowns, so two sets cannot fix it and the closer
  // one answers: 0.8 / 0.8 / 0.3 is about 0.32 from the first and 0.88 from the second.
  const std::vector<ReflectanceSetFactor> two = {{{0.7, 0.5, 0.3}, 0.5}, {{0.3, 0.1, 0.1}, 0.4}};
  EXPECT_DOUBLE_EQ(EstimateBetweenSets(two, {0.8, 0.8, 0.3}), 0.5);
  EXPECT_DOUBLE_EQ(EstimateBetweenSets(two, {0.2, 0.1, 0.1}), 0.4);
  // A steep table: far beyond its sets the plane would pass 1 and fall below its smallest factor.
  const std::vector<ReflectanceSetFactor> steep = {{{0, 0, 0}, 0.5}, {{0.1, 0, 0}, 0.6}, {{0, 0.1, 0}, 0.6}, {{0, 0, 0.1}, 0.6}};
  // The plane gives 0.5 + 0.9 + 0.9 + 0.9 = 3.2 here, which is cut to 1.
  EXPECT_DOUBLE_EQ(EstimateBetweenSets(steep, {0.9, 0.9, 0.9}), 1.0);
  const std::vector<ReflectanceSetFactor> falling = {{{0, 0, 0}, 0.5}, {{0.1, 0, 0}, 0.4}, {{0, 0.1, 0}, 0.5}, {{0, 0, 0.1}, 0.5}};
  // The plane gives 0.5 - 0.9 = -0.4 here, which is raised to 0.4, the smallest factor among the
  // sets.
  EXPECT_DOUBLE_EQ(EstimateBetweenSets(falling, {0.9, 0, 0}), 0.4);
}

TEST(UseFactorTest, EveryCodeHasItsMessage) {
  // The text id is 9097 minus the code for -1 to -10; other codes give 0, meaning no message.
  EXPECT_EQ(GroupErrorTextId(-1), 9098);
  EXPECT_EQ(GroupErrorTextId(-10), 9107);
  EXPECT_EQ(GroupErrorTextId(-11), 0);
  EXPECT_EQ(GroupErrorTextId(1), 0);
}

class LightingTablesTest : public testing::TempFolderTest {};

TEST_F(LightingTablesTest, ReadsTheSectionsWithTheirQuirks) {
  // The file is written in the Cyrillic code page 1251, so the curve names must be converted on
  // loading to equal the literals below.
  const std::string path = WriteCp1251("Dadezuvo.prm",
                                       "tables of the lighting library\n"
                                       "[REFLECTION_FACTOR]\n"
                                       "// a comment\n"
                                       "\"70 / 50 / 30\" 0,7 0.5 0.3\n"
                                       "/* a block\n"
                                       "\"none\" 0 0 0\n"
                                       "*/\n"
                                       "\"50 / 30 / 10\" 0.5 0.3 0.1 extra\n"
                                       "[END]\n"
                                       "[USE_FACTOR]\n"
                                       "Д 0.7 0.5 0.3 1.0 0.48\n"
                                       "Г 0.7 0.5 0.3 1.0 0.5 // a remark hides the line\n"
                                       "\"Д 2\" 0.7 0.5 0.3 1.25\n"
                                       "[END]\n"
                                       "[RESERVE_FACTOR]\n"
                                       "1,3\n"
                                       "1.5 \n"
                                       "[END]\n"
                                       "[LIGHT_LEVEL]\n"
                                       "300\n"
                                       "[END]\n");
  LightingTables tables;
  ASSERT_TRUE(tables.Load(path));
  // The \"none\" line sits inside the block comment and is skipped, while the surplus word
  // \"extra\" does not spoil its line.
  ASSERT_EQ(tables.reflectances.size(), 2u);
  EXPECT_EQ(tables.reflectances[0].label, "70 / 50 / 30");
  EXPECT_DOUBLE_EQ(tables.reflectances[0].ceiling, 0.7);
  EXPECT_DOUBLE_EQ(tables.reflectances[1].floor, 0.1);
  // The \"Г\" line is lost because of its trailing remark, so \"Д 2\" comes second; its quotes
  // keep the space inside the name.
  ASSERT_EQ(tables.useFactors.size(), 2u);
  EXPECT_EQ(tables.useFactors[1].curve, "Д 2");
  EXPECT_DOUBLE_EQ(tables.useFactors[1].roomIndex, 1.25);
  EXPECT_DOUBLE_EQ(tables.useFactors[1].eta, 0);  // a missing trailing field reads 0
  EXPECT_EQ(tables.reserveFactors, (std::vector<std::string>{"1,3", "1.5 "}));  // one-column lines whole
  // The file has no section for this list, which leaves it empty without making the load fail.
  EXPECT_TRUE(tables.irregularityFactors.empty());
  EXPECT_EQ(tables.lightLevels, std::vector<std::string>{"300"});
}

TEST_F(LightingTablesTest, AMissingFileLeavesEveryListEmpty) {
  LightingTables tables;
  // A failed load is reported by the return value, and the lists can still be read as empty ones.
  EXPECT_FALSE(tables.Load((folder_ / "none.prm").string()));
  EXPECT_TRUE(tables.reflectances.empty());
  EXPECT_TRUE(tables.useFactors.empty());
  EXPECT_TRUE(tables.lightLevels.empty());
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

// The tables the library ships: every curve type at every room index for each reflectance set.
TEST(ShippedTablesTest, ServeEveryCurveTypeAtTheReflectanceSets) {
  LightingTables tables;
  ASSERT_TRUE(tables.Load(std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm"));
  ASSERT_EQ(tables.reflectances.size(), 4u);
  EXPECT_EQ(tables.reserveFactors, (std::vector<std::string>{"1.3", "1.4", "1.5", "1.8"}));
  EXPECT_EQ(tables.irregularityFactors.size(), 3u);
  // Crossing the curves with the loaded sets catches a missing combination in the data file, since
  // the calculation is called without permission to estimate.
  for (const char* curve : {"Д", "Г", "К", "Л", "Ш", "М", "С"}) {
    for (const ReflectanceSet& set : tables.reflectances) {
      const UseFactorResult r =
          CalcUseFactor(tables.useFactors, 6, 4, 3, 0.8, curve, {set.ceiling, set.wall, set.floor}, true);
      ASSERT_EQ(r.code, kGroupOk) << curve;
      EXPECT_FALSE(r.byPrefix) << curve;
      EXPECT_GE(r.eta, 0.2);
      EXPECT_LE(r.eta, 0.8);
      EXPECT_GT(r.eta0, 0);
      // Light without reflections cannot exceed the total, so a larger eta0 would point to wrong
      // rows in the table.
      EXPECT_LE(r.eta0, r.eta);
    }
  }
}

}  // namespace
}  // namespace dadezuvo

#include "dadezuvo/tables/reflectance_choice.h"

namespace dadezuvo {
namespace {

TEST(ReflectanceChoiceTest, TheSettingsSetIsAppendedOnceWhenNoLabelMatches) {
  const std::vector<ReflectanceSet> sets = {{"70 / 50 / 30", 0.7, 0.5, 0.3}, {"0.8 / 0.8 / 0.3", 0.8, 0.8, 0.3}};
  CGroupParams settings;
  settings.dKO1 = "0.8";
  settings.dKO2 = "0.8";
  settings.dKO3 = "0.3";
  ReflectanceChoice matched = ChooseReflectances(sets, settings);
  EXPECT_EQ(matched.sets.size(), 2u);
  // The three texts joined with slashes equal the second label, so that entry is selected and
  // nothing is appended.
  EXPECT_EQ(matched.selected, 1);

  settings.dKO1 = "0,6";
  ReflectanceChoice added = ChooseReflectances(sets, settings);
  ASSERT_EQ(added.sets.size(), 3u);
  EXPECT_EQ(added.selected, 2);
  // The label keeps the comma as typed, while the number is parsed from it as 0.6.
  EXPECT_EQ(added.sets[2].label, "0,6 / 0.8 / 0.3");
  EXPECT_DOUBLE_EQ(added.sets[2].ceiling, 0.6);

  // Without tables the combo holds the settings' set alone.
  EXPECT_EQ(ChooseReflectances({}, settings).sets.size(), 1u);
}

}  // namespace
}  // namespace dadezuvo
