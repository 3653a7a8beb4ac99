/*
 * Edits a check valve's record through lists read from the valve's table. The lists narrow in
 * order: bore, then pressure for that bore, then designations for both; after a choice the lists
 * after it are refilled and a matching row is read into the record. Each handler works under
 * `updating`, or returns while it is held, so changes made by code do not start further handlers.
 * View clicks also decide whether the base point can be chosen, and the change of direction is
 * kept off throughout.
 */
#include "valvia/forms/kop_dlg.h"

#include <cstring>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/element/element.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "valvia/valves/kop.h"
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

constexpr char kKopTitle[] = "Затвор (клапан) обратный поворотный фланцевый";

}  // namespace

// Controls are created first, then set from the valve, then the lists are filled, and handlers are
// bound at the end. The hold covers the whole constructor.
TKlapanDlg::TKlapanDlg(ui::TComponent* owner, CKop* kop) : TBaseDlg(owner, kop), kop_(kop) {
  const auto quiet = updating.Hold();
  SetName("TKlapanDlg");
  SetCaption("Затвор (клапан) обратный");
  Klapname = ui::NewControl<ui::TEdit>(this, this, "Klapname", {8, 8, 296, 21});
  Klapname->SetReadOnly(true);
  // Creates a label and its list on one row and hands the label back through the reference. Row 2
  // puts the label at 40 + 52 = 92 and the list at 36 + 52 = 88.
  auto combo = [this](const char* label, const char* labelName, const char* name, int row, ui::TLabel*& l) {
    l = ui::NewControl<ui::TLabel>(this, this, labelName, label, {8, 40 + 26 * row, 170, 13});
    auto* c = ui::NewControl<ui::TComboBox>(this, this, name, {184, 36 + 26 * row, 120, 21});
    c->SetStyle(ui::csDropDownList);
    return c;
  };
  pComboBox_Dy = combo("Проход условный Dy, мм", "pLabel_Dy", "pComboBox_Dy", 0, pLabel_Dy);
  pComboBox_Py = combo("Условное давление Py, МПа", "pLabel_Py", "pComboBox_Py", 1, pLabel_Py);
  nameCombo = combo("Обозначение", "nameLabel", "nameCombo", 2, nameLabel);
  pViewGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pViewGroup", "Вид ", {8, 120, 150, 56});
  for (const char* item : {"Главный вид", "Вид слева"}) pViewGroup->Items().Add(item);
  simpleCheck = ui::NewControl<ui::TCheckBox>(this, this, "simpleCheck", "Упрощенное изображение", {8, 180, 170, 17});
  pPointGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pPointGroup", "Привязка ", {164, 120, 140, 56});
  for (const char* item : {"Точка 1", "Точка 2"}) pPointGroup->Items().Add(item);
  pAxisCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAxisCheck", "Рисовать ось", {164, 180, 140, 17});
  pAttrCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAttrCheck", "Создать объект спецификации", {164, 200, 140, 17});
  // Out of the form's visible area: the check valve is placed unmirrored.
  pTrendCheck = ui::NewControl<ui::TCheckBox>(this, this, "pTrendCheck", "Изменить направление", {600, 600, 140, 17});
  pTrendCheck->SetEnabled(false);
  TranslateControls(this);

  pStringGridParam->SetColCount(3);
  // The grid shows d, l, m, while the caption strings are numbered l, m, d; hence the offsets 2,
  // 0, 1. The order must match the values in ShowParams.
  const int captions[] = {ids::kKopColumnFirst + 2, ids::kKopColumnFirst, ids::kKopColumnFirst + 1};
  for (int c = 0; c < 3; ++c) pStringGridParam->SetCell(c, 0, LoadLibStr(captions[c]));
  StretchParamGrid();
  const int view = kop->GetView();
  // Views 0 and 1 are the main view, full and simplified; 4 and 5 are the same pair for the left
  // view.
  pViewGroup->SetItemIndex(view >= 4 ? 1 : 0);
  simpleCheck->SetChecked(view == 1 || view == 5);
  pPointGroup->SetItemIndex(kop->GetBasePoint() == 1 ? 1 : 0);
  pAxisCheck->SetChecked(kop->GetAxis());
  pAttrCheck->SetChecked(kop->GetSpc());
  pTrendCheck->SetChecked(kop->GetTrend());
  if (kop->GetMode() == kModePipeDock) {
    EnableControls(false, pLabel_Dy, pComboBox_Dy);
    pPointGroup->SetEnabled(false);
  }
  NoTrend();
  // This order matters: the pressures are filtered by the record's bore, the designations by its
  // bore and pressure.
  FillDy();
  FillPy();
  FillNames();
  ShowParams();
  EnablePointGroup();
  ShowTitle();

  pComboBox_Dy->OnChange = ui::Bind(this, &TKlapanDlg::OnChange_Dy);
  pComboBox_Py->OnChange = ui::Bind(this, &TKlapanDlg::OnChange_Py);
  nameCombo->OnChange = ui::Bind(this, &TKlapanDlg::nameComboChange);
  pViewGroup->OnClick = ui::Bind(this, &TKlapanDlg::OnClickView);
  simpleCheck->OnClick = ui::Bind(this, &TKlapanDlg::OnClickView);
  pPointGroup->OnClick = ui::Bind(this, &TKlapanDlg::OnClickBase);
  BindAxisBox(pAxisCheck);
  BindSpcBox(pAttrCheck);
  BindTrendBox(pTrendCheck);
}

