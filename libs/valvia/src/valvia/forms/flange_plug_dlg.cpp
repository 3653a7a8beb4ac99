#include "valvia/forms/flange_plug_dlg.h"

#include <cmath>
#include <cstring>

#include "valvia/base/number_text.h"
#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/flange_plug.h"
#include "valvia/forms/combo_helpers.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

// The grade the lists never offer.
constexpr char kFlngExcludedGrade[] = "20";

}  // namespace

TFlangePlugDlg::TFlangePlugDlg(ui::TComponent* owner, CFlangePlugBase* plug, const char* name, const char* caption,
                               int help, std::vector<std::string> columns)
    : TFittingDlg(owner, plug, name, caption, help), plug_(plug), columns_(std::move(columns)) {
  pPass = AddCombo("pPass", "Проход условный Dy, мм", 0);
  pComboBoxExecution = AddCombo("pComboBoxExecution", "Исполнение", 1);
  pComboBoxMaterial = AddCombo("pComboBoxMaterial", "Материал", 2);
  pGroupBoxView = AddGroup("pGroupBoxView", "Вид ", {8, 92, 296, 76});
  viewRadio = AddRadio(pGroupBoxView, "viewRadio", "Главный вид", 0);
  leftRadio = AddRadio(pGroupBoxView, "leftRadio", "Вид слева", 1);
  rightRadio = AddRadio(pGroupBoxView, "rightRadio", "Вид справа", 2);
  pCutCheck = ui::NewControl<ui::TCheckBox>(this, pGroupBoxView, "pCutCheck", "Разрез", {150, 16, 80, 17});
  pOs = AddCheck("pOs", "Ось рисовать", 1);
  pSpecObj = AddCheck("pSpecObj", "Создать объект спецификации", 2);
  pGroupBoxBase = AddGroup("pGroupBoxBase", "Привязка ", {310, 162, 150, 40});
  pGroupBoxBase->SetVisible(false);
  AddHatch(plug->HatchAngle(), plug->HatchStep());
  TranslateControls(this);
  OnShow = ui::Bind(this, &TFlangePlugDlg::SetupWindow);
  pPass->OnChange = ui::Bind(this, &TFlangePlugDlg::OnChange_Dy);
  pComboBoxExecution->OnChange = ui::Bind(this, &TFlangePlugDlg::ExecutionChange);
  pComboBoxMaterial->OnChange = ui::Bind(this, &TFlangePlugDlg::MaterialChange);
  pCutCheck->OnClick = ui::Bind(this, &TFlangePlugDlg::OnClickCut);
  viewRadio->OnClick = ui::Bind(this, &TFlangePlugDlg::ViewClick);
  leftRadio->OnClick = ui::Bind(this, &TFlangePlugDlg::SideClick);
  rightRadio->OnClick = ui::Bind(this, &TFlangePlugDlg::SideClick);
  pOs->OnClick = ui::Bind(this, &TFlangePlugDlg::OsClick);
  pSpecObj->OnClick = ui::Bind(this, &TFlangePlugDlg::SpecObjClick);
}

void TFlangePlugDlg::SetupWindow(ui::TObject*) {
  const auto quiet = updating.Hold();
  pStringGridParam->SetColCount(static_cast<int>(columns_.size()));
  for (std::size_t c = 0; c < columns_.size(); ++c) pStringGridParam->SetCell(static_cast<int>(c), 0, columns_[c]);
  StretchParamGrid();
  const int view = plug_->GetView();
  pCutCheck->SetEnabled(view == 0 || view == 1);
  pOs->SetChecked(plug_->GetAxis());
  pSpecObj->SetChecked(plug_->GetSpc());
  pCutCheck->SetChecked(view == 1);
  (view == 4 ? leftRadio : view == 6 ? rightRadio : viewRadio)->SetChecked(true);
  plug_->SetBasePoint(0);
  EnableCombo(pPass, plug_->GetMode() != kModePipeDock);
  pComboBoxMaterial->SetEnabled(true);
  EnableHatch(pCutCheck->Checked());
  FillDy();
  FillExecutions();
  FillMaterials();
  ShowParams();
  UpdatePreview();
}

void TFlangePlugDlg::FillDy() {
  ResetRelation(plug_->PlugDb(), plug_->PlugRelation());
  FillDistinct(*pPass, Column(ReadRealRows(plug_->PlugDb(), plug_->PlugRelation(), "", plug_->Columns()), 0),
               plug_->Dy());
}

void TFlangePlugDlg::FillExecutions() {
  FillDistinct(*pComboBoxExecution,
               Column(ReadRealRows(plug_->PlugDb(), plug_->PlugRelation(), platform::Sprintf("Dy = %g", double{plug_->Dy()}),
                                   plug_->Columns()),
                      1),
               plug_->Execution());
}

