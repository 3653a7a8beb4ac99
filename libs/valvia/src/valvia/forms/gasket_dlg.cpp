#include "valvia/forms/gasket_dlg.h"

#include <cmath>
#include <cstring>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/gasket.h"
#include "valvia/forms/combo_helpers.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr float kProkDySame = 0.001f;

// The rows of the pressure relation: Dy, pMax and the type.
struct ProkPressureRow {
  float dy, pMax;
  std::int32_t type;
};

std::vector<ProkPressureRow> PressureRows(const CProk& prok, const std::string& condition) {
  std::vector<ProkPressureRow> out;
  for (const auto& bytes : ReadRows(prok.Db(), prok.Pressures(), condition, sizeof(ProkPressureRow))) {
    ProkPressureRow row{};
    std::memcpy(&row, bytes.data(), sizeof row);
    out.push_back(row);
  }
  return out;
}

void SelectTextOrFirst(ui::TComboBox& combo, const std::string& text) {
  const int index = combo.Items().IndexOf(text);
  combo.SetItemIndex(index >= 0 ? index : combo.Items().Count() > 0 ? 0 : -1);
}

}  // namespace

TPr15180Dlg::TPr15180Dlg(ui::TComponent* owner, CProk* prok)
    : TFittingDlg(owner, prok, "TPr15180Dlg", "Прокладка плоская эластичная ГОСТ 15180-86 ", help::kProk), prok_(prok) {
  const auto quiet = updating.Hold();
  pComboBox_Dy = AddCombo("pComboBox_Dy", "Проход условный Dy, мм", 0, "pLabel_Dy");
  pComboBox_P = AddCombo("pComboBox_P", "Условное давление P, МПа", 1, "pLabel_P");
  pComboBox_isp = AddCombo("pComboBox_isp", "Исполнение", 2, "pLabel_Type");
  pComboBox_isp->SetStyle(ui::csDropDown);
  pGroupBoxView = AddGroup("pGroupBoxView", "Вид ", {8, 92, 296, 56});
  pViewRadio = AddRadio(pGroupBoxView, "pViewRadio", "Главный вид", 0);
  pTopRadio = AddRadio(pGroupBoxView, "pTopRadio", "Вид сверху", 1);
  pCutCheck = ui::NewControl<ui::TCheckBox>(this, pGroupBoxView, "pCutCheck", "Разрез", {150, 16, 80, 17});
  pSectionCheck = ui::NewControl<ui::TCheckBox>(this, pGroupBoxView, "pSectionCheck", "Сечение", {150, 34, 80, 17});
  pGroupBoxBase = AddGroup("pGroupBoxBase", "Привязка ", {8, 150, 296, 40});
  pRadioButtonBase1 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxBase, "pRadioButtonBase1", "Точка 1", {8, 16, 64, 17});
  pRadioButtonBase2 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxBase, "pRadioButtonBase2", "Точка 2", {76, 16, 64, 17});
  pOs = AddCheck("pOs", "Ось рисовать", 1);
  pSpecObj = AddCheck("pSpecObj", "Создать объект спецификации", 2);
  ProkParams& r = prok->Rec();
  AddHatch(r.hatchAngle, r.hatchStep);
  PlaceUnder(*pGroupBoxBase, *pGroupBoxHatch);
  TranslateControls(this);
  const int view = prok->GetView();
  (view == 2 ? pTopRadio : pViewRadio)->SetChecked(true);
  pCutCheck->SetChecked(view == 1);
  pSectionCheck->SetChecked(view == 3);
  (prok->GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  pOs->SetChecked(prok->GetAxis());
  pSpecObj->SetChecked(prok->GetSpc());
  FillDyCombo();
  SelectTextOrFirst(*pComboBox_Dy, DoubleToStr(r.dy));
  FillPCombo();
  SelectComboFloat(*pComboBox_P, r.pMax);
  FillVersionCombo();
  SelectVersion();
  SetGridCaptions({ids::kProkColumnFirst, ids::kProkColumnFirst + 1, ids::kProkColumnFirst + 2,
                   ids::kProkColumnFirst + 3, ids::kProkColumnFirst + 4});
  if (prok->GetMode() == kModePipeDock) EnableCombo(pComboBox_Dy, false);
  UpdateViewControls();
  ShowParams();
  pComboBox_Dy->OnChange = ui::Bind(this, &TPr15180Dlg::DyChange);
  pComboBox_P->OnChange = ui::Bind(this, &TPr15180Dlg::PChange);
  pComboBox_isp->OnChange = ui::Bind(this, &TPr15180Dlg::IspChange);
  pViewRadio->OnClick = ui::Bind(this, &TPr15180Dlg::ViewRadioClick);
  pTopRadio->OnClick = ui::Bind(this, &TPr15180Dlg::ViewRadioClick);
  pCutCheck->OnClick = ui::Bind(this, &TPr15180Dlg::CutCheckClick);
  pSectionCheck->OnClick = ui::Bind(this, &TPr15180Dlg::SectionCheckClick);
  BindBaseRadios(pRadioButtonBase1, pRadioButtonBase2);
  BindAxisBox(pOs);
  BindSpcBox(pSpecObj);
}

void TPr15180Dlg::FillDyCombo() {
  pComboBox_Dy->Items().Clear();
  ResetRelation(prok_->Db(), prok_->Main());
  for (const auto& bytes : ReadRows(prok_->Db(), prok_->Main(), "", kProkRowSize)) {
    float dy = 0;
    std::memcpy(&dy, bytes.data(), sizeof dy);
    const std::string text = DoubleToStr(dy);
    if (pComboBox_Dy->Items().IndexOf(text) < 0) pComboBox_Dy->Items().Add(text);
  }
}

