/*
 * Checks what the browser does with styles: creating, editing and previewing them, and running the
 * styles command from opening to saving. The fixture's browser holds the styles in memory, and
 * Answer loads the script for the dialogs that the next call opens. CreateStyle and EditStyle work
 * on that memory, while the command also writes to the drawing and the file, which
 * LoadDocumentStyles reads back independently of the browser. Names() gives the map's own order,
 * so expected lists may have "Default" before "A".
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "roda/app/image_lists.h"
#include "roda/base/ids.h"
#include "hostapi/documents.h"
#include "roda/browser/browser.h"
#include "roda_test_support.h"
#include "roda/styles/style_document.h"
#include "ui/driver.h"
#include "ui/toolbar.h"

namespace roda {
namespace {

// Starts each test with a wall style "A" of two layers next to the loaded defaults. It is set in
// the drawing's map only and not saved, so neither the file map nor the drawing's attributes have
// it until a test puts it there.
class StyleOperationsTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
    // The host's system folder of a test is its settings folder: it gets the installed types.
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/Roda.lat", Settings() / "Roda.lat");
    browser_ = std::make_unique<CBrowser>(GetVoreApp().context, GetVoreApp().context.settings.folder);
    browser_->LoadStyles();
    CWallStyle a;
    a.layers = {CWallLayer{1, 120, 2, 45}, CWallLayer{2, 250, 2, 45}};
    browser_->wallStyles.documentStyles.Set("A", a);
  }
  // Takes a whole JSON array, brackets and form steps included, since one call may open several
  // dialogs. It must come before the call that opens them.
  void Answer(const std::string& steps) { ui::TheDriver().Load(nlohmann::json::parse(steps)); }
  std::unique_ptr<CBrowser> browser_;
};

TEST_F(StyleOperationsTest, CreateStartsFromTheNamedStyleAndRefusesEmptyOrTakenNames) {
  // The order of the cases matters: the first creates "A1", and the second is refused because the
  // proposal made from "A" is then taken. In each refusal the message ends the attempt, so no
  // further step closes the dialog.
  struct Case {
    const char* steps;
    bool created;
    const char* message;
  } cases[] = {
      // The proposal is "A1" with A's layers; a taken name and blanks are refused.
      {R"([{"form": "CDialogWallStyle"}, {"click": "#1"}])", true, nullptr},
      {R"([{"form": "CDialogWallStyle"}, {"click": "#1"}, {"message": "OK"}])", false, "Стиль с именем A1 уже существует"},
      {R"([{"form": "CDialogWallStyle"}, {"type": "#1054", "text": "   "}, {"click": "#1"}, {"message": "OK"}])", false,
       "В названии стиля недопустима пустая строка"},
      {R"([{"form": "CDialogWallStyle"}, {"click": "#2"}])", false, nullptr},
  };
  for (const Case& c : cases) {
    // The name is passed by reference and may be changed by the call, so each case starts again
    // from "A".
    std::string name = "A";
    Answer(c.steps);
    EXPECT_EQ(browser_->CreateStyle(name, kWallKind), c.created) << c.steps;
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    if (c.message) {
      EXPECT_TRUE(Traced(c.message)) << c.message;
    }
  }
  ASSERT_TRUE(browser_->wallStyles.documentStyles.Contains("A1"));
  EXPECT_EQ(*browser_->wallStyles.documentStyles.Find("A1"), *browser_->wallStyles.documentStyles.Find("A"));
  // The box #1055 was left unchecked, so the style went to the drawing's map alone.
  EXPECT_FALSE(browser_->wallStyles.fileStyles.Contains("A1"));
  // A name the drawing has not opens the dialog's own start under that name, to the file as well.
  std::string unknown = "Unknown";
  Answer(R"([{"form": "CDialogPoleStyle"}, {"check": "#1055", "value": true}, {"click": "#1"}])");
  // The box is checked this time, so the style reaches the file map too. The name keeps no added
  // number, because it was not made from an existing style.
  ASSERT_TRUE(browser_->CreateStyle(unknown, kColumnKind));
  EXPECT_EQ(unknown, "Unknown");
  EXPECT_EQ(*browser_->columnStyles.fileStyles.Find("Unknown"), CPoleStyle{});
}

TEST_F(StyleOperationsTest, EditUnderANewNameDropsTheOldDrawingEntryOnly) {
  // Puts "A" on both sides, so that dropping it from the drawing's map can be told from dropping
  // it everywhere.
  browser_->wallStyles.fileStyles.Set("A", *browser_->wallStyles.documentStyles.Find("A"));
  std::string name = "A";
  Answer(R"([{"form": "CDialogWallStyle"}, {"type": "#1054", "text": " B "}, {"check": "#1055", "value": true},
             {"click": "#1"}])");
  ASSERT_TRUE(browser_->EditStyle(name, kWallKind));
  // The typed blanks are trimmed and the new name is handed back through the argument; the next
  // edit therefore starts from "B".
  EXPECT_EQ(name, "B");
  EXPECT_FALSE(browser_->wallStyles.documentStyles.Contains("A"));
  EXPECT_TRUE(browser_->wallStyles.fileStyles.Contains("A"));
  EXPECT_TRUE(browser_->wallStyles.fileStyles.Contains("B"));
  // A taken new name, and a style the drawing has not.
  Answer(R"([{"form": "CDialogWallStyle"}, {"type": "#1054", "text": "Default"}, {"click": "#1"}, {"message": "OK"}])");
  EXPECT_FALSE(browser_->EditStyle(name, kWallKind));
  EXPECT_TRUE(Traced("Стиль с именем Default уже существует"));
  std::string missing = "Z";
  EXPECT_FALSE(browser_->EditStyle(missing, kWallKind));
  // The two forms come from the edits of "A" and "B". For the missing "Z" the call returns false
  // before it opens a dialog, which is why no script is loaded for it.
  EXPECT_EQ(CountTraced("form CDialogWallStyle \"Стиль стены\" shown"), 2);
}

TEST_F(StyleOperationsTest, ThePreviewOfAMissingStyleDrawsNothing) {
  EXPECT_FALSE(browser_->DrawStylePreview(1, "Z", true, kWallKind));
  // "A" exists, but false looks for it in the file map, which does not have it. The 7 below is no
  // known kind and is refused as well.
  EXPECT_FALSE(browser_->DrawStylePreview(1, "A", false, kWallKind));
  EXPECT_FALSE(browser_->DrawStylePreview(1, "A", true, 7));
  EXPECT_TRUE(host::inspect::WindowDrawing(1).empty());
  // The one successful preview comes last because it leaves its drawing in window 1, which the
  // check above needs empty.
  EXPECT_TRUE(browser_->PreviewColumnStyle(1, "Default", true));
  EXPECT_FALSE(host::inspect::WindowDrawing(1).empty());
}

TEST_F(StyleOperationsTest, TheStylesCommandSavesWhateverItsEndAndRedrawsOnlyOnRedrawAll) {
  // Esc, then "Перерисовать все".
  for (const char* end : {R"({"close": true})", R"({"click": "#1"})"}) {
    // Set on each pass, since the command leaves kNoKind behind. Esc is tried first, so the styles
    // found after it cannot come from the pass that ends with the button.
    browser_->currentKind = kColumnKind;
    Answer(std::string(R"([{"form": "CDialogStyle"}, )") + end + "]");
    // The result tells the caller whether to redraw: true for the button #1, false for Esc. Saving
    // does not depend on it.
    EXPECT_EQ(browser_->Run(kCmdStyles, 0), std::string(end).find("#1") != std::string::npos);
    EXPECT_EQ(browser_->currentKind, kNoKind);
    StyleMap<CWallStyle> drawn;
    LoadDocumentStyles(kWallStyleKey, drawn);
    EXPECT_EQ(drawn.Names(), (std::vector<std::string>{"Default", "A"}));
    StyleMap<CLadderStyle> stairStyles;
    LoadDocumentStyles(kStairStyleKey, stairStyles);
    EXPECT_EQ(stairStyles.Names(), std::vector<std::string>{"Default"});
    EXPECT_TRUE(std::filesystem::exists(browser_->columnStyles.styleFile));
  }
}

}  // namespace
}  // namespace roda

namespace roda {
namespace {

TEST_F(StyleOperationsTest, TheStylesDialogListsTheChosenKindSortedAndFollowsItsButtons) {
  // The dialogs nest: the column and organizer forms open over the styles dialog, and a click on
  // #1 closes the topmost one. The last #1 is thus the redraw button, which makes Run return true.
  // Going back to the walls selects "A", the first in the sorted list, so the delete button
  // removes that one.
  Answer(R"([{"form": "CDialogStyle"},
             {"choose": "#1130", "item": "Колонна"}, {"click": "#1042"}, {"form": "CDialogPoleStyle"},
             {"type": "#1054", "text": "K"}, {"click": "#1"},
             {"choose": "#1130", "item": "Стены"}, {"click": "#1022"},
             {"click": "#1041"}, {"form": "CDialogOrganizer"}, {"click": "#1"},
             {"click": "#1"}])");
  EXPECT_TRUE(browser_->Run(kCmdStyles, 0));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // Opened on the walls with "A" first in the sorted list and previewed.
  EXPECT_TRUE(Traced("Стили - A"));
  // A column style made from the selected "Default" under its own name; the deleted wall style "A".
  EXPECT_EQ(browser_->columnStyles.documentStyles.Names(), (std::vector<std::string>{"K", "Default"}));
  EXPECT_EQ(browser_->wallStyles.documentStyles.Names(), std::vector<std::string>{"Default"});
}

}  // namespace
}  // namespace roda

namespace roda {
namespace {

TEST_F(StyleOperationsTest, TheStylesCommandInASecondDrawingKeepsThatDrawingsOwnStyles) {
  // Reads the attributes of the active drawing at each call, so the answer changes with the
  // drawing and not with any browser.
  const auto styles = [] {
    StyleMap<CWallStyle> drawn;
    LoadDocumentStyles(kWallStyleKey, drawn);
    return drawn.Names();
  };
  const std::string esc = R"([{"form": "CDialogStyle"}, {"close": true}])";
  Answer(esc);
  // Goes through the library's entry instead of browser_, so the fixture's unsaved "A" is not
  // among the styles it writes; the first drawing ends with "Default" only.
  RunLibraryEntry(kCmdStyles);
  const dt::reference first = ActiveDrawing();
  // The second drawing has a style of its own, made by another run.
  NewSheet();
  CStyles<CWallStyle> other(kWallStyleKey, kStyleTypeFile, GetVoreApp().context.settings.folder + "Sys/Other.vore");
  CWallStyle own;
  own.layers = {CWallLayer{4, 300, 2, 45}};
  other.documentStyles.Set("Свой", own);
  // Stored straight into the second drawing, without the library's knowledge. The command must
  // read it from there, or it would write back what it held for the first drawing.
  other.Save(kDocumentPart);
  Answer(esc);
  RunLibraryEntry(kCmdStyles);
  EXPECT_EQ(styles(), std::vector<std::string>{"Свой"});
  dt::SetActiveDocument(first);
  EXPECT_EQ(styles(), std::vector<std::string>{"Default"});
}

TEST_F(StyleOperationsTest, ThePictureListsHoldOnePicturePerHatchAndDoorType) {
  // The counts are compared with the name lists, so a name added to the settings without its
  // picture fails here.
  EXPECT_EQ(HatchImageList().Count(), static_cast<int>(GetVoreApp().context.settings.hatchNames.size()));
  EXPECT_EQ(DoorTypeImageList().Count(), static_cast<int>(GetVoreApp().context.settings.doorTypeNames.size()));
}

}  // namespace
}  // namespace roda
