/*
 * Checks how a parameter file and a cable catalogue together give a cable's permissible current:
 * the current of the matching table row times a temperature factor. Loading fills a tree keyed by
 * sheath, layering, bundle count and laying, catalogue kinds narrow the sheaths on offer, and the
 * settings choose the leaf that CheckCable searches. Tables and settings are coupled both ways: a
 * test changes the settings between checks, and the tables write corrected choices back into them.
 * Most tests use the small tables above the fixture, while the shipped and sample ones read the
 * real data files.
 */
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo/cables/cable_catalogue.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include <gtest/gtest.h>

#include "appbase/binding/lib_module.h"
#include "dadezuvo/grouplines/catalogue_word.h"
#include "platform/codepage.h"
#include "dadezuvo_test_support.h"
#include "dadezuvo/settings/cfg_dovozoze.h"

namespace dadezuvo {
namespace {

// Stands in for the library module and answers only with its folder; resource texts come back
// empty.
class CableTestModule final : public appbase::CLibModule {
 public:
  std::string GetLibDir() const override { return libDir; }
  std::string ResourceString(int) const override { return {}; }
  std::string libDir;
};

// A small parameter file: one sheath with a common and a multi-layer branch, air and ground laying.
constexpr const char* kCableTables = R"([CONTINUOUS_CURRENT]
Кабель Cu PVC ПВХ 0 1 Открыто 0 - [T_FACTOR_AIR] - - 2,5 - 25
Кабель Cu PVC ПВХ 3 1 Открыто 0 - [T_FACTOR_AIR] - - 4 - 35
Кабель Cu PVC ПВХ 0 1 Открыто 0 a [T_FACTOR_AIR] b c 6 d 42
Кабель Cu PVC ПВХ 0 1 Открыто 0 x [T_FACTOR_AIR] y z 6 w 99
Кабель Cu PVC ПВХ 0 1 Земля 0 - ground - - 2.5 - 38
Кабель Cu Rubber Резиновая 0 2 Пучок 2 - [T_FACTOR_AIR] - - 2.5 - 20
[END]
[T_FACTOR_AIR]
25 65 1.00
25 70 1.10
30 65 0.90
30 70 0.95
40 65 0.80
[END]
[T_FACTOR_GROUND]
30 65 1.20
[END]
[VOLTAGE]
220
380
[END]
[CABLE CONNECTION]
1 5 7
2 0 9
[END]
[CABLE GROUP MARKER]
first
second
[END]
)";

// Gives each test freshly loaded tables, one bundle, open laying and a single catalogue cable of 3
// x 2.5.
class CableTablesTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    module_.libDir = folder_.string() + "/";
    // Saved before the replacement, because module_ dies with the fixture and the global pointer
    // must not outlive it.
    previousModule_ = appbase::GetLibModule();
    appbase::SetLibModule(&module_);
    std::filesystem::create_directories(folder_ / "Sys");
    settings_.cable.param.nCountLineCable = 1;
    settings_.cable.param.strVarSetCable = "Открыто";
    ASSERT_TRUE(tables_.LoadFile(WriteCp1251("Dadezuvo.prm", kCableTables)));
    // The kind has to be added before BuildSheathList, which offers only sheaths that the
    // catalogue holds. With this one PVC cable the list is just "ПВХ", though the tables also know
    // "Резиновая".
    tables_.AddCatalogueKind(Cable("3", "2.5", 71));
    tables_.BuildSheathList();
  }
  void TearDown() override {
    appbase::SetLibModule(previousModule_);  // the module the library set up, for the tests after
    TempFolderTest::TearDown();
  }
  // The last member is named current but holds the conductor temperature here; Permissible hands
  // it to CheckCable as such.
  static CCableRow Cable(const std::string& cores, const std::string& section, double temp) {
    return {"Кабель", "Cu", "PVC", "", cores, section, temp};
  }
  // The permissible current of a cable at 71 degrees, or -1 when it is refused.
  double Permissible(const CCableRow& cable, double required = 0) {
    double current = 0;
    return tables_.CheckCable(required, cable.current, cable, current, true) ? current : -1;
  }

  CableTestModule module_;

  const appbase::CLibModule* previousModule_ = nullptr;
  CCfgDovozoze settings_;
  // Must stay after settings_: members are built in the order of declaration, and the tables keep
  // using these settings.
  CCableTables tables_{settings_};
};

