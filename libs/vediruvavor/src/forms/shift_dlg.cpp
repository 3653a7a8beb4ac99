#include "forms/shift_dlg.h"

#include <cstdio>

#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr double kShiftMinSide = 10, kShiftMaxSide = 4000;
constexpr double kShiftMaxActuator = 9;
constexpr double kShiftMinLength = 1, kShiftMaxLength = 10000;

std::string ShiftNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

TShiftDlg::TShiftDlg(ui::TComponent* owner, CElemData& data, bool round)
    : dialogs::TDlg(owner), data_(data), round_(round) {
  SetCaption(round ? "Клапан круглого сечения" : "Клапан прямоугольного сечения");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(300);
  SetClientHeight(228);
  int y = 16;
  const auto edit = [&](const char* label, const char* name) {
    ui::NewControl<ui::TLabel>(this, this, "", label, {16, y + 4, 70, 13});
    ui::TEdit* e = ui::NewControl<ui::TEdit>(this, this, name, {100, y, 100, 21});
    y += 28;
    return e;
  };
  pEditA = edit(round ? "D" : "A", "pEditA");
  if (!round) pEditB = edit("B", "pEditB");
  pEditL = edit("L", "pEditL");
  pEditPr = edit("Привод", "pEditPr");
  if (round) pEditCon = edit("Соединение", "pEditCon");
  pCheckBoxInsert = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxInsert", "Вставка с разрывом воздуховода",
                                                  {16, y + 4, 260, 17});
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {16, 192, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {104, 192, 80, 25}, ui::mrCancel);
  pButtonOk->OnClick = ui::Bind(this, &TShiftDlg::pButtonOkClick);
  OnShow = ui::Bind(this, &TShiftDlg::FormShow);
}

void TShiftDlg::FormShow(ui::TObject*) {
  pEditA->SetText(ShiftNumber(data_.conn1.width));
  if (pEditB) pEditB->SetText(ShiftNumber(data_.conn1.height));
  pEditL->SetText(ShiftNumber(data_.length));
  const int actuator = round_ && data_.variant >= 10 ? data_.variant - 10 : data_.variant;
  pEditPr->SetText(std::to_string(actuator));
  if (pEditCon) pEditCon->SetText(data_.variant >= 10 ? "1" : "0");
  pCheckBoxInsert->SetChecked(data_.insertIntoDuct != 0);
}

void TShiftDlg::pButtonOkClick(ui::TObject*) {
  const double a = dialogs::TextToNumber(pEditA->Text());
  const double b = pEditB ? dialogs::TextToNumber(pEditB->Text()) : 0;
  const double l = dialogs::TextToNumber(pEditL->Text());
  const double pr = dialogs::TextToNumber(pEditPr->Text());
  const double con = pEditCon ? dialogs::TextToNumber(pEditCon->Text()) : 0;
  if (!CheckRange(pEditA, kShiftMinSide, kShiftMaxSide, a) ||
      (pEditB && !CheckRange(pEditB, kShiftMinSide, kShiftMaxSide, b)) ||
      !CheckRange(pEditL, kShiftMinLength, kShiftMaxLength, l) ||
      !CheckRange(pEditPr, 0, kShiftMaxActuator, pr) || (pEditCon && !CheckRange(pEditCon, 0, 1, con))) {
    SetModalResult(ui::mrNone);
    return;
  }
  data_.conn1.width = data_.conn2.width = a;
  data_.conn1.height = data_.conn2.height = b;
  data_.length = l;
  data_.variant = static_cast<std::int16_t>(static_cast<int>(pr) + 10 * static_cast<int>(con));
  data_.insertIntoDuct = pCheckBoxInsert->Checked() ? 1 : 0;
}

TShiftRectDlg::TShiftRectDlg(ui::TComponent* owner, CElemData& data) : TShiftDlg(owner, data, false) {
  SetName("TShiftRectDlg");
}

TShiftCirDlg::TShiftCirDlg(ui::TComponent* owner, CElemData& data) : TShiftDlg(owner, data, true) {
  SetName("TShiftCirDlg");
}

namespace {

template <class Dialog>
bool ShowShift(CElemData& data) {
  CElemData working = data;
  Dialog dialog(&ui::Application(), working);
  if (dialog.ShowModal() != ui::mrOk) return false;
  data = working;
  return true;
}

}  // namespace

bool ShowShiftRectDlg(int, CElemData& data) { return ShowShift<TShiftRectDlg>(data); }
bool ShowShiftCirDlg(int, CElemData& data) { return ShowShift<TShiftCirDlg>(data); }

}  // namespace vent
