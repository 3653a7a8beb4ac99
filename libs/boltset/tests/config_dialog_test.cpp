/*
 * The settings dialog is run by scripted steps, and its effect is read back from the settings
 * file. Each test loads the steps into the driver before ShowConfigDialog, which uses them up
 * while it runs, and then compares single keys or the fixture's flags.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boltset/forms/config_dialog.h"
#include "boltset/core/module_state.h"
#include "platform/ini.h"
#include "test_support.h"

namespace boltset {
namespace {

using nlohmann::json;

// Gives each test a settings file that is already written, so a key left alone by the dialog still
// has a known value.
class ConfigDialogTest : public testing::ThingTest {
 protected:
  void SetUp() override {
    ThingTest::SetUp();
    // Comes before Load and CheckAttrTypes, which work on the installed system files.
    InstallSystemFiles();
    config_.Load();
    config_.CheckAttrTypes();
    config_.Save();
    // Lets the scripts name files relative to the test's folder, as in "mine.lat"; TearDown clears
    // it because the driver outlives the fixture.
    ui::TheDriver().SetFileFolder(folder_.string());
  }
  void TearDown() override {
    ui::TheDriver().SetFileFolder("");
    ThingTest::TearDown();
  }
  // Reads the file anew on each call. A missing key gives an empty text, so it cannot pass for a
  // stored "0".
  std::string Setting(const char* section, const char* key) const {
    return platform::IniFile(TConfig::FilePath()).ReadString(section, key, "");
  }
};

TEST_F(ConfigDialogTest, OpensOnTheSettingsAndOkWritesWhatWasChanged) {
  // Type 555 has to exist in this file before the script picks the file and then that number.
  std::ofstream(folder_ / "mine.lat") << "555 2 \"Мой болт\" \"А\" \"Б\"\n";
  ui::TheDriver().Load(json::parse(R"([
    {"check": "chbNewPlace"},
    {"check": "chbSpcObj"},
    {"check": "chbCreatePos", "value": false},
    {"click": "Label3"},
    {"click": "SpeedButton1"},
    {"request": "openfile", "value": {"name": "mine.lat"}},
    {"request": "attrtype", "value": 555},
    {"type": "edtPartSect", "text": "3a1"},
    {"click": "Button2"}])"));
  EXPECT_EQ(ShowConfigDialog(), ui::mrOk);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(Setting("SpcSetings", "NEWPLACE"), "1");
  // A ticked box is not always stored as 1: this one is written as 4, while a cleared one is 0.
  EXPECT_EQ(Setting("SpcSetings", "CSPC"), "4");
  EXPECT_EQ(Setting("SpcSetings", "CREATEPOS"), "0");
  EXPECT_EQ(Setting("SpcSetings", "SHOW"), "0") << "a click on the label toggles its box";
  EXPECT_EQ(Setting("AttrNumber", "Bolt"), "555");
  EXPECT_EQ(Setting("SpcSetings", "IndexStnd"), "31") << "only digits and points are typed";
  EXPECT_TRUE(Traced("draw slide 4002"));
}

TEST_F(ConfigDialogTest, StyleLibraryOfTheUsersChoiceListsItsStyles) {
  ui::TheDriver().Load(json::parse(R"([
    {"check": "chbUserSpc", "value": false},
    {"click": "btnChoiceStyle"},
    {"request": "openfile", "value": {"name": "sys/graphic.lyt"}},
    {"choose": "cmbNameStyle", "item": "Спецификация с массой"},
    {"click": "Button2"}])"));
  ShowConfigDialog();
  EXPECT_EQ(Setting("SpcSetings", "usSet"), "1");
  EXPECT_EQ(Setting("SpcSetings", "IndexStyle"), "2");
  EXPECT_EQ(platform::ExtractFileName(Setting("SpcSetings", "LibName")), "graphic.lyt");
}

TEST_F(ConfigDialogTest, CancelLeavesTheFileAndReadsItBack) {
  ui::TheDriver().Load(json::parse(R"([{"check": "chbNewPlace"}, {"key": "Esc"}])"));
  EXPECT_EQ(ShowConfigDialog(), ui::mrCancel);
  EXPECT_EQ(Setting("SpcSetings", "NEWPLACE"), "0");
  EXPECT_TRUE(config_.Has(NEWPLACE)) << "reading only adds flags: the tick stays until the object goes";
}

}  // namespace
}  // namespace boltset
