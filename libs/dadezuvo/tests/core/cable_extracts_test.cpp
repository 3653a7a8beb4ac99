/*
 * Tests how LoadCableExtracts turns the marks listed in Dadezuvo.ini into sources, records and
 * currents. The ini file is written to a temporary folder, which a small library module reports as
 * the library's folder, while the catalogue and tables come from the test data.
 */
#include "dadezuvo/forms/cables/cable_extracts.h"

#include <gtest/gtest.h>

#include "appbase/binding/lib_module.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo_test_support.h"
#include "dadezuvo/settings/cfg_dovozoze.h"

namespace dadezuvo {
namespace {

// A library module whose folder the test can set; it has no resource texts.
class ExtractsTestModule final : public appbase::CLibModule {
 public:
  std::string GetLibDir() const override { return libDir; }
  std::string ResourceString(int) const override { return {}; }
  std::string libDir;
};

class CableExtractsTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    module_.libDir = folder_.string() + "/";
    // The former module is remembered before the switch. module_ dies with the fixture, so leaving
    // it registered would give later tests a dangling pointer.
    previousModule_ = appbase::GetLibModule();
    appbase::SetLibModule(&module_);
    settings_.rootDir = std::string(DADEZUVO_DATA) + "/";
    settings_.typeIdCable = "ЭО#001#001";
    settings_.protectCasing = "ПВХ";
    settings_.cable.param.nCountLineCable = 1;
    settings_.cable.param.strVarSetCable = "Открыто";
    settings_.slots[2].current = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Кабели.lfr";
    ASSERT_TRUE(tables_.LoadFile(std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm"));
    ASSERT_TRUE(LoadCableCatalogue(tables_, settings_, false));
  }
  void TearDown() override {
    appbase::SetLibModule(previousModule_);  // the module the library set up, for the tests after
    TempFolderTest::TearDown();
  }

  ExtractsTestModule module_;

  const appbase::CLibModule* previousModule_ = nullptr;
  CCfgDovozoze settings_;
  CCableTables tables_{settings_};
  std::vector<appbase::CObjLibRecord> sources_;
  std::vector<CatalogRecord> records_;
  std::vector<CMarkCurrent> currents_;
};

TEST_F(CableExtractsTest, ReadsTheListedMarksThatCarryTheCurrent) {
  // 3x4 carries 20 A, 3x1.5 does not; the rubber cable is not of the chosen sheath; index 5 names no file.
  WriteCp1251("Sys/Dadezuvo.ini",
              "[CABLE_EXTRACTS]\nstrListFileLfr=Catalog\\ЭО\\Кабели.lfr|\n"
              "strListNFL_DATA_Marka=0|DATA_1|ВВГ 3х4|0|DATA_1|ВВГ 3х1,5|0|DATA_2|КГ 3х2,5|5|DATA_1|ВВГ 3х6|\n");
  ASSERT_TRUE(LoadCableExtracts(20, settings_, tables_, sources_, records_, currents_));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(records_[0][kCableMarkColumn], "ВВГ 3х4");
  ASSERT_EQ(sources_.size(), 1u);
  // The source keeps the section its record was read from.
  EXPECT_EQ(sources_[0].texts[13], "DATA_1");
  ASSERT_EQ(currents_.size(), 1u);
  // 35 A x 0.94 = 32.9 A, the same reduced value that the choice dialog keeps.
  EXPECT_NEAR(currents_[0].current, 35 * 0.94, 1e-9);
}

TEST_F(CableExtractsTest, NothingListedIsNoData) {
  WriteCp1251("Sys/Dadezuvo.ini", "[DovozozeConfig]\nnU=220\n");
  // Two records are put in beforehand to show that a failed load also empties the caller's list.
  records_.resize(2);
  EXPECT_FALSE(LoadCableExtracts(20, settings_, tables_, sources_, records_, currents_));
  EXPECT_TRUE(records_.empty());
}

}  // namespace
}  // namespace dadezuvo
