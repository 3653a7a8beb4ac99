/*
 * Checks the unit conversion form and the file dialog helper at two levels. First the form is
 * built directly, given a value and a unit index, and asked for its result. Then the wrapper
 * functions open the dialogs themselves, with the user's actions loaded into the driver
 * beforehand. A confirmed dialog replaces the caller's text, and a cancelled one leaves it alone.
 */
#include "vediruvavor/dialogs/form_input.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "vediruvavor/dialogs/dialog_host.h"
#include "ui/driver.h"

namespace {

using namespace vent::dialogs;

// Registers itself as the dialogs' host and resets the shared driver at both ends, so steps left
// by one test cannot reach the next.
struct UnitHost : DialogHost {
  UnitHost() {
    SetDialogHost(this);
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
  }
  ~UnitHost() override {
    SetDialogHost(nullptr);
    ui::TheDriver().Reset();
  }
  std::string Text(int id) override {
    static const std::map<int, std::string> texts = {
        {687, "Па"}, {682, "мм вод.ст."}, {683, "кгс/м2"}, {684, "мм рт.ст."}, {685, "кгс/cм2,атм"},
        {686, "бар"}, {688, "м3/ч"},      {681, "м3/с"},   {680, "л/с"}};
    // An id outside the table gives an empty text.
    const auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
  }
  std::string FullPath(int kind, const std::string& name) override { return "/kind" + std::to_string(kind) + "/" + name; }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
};

TEST(FormInput, APressureInAnotherUnitComesBackInPascals) {
  UnitHost host;
  TFormInput form(nullptr, TFormInput::kPressure);
  form.dValue = 10;
  form.pComboBoxPres->SetItemIndex(1);
  // The returned text is the bare number, while the edit adds the unit: 10 × 9.80665 = 98.07,
  // shown as 98.
  EXPECT_EQ(form.ShowPressure(true), "98");
  EXPECT_EQ(form.pEditPres->Text(), "98 Па");
  EXPECT_TRUE(form.pEditPres->ReadOnly());
  // 0.05 Pa is too small to show, so result and edit are empty and the unit list is disabled.
  form.dValue = 0.05;
  form.pComboBoxPres->SetItemIndex(0);
  EXPECT_EQ(form.ShowPressure(true), "");
  EXPECT_EQ(form.pEditPres->Text(), "");
  EXPECT_FALSE(form.pComboBoxPres->Enabled());

  std::string text = "10";
  // The steps must be loaded before the call, which returns once the dialog has closed.
  host.Steps(R"([{"form": "TFormInput"}, {"choose": "pComboBoxPres", "item": "мм вод.ст."}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(ConvertPressureDlg(text));
  EXPECT_EQ(text, "98");
}

TEST(FormInput, AirFlowsComeBackInCubicMetresPerHour) {
  UnitHost host;
  TFormInput form(nullptr, TFormInput::kAirFlow);
  form.dValue = 2;
  form.pComboBoxWork->SetItemIndex(1);
  EXPECT_EQ(form.ShowFlow(true), "7200");
  EXPECT_EQ(form.pEditWork->Text(), "7200 м3/ч");
  form.pComboBoxWork->SetItemIndex(2);
  // 2 × 3.6 = 7.2, given as the whole number 7.
  EXPECT_EQ(form.ShowFlow(false), "7");
  std::string text = "5";
  host.Steps(R"([{"form": "TFormInput"}, {"click": "pButtonCancel"}])");
  EXPECT_FALSE(ConvertAirFlowDlg(text));
  EXPECT_EQ(text, "5");
}

TEST(FormInput, TheFileDialogStartsInTheFolderItsKeywordNames) {
  UnitHost host;
  EXPECT_EQ(FolderKindOf("LIBS"), 1);
  EXPECT_EQ(FolderKindOf("sptconfig_files"), 3);
  EXPECT_EQ(FolderKindOf("sys"), 0);
  std::string file = "x.lat";
  host.Steps(R"([{"request": "openfile", "cancel": true}])");
  // A cancelled request returns false and keeps the name passed in.
  EXPECT_FALSE(OpenFileDlg("libs", "Vediruvavor", "*.lat|*.lat", file));
  EXPECT_EQ(file, "x.lat");
}

}  // namespace
