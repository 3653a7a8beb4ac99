/*
 * Runs the cut line's main dialog and its size settings with scripted clicks, and checks what ends
 * up in the record, in the settings file and in the shared defaults. A new line takes its choices
 * from the settings file, while a placed one shows its own; OK writes both kinds back to the file.
 * Whatever a dialog reads when it opens, stored keys included, has to be prepared first, and the
 * script loaded before DoModal.
 */
#include "symdoc/forms/cut_line_dialog.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "symdoc/base/ids.h"
#include "appbase/files/ini_file.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

// Gives the tests a bound sheet and direct access to the dialog's section of the settings file, so
// that they can check the text stored there and not just the dialog's fields.
class CutLineDialogTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // The last argument of ExchangeText chooses the direction: false reads the key into text, true
  // in Store writes it.
  static std::string Stored(const std::string& key) {
    appbase::CIniFile ini;
    ini.path = GetSymdocApp().settingsPath;
    std::string text;
    ini.ExchangeText("DlgCutLine", key, &text, "", false);
    return text;
  }
  static void Store(const std::string& key, std::string value) {
    // The settings folder may not exist yet in a new test run, and the file needs it before it can
    // be written.
    std::filesystem::create_directories(std::filesystem::path(GetSymdocApp().settingsPath).parent_path());
    appbase::CIniFile ini;
    ini.path = GetSymdocApp().settingsPath;
    ini.ExchangeText("DlgCutLine", key, &value, "", true);
  }
};

