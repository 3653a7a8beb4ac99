#include "forms/turn_dlg.h"

#include <cstdio>

#include "elements/bends.h"
#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr double kTurnMinSide = 10, kTurnMaxSide = 4000;
constexpr double kTurnMaxRadius = 10000;

std::string TurnNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

TTurnDlg::TTurnDlg(ui::TComponent* owner, CElemData& data, bool round)
    : dialogs::TDlg(owner), data_(data), round_(round) {
  SetCaption(round ? "Отвод круглого сечения" : "Отвод прямоугольного сечения");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(300);
  SetClientHeight(round ? 136 : 192);
  int y = 16;
  const auto edit = [&](const char* label, const char* name) {
    ui::NewControl<ui::TLabel>(this, this, "", label, {16, y + 4, 70, 13});
    ui::TEdit* e = ui::NewControl<ui::TEdit>(this, this, name, {100, y, 100, 21});
    y += 28;
    return e;
  };
  pEditA = edit(round ? "D" : "A", "pEditA");
  if (!round) pEditB = edit("B", "pEditB");
  pEditR = edit("R", "pEditR");
  if (!round) {
    pCheckBoxExecution = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxExecution", "Исполнение 2",
                                                       {16, y + 4, 260, 17});
    y += 28;
  }
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {16, y + 12, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {104, y + 12, 80, 25}, ui::mrCancel);
  pButtonOk->OnClick = ui::Bind(this, &TTurnDlg::pButtonOkClick);
  OnShow = ui::Bind(this, &TTurnDlg::FormShow);
}

void TTurnDlg::FormShow(ui::TObject*) {
  pEditA->SetText(TurnNumber(data_.conn1.width));
  if (pEditB) pEditB->SetText(TurnNumber(data_.conn1.height));
  pEditR->SetText(TurnNumber(data_.dimension2));
  if (pCheckBoxExecution) pCheckBoxExecution->SetChecked(data_.variant > 180);
}

void TTurnDlg::pButtonOkClick(ui::TObject*) {
  const double a = dialogs::TextToNumber(pEditA->Text());
  const double b = pEditB ? dialogs::TextToNumber(pEditB->Text()) : 0;
  const double r = dialogs::TextToNumber(pEditR->Text());
  if (!CheckRange(pEditA, kTurnMinSide, kTurnMaxSide, a) ||
      (pEditB && !CheckRange(pEditB, kTurnMinSide, kTurnMaxSide, b)) || !CheckRange(pEditR, 0, kTurnMaxRadius, r)) {
    SetModalResult(ui::mrNone);
    return;
  }
  data_.conn1.width = data_.conn2.width = a;
  data_.conn1.height = data_.conn2.height = round_ ? 0 : b;
  data_.dimension2 = r;
  if (pCheckBoxExecution) {
    const int base = data_.variant > 180 ? data_.variant - 180 : data_.variant;
    data_.variant = static_cast<std::int16_t>(pCheckBoxExecution->Checked() ? base + 180 : base);
  }
}

TTurnRectDlg::TTurnRectDlg(ui::TComponent* owner, CElemData& data) : TTurnDlg(owner, data, false) {
  SetName("TTurnRectDlg");
}

TTurnCirDlg::TTurnCirDlg(ui::TComponent* owner, CElemData& data) : TTurnDlg(owner, data, true) {
  SetName("TTurnCirDlg");
}

namespace {

template <class Dialog>
bool ShowTurn(CElemData& data) {
  CElemData working = data;
  Dialog dialog(&ui::Application(), working);
  if (dialog.ShowModal() != ui::mrOk) return false;
  if (working.anchor == 2 && working.orientation == 0) CTurn::ResolveTurnSide(working);
  data = working;
  return true;
}

}  // namespace

bool ShowTurnRectDlg(int, CElemData& data, bool&) { return ShowTurn<TTurnRectDlg>(data); }
bool ShowTurnCirDlg(int, CElemData& data) { return ShowTurn<TTurnCirDlg>(data); }

}  // namespace vent
