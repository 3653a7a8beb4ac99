/*
 * Builds and runs the ball valve's dialog. The constructor opens the element's table, fills the
 * lists for line, Dy, P and H, and binds the handlers last. A list's handler writes the choice
 * into the record that cock_->Rec() gives; RefillFrom then rebuilds the dependent lists, reads the
 * matching row and shows it in the grid. Holding `updating` keeps the handlers from acting while
 * code, not the user, changes the controls. The table stays open until the destructor closes it,
 * because the Dy, P and H lists are queried from it again and again.
 */
#include "valvia/forms/cock_dlg.h"

#include <cstring>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/element/element.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "valvia/valves/cock.h"
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

// The order must match `values` in ShowParams, which fills the row below. The count of 6 is also
// written out in the constructor and in ShowParams, so a new column has to be added in all three
// places.
constexpr const char* kCockHeadings[] = {"Длина L, мм",          "Диаметр внутренний D, мм", "Диаметр внешний D1, мм",
                                         "Габарит привода A, мм", "Высота оси B, мм",         "Масса m, кг"};

}  // namespace

TCockDlg::TCockDlg(ui::TComponent* owner, CCock* cock) : TBaseDlg(owner, cock), cock_(cock) {
  const auto quiet = updating.Hold();
  SetName("TCockDlg");
  SetCaption("Кран шаровой");
  // Rows are 26 apart: row 3 puts the label at 90 and the list at 86. The label comes back through
  // `l` because the constructor later disables some lists together with their labels.
  auto combo = [this](const char* label, const char* labelName, const char* name, int row, ui::TLabel*& l) {
    l = ui::NewControl<ui::TLabel>(this, this, labelName, label, {8, 12 + 26 * row, 170, 13});
    auto* c = ui::NewControl<ui::TComboBox>(this, this, name, {184, 8 + 26 * row, 120, 21});
    c->SetStyle(ui::csDropDownList);
    return c;
  };
  pComboBox_TU = combo("ТУ", "pLabel_TU", "pComboBox_TU", 0, pLabel_TU);
  pComboBox_Dy = combo("Проход условный Dy, мм", "pLabel_Dy", "pComboBox_Dy", 1, pLabel_Dy);
  pComboBox_P = combo("Условное давление P, МПа", "pLabel_P", "pComboBox_P", 2, pLabel_P);
  pComboBox_H = combo("Высота H, мм", "pLabel_H", "pComboBox_H", 3, pLabel_H);
  pCheckBoxPneumo = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxPneumo", "С пневмоприводом", {8, 116, 150, 17});
  pCheckBoxTrend = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxTrend", "Изменить направление", {8, 136, 150, 17});
  pCheckBoxSpc =
      ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxSpc", "Создать объект спецификации", {8, 156, 200, 17});
  pCheckBoxAxis = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAxis", "Ось рисовать", {8, 176, 150, 17});
  pCheckBoxAxis->SetVisible(false);
  pGroupBoxBases = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxBases", "Привязка", {164, 116, 140, 64});
  pRadioButtonBase1 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase1", "Точка 1", {8, 18, 90, 17});
  pRadioButtonBase2 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase2", "Точка 2", {8, 40, 90, 17});
  // Comes after the last control is created. The grid headings are set later, so they go through
  // TranslateStr on their own.
  TranslateControls(this);

  // Must come before the lists are filled: it may change r.drive, which is part of every list's
  // condition.
  SetupDrive();
  pCheckBoxAxis->SetEnabled(false);
  pCheckBoxAxis->SetChecked(true);
  cock->SetAxis(true);  // a ball valve always carries its axis flag
  FillLines();
  // If Db() is null after this, FillList leaves the lists empty and the record's values as they
  // were.
  cock->OpenTable();
  pStringGridParam->SetColCount(6);
  for (int c = 0; c < 6; ++c) pStringGridParam->SetCell(c, 0, TranslateStr(kCockHeadings[c]));
  StretchParamGrid();
  (cock->GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  pCheckBoxSpc->SetChecked(cock->GetSpc());
  pCheckBoxTrend->SetChecked(cock->GetTrend());
  // In the pipe dock mode the line, Dy and the base point are fixed, while P and H can still be
  // chosen. SetupDrive locks the drive box for the same mode.
  const bool free = cock->GetMode() != kModePipeDock;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pComboBox_Dy, pLabel_Dy, pComboBox_TU, pLabel_TU,
                                                              pRadioButtonBase1, pRadioButtonBase2})
    c->SetEnabled(free);
  // The order matters: each fill may move its value to a listed one, and the next condition is
  // built from that settled value.
  FillDy();
  FillP();
  FillH();
  ShowParams();

  pComboBox_TU->OnChange = ui::Bind(this, &TCockDlg::OnChange_TU);
  pComboBox_Dy->OnChange = ui::Bind(this, &TCockDlg::OnChange_Dy);
  pComboBox_P->OnChange = ui::Bind(this, &TCockDlg::OnChange_P);
  pComboBox_H->OnChange = ui::Bind(this, &TCockDlg::OnChange_H);
  pCheckBoxPneumo->OnClick = ui::Bind(this, &TCockDlg::OnClickPneumo);
  BindTrendBox(pCheckBoxTrend);
  BindSpcBox(pCheckBoxSpc);
  pCheckBoxAxis->OnClick = ui::Bind(this, &TCockDlg::OnClickAxis);
  BindBaseRadios(pRadioButtonBase1, pRadioButtonBase2);
}

