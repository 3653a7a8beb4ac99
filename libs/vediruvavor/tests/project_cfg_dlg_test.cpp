/*
 * Opens the project settings dialog under a scripted user and checks what it leaves in the
 * settings block it was given. The fixture prepares that block with an existing projects folder
 * and writes a menu file. Dialog() binds the form to the block and fills its name menus, Steps()
 * loads the clicks and typing, and ShowModal() then plays them, so the steps are loaded before the
 * dialog is shown. Results are read back from the block, from the form's controls and from the
 * messages collected in host_.infos.
 */
#include "vediruvavor/forms/project_cfg_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "fake_host.h"
#include "vediruvavor/forms/vent_dialog_host.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/run_folders.h"
#include "ui/driver.h"

namespace {

// In an item the text before the bar is the caption a user picks and the text after it is the
// value written to the field. "ГИП" is picked, but "Главный инженер проекта" is stored. Menu 35
// feeds the surname popup and menu 33 the post popup.
constexpr const char* kMenus =
    "MENU 35\nBEGIN\n POPUP \"Отдел\"\n BEGIN\n  MENUITEM \"Петров|Петров П.П.\"\n END\nEND\n"
    "MENU 33\nBEGIN\n MENUITEM \"ГИП|Главный инженер проекта\"\n MENUITEM \"Пров.|Проверил\", GRAYED\nEND\n";

// The length is capped at the field size, so a field filled to its last byte, with no terminating
// null, is still read within its bounds.
std::string Text(const char* field) { return std::string(field, strnlen(field, vent::kTextField)); }

class ProjectDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vent::InstallDialogHost();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    // The file is written in code page 1251, yet the tests compare the block with the literals of
    // this source, so loading the menus has to convert the text back.
    menuFile_ = host_.Put("kind3/graphic.pmn", platform::ToCp1251(kMenus));
    std::strcpy(block_.projectsFolder, host_.Under("kind1").c_str());
    std::strcpy(block_.organisation, "Бюро");
  }
  void TearDown() override {
    ui::TheDriver().Reset();
    vent::Frame::Unload();
  }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  std::unique_ptr<vent::TProjektCfgDlg> Dialog() {
    auto d = std::make_unique<vent::TProjektCfgDlg>(nullptr, block_, databases_, "");
    d->LoadNameMenus(menuFile_);
    return d;
  }

  // Holds the temporary folders and collects the messages. It is a fixture member, so its message
  // list grows across all dialogs opened in one test.
  FakeHost host_;
  std::string menuFile_;
  vent::ProjectSettings block_{};
  vent::DatabaseList databases_;
};

TEST_F(ProjectDlgTest, MenusShowCaptionsAndWriteTheirValuesIntoTheBlock) {
  auto d = Dialog();
  Steps(R"([{"form": "TProjektCfgDlg"},
            {"popup": "pEditPost1", "item": "ГИП"},
            {"popup": "pEditSurName1", "item": "Петров"},
            {"type": "pEditObject", "text": "Склад"},
            {"choose": "pComboBoxStad", "item": "Р"},
            {"click": "pButtonOk"}])");
  EXPECT_EQ(d->ShowModal(), ui::mrOk);
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
  EXPECT_EQ(Text(block_.signatures[0]), "Главный инженер проекта");
  EXPECT_EQ(Text(block_.signatures[1]), "Петров П.П.");
  EXPECT_EQ(Text(block_.object), "Склад");
  // The usual section mark is shown; the field takes it only when the edit is left.
  EXPECT_EQ(d->pEditRazdel->Text(), "ОВ");
  // The stage is kept as a number, not as the text "Р" that was chosen.
  EXPECT_EQ(block_.stage, 1);
  // Item 1 is the GRAYED entry of the menu file: it is still listed, but disabled.
  EXPECT_FALSE(d->pPopupMenuPost->Items().Items(1)->Enabled());
  EXPECT_TRUE(host_.infos.empty());  // the folder exists
}

