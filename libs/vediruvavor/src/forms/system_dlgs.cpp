#include "forms/system_dlgs.h"

#include <cstdio>

#include "ui/form_kit.h"
#include "vent_services.h"

namespace vent {
namespace {

constexpr int kNoSystemText = 568;  // "Система вентиляции не определена!"
constexpr int kNoSystemAnswer = -111;
constexpr int kMaxSystemNumber = 5000;
constexpr double kMaxLevel = 1000000;

}  // namespace

TSNewVDlg::TSNewVDlg(ui::TComponent* owner, double level) : dialogs::TDlg(owner), dLevel(level) {
  SetName("TSNewVDlg");
  SetCaption("Параметры новой системы вентиляции");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(320);
  SetClientHeight(170);
  pCheckBoxOutVent = ui::NewControl<ui::TRadioButton>(this, this, "pCheckBoxOutVent", "Вытяжная", {16, 12, 120, 17});
  pCheckBoxIntoVent = ui::NewControl<ui::TRadioButton>(this, this, "pCheckBoxIntoVent", "Приточная", {150, 12, 120, 17});
  ui::NewControl<ui::TLabel>(this, this, "", "Марка", {16, 44, 60, 13});
  pEditMarka = ui::NewControl<ui::TEdit>(this, this, "pEditMarka", {100, 40, 30, 21});
  pEditMarka->SetReadOnly(true);
  pEditNomer = ui::NewControl<ui::TEdit>(this, this, "pEditNomer", {136, 40, 60, 21});
  ui::NewControl<ui::TLabel>(this, this, "", "Вентиляция", {16, 76, 80, 13});
  pEditLevel = ui::NewControl<ui::TEdit>(this, this, "pEditLevel", {100, 72, 96, 21});
  char text[32];
  std::snprintf(text, sizeof text, "%g", level);
  pEditLevel->SetText(text);
  pEditNomer->SetText("1");
  pCheckBoxOutVent->SetChecked(true);
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {16, 132, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {104, 132, 80, 25}, ui::mrCancel);
  pCheckBoxOutVent->OnClick = ui::Bind(this, &TSNewVDlg::SetTypeMark);
  pCheckBoxIntoVent->OnClick = ui::Bind(this, &TSNewVDlg::SetTypeMark);
  pButtonOk->OnClick = ui::Bind(this, &TSNewVDlg::Accept);
  SetTypeMark(nullptr);
}

void TSNewVDlg::SetTypeMark(ui::TObject*) { pEditMarka->SetText(pCheckBoxOutVent->Checked() ? "В" : "П"); }

void TSNewVDlg::Accept(ui::TObject*) {
  const double level = dialogs::TextToNumber(pEditLevel->Text());
  const double number = dialogs::TextToNumber(pEditNomer->Text());
  if (!CheckRange(pEditNomer, 1, kMaxSystemNumber, number) || !CheckRange(pEditLevel, -kMaxLevel, kMaxLevel, level)) {
    SetModalResult(ui::mrNone);
    return;
  }
  dLevel = level;
}

int ShowNewSystemDlg(std::string&, double& level) {
  TSNewVDlg dialog(&ui::Application(), level);
  if (dialog.ShowModal() != ui::mrOk) return 0;
  level = dialog.dLevel;
  return 1;
}

int ShowContinueSystemDlg(const std::string&, double, int& system) {
  system = 0;
  ErrorMsg(kNoSystemText);
  return kNoSystemAnswer;
}

}  // namespace vent
