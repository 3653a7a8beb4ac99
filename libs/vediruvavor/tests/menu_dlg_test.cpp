#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "forms/menu_dlg.h"
#include "own_texts.h"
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
  static std::unique_ptr<vent::TMenuDlg> Menu(int& type, std::set<int> lists, bool straightDucts = false) {
    return std::make_unique<vent::TMenuDlg>(
        nullptr, type, [lists](int t) { return lists.count(t) != 0; }, [](int id) { return vent::OwnText(id); },
        straightDucts);
  }
};

TEST_F(MenuDlgTest, OnlyTypesWithAListFileAndTheirGroupsAreShown) {
  int type = 1;
  auto menu = Menu(type, {1, 6, 18});
  std::vector<std::string> texts;
  for (ui::TTreeNode* n : menu->pTreeViewMenu->Nodes()) texts.push_back(n->Text());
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
  Steps(R"([{"form": "TMenuDlg"}, {"node": "pTreeViewMenu", "text": "Воздуховод круглого сечения"}, {"key": "Enter"}])");
  EXPECT_EQ(menu->ShowModal(), ui::mrOk);
  EXPECT_EQ(type, 0);
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
}

}  // namespace
