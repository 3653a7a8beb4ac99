#include "forms/con_cir_dlg.h"

#include <cstdio>

#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr double kCirMinDiameter = 10, kCirMaxDiameter = 4000;
constexpr double kCirMinLength = 0.1, kCirMaxLength = 100000;
constexpr int kCirByPoints = 3;

std::string CirNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

TConCirDlg::TConCirDlg(ui::TComponent* owner, CElemData& data, int mode)
    : dialogs::TDlg(owner), resultMode(mode), data_(data) {
  SetName("TConCirDlg");
  SetCaption("Прямой воздуховод круглого сечения");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(300);
  SetClientHeight(132);
  ui::NewControl<ui::TLabel>(this, this, "", "D", {16, 20, 60, 13});
  pEditD = ui::NewControl<ui::TEdit>(this, this, "pEditD", {90, 16, 100, 21});
  ui::NewControl<ui::TLabel>(this, this, "", "L", {16, 48, 60, 13});
  pEditL = ui::NewControl<ui::TEdit>(this, this, "pEditL", {90, 44, 100, 21});
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {16, 92, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {104, 92, 80, 25}, ui::mrCancel);
  pButtonDist = ui::NewButton(this, this, "pButtonDist", "По точкам", {192, 92, 92, 25}, ui::mrOk);
  pButtonOk->OnClick = ui::Bind(this, &TConCirDlg::pButtonOkClick);
  pButtonDist->OnClick = ui::Bind(this, &TConCirDlg::pButtonDistClick);
  OnShow = ui::Bind(this, &TConCirDlg::FormShow);
}

void TConCirDlg::FormShow(ui::TObject*) {
  pEditD->SetText(CirNumber(data_.conn1.width));
  pEditL->SetText(CirNumber(data_.length));
}

bool TConCirDlg::TakeEdits() {
  const double d = dialogs::TextToNumber(pEditD->Text());
  const double l = dialogs::TextToNumber(pEditL->Text());
  if (!CheckRange(pEditD, kCirMinDiameter, kCirMaxDiameter, d) ||
      !CheckRange(pEditL, kCirMinLength, kCirMaxLength, l))
    return false;
  data_.conn1.width = data_.conn2.width = d;
  data_.conn1.height = data_.conn2.height = 0;
  data_.length = l;
  return true;
}

void TConCirDlg::pButtonOkClick(ui::TObject*) {
  if (!TakeEdits()) SetModalResult(ui::mrNone);
}

void TConCirDlg::pButtonDistClick(ui::TObject*) {
  if (!TakeEdits()) {
    SetModalResult(ui::mrNone);
    return;
  }
  resultMode = kCirByPoints;
}

bool ShowConCirDlg(int mode, CElemData& data, int& resultMode) {
  CElemData working = data;
  TConCirDlg dialog(&ui::Application(), working, mode);
  if (dialog.ShowModal() != ui::mrOk) return false;
  data = working;
  resultMode = dialog.resultMode;
  return true;
}

}  // namespace vent
