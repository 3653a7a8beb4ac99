/*
 * Drives the dialogs that create a ventilation system, continue one and build documents from it,
 * against a fake host that holds the views. Floors and systems are both views; a system's view has
 * a record naming its type, number, level and the floor it lies on. The tests write such records,
 * construct a dialog over them, then press its controls or call its methods directly. Results are
 * read from the host's current view, view states and errors, or back from the records. Scripted
 * steps must be loaded before the call that opens a nested form, because that call doesn't return
 * until the form is closed.
 */
#include "vediruvavor/forms/system_dlgs.h"
#include "vediruvavor/forms/build_dlgs.h"
#include "vediruvavor/base/vent_config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "vediruvavor/base/dictionary.h"
#include "fake_host.h"
#include "vediruvavor/forms/vent_dialog_host.h"
#include "vediruvavor/base/frame.h"
#include "ui/driver.h"
#include "vediruvavor/base/view_records.h"

namespace {

// Gives each test a document with two floors, views 1 and 2, and no system. Floor 1 is current.
class SystemDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vent::InstallDialogHost();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    host.Put("kind1/Vediruvavor/Vediruvavor.lat");
    host.document = {true, false};
    host.AddView(1, "Этаж 1");
    host.AddView(2, "Этаж 2");
    host.current = 1;
  }
  // Drops the scripted steps and the shared frame, which outlive the fixture object and would
  // otherwise reach the next test.
  void TearDown() override {
    ui::TheDriver().Reset();
    vent::Frame::Unload();
  }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // Adds a system's view together with its record. Type 0 gets the mark В and any other П; the
  // level is in millimetres. System(5, 2, 1, 2, 3700) is system П2 on floor 2 at 3.7 m.
  void System(int view, int floor, int type, int number, double level = 0) {
    host.AddView(view, "система");
    vent::ViewRecord r{};
    std::snprintf(r.systemText, sizeof r.systemText, "%s%d", type == 0 ? "В" : "П", number);
    r.systemKind = type;
    r.systemNumber = number;
    r.baseView = floor;
    r.firstValue = level;
    vent::WriteViewRecord(view, vent::kWithSystem, r, dic);
  }
  // The record starts zeroed and the state is dropped, so a view without a record reads as zeros
  // here and not as a failure.
  vent::ViewRecord Record(int view) {
    vent::ViewRecord r{};
    int state = 0;
    vent::ReadViewRecord(view, state, r, dic);
    return r;
  }
  std::string Failure() { return ui::TheDriver().Failure(); }

  FakeHost host;
  vent::Dictionary dic;
  vent::DatabaseList databases;
};

TEST_F(SystemDlgTest, LayerNumbersOutsideTheRangeOrTakenAreRefusedAndLevelsAreMetres) {
  vent::TSNewVDlg dialog(nullptr, databases, "", dic);
  // 254 is the first number above the range, and 2 belongs to an existing floor. Each refusal
  // opens the form again, hence three forms for one call.
  Steps(R"([{"form": "TSNewLayerDlg"}, {"type": "pEditNomer", "text": "254"}, {"click": "pButtonOk"},
            {"form": "TSNewLayerDlg"}, {"type": "pEditNomer", "text": "2"}, {"click": "pButtonOK2"},
            {"form": "TSNewLayerDlg"}, {"type": "pEditNomer", "text": "5"}, {"type": "pEditMarka", "text": "Подвал"},
            {"type": "pEditHeight", "text": "3"}, {"type": "pEditHeightVent", "text": "3500"}, {"click": "pButtonOK2"}])");
  EXPECT_FALSE(dialog.pButtonOk->Enabled());
  EXPECT_EQ(dialog.NewLayer(), 5);
  EXPECT_TRUE(Failure().empty()) << Failure();
  ASSERT_EQ(host.errors.size(), 2u);
  EXPECT_EQ(host.errors[0], "Ошибка задания номера.\nДопустимое значение от 1 до 253.");
  EXPECT_EQ(host.errors[1], "Ошибка задания номера.\nНомер уже существует.");
  const vent::ViewRecord layer = Record(5);
  EXPECT_STREQ(layer.systemText, "Подвал");
  // Levels are kept in millimetres: the 3 typed is taken as metres and becomes 3000. The 3500
  // typed for the ventilation is already millimetres and is shown as 3.500.
  EXPECT_EQ(layer.firstValue, 3000);
  EXPECT_EQ(dialog.pListLayer->Cell(2, vent::TSBildVDC::kColVent), "3.500");
  EXPECT_TRUE(dialog.pButtonOk->Enabled());
}

