#include "valvia/forms/bend_dlg.h"

#include <cmath>

#include "valvia/base/number_text.h"
#include "valvia/fittings/bend.h"
#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/forms/combo_helpers.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {

TOtvodDlg::TOtvodDlg(ui::TComponent* owner, COtvod* bend)
    : TSteepBendViewDlg(owner, bend, "TOtvodDlg", "Отвод крутоизогнутый ГОСТ 17375-83"), bend_(bend) {
  pPass = AddCombo("pPass", "Проход условный Dy, мм", 0, "pLabelPass");
  pComboBoxPressure = AddCombo("pComboBoxPressure", "Условное давление P, МПа", 1, "pLabelPressure");
  pS = AddCombo("pS", "Толщина стенки S, мм", 2, "pLabelS");
  pAng = AddCombo("pAng", "Угол, град.", 3);
  // Three radios, the last one long: the group is as wide and tall as they need, the view group
  // beside it narrower, what lies below lower.
  pGroupBoxAmbient = AddGroup("pGroupBoxAmbient", "Тип среды ", {8, 116, 156, 76});
  pRadioButtonAmbNormal = AddRadio(pGroupBoxAmbient, "pRadioButtonAmbNormal", "Неагрессивная", 0);
  pRadioButtonAmbAcid = AddRadio(pGroupBoxAmbient, "pRadioButtonAmbAcid", "Среднеагрессивная", 1);
  pSteamRadio = AddRadio(pGroupBoxAmbient, "pSteamRadio", "Пар или горячая вода", 2);
  pSteamRadio->SetWidth(148);
  pGroupBoxView = AddGroup("pGroupBoxView", "Вид ", {168, 116, 136, 58});
  viewRadio = AddRadio(pGroupBoxView, "viewRadio", "Главный вид", 0);
  leftRadio = AddRadio(pGroupBoxView, "leftRadio", "Вид слева", 1);
  for (ui::TRadioButton* r : {viewRadio, leftRadio}) r->SetWidth(78);
  pCutCheck = ui::NewControl<ui::TCheckBox>(this, pGroupBoxView, "pCutCheck", "Разрез", {86, 16, 46, 17});
  AddBaseFlagsAndHatch(bend->Rec().hatchAngle, bend->Rec().hatchStep);
  LowerFrom(176, 18);
  TranslateControls(this);
  OnShow = ui::Bind(this, &TOtvodDlg::SetupWindow);
  pPass->OnChange = ui::Bind(this, &TOtvodDlg::OnChange_Dy);
  pComboBoxPressure->OnChange = ui::Bind(this, &TOtvodDlg::PressureChange);
  pS->OnChange = ui::Bind(this, &TOtvodDlg::OnChange_S);
  pAng->OnChange = ui::Bind(this, &TOtvodDlg::OnChange_Angle);
  for (ui::TRadioButton* r : {pRadioButtonAmbNormal, pRadioButtonAmbAcid, pSteamRadio})
    r->OnClick = ui::Bind(this, &TOtvodDlg::OnClickAmbient);
  BindViewControls();
}

void TOtvodDlg::SetupWindow(ui::TObject*) {
  const auto quiet = updating.Hold();
  COtvod& b = *bend_;
  OtvodParams& r = b.Rec();
  if (b.GetView() == 4) b.SetTrend(false);
  SetGridCaptions({ids::kOtvodColumnFirst, ids::kOtvodColumnFirst + 1, ids::kOtvodColumnFirst + 2,
                   ids::kOtvodColumnFirst + 3, ids::kOtvodColumnFirst + 4, ids::kOtvodColumnFirst + 5});
  pAng->Items().Clear();
  for (const char* a : {"45", "60", "90"}) pAng->Items().Add(a);
  const int angle = pAng->Items().IndexOf(std::to_string(r.angle));
  pAng->SetItemIndex(angle >= 0 ? angle : 0);
  ShowViewControls();
  (r.medium == 2 ? pRadioButtonAmbAcid : r.medium == 3 ? pSteamRadio : pRadioButtonAmbNormal)->SetChecked(true);
  if (b.GetMode() == kModePipeDock) {
    for (ui::TComboBox* c : {pComboBoxPressure, pPass, pS}) EnableCombo(c, false);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pRadioButtonAmbNormal, pRadioButtonAmbAcid, pSteamRadio,
                                                                pRadioButtonBase1, pRadioButtonBase2})
      c->SetEnabled(false);
  }
  FillDyCombo();
  FillSCombo();
  FillPressureCombo();
  ShowParams();
  UpdatePreview();
}