void TFlangePlugDlg::FillMaterials() {
  pComboBoxMaterial->Items().Clear();
  const auto rows = ReadRows(plug_->GradeDb(), plug_->GradeRelation(),
                             platform::Sprintf("Ex = %g", double{plug_->Execution()}), sizeof(GradeRow));
  for (const auto& bytes : rows) {
    GradeRow row{};
    std::memcpy(&row, bytes.data(), sizeof row);
    const std::string grade = ReadFixed(row.mark, sizeof row.mark);
    if (grade == kFlngExcludedGrade) continue;
    if (pComboBoxMaterial->Items().IndexOf(grade) < 0) pComboBoxMaterial->Items().Add(grade);
  }
  const int index = pComboBoxMaterial->Items().IndexOf(plug_->MarkText());
  if (index >= 0) {
    pComboBoxMaterial->SetItemIndex(index);
  } else if (pComboBoxMaterial->Items().Count() > 0) {
    pComboBoxMaterial->SetItemIndex(0);
    plug_->SetMark(pComboBoxMaterial->Items()[0]);
  }
}

void TFlangePlugDlg::ShowParams() {
  std::vector<std::string> texts;
  for (float v : GridValues()) texts.push_back(DoubleToStr(v));
  SetGridValues(texts);
}

void TFlangePlugDlg::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) plug_->HatchAngle() = angle;
  if (!std::isnan(step)) plug_->HatchStep() = step;
}

void TFlangePlugDlg::OnChange_Dy(ui::TObject*) {
  const auto quiet = updating.Hold();
  plug_->Dy() = ComboValue(*pPass);
  const double dy = plug_->Dy();
  if (!plug_->ReadPlugRow(platform::Sprintf("Dy = %g && i = %g", dy, double{plug_->Execution()})))
    plug_->ReadPlugRow(platform::Sprintf("Dy = %g", dy));
  FillExecutions();
  FillMaterials();
  FillDy();
  plug_->ReadPressures();
  ShowParams();
  UpdatePreview();
}

void TFlangePlugDlg::ExecutionChange(ui::TObject*) {
  const auto quiet = updating.Hold();
  plug_->ReadPlugRow(
      platform::Sprintf("Dy = %g && i = %g", double{plug_->Dy()}, double{ComboValue(*pComboBoxExecution)}));
  FillMaterials();
  plug_->ReadPressures();
  ShowParams();
  UpdatePreview();
}

void TFlangePlugDlg::MaterialChange(ui::TObject*) {
  plug_->SetMark(pComboBoxMaterial->Text());
  plug_->ReadPressures();
  ShowParams();
}

void TFlangePlugDlg::OnClickCut(ui::TObject*) {
  plug_->SetView(pCutCheck->Checked() ? 1 : 0);
  EnableHatch(pCutCheck->Checked());
  UpdatePreview();
}

void TFlangePlugDlg::ViewClick(ui::TObject* sender) {
  OnClickCut(sender);
  pCutCheck->SetEnabled(true);
}

void TFlangePlugDlg::SideClick(ui::TObject*) {
  plug_->SetView(leftRadio->Checked() ? 4 : 6);
  EnableHatch(false);
  pCutCheck->SetEnabled(false);
  UpdatePreview();
}

void TFlangePlugDlg::OsClick(ui::TObject*) {
  plug_->SetAxis(pOs->Checked());
  UpdatePreview();
}

void TFlangePlugDlg::SpecObjClick(ui::TObject*) { plug_->SetSpc(pSpecObj->Checked()); }

// --- the two plugs

TFlngPlugDlg::TFlngPlugDlg(ui::TComponent* owner, CFlngPlug* plug)
    : TFlangePlugDlg(owner, plug, "TFlngPlugDlg", "Заглушка фланцевая ГОСТ 22815-83", help::kFlngPlug,
                     {"Диаметр D, мм", "Диаметр расположения отверстий D1, мм", "Диаметр d, мм", "Диаметр d1, мм",
                      "Диаметр отверстия d2, мм", "Количество отверстий, n шт", "Размер B, мм", "Размер h, мм",
                      "Масса m, кг", "Давление условное, МПа", "Давление пробное, МПа"}),
      plug_(plug) {}

std::vector<float> TFlngPlugDlg::GridValues() {
  const FlngPlugParams& r = plug_->Rec();
  return {r.d, r.d1, r.dHole, r.dEntry, r.d2, r.n, r.b, r.h, r.m, r.pNominal, r.pTest};
}

TFpiDlg::TFpiDlg(ui::TComponent* owner, CFpi* plug)
    : TFlangePlugDlg(owner, plug, "TFpiDlg", "Заглушка фланцевая со вставкой ГОСТ 22816-83", help::kFpi,
                     {"Диаметр D, мм", "Диаметр расположения отверстий D1, мм", "Диаметр d, мм", "Диаметр d1, мм",
                      "Диаметр отверстия d2, мм", "Количество отверстий n, шт", "Диаметр d3, мм", "Размер H, мм",
                      "Размер B, мм", "Размер h, мм", "Масса m, кг", "Давление условное, МПа", "Давление пробное, МПа"}),
      plug_(plug) {}

std::vector<float> TFpiDlg::GridValues() {
  const FpiParams& r = plug_->Rec();
  return {r.d, r.d1, r.dHole, r.dInsert, r.d2, r.n, r.d3, r.hInsert, r.b, r.h, r.m, r.pNominal, r.pTest};
}

bool RunFlngPlugDialog(CFlngPlug& copy) {
  TFlngPlugDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

bool RunFpiDialog(CFpi& copy) {
  TFpiDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