TEST_F(SystemDlgTest, FreeNumbersSkipTheSystemsOfTheSameType) {
  // Type 0 has the numbers 1 and 2, type 1 has 1, 2 and 4. The types are numbered separately, so
  // the same number may occur in both.
  System(3, 1, 0, 1);
  System(4, 1, 0, 2);
  System(5, 1, 1, 1);
  System(6, 1, 1, 2);
  System(7, 1, 1, 4);
  vent::TSNewVDlg dialog(nullptr, databases, "", dic);
  EXPECT_TRUE(dialog.pCheckBoxOutVent->Checked());
  EXPECT_EQ(dialog.pEditMarka->Text(), "В");
  EXPECT_EQ(dialog.pEditNomer->Text(), "3");
  EXPECT_EQ(dialog.FirstFreeNumber(1), 3);
  // The search starts one step beyond the number given: from 4 upwards it tries 5, which is free.
  EXPECT_EQ(dialog.NextFreeNumber(1, 4, 1), 5);
  EXPECT_EQ(dialog.NextFreeNumber(1, 2, -1), 3);  // falls to 0 and walks up from the start
  // Ticking the box is followed by an explicit SetTypeMark, which renews both the mark and the
  // first free number for the new type.
  dialog.pCheckBoxIntoVent->SetChecked(true);
  dialog.SetTypeMark();
  EXPECT_EQ(dialog.pEditMarka->Text(), "П");
  EXPECT_EQ(dialog.pEditNomer->Text(), "3");
  // System views are not listed as layers.
  EXPECT_EQ(dialog.pListLayer->Items().size(), 2u);
}

TEST_F(SystemDlgTest, TheLowestTickedFloorBecomesCurrentUnlessOneIsSelected) {
  for (const bool selectUpper : {false, true}) {
    // The frame is unloaded at the end of each pass, so the second pass has to set everything up
    // again before it constructs a dialog.
    SetUp();
    vent::TSNewVDlg dialog(nullptr, databases, "", dic);
    Steps(R"([{"form": "TSNewLayerDlg"}, {"type": "pEditHeight", "text": "3"}, {"click": "pButtonOk"},
              {"form": "TSNewLayerDlg"}, {"type": "pEditHeight", "text": "0"}, {"type": "pEditHeightVent", "text": "1.2"},
              {"click": "pButtonOk"}])");
    // Ticking a floor that has no level yet opens the layer form, so each click uses up one of the
    // two forms. Floor 1 gets 3 m and floor 2 gets 0, which makes the second row the lowest.
    dialog.pListLayer->ClickRow(0);
    dialog.pListLayer->ClickRow(1);
    EXPECT_TRUE(Failure().empty()) << Failure();
    EXPECT_TRUE(dialog.pListLayer->Items()[0].checked && dialog.pListLayer->Items()[1].checked);
    // -1 means that no row is selected, and the lowest ticked floor decides. Row 0 is floor 1,
    // which must win although it is higher.
    dialog.pListLayer->SetItemIndex(selectUpper ? 0 : -1);
    dialog.pButtonOk->Click();
    // The current view is now the new system's and not the floor's, so the floor is found through
    // baseView.
    const vent::ViewRecord current = Record(host.current);
    EXPECT_EQ(+current.systemKind, 0);
    EXPECT_EQ(+current.baseView, selectUpper ? 1 : 2) << selectUpper;
    EXPECT_EQ(Record(1).firstValue, 3000);
    if (!selectUpper) {
      EXPECT_EQ(dialog.recSystem.firstValue, 1200);
    }
    TearDown();
  }
}

TEST_F(SystemDlgTest, NoTickedFloorCancels) {
  vent::TSNewVDlg dialog(nullptr, databases, "", dic);
  // Without a tick there is nowhere to put the system: the button reports the error and ends the
  // dialog as cancelled.
  dialog.pButtonOk->Click();
  EXPECT_EQ(dialog.ModalResult(), ui::mrCancel);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Нет отмеченного слоя");
}

