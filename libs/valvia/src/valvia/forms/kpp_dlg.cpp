/*
 * Edits a spring safety valve's record through bore, pressure and designation lists read from its
 * table. A choice goes into the record first, the lists after it are refilled from the record, and
 * then a row is read and shown in the grid. The view list and the simplified box together form one
 * view number, and the main view alone permits the change of direction. As in the check valve's
 * dialog, `updating` keeps changes made by code from running the handlers.
 */
#include "valvia/forms/kpp_dlg.h"

#include <cstddef>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/element/element.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "valvia/valves/kpp.h"
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

// Indexed by the item in the view group; each entry is the full view, and the number after it is
// the simplified one. The constructor holds the reverse mapping, so the two must change together.
constexpr int kKppViewOfItem[] = {0, 4, 6, 2};  // "Главный вид", "Вид слева", "Вид справа", "Вид сверху"

}  // namespace

TKppDlg::TKppDlg(ui::TComponent* owner, CKpp* kpp) : TBaseDlg(owner, kpp), kpp_(kpp) {
  const auto quiet = updating.Hold();
  SetName("TKppDlg");
  SetCaption("Клапан предохранительный пружинный фланцевый");
  pGroupBoxMain = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxMain", "", {8, 4, 296, 92});
  // The controls are placed within the group box. Row 2 has its label at 16 + 52 = 68 and its list
  // at 12 + 52 = 64.
  auto combo = [this](const char* label, const char* labelName, const char* name, int row, ui::TLabel*& l) {
    l = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, labelName, label, {8, 16 + 26 * row, 170, 13});
    auto* c = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, name, {176, 12 + 26 * row, 112, 21});
    c->SetStyle(ui::csDropDownList);
    return c;
  };
  pComboBox_Dy = combo("Проход условный Dy, мм", "pLabel_Dy", "pComboBox_Dy", 0, pLabel_Dy);
  pComboBox_Py = combo("Условное давление Py, МПа", "pLabel_Py", "pComboBox_Py", 1, pLabel_Py);
  nameCombo = combo("Обозначение", "nameLabel", "nameCombo", 2, nameLabel);
  pViewGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pViewGroup", "Вид ", {8, 100, 150, 96});
  for (const char* item : {"Главный вид", "Вид слева", "Вид справа", "Вид сверху"}) pViewGroup->Items().Add(item);
  simpleCheck = ui::NewControl<ui::TCheckBox>(this, this, "simpleCheck", "Упрощенное изображение", {8, 200, 170, 17});
  pPointGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pPointGroup", "Привязка ", {164, 100, 140, 56});
  for (const char* item : {"Точка 1", "Точка 2"}) pPointGroup->Items().Add(item);
  pTrendCheck = ui::NewControl<ui::TCheckBox>(this, this, "pTrendCheck", "Изменить направление", {164, 160, 140, 17});
  pAxisCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAxisCheck", "Рисовать ось", {164, 180, 140, 17});
  pAttrCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAttrCheck", "Создать объект спецификации", {164, 200, 140, 17});
  TranslateControls(this);

  pStringGridParam->SetColCount(6);
  StretchParamGrid();
  const int view = kpp->GetView();
  // Halving drops the simplified bit: view 7 gives kind 3, item 2 ("Вид справа"), and its odd
  // number checks the simplified box.
  const int kind = view / 2;  // 0 main, 1 top, 2 left, 3 right
  pViewGroup->SetItemIndex(kind == 1 ? 3 : kind == 2 ? 1 : kind == 3 ? 2 : 0);
  simpleCheck->SetChecked(view % 2 == 1);
  pPointGroup->SetItemIndex(kpp->GetBasePoint() == 1 ? 1 : 0);
  pAxisCheck->SetChecked(kpp->GetAxis());
  pAttrCheck->SetChecked(kpp->GetSpc());
  pTrendCheck->SetChecked(kpp->GetTrend());
  // Docking fixes the bore alone; pressure and designation can still be chosen.
  EnableControls(kpp->GetMode() != kModePipeDock, pLabel_Dy, pComboBox_Dy);
  // Needs the view item and the valve's flag, so it comes after both are set.
  TrendPart();
  FillDy();
  FillPy();
  FillNames();
  ShowParams();
  // The base point can be chosen in every view and also when docked, unlike in the check valve's
  // dialog.
  pPointGroup->SetEnabled(true);

  pComboBox_Dy->OnChange = ui::Bind(this, &TKppDlg::OnChange_Dy);
  pComboBox_Py->OnChange = ui::Bind(this, &TKppDlg::OnChange_Py);
  nameCombo->OnChange = ui::Bind(this, &TKppDlg::nameComboChange);
  pViewGroup->OnClick = ui::Bind(this, &TKppDlg::OnClickView);
  simpleCheck->OnClick = ui::Bind(this, &TKppDlg::OnClickView);
  pPointGroup->OnClick = ui::Bind(this, &TKppDlg::OnClickBase);
  BindAxisBox(pAxisCheck);
  BindSpcBox(pAttrCheck);
  BindTrendBox(pTrendCheck);
}

void TKppDlg::FillDy() {
  KppParams& r = kpp_->Rec();
  // Offsets refer to the table row, KppRow, which is a separate type from the record KppParams.
  // The value answered goes back into the record, where FillPy takes its condition from.
  r.dy = FillComboFromRecords(*pComboBox_Dy, kpp_->Db(), kpp_->Relation(), "", sizeof(KppRow), offsetof(KppRow, dy), r.dy);
}

