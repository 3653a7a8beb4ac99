/*
 * Checks the element menu by building it over a chosen set of list files, then reading its tree
 * and bounds directly or playing scripted JSON steps into ShowModal. The steps go to one shared
 * driver, so they are loaded before the modal call they serve, and the fixture resets that driver
 * around its tests. The chosen type comes back through the caller's int, and the place through the
 * caller's MenuPlacement. The picture lookup is tested apart, against files put into a fake host.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "fake_host.h"
#include "vediruvavor/forms/menu_dlg.h"
#include "vediruvavor/forms/vent_dialog_host.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/own_texts.h"
#include "ui/driver.h"
#include "ui/treeview.h"

namespace {

class MenuDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
  }
  void TearDown() override { ui::TheDriver().Reset(); }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // A menu over a database that has the list files of `lists`.
  std::unique_ptr<vent::TMenuDlg> Menu(int& type, std::set<int> lists, bool straightDucts = false,
                                       vent::MenuPlacement* placement = nullptr) {
    // The menu writes its result into `type` later, in ShowModal, so the caller's variable must
    // outlive it. `lists` is captured by value because the parameter is gone once this returns.
    return std::make_unique<vent::TMenuDlg>(
        nullptr, type, [lists](int t) { return lists.count(t) != 0; }, [](int id) { return vent::OwnText(id); },
        straightDucts, databases_, "", nullptr, placement);
  }
  vent::DatabaseList databases_;
};

TEST_F(MenuDlgTest, OnlyTypesWithAListFileAndTheirGroupsAreShown) {
  int type = 1;
  auto menu = Menu(type, {1, 6, 18});
  std::vector<std::string> texts;
  for (ui::TTreeNode* n : menu->pTreeViewMenu->Nodes()) texts.push_back(n->Text());
  // Types 1 and 6 share one text under different groups. Type 18 has a list file but stays out
  // while straightDucts is false.
  EXPECT_EQ(texts, (std::vector<std::string>{"Воздуховод прямоугольного сечения", "Прямой воздуховод",
                                             "Воздуховод круглого сечения", "Прямой воздуховод"}));
  // The cut-in needs straight ducts in the system.
  auto withDucts = Menu(type, {1, 6, 18}, true);
  EXPECT_NE(withDucts->pTreeViewMenu->FindByText("Врезка"), nullptr);
}

TEST_F(MenuDlgTest, ThePreselectedTypeIsTakenWithEnterAndEscapeEndsThePlacing) {
  int type = 7;
  auto menu = Menu(type, {1, 6, 7});
  Steps(R"([{"form": "TMenuDlg"}, {"key": "Enter"}])");
  EXPECT_EQ(menu->ShowModal(), ui::mrOk);
  EXPECT_EQ(type, 7);
  Steps(R"([{"form": "TMenuDlg"}, {"key": "Escape"}])");
  menu->ShowModal();
  EXPECT_EQ(type, 0);
  // Enter on a group closes the menu with type 0.
  type = 1;
  // `type` was set to 1 first, so the 0 below cannot be left over from Escape.
  Steps(R"([{"form": "TMenuDlg"}, {"node": "pTreeViewMenu", "text": "Воздуховод круглого сечения"}, {"key": "Enter"}])");
  EXPECT_EQ(menu->ShowModal(), ui::mrOk);
  EXPECT_EQ(type, 0);
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
}

TEST_F(MenuDlgTest, ASavedPlaceOffTheScreenComesBackAndHidingSavesThePlace) {
  int type = 1;
  // Slots 1 to 4 hold left, top, height and width: left 5000 becomes 20, while top 100 and width
  // 400 are kept.
  vent::MenuPlacement placement{0, 5000, 100, 300, 400};
  auto menu = Menu(type, {1}, false, &placement);
  EXPECT_EQ(menu->Left(), 20);
  EXPECT_EQ(menu->Top(), 100);
  EXPECT_EQ(menu->Width(), 400);
  Steps(R"([{"form": "TMenuDlg"}, {"key": "Escape"}])");
  menu->ShowModal();
  EXPECT_EQ(placement[1], 20);
  // Without a saved height the menu is centred and its place noted.
  vent::MenuPlacement none{1, -1, -1, -1, -1};
  auto centred = Menu(type, {1}, false, &none);
  // Building the menu is enough to fill the slots; ShowModal is not called here.
  EXPECT_EQ(none[0], 0);
  EXPECT_EQ(none[3], centred->Height());
}

TEST(MenuPicture, TheTypesPictureElseTheCommonOneElseNone) {
  FakeHost host;
  vent::InstallDialogHost();
  EXPECT_EQ(vent::TMenuDlg::PicturePath(7), "");
  const std::string common = host.Put("kind1/Vediruvavor/Picture_0.jpg");
  // The path is looked up afresh on each call, so a file added between calls changes the answer.
  EXPECT_EQ(vent::TMenuDlg::PicturePath(7), common);
  const std::string own = host.Put("kind1/Vediruvavor/Picture_7.jpg");
  EXPECT_EQ(vent::TMenuDlg::PicturePath(7), own);
  vent::Frame::Unload();
}

}  // namespace