TEST_F(ProjectDlgTest, CancelLeavesTheBlockAsItWas) {
  auto d = Dialog();
  Steps(R"([{"form": "TProjektCfgDlg"}, {"type": "pEditCorporation", "text": "Другая"}, {"click": "pButtonCancel"}])");
  d->ShowModal();
  EXPECT_EQ(Text(block_.organisation), "Бюро");
}

TEST_F(ProjectDlgTest, AFolderIsMadeOrReplacedByTheDefault) {
  const std::string fresh = host_.Under("kind1/Проект 1");
  std::strcpy(block_.projectsFolder, fresh.c_str());
  {
    auto d = Dialog();
    Steps(R"([{"form": "TProjektCfgDlg"}, {"click": "pButtonOk"}])");
    d->ShowModal();
  }
  EXPECT_TRUE(platform::DirectoryExists(fresh));
  ASSERT_EQ(host_.infos.size(), 1u);
  EXPECT_NE(host_.infos[0].find("Cоздана папка"), std::string::npos);
  // A folder under a file cannot be made: the default takes its place.
  const std::string file = host_.Put("kind1/plain.txt");
  // The parent of this path is a plain file, so creating the folder fails on any file system and
  // the fallback branch runs.
  std::strcpy(block_.projectsFolder, (file + "/sub").c_str());
  auto d = Dialog();
  Steps(R"([{"form": "TProjektCfgDlg"}, {"click": "pButtonOk"}])");
  d->ShowModal();
  // Two, because the message about the folder made by the first dialog is still in the list.
  ASSERT_EQ(host_.infos.size(), 2u);
  EXPECT_NE(host_.infos[1].find("Не могу создать папку"), std::string::npos);
  EXPECT_EQ(Text(block_.projectsFolder), host_.FullPath(1, "Vediruvavor\\Projects"));
}

TEST_F(ProjectDlgTest, ARunTakesNoFolderOutsideItsOwn) {
  // The path begins with the text of the permitted folder and leaves it only through "..", so a
  // check by string prefix alone would let it pass.
  const std::string outside = host_.Under("kind1") + "/../away";
  // The scope lives to the end of the test and so covers both dialogs below.
  const platform::RunFoldersScope run({host_.Under("kind1")});
  {
    // Typed: refused as a folder the dialog cannot make, the folder before kept.
    auto d = Dialog();
    // Built as a JSON value because the path is known only at run time; the library also takes
    // care of escaping it.
    ui::TheDriver().Load(nlohmann::json::array({{{"form", "TProjektCfgDlg"}},
                                                {{"type", "pEditFolderProj"}, {"text", outside}},
                                                {{"click", "pButtonOk"}}}));
    d->ShowModal();
  }
  EXPECT_FALSE(platform::DirectoryExists(outside));
  ASSERT_EQ(host_.infos.size(), 1u);
  EXPECT_NE(host_.infos[0].find("Не могу создать папку"), std::string::npos);
  EXPECT_EQ(Text(block_.projectsFolder), host_.Under("kind1"));

  // Stored by an earlier run: kept as it is, nothing made (the run's files go under its own folder).
  std::strcpy(block_.projectsFolder, outside.c_str());
  auto d = Dialog();
  Steps(R"([{"form": "TProjektCfgDlg"}, {"click": "pButtonOk"}])");
  d->ShowModal();
  EXPECT_FALSE(platform::DirectoryExists(outside));
  // Still the one message of the first dialog: the second one kept the stored folder silently.
  EXPECT_EQ(host_.infos.size(), 1u);
  EXPECT_EQ(Text(block_.projectsFolder), outside);
}

TEST_F(ProjectDlgTest, WithoutAMenuFileTheMenusAreEmpty) {
  // Has to come before Dialog(), which passes this path to LoadNameMenus.
  menuFile_.clear();
  auto d = Dialog();
  EXPECT_EQ(d->pPopupMenuPost->Items().Count(), 0);
  EXPECT_EQ(d->pPopupMenuSName->Items().Count(), 0);
}

}  // namespace
