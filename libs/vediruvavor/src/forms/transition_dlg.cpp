#include "forms/transition_dlg.h"

#include <cstdio>

#include "ui/form_kit.h"

namespace vent {
namespace {

constexpr double kTransMinSide = 10, kTransMaxSide = 4000;
constexpr double kTransMinLength = 1, kTransMaxLength = 10000;

std::string TransNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

TTransitionDlg::TTransitionDlg(ui::TComponent* owner, CElemData& data, Kind kind)
    : dialogs::TDlg(owner), data_(data) {
  static const char* const kCaptions[] = {"Переход с прямоугольного сечения на прямоугольное",
                                          "Переход с прямоугольного сечения на круглое",
                                          "Переход с круглого сечения на круглое"};
  SetCaption(kCaptions[kind]);
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(340);
  int y = 16;
  const auto edit = [&](const char* label, const char* name) {
    ui::NewControl<ui::TLabel>(this, this, "", label, {16, y + 4, 90, 13});
    ui::TEdit* e = ui::NewControl<ui::TEdit>(this, this, name, {120, y, 100, 21});
    y += 28;
    return e;
  };
  pEditA1 = edit(kind == kCirCir ? "D" : "A", "pEditA1");
  if (kind != kCirCir) pEditB1 = edit("B", "pEditB1");
  pEditA2 = edit(kind == kRectRect ? "A1" : kind == kCirRect ? "D" : "d", "pEditA2");
  if (kind == kRectRect) pEditB2 = edit("B1", "pEditB2");
  pEditL = edit("L", "pEditL");
  pEditVariant = edit("Исполнение", "pEditVariant");
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {16, y + 12, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {104, y + 12, 80, 25}, ui::mrCancel);
  SetClientHeight(y + 52);
  pButtonOk->OnClick = ui::Bind(this, &TTransitionDlg::pButtonOkClick);
  OnShow = ui::Bind(this, &TTransitionDlg::FormShow);
}

void TTransitionDlg::FormShow(ui::TObject*) {
  pEditA1->SetText(TransNumber(data_.conn1.width));
  if (pEditB1) pEditB1->SetText(TransNumber(data_.conn1.height));
  pEditA2->SetText(TransNumber(data_.conn2.width));
  if (pEditB2) pEditB2->SetText(TransNumber(data_.conn2.height));
  pEditL->SetText(TransNumber(data_.length));
  pEditVariant->SetText(std::to_string(data_.variant + 1));
}

void TTransitionDlg::pButtonOkClick(ui::TObject*) {
  const double a1 = dialogs::TextToNumber(pEditA1->Text());
  const double b1 = pEditB1 ? dialogs::TextToNumber(pEditB1->Text()) : 0;
  const double a2 = dialogs::TextToNumber(pEditA2->Text());
  const double b2 = pEditB2 ? dialogs::TextToNumber(pEditB2->Text()) : 0;
  const double l = dialogs::TextToNumber(pEditL->Text());
  const double v = dialogs::TextToNumber(pEditVariant->Text());
  if (!CheckRange(pEditA1, kTransMinSide, kTransMaxSide, a1) ||
      (pEditB1 && !CheckRange(pEditB1, kTransMinSide, kTransMaxSide, b1)) ||
      !CheckRange(pEditA2, kTransMinSide, kTransMaxSide, a2) ||
      (pEditB2 && !CheckRange(pEditB2, kTransMinSide, kTransMaxSide, b2)) ||
      !CheckRange(pEditL, kTransMinLength, kTransMaxLength, l) || !CheckRange(pEditVariant, 1, 4, v)) {
    SetModalResult(ui::mrNone);
    return;
  }
  data_.conn1.width = a1;
  data_.conn1.height = b1;
  data_.conn2.width = a2;
  data_.conn2.height = b2;
  data_.length = l;
  data_.variant = static_cast<std::int16_t>(static_cast<int>(v) - 1);
}

TRectRectDlg::TRectRectDlg(ui::TComponent* owner, CElemData& data) : TTransitionDlg(owner, data, kRectRect) {
  SetName("TRectRectDlg");
}
TCirRectDlg::TCirRectDlg(ui::TComponent* owner, CElemData& data) : TTransitionDlg(owner, data, kCirRect) {
  SetName("TCirRectDlg");
}
TCirCirDlg::TCirCirDlg(ui::TComponent* owner, CElemData& data) : TTransitionDlg(owner, data, kCirCir) {
  SetName("TCirCirDlg");
}

namespace {

template <class Dialog>
bool ShowTransition(CElemData& data) {
  CElemData working = data;
  Dialog dialog(&ui::Application(), working);
  if (dialog.ShowModal() != ui::mrOk) return false;
  data = working;
  return true;
}

}  // namespace

bool ShowRectRectDlg(int, CElemData& data) { return ShowTransition<TRectRectDlg>(data); }
bool ShowCirRectDlg(int, CElemData& data) { return ShowTransition<TCirRectDlg>(data); }
bool ShowCirCirDlg(int, CElemData& data) { return ShowTransition<TCirCirDlg>(data); }

}  // namespace vent