TEST_F(CableTablesTest, ReadsTheSectionsIntoTheTreeAndLists) {
  EXPECT_EQ(tables_.SheathKeys(), (std::vector<std::string>{"ПВХ", "Резиновая"}));
  // The rubber sheath has one row, and its last number before the dash, 2, is the layering.
  EXPECT_EQ(tables_.LayeringKeys("Резиновая"), std::vector<int>{2});
  EXPECT_EQ(tables_.voltages, (std::vector<std::string>{"220", "380"}));
  EXPECT_EQ(tables_.groupMarker, "second");  // the last row wins
  // The first two columns are the whole and decimal parts of the code: the row "1 5 7" answers 1.5
  // with 7, and "2 0 9" answers 2.0 with 9. A code without a row gives 0.
  EXPECT_EQ(tables_.ConnectionCode(1.5), 7);
  EXPECT_EQ(tables_.ConnectionCode(2.0), 9);
  EXPECT_EQ(tables_.ConnectionCode(1.0), 0);
  EXPECT_EQ(tables_.AirFactors().size(), 5u);
  // Rows differing only in the unused columns are both kept.
  EXPECT_EQ(tables_.Tree().Find("ПВХ")->Find(0)->Find(1)->Find("Открыто")->size(), 4u);
}

TEST_F(CableTablesTest, MatchesKindCoresAndCrossSection) {
  EXPECT_EQ(tables_.availableSheaths, std::vector<std::string>{"ПВХ"});
  settings_.temperature = 20;  // column 25; 71 degrees takes the 70 row: 1.10
  // Sections are compared as numbers within a thousandth, so 2.5004 still meets 2.5 and 2.51 does
  // not. Cores are compared as text, which is why "3.0" misses the row for 3.
  struct Case {
    std::string cores, section;
    double expected;
  } cases[] = {
      {"3", "2.5", 27.5},  // comma and point are one cross-section; cores 0 matches any count
      {"5", "2,5", 27.5},
      {"3", "2.5004", 27.5},
      {"3", "2.51", -1},
      {"3", "4", 38.5},  // the row's cores 3 matches the text "3" only
      {"3.0", "4", -1},
      {"3", "6", 42 * 1.10},  // of two rows differing in unused columns the first decides
  };
  for (const Case& c : cases) EXPECT_NEAR(Permissible(Cable(c.cores, c.section, 71)), c.expected, 1e-9) << c.section;
}

TEST_F(CableTablesTest, RequiredCurrentMustBeStrictlyBelowThePermissible) {
  settings_.temperature = 20;
  EXPECT_NEAR(Permissible(Cable("3", "2.5", 71), 27.49), 27.5, 1e-9);
  // Written as a product on purpose: in double, 25 * 1.10 lies slightly above 27.5, so the literal
  // 27.5 could still count as below the limit and pass.
  EXPECT_EQ(Permissible(Cable("3", "2.5", 71), 25 * 1.10), -1);
}

TEST_F(CableTablesTest, AmbientTakesTheNextHigherColumnAndConductorTheNextLowerRow) {
  // Factor rows read ambient, conductor, factor. For 45 degrees the greatest column is 40, which
  // has only a 65 row, so a conductor at 71 gets 0.80.
  struct Case {
    double ambient, conductor, expected;
  } cases[] = {
      {25, 71, 25 * 0.95},  // 25 equals a column: column 30
      {24.9, 71, 25 * 1.10},
      {45, 71, 25 * 0.80},  // above every column: the greatest
      {25, 70, 25 * 0.90},  // equal to the 70 row: the 65 row
      {25, 65, -1},         // no lower row: no factor
  };
  for (const Case& c : cases) {
    // The tables see the new ambient at the next check, with no reload.
    settings_.temperature = c.ambient;
    EXPECT_NEAR(Permissible(Cable("3", "2.5", c.conductor)), c.expected, 1e-9) << c.ambient << " " << c.conductor;
  }
}