TCockDlg::~TCockDlg() { cock_->CloseTable(); }

// Lets the user choose the drive only for a line whose own drive is manual. For other lines it
// writes the pneumatic drive into the record, so the box and the table conditions agree.
void TCockDlg::SetupDrive() {
  CockParams& r = cock_->Rec();
  const auto quiet = updating.Hold();
  if (CockLineOf(r.line).drive == kCockManual) {
    pCheckBoxPneumo->SetEnabled(true);
    pCheckBoxPneumo->SetChecked(r.drive == kCockPneumatic);
  } else {
    r.drive = kCockPneumatic;
    pCheckBoxPneumo->SetChecked(true);
    pCheckBoxPneumo->SetEnabled(false);
  }
  if (cock_->GetMode() == kModePipeDock) pCheckBoxPneumo->SetEnabled(false);
}

void TCockDlg::FillLines() {
  const auto quiet = updating.Hold();
  pComboBox_TU->Items().Clear();
  for (int line = 0; line < kCockLines; ++line) pComboBox_TU->Items().Add(CockLineOf(line).designation);
  const int line = cock_->Rec().line;
  pComboBox_TU->SetItemIndex(line >= 0 && line < kCockLines ? line : 0);
}

// Lists the distinct values of one column and returns the value selected. `column` counts floats
// from the start of the row: 0 is Dy, 1 is P, 2 is H, so column 2 reads bytes 8 to 11. With 50, 80
// and 100 listed and 70 passed in, 80 is selected and returned, and the caller stores it in the
// record.
float TCockDlg::FillList(ui::TComboBox& combo, const std::string& condition, int column, float value) {
  const auto quiet = updating.Hold();
  combo.Items().Clear();
  if (!cock_->Db() || !dt::Condition(cock_->Db(), cock_->Relation(), condition)) return value;
  std::uint8_t row[kCockRowBytes] = {};
  DistinctItems distinct(combo.Items());
  // Only a record of the full row size is accepted; any other answer ends the loop.
  while (dt::ReadRecord(cock_->Db(), cock_->Relation(), row, static_cast<int>(sizeof row)) == static_cast<int>(sizeof row)) {
    float v = 0;
    std::memcpy(&v, row + column * sizeof(float), sizeof v);
    const std::string text = DoubleToStr(v);
    distinct.Add(text);
  }
  // With no rows the list is empty, and `value` returns unchanged.
  SelectComboFloat(combo, value);
  return value;
}