void TKlapanDlg::FillDy() {
  KopParams& r = kop_->Rec();
  // The answer is stored back, so the record follows what the list settled on. The offset is taken
  // in KopParams because a table row is read with the same layout.
  r.dy = FillComboFromRecords(*pComboBox_Dy, kop_->Db(), kop_->Relation(), "", kKopRowBytes, offsetof(KopParams, dy), r.dy);
}

void TKlapanDlg::FillPy() {
  KopParams& r = kop_->Rec();
  r.p = FillComboFromRecords(*pComboBox_Py, kop_->Db(), kop_->Relation(), platform::Sprintf("Dy = %g", double{r.dy}),
                             kKopRowBytes, offsetof(KopParams, p), r.p);
}

void TKlapanDlg::FillNames() {
  const KopParams& r = kop_->Rec();
  nameCombo->Items().Clear();
  if (dt::Condition(kop_->Db(), kop_->Relation(), platform::Sprintf("p = %g && Dy = %g", double{r.p}, double{r.dy}))) {
    std::uint8_t row[kKopRowBytes] = {};
    // A read that does not return a full row ends the loop, at the end of the rows as on an error.
    // The designation is the first field of the row, hence the cast of its start.
    while (dt::ReadRecord(kop_->Db(), kop_->Relation(), row, sizeof row) == static_cast<int>(sizeof row))
      nameCombo->Items().Add(platform::GetFixedCp1251(reinterpret_cast<const char*>(row), sizeof r.name));
  }
  SelectComboByText(*nameCombo, platform::GetFixedCp1251(r.name, sizeof r.name));
}

void TKlapanDlg::ReadRow(const std::string& condition) {
  // Without a matching row dn is left alone too.
  if (!kop_->ReadFirst(condition)) return;
  KopParams& r = kop_->Rec();
  // Only a successful lookup replaces dn; otherwise the record keeps the value it has after the
  // read.
  float dn = r.dn;
  if (GetDnByDy(r.dy, dn)) r.dn = dn;
}

// Takes the first row of the pressure and bore, whatever its designation.
void TKlapanDlg::ReadRowByPDy() {
  const KopParams& r = kop_->Rec();
  ReadRow(platform::Sprintf("p = %g && Dy = %g", double{r.p}, double{r.dy}));
}