TEST_F(CableTablesTest, GroundLayingUsesTheGroundFactorsAndNamesTheTable) {
  tables_.SetLaying("Земля");
  settings_.temperature = 20;
  // The ground table has the single row 30, 65: ambient 20 goes up to 30 and conductor 71 down to
  // 65, so 38 x 1.20 = 45.6.
  EXPECT_NEAR(Permissible(Cable("3", "2.5", 71)), 38 * 1.20, 1e-9);
  // The table row says only "ground"; the settings get the full section name with its brackets.
  EXPECT_EQ(settings_.tFactorSection, "[T_FACTOR_GROUND]");
}

TEST_F(CableTablesTest, LayeringSettingIsClampedAndFallsBackToTheSheathsKeys) {
  // The setting is kept within 1 to 2. "ПВХ" has rows under layering 0 alone, the common branch,
  // so commonLeaf is found for either value and the setting needs no further move.
  for (const auto& [set, expected] : {std::pair{3, 2}, {0, 1}, {-4, 1}}) {
    settings_.layering = set;
    settings_.protectCasing = "ПВХ";
    tables_.SelectSheath(false);
    EXPECT_EQ(settings_.layering, expected);
    EXPECT_NE(tables_.commonLeaf, nullptr);
  }
  // A sheath with layering 2 only moves the setting to 2.
  settings_.layering = 1;
  settings_.protectCasing = "Резиновая";
  // An empty laying, together with the bundle count 1 from SetUp, leaves SelectSheath two choices
  // to correct.
  settings_.cable.param.strVarSetCable = "";
  tables_.SelectSheath(false);
  EXPECT_EQ(settings_.layering, 2);
  // Bundle 1 is not a key there: the count moves to the first one, the empty laying to its first.
  EXPECT_EQ(settings_.cable.param.nCountLineCable, 2);
  EXPECT_EQ(settings_.cable.param.strVarSetCable, "Пучок");
  // The rubber rows sit under layering 2, not under the common 0, so it is the specific leaf that
  // gets filled.
  EXPECT_NE(tables_.specificLeaf, nullptr);
}

TEST_F(CableTablesTest, UnknownSheathBecomesTheFirstAndCatalogueOnlySkipsForeignLeaves) {
  settings_.protectCasing = "нет такой";
  tables_.SelectSheath(true);
  EXPECT_EQ(settings_.protectCasing, "ПВХ");
  ASSERT_NE(tables_.commonLeaf, nullptr);
  // The laying names come in the order of the file; sorted, "Земля" would stand first.
  EXPECT_EQ(tables_.LayingChoices(), (std::vector<std::string>{"Открыто", "Земля"}));
  EXPECT_EQ(tables_.BundleChoices(), std::vector<int>{1});
}

TEST_F(CableTablesTest, CatalogueKindsWithinAThousandthAreOne) {
  // This one merges with the 2.5 kind from SetUp, while the other section and the other core count
  // each add a kind, which makes three.
  tables_.AddCatalogueKind(Cable("3", "2,5004", 71));
  tables_.AddCatalogueKind(Cable("3", "2.51", 71));
  tables_.AddCatalogueKind(Cable("4", "2.5", 71));
  EXPECT_EQ(tables_.catalogueKinds.size(), 3u);
}

TEST_F(CableTablesTest, WithoutTheFileEveryCheckRefuses) {
  // A second object on the same settings, so nothing loaded in SetUp can answer for it.
  CCableTables empty(settings_);
  EXPECT_FALSE(empty.LoadFile((folder_ / "none.prm").string()));
  double current = 0;
  EXPECT_FALSE(empty.CheckCable(1, 71, Cable("3", "2.5", 71), current, true));
  EXPECT_EQ(empty.ConnectionCode(1.5), 0);
  // The marker's value until a file supplies one.
  EXPECT_EQ(empty.groupMarker, "@@@");
}