void TCockDlg::FillDy() {
  CockParams& r = cock_->Rec();
  r.dy = FillList(*pComboBox_Dy, platform::Sprintf("drive = %i", r.drive), 0, r.dy);
}

void TCockDlg::FillP() {
  CockParams& r = cock_->Rec();
  // With r.dy 50 and r.drive 1 the condition reads "Dy = 50 && drive = 1".
  r.p = FillList(*pComboBox_P, platform::Sprintf("Dy = %g && drive = %i", double{r.dy}, r.drive), 1, r.p);
}

void TCockDlg::FillH() {
  CockParams& r = cock_->Rec();
  r.h = FillList(*pComboBox_H,
                 platform::Sprintf("Dy = %g && P = %g && drive = %i", double{r.dy}, double{r.p}, r.drive), 2, r.h);
}

// Looks the row up by all four keys, so it belongs after the fills, which may have changed Dy, P
// or H.
void TCockDlg::ReadRow() {
  if (!cock_->IsValid()) return;
  const CockParams& r = cock_->Rec();
  cock_->ReadFirst(platform::Sprintf("Dy = %g && P = %g && H = %g && drive = %i", double{r.dy}, double{r.p},
                                     double{r.h}, r.drive));
}

void TCockDlg::ShowParams() {
  const CockParams& r = cock_->Rec();
  const float values[] = {r.l, r.d, r.d1, r.a, r.b, r.m};
  for (int c = 0; c < 6; ++c) pStringGridParam->SetCell(c, 1, DoubleToStr(values[c]));
}

// kListP skips the Dy list and refills P and H; kListNone refills nothing and only reads and shows
// the row.
void TCockDlg::RefillFrom(int first) {
  if (first <= kListDy) FillDy();
  if (first <= kListP) FillP();
  if (first <= kListH) FillH();
  ReadRow();
  ShowParams();
}

void TCockDlg::OnChange_TU(ui::TObject*) {
  if (updating) return;
  const int item = pComboBox_TU->ItemIndex();
  CockParams& r = cock_->Rec();
  if (item < 0 || item == r.line) return;
  // Kept for the way back: if the new line's table does not open, the old line and its table are
  // restored and the dialog ends as cancelled.
  const std::int32_t previous = r.line;
  cock_->CloseTable();
  r.line = item;
  if (!cock_->OpenTable()) {
    r.line = previous;
    cock_->OpenTable();
    SetModalResult(ui::mrCancel);
    return;
  }
  // The new line may force the drive, so this precedes the refill that filters by it.
  SetupDrive();
  RefillFrom(kListDy);
  UpdatePreview();
}

void TCockDlg::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  cock_->Rec().dy = static_cast<float>(StrToDouble(pComboBox_Dy->Text()));
  RefillFrom(kListP);
}

void TCockDlg::OnChange_P(ui::TObject*) {
  if (updating) return;
  cock_->Rec().p = static_cast<float>(StrToDouble(pComboBox_P->Text()));
  RefillFrom(kListH);
}

void TCockDlg::OnChange_H(ui::TObject*) {
  if (updating) return;
  cock_->Rec().h = static_cast<float>(StrToDouble(pComboBox_H->Text()));
  RefillFrom(kListNone);
}

void TCockDlg::OnClickPneumo(ui::TObject*) {
  if (updating) return;
  cock_->Rec().drive = pCheckBoxPneumo->Checked() ? kCockPneumatic : kCockManual;
  // The drive filters all three lists, so the refill starts at Dy.
  RefillFrom(kListDy);
  UpdatePreview();
}

void TCockDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kCock); }

// The dialog writes into `copy` as the user makes choices, so after a false answer it may hold
// abandoned edits.
bool RunCockDialog(CCock& copy) {
  TCockDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
