/*
 * Drives the CDlgCfgLib settings dialog with scripted steps and checks the settings object, the
 * ini file on disk and the dialog's controls afterwards. The fixture points both the library
 * module and the settings at a folder of the test's own and saves a first ini there, so a
 * cancelled dialog has a file to read back. A test loads its steps into the shared driver first
 * and then runs DoModalOk, which plays them; controls are read after the dialog has closed.
 */
#include "dadezuvo/forms/settings/cfg_lib_dlg.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "appbase/binding/lib_module.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo_host_test.h"
#include "dadezuvo_test_support.h"
#include "platform/codepage.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "ui/combobox.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

// Answers GetLibDir with the test's folder. Resource strings come back empty, so a text expected
// here cannot come from the resources.
class CfgLibTestModule final : public appbase::CLibModule {
 public:
  std::string GetLibDir() const override { return libDir; }
  std::string ResourceString(int) const override { return {}; }
  std::string libDir;
};

// The dialog over settings kept in a folder of the test's own, with the shipped tables and catalogues.
class CfgLibDlgTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    // Inside the host test's own folder: a name shared with another run would be wiped by it.
    folder_ = HostTest::folder_ / "cfglib";
    std::filesystem::create_directories(folder_ / "Sys");
    module_.libDir = folder_.string() + "/";
    // Kept for TearDown: module_ is a member and dies with the fixture, so leaving it registered
    // would leave a dangling pointer for the next test.
    previousModule_ = appbase::GetLibModule();
    appbase::SetLibModule(&module_);
    settings_.rootDir = folder_.string() + "/";
    // The folder has no ini yet, so this load leaves the settings as they are without a file; the
    // save then creates the ini that the tests search and that Cancel reads back.
    settings_.LoadAll();
    settings_.SaveAll();
    ASSERT_TRUE(tables_.LoadFile(std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm"));
  }
  void TearDown() override {
    appbase::SetLibModule(previousModule_);  // the module the library set up, for the tests after
    std::filesystem::remove_all(folder_);
    DadezuvoHostTest::TearDown();
  }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // Read as bytes and converted from code page 1251, so that the text can be searched with the
  // literals of this source. A file that is not there gives an empty string, and a search in it
  // fails.
  std::string Ini() const {
    std::ifstream in(folder_ / "Sys/Dadezuvo.ini", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::FromCp1251(bytes);
  }
  // Changes the settings in memory only. Nothing is written to the ini, which is why a Cancel
  // drops the library again.
  void ConnectCables() {
    const std::string cables = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Кабели.lfr";
    settings_.slots[2].libraries = {cables};
    settings_.slots[2].current = cables;
  }

  std::filesystem::path folder_;
  CfgLibTestModule module_;
  const appbase::CLibModule* previousModule_ = nullptr;
  CCfgDovozoze settings_;
  // Built from settings_, so it has to stay declared after it.
  CCableTables tables_{settings_};
};

TEST_F(CfgLibDlgTest, TemperatureShowsOneDecimalOnlyWhenItMatters) {
  EXPECT_EQ(TemperatureText(25.0), "25");
  EXPECT_EQ(TemperatureText(25.5), "25.5");
  // 25.05 reads as 25, not 25.1: hundredths alone do not bring up a decimal.
  EXPECT_EQ(TemperatureText(25.05), "25");
  EXPECT_EQ(TemperatureText(-5.5), "-5.5");
}

TEST_F(CfgLibDlgTest, CancelUndoesAVoltageChangeAndOkWritesIt) {
  ASSERT_NE(Ini().find("nU=220"), std::string::npos);
  {
    // The block ends the first dialog's life before the second one is made over the same settings.
    CDlgCfgLib dialog(settings_, tables_);
    Steps(R"([{"choose": "#9008", "item": "380"}, {"click": "#2"}])");
    EXPECT_FALSE(dialog.DoModalOk());
  }
  // 380 was chosen before the Cancel, so both the value in memory and the one in the file must
  // still be 220.
  EXPECT_EQ(settings_.voltage, 220);
  EXPECT_NE(Ini().find("nU=220"), std::string::npos);
  {
    CDlgCfgLib dialog(settings_, tables_);
    Steps(R"([{"choose": "#9008", "item": "380"}, {"click": "#1"}])");
    EXPECT_TRUE(dialog.DoModalOk());
  }
  EXPECT_EQ(settings_.voltage, 380);
  EXPECT_NE(Ini().find("nU=380"), std::string::npos);
}

TEST_F(CfgLibDlgTest, SheathsComeFromTheCableCatalogueAndGoWithIt) {
  ConnectCables();
  ASSERT_TRUE(LoadCableCatalogue(tables_, settings_, false));
  {
    CDlgCfgLib dialog(settings_, tables_);
    Steps(R"([{"click": "#2"}])");
    dialog.DoModalOk();
    auto* sheaths = dialog.Item<ui::TComboBox>(CDlgCfgLib::kSheath);
    ASSERT_NE(sheaths, nullptr);
    EXPECT_EQ(sheaths->Items().Count(), 2);
    EXPECT_TRUE(sheaths->Enabled());
    EXPECT_TRUE(dialog.GetDlgItem(CDlgCfgLib::kSingleLayer)->Enabled());
    // No luminaire library: its combo and DEL are off and the slot's section is reset.
    EXPECT_FALSE(dialog.GetDlgItem(CDlgCfgLib::kCombos[0])->Enabled());
    EXPECT_FALSE(dialog.GetDlgItem(CDlgCfgLib::kDels[0])->Enabled());
  }
  // Deleting the only cable library empties the slot, the sheaths and the catalogue kinds. (Cancel read
  // the settings file back, which has no cable library.)
  EXPECT_TRUE(settings_.slots[2].libraries.empty());
  // Connected again, since the DEL click below needs a library to delete.
  ConnectCables();
  CDlgCfgLib dialog(settings_, tables_);
  Steps(R"([{"click": "#8012"}, {"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  EXPECT_TRUE(settings_.slots[2].libraries.empty());
  EXPECT_EQ(settings_.slots[2].current, "");
  EXPECT_FALSE(dialog.GetDlgItem(CDlgCfgLib::kCombos[2])->Enabled());
  EXPECT_FALSE(dialog.GetDlgItem(CDlgCfgLib::kDels[2])->Enabled());
  EXPECT_FALSE(dialog.GetDlgItem(CDlgCfgLib::kSheath)->Enabled());
  EXPECT_FALSE(dialog.GetDlgItem(CDlgCfgLib::kMultiLayer)->Enabled());
  EXPECT_TRUE(tables_.catalogueKinds.empty());
}

// With the second of three gone, the selection goes to Первая and not to Третья, which moved into
// the freed place. The combo shows the file name without folder and extension in lower case, while
// the path in the settings keeps its case.
TEST_F(CfgLibDlgTest, DeletingTheSecondOfThreeLibrariesSelectsTheFirst) {
  settings_.slots[0].libraries = {"/x/Первая.lfr", "/x/Вторая.lfr", "/x/Третья.lfr"};
  settings_.slots[0].current = "/x/Вторая.lfr";
  CDlgCfgLib dialog(settings_, tables_);
  Steps(R"([{"click": "#9062"}, {"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  EXPECT_EQ(settings_.slots[0].libraries, (std::vector<std::string>{"/x/Первая.lfr", "/x/Третья.lfr"}));
  EXPECT_EQ(settings_.slots[0].current, "/x/Первая.lfr");
  EXPECT_EQ(dialog.Item<ui::TComboBox>(CDlgCfgLib::kCombos[0])->Text(), "первая");
}

TEST_F(CfgLibDlgTest, ALibraryWhoseTitleIsConnectedIsNotAddedAgain) {
  const std::string lamps = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Светильники.lfr";
  settings_.slots[0].libraries = {lamps};
  settings_.slots[0].current = lamps;
  CDlgCfgLib dialog(settings_, tables_);
  // The path is joined in at run time, so the driver is loaded directly instead of through Steps,
  // which takes a plain literal. It goes into the JSON unescaped and must hold no quotes or
  // backslashes.
  ui::TheDriver().Load(nlohmann::json::parse(
      R"([{"click": "#9063"}, {"request": "openfile", "value": {"name": ")" + lamps + R"("}}, {"click": "#1"}])"));
  ASSERT_TRUE(dialog.DoModalOk());
  EXPECT_EQ(settings_.slots[0].libraries.size(), 1u);
  EXPECT_EQ(dialog.Item<ui::TComboBox>(CDlgCfgLib::kCombos[0])->Items().Count(), 1);
}

}  // namespace
}  // namespace dadezuvo