TEST_F(CableTablesTest, TheShippedTablesHoldCopperAndAluminiumInAirAndGround) {
  CCableTables shipped(settings_);
  ASSERT_TRUE(shipped.LoadFile(std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm"));
  EXPECT_EQ(shipped.voltages, (std::vector<std::string>{"220", "380"}));
  EXPECT_EQ(shipped.groupMarker, "гр.");
  // As in SetUp, the kind comes first and the sheath list after it.
  shipped.AddCatalogueKind({"Кабель", "Медь", "ПВХ", "", "3", "2.5", 70});
  shipped.BuildSheathList();
  settings_.protectCasing = "ПВХ";
  settings_.temperature = 25;
  settings_.cable.param.strVarSetCable = "Открыто";
  double current = 0;
  // Needs a permissible current above 20 A, since an equal one is refused.
  ASSERT_TRUE(shipped.CheckCable(20, 70, {"Кабель", "Медь", "ПВХ", "", "3", "2.5", 70}, current, true));
  EXPECT_GT(current, 20);
  EXPECT_LT(current, 25);
}

// Every kind of the shipped catalogues meets a wire in its own way: boxes at their outline, switches and
// sockets at their insertion point, luminaires in steps along their side; the board at its centre.
TEST_F(CableTablesTest, TheShippedCatalogueKindsHaveEachConnectionMode) {
  CCableTables shipped(settings_);
  ASSERT_TRUE(shipped.LoadFile(std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm"));
  struct Case {
    const char* file;
    const char* id;
    int mode;
  } const cases[] = {{"Электроустановочные изделия/электроустановочные изделия.qvb", "0301", 1},
                     {"Электроустановочные изделия/электроустановочные изделия.qvb", "0302", 2},
                     {"Электроустановочные изделия/электроустановочные изделия.qvb", "0303", 2},
                     {"Электроустановочные изделия/электроустановочные изделия.qvb", "0304", 2},
                     {"Светильники/светильники.qvb", "001", 3},
                     {"Светильники/светильники.qvb", "011", 3},
                     {"Щиты, шкафы/щиты, шкафы.qvb", "0202", 0}};
  for (const Case& c : cases) {
    std::ifstream in(std::string(DADEZUVO_DATA) + "/Catalog/ЭО/" + c.file, std::ios::binary);
    ASSERT_TRUE(in) << c.file;
    std::vector<std::string> row;
    // Testing row.empty() before getline stops the reading at the first row found, so its values
    // are not mixed with those of a later one.
    for (std::string line; row.empty() && std::getline(in, line);) {
      // The closing quote belongs to the pattern: "001" must not match a longer id that begins
      // with it. Ids are plain digits, so the undecoded line can be compared.
      if (line.rfind("\"" + std::string(c.id) + "\"", 0) != 0) continue;
      std::istringstream values(platform::FromCp1251(line));
      // std::quoted strips the quotes and keeps spaces inside a value; a carriage return at the
      // end is skipped as white space and adds no value.
      for (std::string value; values >> std::quoted(value);) row.push_back(value);
    }
    ASSERT_FALSE(row.empty()) << c.id;
    EXPECT_EQ(shipped.ConnectionCode(CatalogueKindCode(row)), c.mode) << c.id;
  }
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

class CableCatalogueTest : public testing::TempFolderTest {};

// Builds one catalogue line with its values at fixed columns, counted from 0: mark 8, kind 9,
// cores 18, section 19, conductor 24, sheath 25, temperature 29. The default of 37 columns equals
// the number of letters in the TYPES line below.
std::string CableLine(const std::string& mark, const std::string& section, int columns = 37) {
  std::string line;
  for (int c = 0; c < columns; ++c) {
    std::string v = "-";
    if (c == 8) v = mark;
    if (c == 9) v = "Кабель";
    if (c == 24) v = "Медь";
    if (c == 25) v = "ПВХ";
    if (c == 18) v = "3";
    if (c == 19) v = section;
    if (c == 29) v = "70";
    line += (c ? " \"" : "\"") + v + "\"";
  }
  return line + "\n";
}

TEST_F(CableCatalogueTest, ReadsCableSectionsSkippingShortLinesAndDuplicateKinds) {
  // A section is taken as a cable section by its TYPES line, so DATA_2 with its shorter one is
  // passed over, however its rows look.
  const std::string types = "TYPES=SSSSSFFFSSSSISSSSSIFIFFSSSSFFISSFFFSS\n";
  WriteCp1251("Кабели/кабели.qvb", "[DATA_ 1]\n" + types + CableLine("А", "2.5") + CableLine("Б", "2,5004") +
                                       CableLine("короткий", "4", 30) + CableLine("В", "4") +
                                       "[END]\n[DATA_2]\nTYPES=SSSSSIII\n" + CableLine("чужой", "6") + "[END]\n");
  // The library file itself only has to exist; the rows come from the .qvb in the folder beside
  // it.
  WriteCp1251("Кабели.lfr", "{}");
  CCfgDovozoze settings;
  settings.slots[2].current = (folder_ / "Кабели.lfr").string();
  CCableTables tables(settings);
  ASSERT_TRUE(LoadCableCatalogue(tables, settings, false));
  ASSERT_EQ(tables.fragments.size(), 1u);
  // The header was written with a space, "[DATA_ 1]", and is stored without it.
  EXPECT_EQ(tables.fragments[0].dataSection, "[DATA_1]");
  // "А", "Б" and "В" stay as rows, while the 30-column line is dropped. "Б" at 2,5004 is the same
  // kind as "А" at 2.5, so only two kinds follow.
  EXPECT_EQ(tables.fragments[0].rows.size(), 3u);
  ASSERT_EQ(tables.catalogueKinds.size(), 2u);
  EXPECT_EQ(tables.catalogueKinds[1].section, "4");
  EXPECT_DOUBLE_EQ(tables.catalogueKinds[1].current, 70);
  // A slot without an existing library empties the lists.
  settings.slots[2].current = (folder_ / "нет.lfr").string();
  // A failed load also clears what the earlier successful one left, so no old cables stay on
  // offer.
  EXPECT_FALSE(LoadCableCatalogue(tables, settings, false));
  EXPECT_TRUE(tables.catalogueKinds.empty());
  EXPECT_TRUE(tables.fragments.empty());
}

TEST_F(CableCatalogueTest, TheSampleCatalogueFitsTheShippedTables) {
  CCfgDovozoze settings;
  settings.slots[2].current = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Кабели.lfr";
  settings.cable.param.nCountLineCable = 1;
  settings.cable.param.strVarSetCable = "Открыто";
  CCableTables tables(settings);
  ASSERT_TRUE(tables.LoadFile(std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm"));
  ASSERT_TRUE(LoadCableCatalogue(tables, settings, false));
  EXPECT_EQ(tables.fragments.size(), 2u);
  // The test never calls BuildSheathList: loading the catalogue has already filled the sheaths.
  EXPECT_EQ(tables.availableSheaths, (std::vector<std::string>{"ПВХ", "Резиновая"}));
  double current = 0;
  // 19 A in air at ambient 25: column 30, and the 65 degree row for a 70 degree cable.
  ASSERT_TRUE(tables.CheckCable(15, 70, {"Кабель", "Медь", "ПВХ", "", "3", "1.5", 70}, current, true));
  // The ambient comes from the settings' default, since this test sets none. 19 x 0.94 = 17.86 A,
  // above the 15 A asked for.
  EXPECT_NEAR(current, 19 * 0.94, 1e-9);
}

}  // namespace
}  // namespace dadezuvo