// The stored step of 1 is dropped because the stored kind is curved, and OK then writes 0 over it.
// Choosing another kind by click does not bring the step back.
TEST_F(CutLineDialogTest, ANewLineOpensOnTheStoredChoicesAndOkWritesThemBack) {
  Store("CLType", "3");
  Store("CLFixStep", "1");
  Store("CLNormal", "0");
  CCutLine line;
  CDialogCutLine dialog(line, true);
  Steps(R"([{"form": "CDialogCutLine"}, {"click": "#1120"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  // The curved kind leaves the step unread; the click on the cylindrical button chose kind 4.
  EXPECT_EQ(dialog.fixedStep, 0);
  EXPECT_FALSE(dialog.GetDlgItem(kChkCutFixedStep)->Enabled());
  EXPECT_EQ(dialog.IsDlgButtonChecked(kChkCutCylindrical), 1);
  EXPECT_EQ(dialog.IsDlgButtonChecked(kChkCutCurved), 0);
  EXPECT_EQ(line.Line().kind, kCutCylindrical);
  EXPECT_EQ(line.Line().normal, 0);
  EXPECT_EQ(Stored("CLType"), "4");
  EXPECT_EQ(Stored("CLFixStep"), "0");
  EXPECT_EQ(Stored("CLNormal"), "0");
  EXPECT_EQ(Stored("CLShowClearField"), "0");
  EXPECT_EQ(dialog.Icon(false), kIconDialog);
  EXPECT_EQ(dialog.ButtonIcon(kChkCutStraight), kIconCutStraight);
  EXPECT_EQ(dialog.ToolTip()->ToolText(dialog.GetDlgItem(kChkCutShowArea)), "Отображать область удаления");
}

// The click on #1118 clears the fixed step, which the line may change, while the removal area box
// is locked and keeps its tick. OK stores these choices too, so the next new line opens on them.
TEST_F(CutLineDialogTest, APlacedLineShowsItsOwnValuesAndKeepsItsRemovalArea) {
  CCutLine line;
  line.Line().fixedStep = 1;
  line.Line().showRemovalArea = 1;
  CDialogCutLine dialog(line, false);
  Steps(R"([{"form": "CDialogCutLine"}, {"click": "#1118"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_FALSE(dialog.GetDlgItem(kChkCutShowArea)->Enabled());
  EXPECT_EQ(dialog.IsDlgButtonChecked(kChkCutShowArea), 1);
  EXPECT_EQ(line.Line().fixedStep, 0);
  EXPECT_EQ(line.Line().showRemovalArea, 1);
  EXPECT_EQ(Stored("CLType"), "1");
  EXPECT_EQ(Stored("CLShowClearField"), "1");
}

// Cancel makes the command return false before any cursor request, so the document stays empty;
// the current symbol is still set afterwards.
TEST_F(CutLineDialogTest, CancelStopsTheCommandWithNothingDrawn) {
  Steps(R"([{"form": "CDialogCutLine"}, {"click": "#2"}])");
  EXPECT_FALSE(GetSymdocApp().RunSymbolCommand(kCmdCutLine));
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
  EXPECT_TRUE(GetSymdocApp().currentSymbol);
}

TEST_F(CutLineDialogTest, HelpWithoutTheHelpFileSaysSo) {
  // The message box leaves the dialog open, which is why the script still needs a click on cancel.
  CCutLine line;
  CDialogCutLine dialog(line, true);
  Steps(R"([{"form": "CDialogCutLine"}, {"click": "#3"}, {"message": "OK", "text": "Файл Symdoc.hlp не найден"},
            {"click": "#2"}])");
  EXPECT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  EXPECT_TRUE(Traced("Файл Symdoc.hlp не найден"));
}

TEST_F(CutLineDialogTest, TheSettingsOfAShortStoredLineShowTheSizesItIsDrawnWith) {
  CCutLineData data;
  // The line is shorter than its zigzag, 2 against a width of 5, so the sizes shrink by 2 / 5 =
  // 0.4 and lose their fractions: 4 gives 1.6 and shows 1, 5 gives 2, 3 gives 1.2 and shows 1, 50
  // gives 20.
  data.length = 2;
  // A number other than 0 marks the record as a stored line. Without it the sizes would be shown
  // unshrunk.
  data.obj = 5;
  CDialogCutLineSettings dialog(data);
  Steps(R"([{"form": "CDialogCutLineSettings"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(dialog.sizeA, 1);
  EXPECT_EQ(dialog.sizeB, 2);
  EXPECT_EQ(dialog.sizeC, 1);
  EXPECT_EQ(dialog.sizeD, 20);
  EXPECT_EQ(dialog.autoSize, 1);
  EXPECT_FALSE(dialog.GetDlgItem(kEdtSizeA)->Enabled());
  // Auto-sized: the record keeps its own sizes.
  EXPECT_EQ(data.sizeB, 5);
}

// Typed sizes go to the record in both runs. The tick decides about the shared defaults: set, they
// take the typed sizes; cleared, they return to the built-in ones.
TEST_F(CutLineDialogTest, TheSettingsOfANewLineTakeTypedSizesAndTheDefaultChoice) {
  CCutLineData data;
  data.length = 2;  // not stored: f is 1
  CDialogCutLineSettings dialog(data);
  Steps(R"([{"form": "CDialogCutLineSettings"}, {"type": "#3002", "text": "7"}, {"click": "#1117"},
            {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_FALSE(dialog.GetDlgItem(kChkAutoSize)->Enabled());
  EXPECT_EQ(data.sizeB, 7);
  EXPECT_EQ(GetCutLineDefaults().sizeB, 7);
  EXPECT_EQ(GetSymdocApp().breakLineDefault, 1);

  // Unticked again, OK brings back the built-in defaults whatever was typed.
  CDialogCutLineSettings again(data);
  Steps(R"([{"form": "CDialogCutLineSettings"}, {"type": "#3001", "text": "9"}, {"click": "#1117"},
            {"click": "#1"}])");
  ASSERT_EQ(again.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(data.sizeA, 9);
  EXPECT_EQ(GetCutLineDefaults().sizeA, 4);
  EXPECT_EQ(GetCutLineDefaults().sizeB, 5);
  EXPECT_EQ(GetCutLineDefaults().sizeD, 50);
  EXPECT_EQ(GetSymdocApp().breakLineDefault, 0);
}

// The 0 is refused with a message and OK does not close the dialog. The record still has its 3
// after the cancel, so nothing was written before the check.
TEST_F(CutLineDialogTest, ASizeOutsideOneToAThousandKeepsTheDialogOpen) {
  CCutLineData data;
  CDialogCutLineSettings dialog(data);
  Steps(R"([{"form": "CDialogCutLineSettings"}, {"type": "#3003", "text": "0"}, {"click": "#1"},
            {"message": "OK", "text": "1000"}, {"click": "#2"}])");
  EXPECT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  EXPECT_EQ(data.sizeC, 3);
}

}  // namespace
}  // namespace symdoc