void TPr15180Dlg::FillPCombo() {
  pComboBox_P->Items().Clear();
  for (const auto& row : PressureRows(*prok_, platform::Sprintf("Dy=%g", double{prok_->Rec().dy}))) {
    const std::string text = DoubleToStr(row.pMax);
    if (pComboBox_P->Items().IndexOf(text) < 0) pComboBox_P->Items().Add(text);
  }
}

void TPr15180Dlg::FillVersionCombo() {
  pComboBox_isp->Items().Clear();
  const ProkParams& r = prok_->Rec();
  for (const auto& row : PressureRows(*prok_, platform::Sprintf("Dy=%g && pMax=%g", double{r.dy}, double{r.pMax}))) {
    if (row.type < 1 || row.type > 6) continue;
    // The labels as the string table has them, untranslated.
    const std::string& label = StringTableText(ids::kProkVersionFirst + row.type - 1);
    if (pComboBox_isp->Items().IndexOf(label) < 0) pComboBox_isp->Items().Add(label);
  }
}

void TPr15180Dlg::SelectVersion() {
  const int type = prok_->Rec().type;
  SelectTextOrFirst(*pComboBox_isp, type >= 1 && type <= 6 ? StringTableText(ids::kProkVersionFirst + type - 1) : "");
}

bool TPr15180Dlg::ReadRow() {
  const ProkParams& r = prok_->Rec();
  return prok_->ReadRow(platform::Sprintf("Dy=%g && pMax=%g && type=%i", double{r.dy}, double{r.pMax}, int{r.type})) ||
         prok_->ReadRow(platform::Sprintf("Dy=%g && pMax=%g", double{r.dy}, double{r.pMax})) ||
         prok_->ReadRow(platform::Sprintf("Dy=%g", double{r.dy}));
}

void TPr15180Dlg::ShowParams() {
  const ProkParams& r = prok_->Rec();
  SetGridValues({DoubleToStr(r.d), DoubleToStr(r.dIn), DoubleToStr(r.s), DoubleToStr(r.m), ProkSurface(r.type)});
}

void TPr15180Dlg::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) prok_->Rec().hatchAngle = angle;
  if (!std::isnan(step)) prok_->Rec().hatchStep = step;
}

void TPr15180Dlg::UpdateViewControls() {
  const bool main = pViewRadio->Checked();
  pCutCheck->SetEnabled(main);
  pSectionCheck->SetEnabled(main);
  const int view = prok_->GetView();
  EnableHatch(view == 1 || view == 3);
  const bool bases = main && prok_->GetMode() != kModePipeDock;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pGroupBoxBase, pRadioButtonBase1, pRadioButtonBase2})
    c->SetEnabled(bases);
}

void TPr15180Dlg::DyChange(ui::TObject*) {
  const auto quiet = updating.Hold();
  ProkParams& r = prok_->Rec();
  const float dy = ComboValue(*pComboBox_Dy);
  if (std::fabs(dy - r.dy) > kProkDySame) r.dy = dy;
  ReadRow();
  FillPCombo();
  FillVersionCombo();
  SelectTextOrFirst(*pComboBox_Dy, DoubleToStr(r.dy));
  SelectTextOrFirst(*pComboBox_P, DoubleToStr(r.pMax));
  SelectVersion();
  UpdatePreview();
  ShowParams();
}

void TPr15180Dlg::PChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  prok_->Rec().pMax = ComboValue(*pComboBox_P);
  ReadRow();
  FillVersionCombo();
  SelectVersion();
  UpdatePreview();
  ShowParams();
}

void TPr15180Dlg::IspChange(ui::TObject*) {
  const auto quiet = updating.Hold();
  ProkParams& r = prok_->Rec();
  const int type = ProkVersionOf(pComboBox_isp->Text());
  if (type != 0 && type != r.type) r.type = static_cast<std::int16_t>(type);
  ReadRow();
  UpdatePreview();
  ShowParams();
}

void TPr15180Dlg::ViewRadioClick(ui::TObject*) {
  if (updating) return;
  if (pViewRadio->Checked()) {
    prok_->SetView(pSectionCheck->Checked() ? 3 : pCutCheck->Checked() ? 1 : 0);
  } else {
    prok_->SetView(2);
  }
  UpdateViewControls();
  UpdatePreview();
  ShowParams();
}

void TPr15180Dlg::CutCheckClick(ui::TObject*) {
  if (updating || !pViewRadio->Checked()) return;
  if (pCutCheck->Checked()) {
    const auto quiet = updating.Hold();
    pSectionCheck->SetChecked(false);
  }
  prok_->SetView(pCutCheck->Checked() ? 1 : 0);
  EnableHatch(prok_->GetView() == 1);
  UpdatePreview();
}

void TPr15180Dlg::SectionCheckClick(ui::TObject*) {
  if (updating || !pViewRadio->Checked()) return;
  if (pSectionCheck->Checked()) {
    const auto quiet = updating.Hold();
    pCutCheck->SetChecked(false);
  }
  prok_->SetView(pSectionCheck->Checked() ? 3 : 0);
  EnableHatch(prok_->GetView() == 3);
  UpdatePreview();
}

bool RunProkDialog(CProk& copy) {
  TPr15180Dlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
