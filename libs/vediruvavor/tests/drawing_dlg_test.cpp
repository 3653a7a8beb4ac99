/*
 * Drives the form that picks floors and systems for a drawing, on a fake host whose views stand
 * for the floors and systems. `Floor` and `System` write view records, the form builds its floor
 * tree and system list from them, and the tests then click, check and recolour as a user would.
 * `Result` answers according to the active page, so each test sets the page before asking. The
 * views have to exist before the form is constructed, since the tests read its tree straight after
 * that.
 */
#include "vediruvavor/forms/drawing_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "vediruvavor/base/dictionary.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_config.h"
#include "vediruvavor/base/view_records.h"
#include "fake_host.h"
#include "vediruvavor/forms/vent_dialog_host.h"
#include "ui/treeview.h"

namespace {

// Two floors; В1 stands on both, П1 on the upper one only.
class DrawingDlgTest : public ::testing::Test {
 protected:
  // The current view is set last, once both floors exist; the form opens with that floor selected
  // in its tree. The driver is shared between tests, so answers left by an earlier one are dropped
  // first.
  void SetUp() override {
    vent::InstallDialogHost();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    host.Put("kind1/Vediruvavor/Vediruvavor.lat");
    host.document = {true, false};
    Floor(1, "Этаж 1", 0);
    Floor(2, "Этаж 2", 3000);
    host.current = 1;
  }
  void TearDown() override {
    ui::TheDriver().Reset();
    vent::Frame::Unload();
  }
  void Floor(int view, const char* name, double level) {
    host.AddView(view, name);
    vent::ViewRecord r{};
    r.firstValue = level;
    vent::WriteViewRecord(view, vent::kNoSystem, r, dic);
    // The record's title replaces the view's name; a floor keeps its own.
    host.AddView(view, name);
  }
  // Kind 0 shows as "В" and kind 1 as "П", followed by the number. `baseView` ties the system to
  // its floor, and two views of equal kind and number on different floors count as one system.
  void System(int view, int floor, int type, int number) {
    host.AddView(view, "система");
    vent::ViewRecord r{};
    r.systemKind = type;
    r.systemNumber = number;
    r.baseView = floor;
    vent::WriteViewRecord(view, vent::kWithSystem, r, dic);
  }
  // The list as text, a "+" marking a checked entry, so one comparison covers names, order and
  // checks.
  std::vector<std::string> Listed(vent::TBuilCadDlg& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.pCheckListBoxVent->Items().Count(); ++i)
      out.push_back(d.pCheckListBoxVent->Items()[i] + (d.pCheckListBoxVent->Checked(i) ? "+" : ""));
    return out;
  }

  FakeHost host;
  vent::Dictionary dic;
  vent::DatabaseList databases;
  vent::ConfigRecord config;
};

TEST_F(DrawingDlgTest, SystemsAreChosenFloorByFloorAndRecolouredOnEveryFloor) {
  System(3, 1, 0, 1);
  System(4, 2, 1, 1);
  System(5, 2, 0, 1);
  vent::TBuilCadDlg dialog(nullptr, databases, "", dic, config);
  EXPECT_EQ(dialog.nHelpTopic, 2027u);
  ASSERT_EQ(dialog.pTreeLev->Count(), 3);
  EXPECT_EQ(dialog.pTreeLev->Nodes()[0]->Text(), "Системный вид");
  EXPECT_EQ(dialog.pTreeLev->Selected()->Text(), "Этаж 1");
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"В1"}));

  dialog.pCheckListBoxVent->ClickCheck(0);  // В1 on the lower floor only
  dialog.pTreeLev->ClickNode(dialog.pTreeLev->FindByText("Этаж 2"));
  // Each floor keeps its own checks, so В1 is unchecked here though it was taken below. П1 has the
  // lower view number (4 against 5) yet stands second: the list does not follow view order.
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"В1", "П1"}));
  // The answer has to be loaded before the double click, which asks for the colour while it runs.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "color", "value": "#00C000"}])"));
  dialog.pCheckListBoxVent->SetItemIndex(0);
  dialog.ItemDblClick();  // В1 turns green everywhere and is taken on this floor
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"В1+", "П1"}));
  bool allow = true;
  dialog.TreeExpanding(dialog.pTreeLev->Selected(), false, allow);
  EXPECT_FALSE(allow);

  dialog.pPageControl->SetActivePageIndex(1);
  std::vector<vent::CLevelNote> floors;
  std::vector<vent::CSystemNote> systems;
  ASSERT_TRUE(dialog.Result(floors, systems));
  ASSERT_EQ(floors.size(), 2u);
  EXPECT_EQ(floors[1].selected, 1);
  EXPECT_FLOAT_EQ(floors[1].level, 3000);
  // Views 3 and 5 are В1 on the two floors; П1, view 4, was never checked and stays out.
  ASSERT_EQ(systems.size(), 2u);
  EXPECT_EQ(systems[0].view, 3);
  EXPECT_EQ(systems[1].view, 5);
  EXPECT_EQ(host.views[3].extra, 0x00C000);
  EXPECT_EQ(host.views[5].extra, 0x00C000);
  EXPECT_EQ(host.views[4].extra, 0);
}

TEST_F(DrawingDlgTest, TheFloorTreeCannotBeCollapsed) {
  System(3, 1, 0, 1);
  System(4, 2, 1, 1);
  vent::TBuilCadDlg dialog(nullptr, databases, "", dic, config);
  ui::TTreeNode* root = dialog.pTreeLev->Nodes()[0];
  ASSERT_TRUE(root->Expanded());
  EXPECT_FALSE(root->Collapse());
  EXPECT_TRUE(root->Expanded());
}

TEST_F(DrawingDlgTest, FloorsWithoutSystemsShowOnlyTheRootAndChooseNothing) {
  System(3, 7, 0, 1);  // a system whose floor is no floor view of the drawing
  vent::TBuilCadDlg dialog(nullptr, databases, "", dic, config);
  EXPECT_EQ(dialog.pTreeLev->Count(), 1);
  EXPECT_TRUE(dialog.pCheckListBoxVent->Items().Count() == 0);
  dialog.pPageControl->SetActivePageIndex(1);
  // Both lists start with one entry so that a refusal is seen to empty them.
  std::vector<vent::CLevelNote> floors(1);
  std::vector<vent::CSystemNote> systems(1);
  EXPECT_FALSE(dialog.Result(floors, systems));
  EXPECT_TRUE(floors.empty() && systems.empty());
  // The first page answers with its one system.
  dialog.pPageControl->SetActivePageIndex(0);
  EXPECT_TRUE(dialog.Result(floors, systems));
}

}  // namespace