TEST_F(SystemDlgTest, ContinueListsTheCurrentSystemsFloorsAndMakesTheChosenOneCurrent) {
  System(3, 1, 0, 1, 500);
  System(4, 1, 1, 2, 700);
  System(5, 2, 1, 2, 3700);
  // View 5 belongs to П2, so the dialog opens on that system. Its floors are views 4 and 5, and В1
  // on floor 1 stays out of the list.
  host.current = 5;
  vent::TSReVDlg dialog(nullptr, databases, "", dic);
  EXPECT_TRUE(dialog.bHasSystems);
  EXPECT_EQ(dialog.pComboBoxMarka->Text(), " П2");
  ASSERT_EQ(dialog.pListLayer->Items().size(), 2u);
  EXPECT_EQ(dialog.pListLayer->ItemIndex(), 1);  // the current floor
  EXPECT_EQ(dialog.pListLayer->Cell(0, vent::TSBildVDC::kColVent), "0.700");
  // Row 0 is П2 on floor 1, so OK makes view 4 current and not the floor's own view 1.
  dialog.pListLayer->SetItemIndex(0);
  dialog.pButtonOk->Click();
  EXPECT_EQ(host.current, 4);
  EXPECT_EQ(dialog.recSystem.firstValue, 700);
  EXPECT_EQ(host.refreshes, 1);
  // The items in the box begin with a space, and the text searched for must have it too.
  // SelectSystem then fills the list again for the system chosen.
  dialog.pComboBoxMarka->SetItemIndex(dialog.pComboBoxMarka->Items().IndexOf(" В1"));
  dialog.SelectSystem();
  ASSERT_EQ(dialog.pListLayer->Items().size(), 1u);
  EXPECT_EQ(dialog.pListLayer->Cell(0, vent::TSBildVDC::kColNumber), "1");
}

// States 1 of the floor, 2 other, 3 the chosen system's view, which becomes current.
TEST_F(SystemDlgTest, ContinueMarksTheChosenFloorAndItsSystemView) {
  System(3, 1, 0, 1, 500);
  System(4, 1, 1, 2, 700);
  System(5, 2, 1, 2, 3700);
  host.current = 5;
  vent::TSReVDlg dialog(nullptr, databases, "", dic);
  dialog.pListLayer->SetItemIndex(0);  // the floor of view 1
  dialog.ActivateLayers();
  EXPECT_EQ(host.views[1].state, 1);
  EXPECT_EQ(host.views[2].state, 2);
  EXPECT_EQ(host.views[3].state, 1);  // another system on the floor
  EXPECT_EQ(host.views[4].state, 3);
  // This view is of the same system but on floor 2, and the floor counts: it is treated like any
  // view of another floor.
  EXPECT_EQ(host.views[5].state, 2);
  EXPECT_EQ(host.current, 4);
}

TEST_F(SystemDlgTest, ContinueWithoutSystemsFallsBack) {
  // The fixture has floors but no system. The constructor itself reports this, and bHasSystems
  // tells the caller not to go on.
  vent::TSReVDlg dialog(nullptr, databases, "", dic);
  EXPECT_FALSE(dialog.bHasSystems);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Система вентиляции не определена!");
}

TEST_F(SystemDlgTest, BuildingDialogsSetUpByCommandAndStoreTheirOptions) {
  System(3, 1, 0, 1, 500);
  vent::ConfigRecord config;
  // Switch 0 holds the choice to document all systems. It starts at 1 to show that the dialog
  // turns it off and stores the change.
  config.switches[0] = 1;
  vent::TNBuilDlg dialog(nullptr, databases, "", dic, config, 114);
  EXPECT_EQ(dialog.Caption(), "Создать спецификацию по ГОСТ 21.110-95");
  EXPECT_EQ(dialog.nHelpTopic, 2054u);
  EXPECT_FALSE(dialog.pCheckBoxAllDoc->Visible());
  EXPECT_TRUE(dialog.pCheckBoxUnwrap->Visible());
  // One system on one floor: documenting all systems makes no sense.
  EXPECT_TRUE(dialog.bAllDoc);
  // The limit is applied on activation and not in the constructor, so bAllDoc is still true before
  // this call.
  dialog.Activate();
  EXPECT_FALSE(dialog.bAllDoc);
  EXPECT_FALSE(dialog.pCheckBoxAllDoc->Enabled());
  dialog.pCheckBoxUnwrap->SetChecked(true);
  // Moves off the system's view, so that the return to view 3 below must come from the OK button.
  host.current = 1;
  dialog.pButtonOk->Click();
  EXPECT_EQ(config.switches[0], 0);
  EXPECT_EQ(config.fourthSwitch, 1);
  EXPECT_EQ(host.current, 3);  // the system's view on the chosen floor
  // The same dialog class serves several commands; the command number selects the caption and
  // which boxes are visible.
  vent::TNBuilDlg scheme(nullptr, databases, "", dic, config, 107);
  EXPECT_EQ(scheme.Caption(), "Создать аксонометрическую схему");
  EXPECT_FALSE(scheme.pCheckBoxUnwrap->Visible());
  vent::TNBuilDlg estimate(nullptr, databases, "", dic, config, 116);
  EXPECT_EQ(estimate.Caption(), "Передать данные системы в программу сметы");
}

}  // namespace