void TKppDlg::FillPy() {
  KppParams& r = kpp_->Rec();
  r.py = FillComboFromRecords(*pComboBox_Py, kpp_->Db(), kpp_->Relation(), platform::Sprintf("Dy = %g", double{r.dy}),
                              sizeof(KppRow), offsetof(KppRow, py), r.py);
}

void TKppDlg::FillNames() {
  const KppParams& r = kpp_->Rec();
  nameCombo->Items().Clear();
  if (dt::Condition(kpp_->Db(), kpp_->Relation(), platform::Sprintf("Py = %g && Dy = %g", double{r.py}, double{r.dy}))) {
    KppRow row{};
    // Stops at the first read that does not yield a whole row; if the condition fails, the list
    // stays empty.
    while (dt::ReadRecord(kpp_->Db(), kpp_->Relation(), &row, sizeof row) == static_cast<int>(sizeof row))
      nameCombo->Items().Add(platform::GetFixedCp1251(row.name, sizeof row.name));
  }
  SelectComboByText(*nameCombo, platform::GetFixedCp1251(r.name, sizeof r.name));
}

// Reads by size alone, so the first row of the pair supplies the designation as well as the
// dimensions.
void TKppDlg::ReadRow() {
  const KppParams& r = kpp_->Rec();
  kpp_->ReadFirst(platform::Sprintf("Py = %g && Dy = %g", double{r.py}, double{r.dy}));
}

void TKppDlg::ReadRowByName() {
  const KppParams& r = kpp_->Rec();
  // The stored designation is quoted as a value: it can never become condition syntax.
  kpp_->ReadFirst("name = " + dt::ConditionText(platform::GetFixedCp1251(r.name, sizeof r.name)) +
                  platform::Sprintf(" && Py = %g && Dy = %g", double{r.py}, double{r.dy}));
}

void TKppDlg::ShowParams() {
  const KppParams& r = kpp_->Rec();
  // The fifth column holds d34 in all cases, but its caption depends on the pressure: string 5 at
  // Py 16, string 6 otherwise.
  const bool d3 = r.py == 16;
  const int captions[] = {4, 1, 2, 3, d3 ? 5 : 6, 0};
  for (int c = 0; c < 6; ++c) pStringGridParam->SetCell(c, 0, LoadLibStr(ids::kKppColumnFirst + captions[c]));
  // Same order as the captions above; a column moved in one array must be moved in the other.
  const float values[] = {r.d, r.l, r.l1, r.h, r.d34, r.m};
  for (int c = 0; c < 6; ++c) pStringGridParam->SetCell(c, 1, DoubleToStr(values[c]));
}

void TKppDlg::TrendPart() {
  const bool main = pViewGroup->ItemIndex() == 0;
  pTrendCheck->SetEnabled(main);
  // Leaving the main view clears the flag in the valve itself, so returning to it does not bring
  // the old direction back.
  kpp_->SetTrend(kpp_->GetTrend() && main);
  // The hold is needed for this one line: setting the box could otherwise run its click handler.
  const auto quiet = updating.Hold();
  pTrendCheck->SetChecked(kpp_->GetTrend());
}

void TKppDlg::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  KppParams& r = kpp_->Rec();
  const auto dy = static_cast<float>(StrToDouble(pComboBox_Dy->Text()));
  // The same bore chosen again leaves pressure, designation and row as they are.
  if (dy == r.dy) return;
  r.dy = dy;
  // The pressure is brought into range before the list is filled from it. Bore 200 always gives
  // 16; bore 100 with pressure 64 comes down to 40, while 25 stays 25.
  if (r.dy > 150) r.py = 16;
  if (r.dy > 80 && r.py > 40) r.py = 40;
  FillPy();
  FillNames();
  ReadRow();
  ShowParams();
  UpdatePreview();
}

void TKppDlg::OnChange_Py(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  kpp_->Rec().py = static_cast<float>(StrToDouble(pComboBox_Py->Text()));
  // The row is read by size, since the stored designation may not exist at the new pressure.
  FillNames();
  ReadRow();
  ShowParams();
  UpdatePreview();
}

void TKppDlg::nameComboChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  KppParams& r = kpp_->Rec();
  const std::string chosen = nameCombo->Text();
  // Compares with the stored text, so picking the current designation again does not read the
  // table.
  if (chosen == platform::GetFixedCp1251(r.name, sizeof r.name)) return;
  platform::PutFixedCp1251(r.name, sizeof r.name, chosen);  // cut at 19 bytes and terminated
  ReadRowByName();
  ShowParams();
}

void TKppDlg::OnClickView(ui::TObject*) {
  if (updating) return;
  const int item = pViewGroup->ItemIndex();
  // An index outside the four items, such as -1 for no selection, counts as the main view. Item 2
  // with the simplified box checked gives 6 + 1 = 7.
  kpp_->SetView(kKppViewOfItem[item >= 0 && item < 4 ? item : 0] + (simpleCheck->Checked() ? 1 : 0));
  pPointGroup->SetEnabled(true);
  UpdatePreview();
  // Works from the view group's item, and enables or clears the direction to suit the view just
  // chosen.
  TrendPart();
}

void TKppDlg::OnClickBase(ui::TObject*) {
  if (updating) return;
  kpp_->SetBasePoint(pPointGroup->ItemIndex() == 1 ? 1 : 0);
}

void TKppDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kKpp); }

// Edits reach `copy` while the dialog is open and are not rolled back here, so the caller should
// use it only when the answer is true.
bool RunKppDialog(CKpp& copy) {
  TKppDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
