#include "forms/con_rect_dlg.h"

#include <cstdio>

#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr double kDialogMinSide = 10, kDialogMaxSide = 4000;
constexpr double kDialogMinLength = 0.1, kDialogMaxLength = 100000;
constexpr int kDialogByPoints = 3;

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

TConRectDlg::TConRectDlg(ui::TComponent* owner, CElemData& data, int mode)
    : dialogs::TDlg(owner), resultMode(mode), data_(data) {
  SetName("TConRectDlg");
  SetCaption("Прямой воздуховод прямоугольного сечения");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(300);
  SetClientHeight(160);
  ui::NewControl<ui::TLabel>(this, this, "", "A", {16, 20, 60, 13});
  pEditA = ui::NewControl<ui::TEdit>(this, this, "pEditA", {90, 16, 100, 21});
  ui::NewControl<ui::TLabel>(this, this, "", "B", {16, 48, 60, 13});
  pEditB = ui::NewControl<ui::TEdit>(this, this, "pEditB", {90, 44, 100, 21});
  ui::NewControl<ui::TLabel>(this, this, "", "L", {16, 76, 60, 13});
  pEditL = ui::NewControl<ui::TEdit>(this, this, "pEditL", {90, 72, 100, 21});
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {16, 120, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {104, 120, 80, 25}, ui::mrCancel);
  pButtonDist = ui::NewButton(this, this, "pButtonDist", "По точкам", {192, 120, 92, 25}, ui::mrOk);
  pButtonOk->OnClick = ui::Bind(this, &TConRectDlg::pButtonOkClick);
  pButtonDist->OnClick = ui::Bind(this, &TConRectDlg::pButtonDistClick);
  OnShow = ui::Bind(this, &TConRectDlg::FormShow);
}

void TConRectDlg::FormShow(ui::TObject*) {
  pEditA->SetText(Number(data_.conn1.width));
  pEditB->SetText(Number(data_.conn1.height));
  pEditL->SetText(Number(data_.length));
}

bool TConRectDlg::TakeEdits() {
  const double a = dialogs::TextToNumber(pEditA->Text());
  const double b = dialogs::TextToNumber(pEditB->Text());
  const double l = dialogs::TextToNumber(pEditL->Text());
  if (!CheckRange(pEditA, kDialogMinSide, kDialogMaxSide, a) || !CheckRange(pEditB, kDialogMinSide, kDialogMaxSide, b) ||
      !CheckRange(pEditL, kDialogMinLength, kDialogMaxLength, l))
    return false;
  data_.conn1.width = data_.conn2.width = a;
  data_.conn1.height = data_.conn2.height = b;
  data_.length = l;
  return true;
}

void TConRectDlg::pButtonOkClick(ui::TObject*) {
  if (!TakeEdits()) SetModalResult(ui::mrNone);
}

void TConRectDlg::pButtonDistClick(ui::TObject*) {
  if (!TakeEdits()) {
    SetModalResult(ui::mrNone);
    return;
  }
  resultMode = kDialogByPoints;
}

bool ShowConRectDlg(int mode, CElemData& data, int& resultMode) {
  CElemData working = data;
  TConRectDlg dialog(&ui::Application(), working, mode);
  if (dialog.ShowModal() != ui::mrOk) return false;
  data = working;
  resultMode = dialog.resultMode;
  return true;
}

}  // namespace vent
