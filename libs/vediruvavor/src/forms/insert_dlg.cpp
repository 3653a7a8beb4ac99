#include "forms/insert_dlg.h"

#include <cmath>
#include <cstdio>

#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr double kInsertMinSide = 10, kInsertMaxSide = 4000;
constexpr double kInsertMinLength = 1, kInsertMaxLength = 10000;
constexpr double kMinFanNumber = 1, kMaxFanNumber = 20;

std::string InsertNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

TInsertDlg::TInsertDlg(ui::TComponent* owner, CElemData& data, bool round) : dialogs::TDlg(owner), data_(data) {
  SetCaption(round ? "Вставка гибкая круглого сечения" : "Вставка гибкая прямоугольного сечения");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(300);
  SetClientHeight(228);
  int y = 16;
  const auto edit = [&](const char* label, const char* name) {
    ui::NewControl<ui::TLabel>(this, this, "", label, {16, y + 4, 80, 13});
    ui::TEdit* e = ui::NewControl<ui::TEdit>(this, this, name, {110, y, 100, 21});
    y += 28;
    return e;
  };
  pEditA = edit(round ? "D" : "A", "pEditA");
  if (!round) pEditB = edit("B", "pEditB");
  pEditL = edit("L", "pEditL");
  pEditNv = edit("Вентилятор №", "pEditNv");
  if (!round)
    pCheckBoxInsert = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxInsert", "Вставка с разрывом воздуховода",
                                                    {16, y + 4, 260, 17});
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {16, 192, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {104, 192, 80, 25}, ui::mrCancel);
  pButtonOk->OnClick = ui::Bind(this, &TInsertDlg::pButtonOkClick);
  OnShow = ui::Bind(this, &TInsertDlg::FormShow);
}

void TInsertDlg::FormShow(ui::TObject*) {
  pEditA->SetText(InsertNumber(data_.conn1.width));
  if (pEditB) pEditB->SetText(InsertNumber(data_.conn1.height));
  pEditL->SetText(InsertNumber(data_.length));
  pEditNv->SetText(InsertNumber(data_.variant / 100.0));
  if (pCheckBoxInsert) pCheckBoxInsert->SetChecked(data_.insertIntoDuct != 0);
}

void TInsertDlg::pButtonOkClick(ui::TObject*) {
  const double a = dialogs::TextToNumber(pEditA->Text());
  const double b = pEditB ? dialogs::TextToNumber(pEditB->Text()) : 0;
  const double l = dialogs::TextToNumber(pEditL->Text());
  const double nv = dialogs::TextToNumber(pEditNv->Text());
  if (!CheckRange(pEditA, kInsertMinSide, kInsertMaxSide, a) ||
      (pEditB && !CheckRange(pEditB, kInsertMinSide, kInsertMaxSide, b)) ||
      !CheckRange(pEditL, kInsertMinLength, kInsertMaxLength, l) ||
      !CheckRange(pEditNv, kMinFanNumber, kMaxFanNumber, nv)) {
    SetModalResult(ui::mrNone);
    return;
  }
  data_.conn1.width = data_.conn2.width = a;
  data_.conn1.height = data_.conn2.height = b;
  data_.length = l;
  data_.variant = static_cast<std::int16_t>(std::trunc(nv * 100 + 0.5));
  data_.insertIntoDuct = pCheckBoxInsert && pCheckBoxInsert->Checked() ? 1 : 0;
}

TInsertRectDlg::TInsertRectDlg(ui::TComponent* owner, CElemData& data) : TInsertDlg(owner, data, false) {
  SetName("TInsertRectDlg");
}

TInsertCirDlg::TInsertCirDlg(ui::TComponent* owner, CElemData& data) : TInsertDlg(owner, data, true) {
  SetName("TInsertCirDlg");
}

namespace {

template <class Dialog>
bool ShowInsert(CElemData& data) {
  CElemData working = data;
  Dialog dialog(&ui::Application(), working);
  if (dialog.ShowModal() != ui::mrOk) return false;
  data = working;
  return true;
}

}  // namespace

bool ShowInsertRectDlg(int, CElemData& data) { return ShowInsert<TInsertRectDlg>(data); }
bool ShowInsertCirDlg(int, CElemData& data) { return ShowInsert<TInsertCirDlg>(data); }

}  // namespace vent