void TKlapanDlg::ReadRowByName() {
  const KopParams& r = kop_->Rec();
  // The stored designation is quoted as a value: it can never become condition syntax.
  const std::string name = platform::GetFixedCp1251(r.name, sizeof r.name);
  ReadRow("name = " + dt::ConditionText(name) + platform::Sprintf(" && p = %g && Dy = %g", double{r.p}, double{r.dy}));
}

void TKlapanDlg::ShowParams() {
  const KopParams& r = kop_->Rec();
  const float values[] = {r.d, r.l, r.m};
  for (int c = 0; c < 3; ++c) pStringGridParam->SetCell(c, 1, DoubleToStr(values[c]));
}

void TKlapanDlg::ShowTitle() { Klapname->SetText(kKopTitle); }

// The left views allow point 1 only, so the choice is reset and locked. Going from view 0 with
// point 2 to view 4 stores 0, and returning unlocks the group without restoring point 2. Docked to
// a pipeline, the group stays locked in every view.
void TKlapanDlg::EnablePointGroup() {
  const auto quiet = updating.Hold();
  if (kop_->GetView() >= 4) {
    pPointGroup->SetItemIndex(0);
    kop_->SetBasePoint(0);
    pPointGroup->SetEnabled(false);
  } else {
    pPointGroup->SetEnabled(kop_->GetMode() != kModePipeDock);
  }
}

void TKlapanDlg::NoTrend() {
  const auto quiet = updating.Hold();
  pTrendCheck->SetEnabled(false);
  kop_->SetTrend(false);
  // Reads the flag back, so the box shows what the valve really holds.
  pTrendCheck->SetChecked(kop_->GetTrend());
}

void TKlapanDlg::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  KopParams& r = kop_->Rec();
  // The record takes the bore first, since the fills and reads below build their conditions from
  // it.
  r.dy = static_cast<float>(StrToDouble(pComboBox_Dy->Text()));
  // Bore 200 with pressure 16 switches to pressure 4 and reads by size alone. Every other case
  // keeps the stored designation in the condition.
  if (r.dy == 200 && r.p == 16) {
    r.p = 4;
    FillPy();
    FillNames();
    ReadRowByPDy();
  } else {
    FillPy();
    FillNames();
    ReadRowByName();
  }
  ShowParams();
  UpdatePreview();
}

void TKlapanDlg::OnChange_Py(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  kop_->Rec().p = static_cast<float>(StrToDouble(pComboBox_Py->Text()));
  // The designations depend on the new pressure, and the row is then read by size, because the old
  // designation may belong to another pressure.
  FillNames();
  ReadRowByPDy();
  ShowTitle();
  ShowParams();
  UpdatePreview();
}

void TKlapanDlg::nameComboChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  KopParams& r = kop_->Rec();
  const std::string chosen = nameCombo->Text();
  // Choosing the designation already stored needs no new read.
  if (chosen == platform::GetFixedCp1251(r.name, sizeof r.name)) return;
  // At most 15 bytes and the terminating zero: the field never runs past its 16.
  platform::PutFixedCp1251(r.name, sizeof r.name, chosen);
  ReadRowByName();
  ShowParams();
  ShowTitle();
}

void TKlapanDlg::OnClickView(ui::TObject*) {
  if (updating) return;
  const bool left = pViewGroup->ItemIndex() == 1;
  // The two controls together make the number: left view and simplified give 4 + 1 = 5. The
  // constructor splits it the same way.
  kop_->SetView((left ? 4 : 0) + (simpleCheck->Checked() ? 1 : 0));
  EnablePointGroup();
  UpdatePreview();
  NoTrend();
}

void TKlapanDlg::OnClickBase(ui::TObject*) {
  if (updating) return;
  kop_->SetBasePoint(pPointGroup->ItemIndex() == 1 ? 1 : 0);
}

void TKlapanDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kKop); }

// The handlers write into `copy` at once, so a false answer does not mean it is unchanged; the
// caller has to drop it then.
bool RunKopDialog(CKop& copy) {
  TKlapanDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