void TOtvodDlg::FillDyCombo() {
  ResetRelation(bend_->Db(), bend_->Relation());
  FillDistinct(*pPass, Column(ReadRealRows(bend_->Db(), bend_->Relation(), "", 12), 0), bend_->Rec().pass);
}

void TOtvodDlg::FillSCombo() {
  OtvodParams& r = bend_->Rec();
  FillDistinct(*pS, Column(ReadRealRows(bend_->Db(), bend_->Relation(), platform::Sprintf("pass = %g", double{r.pass}), 12), 5),
               r.s);
}

void TOtvodDlg::FillPressureCombo() {
  OtvodParams& r = bend_->Rec();
  const int column = r.medium == 1 ? 6 : r.medium == 2 ? 7 : 8;
  float& field = r.medium == 1 ? r.p1 : r.medium == 2 ? r.p2 : r.p3;
  FillDistinct(*pComboBoxPressure,
               Column(ReadRealRows(bend_->Db(), bend_->Relation(), platform::Sprintf("pass = %g", double{r.pass}), 12), column),
               field);
}

void TOtvodDlg::ShowParams() {
  const OtvodParams& r = bend_->Rec();
  SetGridValues({DoubleToStr(r.di), DoubleToStr(r.l1), DoubleToStr(r.l2), DoubleToStr(r.l3), DoubleToStr(r.p),
                 DoubleToStr(r.m)});
}

void TOtvodDlg::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) bend_->Rec().hatchAngle = angle;
  if (!std::isnan(step)) bend_->Rec().hatchStep = step;
}

void TOtvodDlg::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  OtvodParams& r = bend_->Rec();
  r.pass = ComboValue(*pPass);
  bend_->ReadRowByDy(r.pass, r.medium);
  FillSCombo();
  bend_->SetPressure(r.p1, r.p2, r.p3, r.medium);
  FillPressureCombo();
  ShowParams();
}

void TOtvodDlg::PressureChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  OtvodParams& r = bend_->Rec();
  bend_->ReadRowWhere(platform::Sprintf("pass = %g && %s = %g", double{r.pass}, COtvod::PressureColumn(r.medium),
                                        double{ComboValue(*pComboBoxPressure)}),
                      r.medium);
  FillSCombo();
  ShowParams();
}

void TOtvodDlg::OnChange_S(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  OtvodParams& r = bend_->Rec();
  r.s = ComboValue(*pS);
  bend_->ReadRowByDyS(r.pass, r.s, r.medium);
  FillPressureCombo();
  ShowParams();
}

void TOtvodDlg::OnChange_Angle(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  OtvodParams& r = bend_->Rec();
  r.angle = static_cast<std::int32_t>(StrToDouble(pAng->Text()));
  bend_->ReadRowByDyS(r.pass, r.s, r.medium);
  ShowParams();
  UpdatePreview();
}

void TOtvodDlg::OnClickAmbient(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  OtvodParams& r = bend_->Rec();
  const int medium = pRadioButtonAmbAcid->Checked() ? 2 : pRadioButtonAmbNormal->Checked() ? 1 : 3;
  bend_->SetPressure(r.p1, r.p2, r.p3, medium);
  FillPressureCombo();
  ShowParams();
}

bool RunOtvodDialog(COtvod& copy) {
  TOtvodDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
