/*
 * Tests the cable choice dialog, the record cache behind it, the criteria view and the trimming of
 * a set's currents. The fixture sets the catalogue and laying conditions in the application's
 * settings, loads the cable tables and puts everything back afterwards. Dialog tests hand their
 * clicks and drags to the driver as JSON before DoModalOk, because the modal call does not return
 * until the dialog is closed.
 */
#include "dadezuvo/forms/cables/cable_choice.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

const std::string kCableLfr = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Кабели.lfr";

class CableChoiceTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    CCfgDovozoze& settings = App().settings;
    // App() is one object shared by the tests, so its settings are saved before the first change
    // and restored in TearDown.
    saved_ = settings;
    settings.slots[2] = {"DATA_1", {kCableLfr}, kCableLfr};
    settings.typeIdCable = "ЭО#001#001";
    settings.temperature = 25;
    settings.protectCasing = "ПВХ";
    settings.cable.param.nCountLineCable = 1;
    settings.cable.param.strVarSetCable = "Открыто";
    ASSERT_TRUE(tables_.LoadFile(std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm"));
    ASSERT_TRUE(LoadCableCatalogue(tables_, settings, false));
    // Accepted cables and cached records outlive a dialog; leftovers of another test would change
    // the lists seen here.
    AcceptedCables().clear();
    CableRecordsCache().Clear();
  }
  void TearDown() override {
    App().settings = saved_;
    AcceptedCables().clear();
    CableRecordsCache().Clear();
    DadezuvoHostTest::TearDown();
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }

  CCfgDovozoze saved_;
  CCableTables tables_{App().settings};
};

TEST_F(CableChoiceTest, OffersOnlyCablesThatCarryTheCurrentAndKeepsTheirCurrents) {
  // 20 A in air at 25 degrees (factor 0.94): copper 2.5 (25 A) and up; aluminium 4 (27 A) and up.
  CCableSet set;
  CDlgChoiceCable dialog(20, set, &tables_);
  // The drag moves the cable from the list #9021 to #9020 and #1 confirms; #2 in the other tests
  // cancels.
  Steps(R"([{"drag": "#9021", "item": "ВВГ 3х4", "to": "#9020"}, {"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  const auto& shown = dialog.DbList()->Items();
  // An index below 0 means that the mark is not in the list.
  EXPECT_LT(shown.IndexOf("ВВГ 3х1,5"), 0);
  EXPECT_GE(shown.IndexOf("ВВГ 3х2,5"), 0);
  ASSERT_EQ(set.records.size(), 1u);
  EXPECT_EQ(set.records[0][kCableMarkColumn], "ВВГ 3х4");
  ASSERT_EQ(set.currents.size(), 1u);
  EXPECT_EQ(set.currents[0].mark, "ВВГ 3х4");
  // The current kept is the one reduced for temperature: 35 x 0.94 = 32.9 A.
  EXPECT_NEAR(set.currents[0].current, 35 * 0.94, 1e-9);
}

TEST_F(CableChoiceTest, TheRecordsOfAnOkServeTheNextChoiceOfTheSameCurrentOnly) {
  CatalogRecord cached(kCableColumns, "");
  cached[kCableMarkColumn] = "ВВГ из кэша";
  const CCfgDovozoze& settings = App().settings;
  // The entry agrees with the fixture in library, section, sheath, temperature and layering, and
  // with the dialog in its 20 A. Its mark is made up, so finding it in the list shows that the
  // cache was used.
  CableRecordsCache() = {kCableLfr, "DATA_1", "ПВХ", 20, 25, settings.layering, {cached}};
  CCableSet set;
  {
    CDlgChoiceCable dialog(20, set, &tables_);
    Steps(R"([{"click": "#2"}])");
    EXPECT_FALSE(dialog.DoModalOk());
    EXPECT_GE(dialog.DbList()->Items().IndexOf("ВВГ из кэша"), 0);  // not read from the database
  }
  EXPECT_EQ(CableRecordsCache().records.size(), 1u);  // Cancel leaves the cache
  {
    CDlgChoiceCable dialog(21, set, &tables_);  // another current: the database is read
    Steps(R"([{"click": "#1"}])");
    ASSERT_TRUE(dialog.DoModalOk());
    EXPECT_LT(dialog.DbList()->Items().IndexOf("ВВГ из кэша"), 0);
    EXPECT_GE(dialog.DbList()->Items().IndexOf("ВВГ 3х4"), 0);
  }
  // OK has replaced the planted entry: the cache now holds 21 A and more than the single record.
  EXPECT_DOUBLE_EQ(CableRecordsCache().current, 21);
  EXPECT_GT(CableRecordsCache().records.size(), 1u);
}

// No cable carries 1000 A, which gives an empty list and not an error.
TEST_F(CableChoiceTest, ADesignCurrentAboveEveryCableLeavesTheDatabaseListEmpty) {
  CCableSet set;
  CDlgChoiceCable dialog(1000, set, &tables_);
  Steps(R"([{"click": "#2"}])");
  EXPECT_FALSE(dialog.DoModalOk());
  EXPECT_EQ(dialog.DbList()->Items().Count(), 0);
}

TEST_F(CableChoiceTest, CoresCrossSectionsAndTemperaturesCompareAsNumbers) {
  std::vector<CMarkCurrent> accepted;
  CQvbCableView view(tables_, 0, accepted);
  // Every criterion starts as "any value", so just those set afterwards can reject the record.
  for (int column : kCableCriterionColumns) view.AddCriterion(column, kAnyValue, false);
  view.SetCriterion(6, "2.5");  // cross-section
  view.SetCriterion(5, "3");    // cores
  CatalogRecord record(37);
  const auto with = [&](const std::string& cores, const std::string& section) {
    record[kCableCoresColumn] = cores;
    record[kCableSectionColumn] = section;
    return view.Matches(record);
  };
  EXPECT_TRUE(with("3", "2.5"));
  // A difference of 0.0004 still counts as equal, 0.01 does not; "3.0" equals "3" because the
  // values are compared as numbers.
  EXPECT_TRUE(with("3", "2.5004"));
  EXPECT_FALSE(with("3", "2.51"));
  EXPECT_TRUE(with("3.0", "2.5"));
  view.SetCriterion(1, "Кабель");  // conductor kind: text
  // Cores and section still match, so the refusal comes from the trailing space: text has to agree
  // exactly.
  record[kCableKindColumn] = "Кабель ";
  EXPECT_FALSE(with("3", "2.5"));
}

TEST(CableSetCurrentsTest, KeepsOneCurrentPerRecordOfItsMarks) {
  CCableSet set;
  set.records = {CatalogRecord(37), CatalogRecord(37)};
  set.records[0][kCableMarkColumn] = "А";
  set.records[1][kCableMarkColumn] = "Б";
  set.currents = {{"А", 1}, {"Старый", 2}};
  // "Старый" and "В" belong to no record and drop out. "А" is both in the set and among the new
  // currents and stands twice in the result, so equal marks are not merged.
  UpdateSetCurrents(set, kCableMarkColumn, {{"Б", 3}, {"В", 4}, {"А", 5}});
  ASSERT_EQ(set.currents.size(), 3u);
  EXPECT_EQ(set.currents[0].mark, "А");
  EXPECT_EQ(set.currents[1].mark, "Б");
  EXPECT_EQ(set.currents[2].mark, "А");
  set.records.clear();
  UpdateSetCurrents(set, kCableMarkColumn, {{"А", 5}});
  EXPECT_TRUE(set.currents.empty());
}

}  // namespace
}  // namespace dadezuvo
