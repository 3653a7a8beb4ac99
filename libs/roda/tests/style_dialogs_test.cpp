/*
 * Drives the wall style, column style, hatch name and organizer dialogs with scripted clicks and
 * typing, then checks the style, settings or lists they leave behind. A script is loaded into the
 * UI driver first and DoModal then runs against it, so the order of the two calls matters. The
 * dialog object outlives its modal loop, which lets the tests read its controls after it has
 * closed. Hatch codes run through the tests: a small code is the index of its name, while 16 plus
 * a colour is a fill, listed under name 16.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "roda/base/style_ids.h"
#include "roda/browser/browser.h"
#include "roda/forms/hatch_names_dialog.h"
#include "roda/forms/organizer_dialog.h"
#include "roda/forms/pole_style_dialog.h"
#include "roda/forms/wall_style_dialog.h"
#include "roda_test_support.h"
#include "ui/combobox.h"
#include "ui/driver.h"
#include "ui/listbox.h"
#include "ui/listview.h"

namespace roda {
namespace {

class StyleDialogsTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
  }
  // The steps are pasted as text behind the form step, so they must be a non-empty run of JSON
  // objects parted by commas, without brackets of their own. An empty string would leave a
  // trailing comma and parse would throw. A script that does not fit the dialog is reported here,
  // so callers need to look at the result only.
  template <class Dialog>
  int Run(Dialog& dialog, const std::string& form, const std::string& steps) {
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": ")" + form + R"("}, )" + steps + "]"));
    const int result = dialog.DoModal();
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    return result;
  }
  // Rows are copied from top to bottom, so comparing the vector checks their order and number as
  // well as their text.
  static std::vector<std::string> Lines(const ui::TListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Items().Count(); ++i) lines.push_back(list.Items()[i]);
    return lines;
  }
};

TEST_F(StyleDialogsTest, WallLayersAreListedLastOnTopAndEditedInPlace) {
  CDialogWallStyle dialog(testing::LibraryContext().settings);
  // The list shows this vector backwards: layers[0] is the bottom row and the last layer the top
  // one. The code 16 + 255 is shown by the name at index 16.
  dialog.style.layers = {CWallLayer{0, 12.6, 2, 45}, CWallLayer{2, 20, 2, 45}, CWallLayer{16 + 255, 30, 2, 45}};
  // A is selected at opening and shows "13"; a new layer with B selected goes between B and C.
  ASSERT_EQ(Run(dialog, "CDialogWallStyle", R"({"click": "#1"})"), ui::mfc::IDOK);
  const auto& names = GetVoreApp().context.settings.hatchNames;
  EXPECT_EQ(Lines(*dialog.Item<ui::TListBox>(kLstLayers)),
            (std::vector<std::string>{names[16], names[2], names[0]}));
  EXPECT_EQ(dialog.style.layers[0].thickness, 13);  // OK with the layer selected takes the shown number
  // 12.6 + 20 + 30 = 62.60; a total worked out again with the 13 just taken would read 63.00.
  EXPECT_EQ(dialog.GetDlgItemText(kStaTotalThickness), "62.60");  // OK leaves the total alone

  CDialogWallStyle inserting(testing::LibraryContext().settings);
  // Row 1 of the three is layers[1]. The new layer lands behind it at index 2 with its hatch 2 and
  // the typed thickness 5, and the former top layer moves on to index 3.
  inserting.style.layers = {CWallLayer{0, 10, 2, 45}, CWallLayer{2, 20, 2, 45}, CWallLayer{3, 30, 2, 45}};
  ASSERT_EQ(Run(inserting, "CDialogWallStyle",
                R"({"choose": "#1056", "index": 1}, {"type": "#1249", "text": "5"}, {"click": "#1057"}, {"click": "#1"})"),
            ui::mfc::IDOK);
  ASSERT_EQ(inserting.style.Count(), 4);
  EXPECT_EQ(inserting.style.layers[2].thickness, 5);
  EXPECT_EQ(inserting.style.layers[2].hatch, 2);
  EXPECT_EQ(inserting.style.layers[3].hatch, 3);
  // With four layers, layers[2] stands in row 4 - 1 - 2 = 1, so the new layer is the selected one.
  EXPECT_EQ(inserting.Item<ui::TListBox>(kLstLayers)->ItemIndex(), 1);
}

TEST_F(StyleDialogsTest, ALayerOfAColourFillSelectsTheFillAndDeletingTheBottomSelectsTheNewBottom) {
  CDialogWallStyle dialog(testing::LibraryContext().settings);
  dialog.style.layers = {CWallLayer{16 + 255, 10, 2, 45}, CWallLayer{1, 20, 2, 45}};
  // The delete button acts on the layer selected at opening, layers[0], and leaves the one with
  // hatch 1. It is disabled at a single layer, so a style cannot be emptied by it.
  ASSERT_EQ(Run(dialog, "CDialogWallStyle", R"({"click": "#1058"}, {"click": "#1"})"), ui::mfc::IDOK);
  ASSERT_EQ(dialog.style.Count(), 1);
  EXPECT_EQ(dialog.style.layers[0].hatch, 1);
  EXPECT_EQ(dialog.Item<ui::TListBox>(kLstLayers)->ItemIndex(), 0);
  EXPECT_FALSE(dialog.GetDlgItem(kBtnDeleteLayer)->Enabled());

  CDialogWallStyle fill(testing::LibraryContext().settings);
  // The combo box has one entry for the fills, so index 16 does not tell the colour. OK must keep
  // the code 271; worked out from the index alone it would become 16, a fill of colour 0.
  fill.style.layers = {CWallLayer{16 + 255, 10, 2, 45}};
  ASSERT_EQ(Run(fill, "CDialogWallStyle", R"({"click": "#1"})"), ui::mfc::IDOK);
  EXPECT_EQ(fill.Item<ui::TComboBox>(kCmbHatch)->ItemIndex(), 16);
  EXPECT_EQ(fill.style.layers[0].hatch, 16 + 255);
  // An empty style opens with the default layer.
  CDialogWallStyle empty(testing::LibraryContext().settings);
  // The default layer is put into the style itself, and Cancel does not take it out again. A
  // caller has to go by the result, not by whether the style changed.
  ASSERT_EQ(Run(empty, "CDialogWallStyle", R"({"click": "#2"})"), ui::mfc::IDCANCEL);
  EXPECT_EQ(empty.style.layers, (std::vector<CWallLayer>{CWallLayer{1, 10, 2, 45}}));
}

TEST_F(StyleDialogsTest, AColumnStyleKeepsItsFillAndSwitchesBetweenRoundAndRectangular) {
  CDialogPoleStyle red(testing::LibraryContext().settings);
  red.style.hatch = 16 + 255;
  ASSERT_EQ(Run(red, "CDialogPoleStyle", R"({"click": "#1"})"), ui::mfc::IDOK);
  EXPECT_EQ(red.Item<ui::TComboBox>(kCmbHatch)->ItemIndex(), 16);
  EXPECT_EQ(red.style.hatch, 16 + 255);

  CDialogPoleStyle dialog(testing::LibraryContext().settings);
  dialog.style.depth = 400;
  dialog.style.width = 300;
  // A width of 0 marks a round column. The click on the round choice writes it into the style
  // before the dialog ends, so it is there even after Cancel.
  ASSERT_EQ(Run(dialog, "CDialogPoleStyle", R"({"click": "#1133"}, {"click": "#2"})"), ui::mfc::IDCANCEL);
  EXPECT_EQ(dialog.style.width, 0);
  EXPECT_FALSE(dialog.GetDlgItem(kEdtWidth)->Enabled());
  // The same object is opened again with its width still 0. The earlier 300 is lost, so going back
  // to rectangular starts from a square, with the depth of 400 as width.
  ASSERT_EQ(Run(dialog, "CDialogPoleStyle", R"({"click": "#1086"}, {"click": "#1"})"), ui::mfc::IDOK);
  EXPECT_EQ(dialog.style.width, 400);
  EXPECT_TRUE(dialog.GetDlgItem(kEdtWidth)->Enabled());

  CDialogPoleStyle wrong(testing::LibraryContext().settings);
  // The step of 101 is reported twice, once for the typing and once for the OK, which then leaves
  // the dialog open. After 4 is typed the second OK closes it.
  ASSERT_EQ(Run(wrong, "CDialogPoleStyle",
                R"({"type": "#1034", "text": "101"}, {"message": "OK"}, {"click": "#1"}, {"message": "OK"},
                   {"type": "#1034", "text": "4"}, {"click": "#1"})"),
            ui::mfc::IDOK);
  EXPECT_TRUE(Traced("Введите число в диапазоне от 0 до 100."));
  EXPECT_EQ(wrong.style.hatchStep, 4);
}

TEST_F(StyleDialogsTest, AChosenColourTurnsTheLayerOrColumnIntoAFill) {
  // The driver answers the colour request with pure red, which arrives as 255: red sits in the
  // lowest byte. The pattern 3 is thus replaced by 16 + 255 = 271. Both dialogs use the same
  // button number, so one script serves them both.
  const std::string steps = R"({"click": "#1167"}, {"request": "color", "value": "#FF0000"}, {"click": "#1"})";
  CDialogWallStyle wall(testing::LibraryContext().settings);
  wall.style.layers = {CWallLayer{3, 10, 2, 45}};
  ASSERT_EQ(Run(wall, "CDialogWallStyle", steps), ui::mfc::IDOK);
  EXPECT_EQ(wall.style.layers[0].hatch, 16 + 255);
  EXPECT_EQ(wall.Item<ui::TListBox>(kLstLayers)->Items()[0], GetVoreApp().context.settings.hatchNames[16]);

  CDialogPoleStyle column(testing::LibraryContext().settings);
  column.style.hatch = 3;
  ASSERT_EQ(Run(column, "CDialogPoleStyle", steps), ui::mfc::IDOK);
  EXPECT_EQ(column.style.hatch, 16 + 255);
  EXPECT_EQ(column.Item<ui::TComboBox>(kCmbHatch)->ItemIndex(), 16);
}

TEST_F(StyleDialogsTest, HatchNamesAreRenamedInPlaceAndTheDefaultsComeBack) {
  LibrarySettings& app = GetVoreApp().context.settings;
  // This has to be a copy, taken before the dialog runs, because app refers to the settings that
  // the dialog changes.
  const std::string fifth = app.hatchNames[5];
  CDialogHatch dialog(testing::LibraryContext().settings);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogHatch"},
      {"label": "#1163", "index": 5, "text": "Пенобетон", "cancel": true},
      {"label": "#1163", "index": 3, "text": "Пенобетон"}, {"label": "#1163", "index": 4, "text": ""},
      {"click": "#1"}])"));
  // Row 5 is typed over and cancelled, row 3 renamed and row 4 emptied. An empty hatch name is
  // accepted, unlike an empty style name.
  dialog.DoModal();
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  auto* list = dialog.Item<ui::TListView>(kLvwHatchNames);
  ASSERT_EQ(list->Items().size(), 17u);
  EXPECT_TRUE(Traced("label #1163 \"" + fifth + "\" cancelled"));
  EXPECT_EQ(app.hatchNames[5], fifth);  // Esc keeps the name
  EXPECT_EQ(app.hatchNames[3], "Пенобетон");
  EXPECT_EQ(list->Items()[3].caption, "Пенобетон");
  EXPECT_EQ(app.hatchNames[4], "");

  // The column style's list shows the names as they are now; No keeps them, Yes brings the defaults.
  CDialogPoleStyle column(testing::LibraryContext().settings);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogPoleStyle"}, {"click": "#2"}])"));
  column.DoModal();
  EXPECT_EQ(column.Item<ui::TComboBox>(kCmbHatch)->Items()[3], "Пенобетон");
  // Here #1167 asks for the default names, although the same number picks a colour in the style
  // dialogs. No goes first, while there are still changed names to keep; after Yes the names would
  // equal the defaults with either answer.
  for (const char* answer : {"No", "Yes"}) {
    CDialogHatch again(testing::LibraryContext().settings);
    ui::TheDriver().Load(nlohmann::json::parse(std::string(R"([{"form": "CDialogHatch"}, {"click": "#1167"},
        {"message": ")") + answer + R"("}, {"click": "#1"}])"));
    again.DoModal();
  }
  EXPECT_TRUE(Traced("Загрузить названия штриховок по умолчанию?"));
  EXPECT_EQ(app.hatchNames, app.defaultHatchNames);
}

// Gives the organizer two unequal sides: the drawing has the single "Default" from LoadStyles, the
// common file has four wall styles. They are set as B, A, C so that a list in order shows that it
// was sorted.
class OrganizerTest : public StyleDialogsTest {
 protected:
  void SetUp() override {
    StyleDialogsTest::SetUp();
    browser_ = std::make_unique<CBrowser>(GetVoreApp().context, GetVoreApp().context.settings.folder);
    browser_->LoadStyles();
    browser_->currentKind = kWallKind;
    for (const char* n : {"B", "A", "C"}) browser_->wallStyles.fileStyles.Set(n, Wall());
    browser_->wallStyles.fileStyles.Set("Default", Wall());
  }
  static CWallStyle Wall() {
    CWallStyle s;
    s.layers = {CWallLayer{1, 50, 2, 45}};
    return s;
  }
  // The dialog works through bare pointers to the browser and both name lists, so these are
  // fixture members and outlive it. The lists are filled just before opening: true asks for the
  // drawing's names, false for those of the common file.
  int Open(CDialogOrganizer& dialog, const std::string& steps) {
    browser_->FillStyleNames(document_, true, kCurrentKind);
    browser_->FillStyleNames(common_, false, kCurrentKind);
    dialog.controller = browser_.get();
    dialog.documentNames = &document_;
    dialog.commonNames = &common_;
    return Run(dialog, "CDialogOrganizer", steps);
  }
  std::unique_ptr<CBrowser> browser_;
  std::vector<std::string> document_, common_;
};

TEST_F(OrganizerTest, CopyingReplacesSilentlyAndAddsOnlyNewNamesInOrder) {
  CDialogOrganizer dialog(testing::LibraryContext().settings);
  // Copying goes from the focused list to the other one. The first click sends the drawing's
  // "Default" to the file; once the focus is on #1046, the second brings "A" into the drawing.
  Open(dialog, R"({"click": "#1047"}, {"focus": "#1046"}, {"choose": "#1046", "item": "A"}, {"click": "#1047"},
                  {"click": "#1"})");
  // "Default" went to the common file, replacing the one there: both lists as they were.
  EXPECT_EQ(Lines(*dialog.Item<ui::TListBox>(kLstCommonStyles)), (std::vector<std::string>{"A", "B", "C", "Default"}));
  // "A" is new in the drawing, listed in order.
  EXPECT_EQ(Lines(*dialog.Item<ui::TListBox>(kLstDocumentStyles)), (std::vector<std::string>{"A", "Default"}));
  EXPECT_TRUE(browser_->wallStyles.documentStyles.Contains("A"));
  // The caption and both labels follow the focus too, and now describe the way from the file to
  // the drawing.
  EXPECT_EQ(dialog.GetDlgItemText(kBtnCopyStyle), "<< Копировать");
  EXPECT_EQ(dialog.GetDlgItemText(kStaLeftLabel), "В документ");
  EXPECT_EQ(dialog.GetDlgItemText(kStaRightLabel), "из общего файла стилей");
}

TEST_F(OrganizerTest, DeleteIsRefusedForTheLastStyleAndRenameChecksTheNewName) {
  CDialogOrganizer dialog(testing::LibraryContext().settings);
  Open(dialog, R"({"click": "#1"})");
  EXPECT_FALSE(dialog.GetDlgItem(kBtnDeleteStyle)->Enabled());  // one drawing style

  CDialogOrganizer renaming(testing::LibraryContext().settings);
  // C is deleted, then A goes through five renames: B is taken, blanks are refused, the third is
  // cancelled, " Z " is trimmed and accepted, and the last confirms Z unchanged. A refusal ends
  // the attempt, so the button is clicked anew each time.
  Open(renaming, R"({"focus": "#1046"}, {"choose": "#1046", "item": "C"}, {"click": "#1022"},
                    {"choose": "#1046", "item": "A"}, {"click": "#1049"}, {"form": "CDialogInString"},
                    {"type": "#1053", "text": "B"}, {"click": "#1"}, {"message": "OK"},
                    {"click": "#1049"}, {"form": "CDialogInString"}, {"type": "#1053", "text": "  "}, {"click": "#1"},
                    {"message": "OK"}, {"click": "#1049"}, {"form": "CDialogInString"}, {"click": "#2"},
                    {"click": "#1049"}, {"form": "CDialogInString"}, {"type": "#1053", "text": " Z "}, {"click": "#1"},
                    {"click": "#1049"}, {"form": "CDialogInString"}, {"click": "#1"}, {"message": "OK"},
                    {"click": "#1"})");
  // The same name again is taken too.
  EXPECT_TRUE(Traced("Стиль с именем Z уже существует"));
  EXPECT_TRUE(Traced("Стиль с именем B уже существует"));
  EXPECT_EQ(Messages("message "), 3);  // the cancelled rename says nothing
  EXPECT_TRUE(Traced("В названии стиля недопустима пустая строка"));
  // The last entry went: the new last one is selected.
  EXPECT_EQ(Lines(*renaming.Item<ui::TListBox>(kLstCommonStyles)), (std::vector<std::string>{"B", "Default", "Z"}));
  EXPECT_TRUE(browser_->wallStyles.fileStyles.Contains("Z"));
  EXPECT_FALSE(browser_->wallStyles.fileStyles.Contains("A"));
  // The renamed style stays selected at its new place in the order, and the caption follows its
  // name.
  EXPECT_EQ(renaming.Caption(), "Организатор стилей - Z");
}

}  // namespace
}  // namespace roda
