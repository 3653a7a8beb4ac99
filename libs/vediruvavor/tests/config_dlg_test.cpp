/*
 * Drives the configuration dialog with scripted user input and checks what it leaves in the
 * configuration record. A test loads its steps into the shared UI driver before the modal call,
 * because the dialog consumes them while it is shown. The fixture supplies a fake host with a
 * style library, a record that names it, and a trace of the driver's lines. The last test enters
 * through the library command instead and reads the written file back.
 */
#include "vediruvavor/forms/config_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "fake_host.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/frame/commands.h"
#include "platform/files.h"
#include "vediruvavor/forms/vent_dialog_host.h"
#include "vediruvavor/base/resource_ids.h"
#include "ui/driver.h"

namespace {

// Two styles whose names sort the other way round from their numbers.
constexpr const char* kStyles = R"({"format": "drafton-styles", "styles": [
  {"kind": 7, "number": 210, "name": "Ведомость", "columns": [{"type": 3, "name": "Поз.", "items": [""]}]},
  {"kind": 7, "number": 146, "name": "Спецификация", "columns": [{"type": 3, "name": "Поз.", "items": [""]}]},
  {"kind": 3, "number": 5, "name": "Другое", "columns": []}]})";

class ConfigDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vent::InstallDialogHost();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    // Put returns the path that the first test later expects in the record, which starts with the
    // bare file name.
    styles_ = host_.Put("kind3/symdoc_gr.lyt", kStyles);
    std::strcpy(record_.styleLibrary, "symdoc_gr.lyt");
    std::strcpy(record_.attrLibrary, "Vediruvavor.lat");
  }
  void TearDown() override {
    // The sink captures this fixture, while the driver is shared between tests, so it has to be
    // detached before the fixture is destroyed.
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    vent::Frame::Unload();
  }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  bool Traced(const std::string& text) const {
    for (const auto& line : trace_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  FakeHost host_;
  std::string styles_;
  vent::ConfigRecord record_;
  std::vector<std::string> trace_;
};

// By name the list runs 210, 146; by number it runs 146, 210. Choosing "Ведомость" must therefore
// give 210, and a number looked up by position in the other order would give 146.
TEST_F(ConfigDlgTest, AChosenStyleKeepsItsOwnNumberAndOkKeepsTheEdits) {
  Steps(R"([{"form": "TConfigDlg"},
            {"check": "pCheckBoxNewPlase", "value": true},
            {"check": "pCheckBoxNewState", "value": false},
            {"choose": "pComboBoxHFont", "item": "5.00"},
            {"type": "pEditHLeader", "text": "8"},
            {"choose": "pPageControl", "item": "Спецификация"},
            {"check": "pCheckBoxUserSpc", "value": true},
            {"choose": "pComboBoxStyle", "item": "Ведомость"},
            {"click": "pButtonOk"}])");
  EXPECT_TRUE(vent::ShowConfigDlg(record_));
  EXPECT_EQ(std::string(record_.styleLibrary), styles_);  // resolved to its full path
  EXPECT_EQ(record_.specStyle, 210);
  EXPECT_EQ(record_.userSpecStyle, 1);
  EXPECT_EQ(record_.newPositionOnEdit, 1);
  EXPECT_EQ(record_.followHostEdits, 0);
  EXPECT_DOUBLE_EQ(record_.leaderFont, 5.0);
  EXPECT_DOUBLE_EQ(record_.leaderLength, 8.0);
}

TEST_F(ConfigDlgTest, CancelRestoresTheRecordAndAnUnlistedFontHeightIsKept) {
  record_.leaderFont = 4.0;
  host_.Put("kind1/Vediruvavor/Other.lat");
  Steps(R"([{"form": "TConfigDlg"},
            {"click": "pButLibAttr"},
            {"request": "openfile", "value": {"name": "Other.lat"}},
            {"click": "pButtonCancel"}])");
  EXPECT_FALSE(vent::ShowConfigDlg(record_));
  EXPECT_STREQ(record_.attrLibrary, "Vediruvavor.lat");
  // The trace shows that the other library really was picked; without it, an unchanged record
  // would prove nothing about Cancel.
  EXPECT_TRUE(Traced("Other.lat"));

  // 4.0 is not offered: "3.50" shows selected, the record keeps 4.0.
  vent::TConfigDlg dialog(nullptr, record_);
  Steps(R"([{"form": "TConfigDlg"}, {"click": "pButtonOk"}])");
  EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_EQ(dialog.pComboBoxHFont->Text(), "3.50");
  // Writing the shown text back on OK would silently turn 4.0 into 3.5.
  EXPECT_DOUBLE_EQ(record_.leaderFont, 4.0);
}

// Unlike the first test, nothing here checks pCheckBoxUserSpc, so the style controls stay
// disabled. The kind 3 entry of kStyles is left out, which gives two items.
TEST_F(ConfigDlgTest, WithoutAUserStyleTheStyleCannotBeChanged) {
  vent::TConfigDlg dialog(nullptr, record_);
  Steps(R"([{"form": "TConfigDlg"}, {"click": "pButtonOk"}])");
  EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_FALSE(dialog.pComboBoxStyle->Enabled());
  EXPECT_FALSE(dialog.pButLibStyle->Enabled());
  // Only the specification styles are offered, the record's own selected.
  EXPECT_EQ(dialog.pComboBoxStyle->Items().Count(), 2);
  EXPECT_EQ(dialog.pComboBoxStyle->Text(), "Спецификация");
}

TEST_F(ConfigDlgTest, TheConfigurationCommandShowsTheDialogOnTheLibrarysRecord) {
  Steps(R"([{"form": "TConfigDlg"}, {"check": "pCheckBoxNewPlase", "value": true}, {"click": "pButtonOk"}])");
  vent::RunLibraryCommand(vent::cmd::kLibraryConfig);
  EXPECT_TRUE(Traced("TConfigDlg"));
  // The edit lands in the frame's own record; record_ plays no part here.
  EXPECT_EQ(vent::Frame::Instance().Config().record.newPositionOnEdit, 1);
  EXPECT_EQ(host_.endCalls, 0);
  EXPECT_EQ(host_.taskAccess, (std::vector<bool>{false, true}));
  // The command left the file written.
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(host_.FullPath(3, "Vediruvavor.cfg"), bytes));
  // Reading into a fresh object ensures the 1 comes from the file and not from memory.
  vent::VentConfig written;
  ASSERT_TRUE(written.Read(bytes));
  EXPECT_EQ(written.record.newPositionOnEdit, 1);
}

}  // namespace
