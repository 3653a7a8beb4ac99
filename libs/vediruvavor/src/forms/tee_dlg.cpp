#include "forms/tee_dlg.h"

#include <cstdio>

#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr double kTeeMinSide = 10, kTeeMaxSide = 4000;
constexpr double kTeeMaxLength = 10000;

std::string TeeNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

TTeeDlg::TTeeDlg(ui::TComponent* owner, CElemData& data, bool round)
    : dialogs::TDlg(owner), data_(data), round_(round) {
  SetCaption(round ? "Тройник круглого сечения" : "Тройник прямоугольного сечения");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(320);
  int y = 16;
  const auto edit = [&](const char* label, const char* name) {
    ui::NewControl<ui::TLabel>(this, this, "", label, {16, y + 4, 110, 13});
    ui::TEdit* e = ui::NewControl<ui::TEdit>(this, this, name, {140, y, 100, 21});
    y += 28;
    return e;
  };
  pEditA = edit(round ? "D" : "A", "pEditA");
  if (!round) pEditB = edit("B", "pEditB");
  pEditA2 = edit(round ? "d" : "Сторона А2, мм", "pEditA2");
  if (round) pEditL = edit("L", "pEditL");
  pEditS = edit(round ? "S" : "l", "pEditS");
  if (!round) {
    pCheckBoxBxA = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxBxA", "Исполнение BxA", {16, y + 4, 260, 17});
    y += 28;
  }
  pCheckBoxInsert = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxInsert", "Вставка с разрывом воздуховода",
                                                  {16, y + 4, 280, 17});
  y += 28;
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {16, y + 12, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {104, y + 12, 80, 25}, ui::mrCancel);
  SetClientHeight(y + 52);
  pButtonOk->OnClick = ui::Bind(this, &TTeeDlg::pButtonOkClick);
  OnShow = ui::Bind(this, &TTeeDlg::FormShow);
}

void TTeeDlg::FormShow(ui::TObject*) {
  pEditA->SetText(TeeNumber(data_.conn1.width));
  if (pEditB) pEditB->SetText(TeeNumber(data_.conn1.height));
  pEditA2->SetText(TeeNumber(data_.conn2.width));
  if (pEditL) pEditL->SetText(TeeNumber(data_.length));
  pEditS->SetText(TeeNumber(data_.dimension2));
  if (pCheckBoxBxA) pCheckBoxBxA->SetChecked(data_.variant == 1);
  pCheckBoxInsert->SetChecked(data_.insertIntoDuct != 0);
}

void TTeeDlg::pButtonOkClick(ui::TObject*) {
  const double a = dialogs::TextToNumber(pEditA->Text());
  const double b = pEditB ? dialogs::TextToNumber(pEditB->Text()) : 0;
  const double a2 = dialogs::TextToNumber(pEditA2->Text());
  const double l = pEditL ? dialogs::TextToNumber(pEditL->Text()) : 0;
  const double s = dialogs::TextToNumber(pEditS->Text());
  if (!CheckRange(pEditA, kTeeMinSide, kTeeMaxSide, a) || (pEditB && !CheckRange(pEditB, kTeeMinSide, kTeeMaxSide, b)) ||
      !CheckRange(pEditA2, kTeeMinSide, kTeeMaxSide, a2) || (pEditL && !CheckRange(pEditL, 1, kTeeMaxLength, l)) ||
      !CheckRange(pEditS, 0, kTeeMaxLength, s)) {
    SetModalResult(ui::mrNone);
    return;
  }
  data_.conn1.width = data_.conn3.width = a;
  data_.conn1.height = data_.conn3.height = b;
  data_.conn2.width = a2;
  data_.conn2.height = round_ ? 0 : b;
  if (pEditL) data_.length = l;
  data_.dimension2 = s;
  if (pCheckBoxBxA) data_.variant = pCheckBoxBxA->Checked() ? 1 : 0;
  data_.insertIntoDuct = pCheckBoxInsert->Checked() ? 1 : 0;
}

TThreeRectDlg::TThreeRectDlg(ui::TComponent* owner, CElemData& data) : TTeeDlg(owner, data, false) {
  SetName("TThreeRectDlg");
}

TThreeCirDlg::TThreeCirDlg(ui::TComponent* owner, CElemData& data) : TTeeDlg(owner, data, true) {
  SetName("TThreeCirDlg");
}

namespace {

template <class Dialog>
bool ShowTee(CElemData& data) {
  CElemData working = data;
  Dialog dialog(&ui::Application(), working);
  if (dialog.ShowModal() != ui::mrOk) return false;
  data = working;
  return true;
}

}  // namespace

bool ShowThreeRectDlg(int, CElemData& data) { return ShowTee<TThreeRectDlg>(data); }
bool ShowThreeCirDlg(int&, CElemData& data) { return ShowTee<TThreeCirDlg>(data); }

}  // namespace vent
