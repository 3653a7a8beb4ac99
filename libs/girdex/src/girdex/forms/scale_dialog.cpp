/*
 * Shows the scale factors and the sheet format in a modal dialog and writes accepted edits
 * straight into the caller's objects. SetupWindow fills the edits from the factors, after which a
 * change notification stores its value and enables the apply button. Both closing buttons end with
 * the same OK code, so the applied flag tells them apart. RunScaleDialog creates the dialog, runs
 * it and passes out both results.
 */
#include "girdex/forms/scale_dialog.h"

#include <cstdio>
#include <string>

#include "girdex/base/strings.h"
#include "girdex/members/sortament.h"
#include "girdex/forms/joints/joint_dialog.h"
#include "girdex/documents/assembly.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/forms/lbase_dialog.h"
#include "hostapi/dialogs.h"
#include "hostapi/validators.h"
#include "ui/button.h"
#include "ui/message_map.h"
#include "ui/owl/dialog.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kDlgScale = 8001;
constexpr int kHelpScale = 1900;
constexpr int kScaleIdX = 8002, kScaleIdProfiles = 8003, kScaleIdY = 8004, kScaleIdApply = 8005,
              kScaleIdSheet = 8008, kScaleIdFlange = 8009, kScaleIdZoom = 2220;
constexpr float kShownMinFlange = 0.8f;

// Four decimals are printed first, 0.5 as "0.5000", and TrimNumber then gives the text its final
// form.
std::string ScaleShown(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", v);
  return TrimNumber(buffer, false);
}

class ScaleDialog : public girdex1::LBaseDialog {
 public:
  // Both arguments are kept as references, so they must outlive the dialog, and edits reach them
  // before it closes.
  ScaleDialog(ScaleFactors& factors, dt::DocumentRecord& sheet)
      : LBaseDialog(nullptr, kDlgScale), factors_(factors), sheet_(sheet) {
    SetCaption("Коэффициенты  масштабирования");
    SetClientWidth(330);
    SetClientHeight(190);
    kit::Label(this, this, "Масштаб по X", {8, 12, 0, 0});
    x_ = kit::Edit(this, this, kScaleIdX, {190, 8, 80, 21});
    kit::Label(this, this, "Масштаб по Y", {8, 40, 0, 0});
    y_ = kit::Edit(this, this, kScaleIdY, {190, 36, 80, 21});
    kit::Label(this, this, "Профили", {8, 68, 0, 0});
    profiles_ = kit::Edit(this, this, kScaleIdProfiles, {190, 64, 80, 21});
    kit::Label(this, this, "Минимальная толщина полки", {8, 96, 0, 0});
    flange_ = kit::Edit(this, this, kScaleIdFlange, {190, 92, 80, 21});
    apply_ = kit::Button(this, this, kScaleIdApply, "Применить", {8, 126, 75, 25});
    kit::Button(this, this, 1, "Создать", {88, 126, 75, 25})->SetDefault(true);
    kit::Button(this, this, 2, "Отмена", {168, 126, 75, 25});
    kit::Button(this, this, 9, "Справка", {248, 126, 75, 25});
    kit::Button(this, this, kScaleIdSheet, "Формат листа", {8, 158, 115, 25});
    kit::Button(this, this, kScaleIdZoom, "Масштаб", {128, 158, 75, 25});
    for (ui::owl::TEdit* e : {x_, y_, profiles_}) e->SetValidator(dt::GetValidator(0, 100, dt::kValidateReal));
    flange_->SetValidator(dt::GetValidator(0.8, 100, dt::kValidateReal));
  }
  int GetIdTopicHelp() override { return kHelpScale; }
  // settingUp_ stays true until the texts are set, so filling the edits neither writes the rounded
  // texts back to the factors nor enables the apply button.
  void SetupWindow() override {
    LBaseDialog::SetupWindow();
    x_->SetText(ScaleShown(factors_.x));
    y_->SetText(ScaleShown(factors_.y));
    profiles_->SetText(ScaleShown(factors_.profiles));
    // A minimum below 0.001 counts as not set and is shown as 0.8, the lower limit of this edit's
    // validator. Showing it does not store it.
    flange_->SetText(ScaleShown(factors_.minFlange < 0.001f ? kShownMinFlange : factors_.minFlange));
    apply_->SetEnabled(false);
    settingUp_ = false;
    ConvertLangSource();
  }
  void CmOk() override {
    if (!Valid()) return;
    Destroy(IDOK_CODE);
  }
  // Closes the dialog just as CmOk does; the flag must be set first because it is the one
  // difference the caller sees.
  void Apply() {
    if (!Valid()) return;
    applied = true;
    Destroy(IDOK_CODE);
  }
  void SheetFormat() {
    // The host dialog works on a copy, so cancelling it leaves the sheet as it was and the apply
    // button in its present state.
    dt::DocumentRecord copy = sheet_;
    if (!dt::SheetFormatDialog(copy)) return;
    sheet_ = copy;
    apply_->SetEnabled(true);
  }
  // Shared by the four edit handlers below. Text that is not valid yet is passed over, so the
  // factor keeps its last valid value while the user is typing.
  void Changed(ui::owl::TEdit* edit, float& value) {
    if (settingUp_ || !edit->IsValid(false)) return;
    value = static_cast<float>(GetEditValue(*edit));
    apply_->SetEnabled(true);
  }
  void XChanged() { Changed(x_, factors_.x); }
  void YChanged() { Changed(y_, factors_.y); }
  void ProfilesChanged() { Changed(profiles_, factors_.profiles); }
  void FlangeChanged() { Changed(flange_, factors_.minFlange); }

  // Public because RunScaleDialog reads it after Execute returns.
  bool applied = false;

 protected:
  void ConnectTable() override {
    static const ui::TMessageMap<ScaleDialog> table = {
        {kScaleIdX, ui::TNotify::Change, &ScaleDialog::XChanged},
        {kScaleIdY, ui::TNotify::Change, &ScaleDialog::YChanged},
        {kScaleIdProfiles, ui::TNotify::Change, &ScaleDialog::ProfilesChanged},
        {kScaleIdFlange, ui::TNotify::Change, &ScaleDialog::FlangeChanged},
        {kScaleIdApply, ui::TNotify::Clicked, &ScaleDialog::Apply},
        {kScaleIdSheet, ui::TNotify::Clicked, &ScaleDialog::SheetFormat},
    };
    table.Connect(*this);
  }

 private:
  bool Valid() { return x_->IsValid(true) && y_->IsValid(true) && profiles_->IsValid(true); }

  ScaleFactors& factors_;
  dt::DocumentRecord& sheet_;
  bool settingUp_ = true;
  ui::owl::TEdit *x_, *y_, *profiles_, *flange_;
  ui::TButton* apply_;
};

}  // namespace

// The result is true for both closing buttons. applied is written on every run, so after a cancel
// the caller finds false there and not an old value.
bool RunScaleDialog(ScaleFactors& factors, dt::DocumentRecord& sheet, bool& applied) {
  ScaleDialog dialog(factors, sheet);
  const bool created = dialog.Execute() == ui::owl::TDialog::IDOK_CODE;
  applied = dialog.applied;
  return created;
}

}  // namespace girdex
