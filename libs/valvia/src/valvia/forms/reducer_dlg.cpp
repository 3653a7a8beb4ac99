#include "valvia/forms/reducer_dlg.h"

#include <cmath>

#include "valvia/base/number_text.h"
#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/reducer.h"
#include "valvia/forms/combo_helpers.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr float kRedDlgSame = 0.0001f;
constexpr float kRedDlgPressureSame = 0.001f;
constexpr float kRed01RadiusConc = 0.4f;
constexpr float kRed01RadiusEcc = 0.3f;

// Values in table order, a value listed when it differs from the one listed before by more than `gap`
// (only neighbours collapse); with `positive` the values not above 0.0001 are left out.
void FillAdjacent(ui::TComboBox& combo, const std::vector<float>& values, float& current, float gap, bool positive) {
  combo.Items().Clear();
  bool any = false;
  float last = 0;
  for (float v : values) {
    if (positive && v <= kRedDlgSame) continue;
    if (any && std::fabs(v - last) <= gap) continue;
    combo.Items().Add(DoubleToStr(v));
    last = v;
    any = true;
  }
  SelectComboFloat(combo, current);
}

const char* RedCaption(bool eccentric, bool standard2001) {
  if (standard2001) return eccentric ? "Переход эксцентрический ГОСТ 17378-2001" : "Переход концентрический ГОСТ 17378-2001";
  return eccentric ? "Переход эксцентрический ГОСТ 17378-83" : "Переход концентрический ГОСТ 17378-83";
}

}  // namespace

// --- views, base points and flags

TReducerViewDlg::TReducerViewDlg(ui::TComponent* owner, CElement* element, bool eccentric, const char* name,
                                 const std::string& caption, int help)
    : TFittingDlg(owner, element, name, caption, help), eccentric_(eccentric), element_(element) {
  pGroupBoxView = AddGroup("pGroupBoxView", "Вид ", {310, 162, 150, 74});
  pRadioButtonMain = AddRadio(pGroupBoxView, "pRadioButtonMain", "Главный вид", 0);
  pRadioButtonRight = AddRadio(pGroupBoxView, "pRadioButtonRight", "Вид справа", 1);
  if (eccentric) topRadio = AddRadio(pGroupBoxView, "topRadio", "Вид сверху", 2);
  pCheckBoxCut = ui::NewControl<ui::TCheckBox>(this, pGroupBoxView, "pCheckBoxCut", "Разрез", {96, 16, 50, 17});
  pGroupBoxBases = AddGroup("pGroupBoxBases", "Привязка ", {8, 176, 148, 40});
  pRadioButtonBase1 =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase1", "Точка 1", {8, 16, 64, 17});
  pRadioButtonBase2 =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase2", "Точка 2", {76, 16, 64, 17});
  if (eccentric) pDirCheck = AddCheck("pDirCheck", "Изменить направление", 0);
  pCheckBoxAxis = AddCheck("pCheckBoxAxis", "Ось рисовать", 1);
  pCheckBoxAttr = AddCheck("pCheckBoxAttr", "Создать объект спецификации", 2);
  for (ui::TRadioButton* r : {pRadioButtonMain, pRadioButtonRight}) r->OnClick = ui::Bind(this, &TReducerViewDlg::ViewClick);
  if (topRadio) topRadio->OnClick = ui::Bind(this, &TReducerViewDlg::ViewClick);
  pCheckBoxCut->OnClick = ui::Bind(this, &TReducerViewDlg::ViewClick);
  BindBaseRadios(pRadioButtonBase1, pRadioButtonBase2);
  if (pDirCheck) pDirCheck->OnClick = ui::Bind(this, &TReducerViewDlg::DirClick);
  BindAxisBox(pCheckBoxAxis);
  BindSpcBox(pCheckBoxAttr);
}

void TReducerViewDlg::SetUpViews() {
  CElement& e = *element_;
  pCheckBoxAxis->SetChecked(e.GetAxis());
  pCheckBoxAttr->SetChecked(e.GetSpc());
  const int view = e.GetView();
  (view == 6 ? pRadioButtonRight : view == 2 && topRadio ? topRadio : pRadioButtonMain)->SetChecked(true);
  pCheckBoxCut->SetChecked(view == 1);
  pCheckBoxCut->SetEnabled(view == 0 || view == 1);
  if (e.GetMode() == kModePipeDock) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pRadioButtonBase1, pRadioButtonBase2}) c->SetEnabled(false);
  }
  if (pDirCheck) pDirCheck->SetChecked(e.GetTrend());
}

void TReducerViewDlg::UpdateBaseControls() {
  CElement& e = *element_;
  if (!e.CanBasePoint(e.GetBasePoint())) e.SetBasePoint(0);
  {
    const auto quiet = updating.Hold();
    (e.GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  }
  const bool free = e.GetMode() != kModePipeDock;
  pRadioButtonBase1->SetEnabled(free);
  pRadioButtonBase2->SetEnabled(free && e.CanBasePoint(1));
  EnableHatch(e.GetView() == 1);
  UpdatePreview();
}

void TReducerViewDlg::UpdateDirCheck() {
  if (!pDirCheck) return;
  const int view = element_->GetView();
  const bool allowed = view == 0 || view == 1;
  pDirCheck->SetEnabled(allowed);
  if (!allowed) {
    const auto quiet = updating.Hold();
    pDirCheck->SetChecked(false);
    element_->SetTrend(false);
  }
}

void TReducerViewDlg::ViewClick(ui::TObject*) {
  if (updating) return;
  CElement& e = *element_;
  if (pRadioButtonRight->Checked()) {
    e.SetTrend(false);
    e.SetView(6);
  } else if (topRadio && topRadio->Checked()) {
    e.SetView(2);
  } else {
    e.SetView(pCheckBoxCut->Checked() ? 1 : 0);
  }
  {
    const auto quiet = updating.Hold();
    const bool main = pRadioButtonMain->Checked();
    if (!main) pCheckBoxCut->SetChecked(false);
    pCheckBoxCut->SetEnabled(main);
  }
  UpdateBaseControls();
  UpdateDirCheck();
}

void TReducerViewDlg::DirClick(ui::TObject*) { element_->SetTrend(pDirCheck->Checked()); }

// --- 1983

TReducerDlg::TReducerDlg(ui::TComponent* owner, CReducer* reducer)
    : TReducerViewDlg(owner, reducer, reducer->Eccentric(), reducer->Eccentric() ? "TReduc_2Dlg" : "TReducerDlg",
                      RedCaption(reducer->Eccentric(), false),
                      reducer->Eccentric() ? help::kReducerEcc : help::kReducerConc),
      reducer_(reducer) {
  const auto quiet = updating.Hold();
  pComboBoxDuct1 = AddCombo("pComboBoxDuct1", "Проход условный Dy, мм", 0);
  pComboBoxDuct2 = AddCombo("pComboBoxDuct2", "Проход условный dy, мм", 1);
  pComboBoxPressure = AddCombo("pComboBoxPressure", "Условное давление P, МПа", 2);
  pS_Combo = AddCombo("pS_Combo", "Толщина стенки S, мм", 3);
  // Three radios: the group is as tall as they need, what lies below it lower.
  pGroupBoxAmbient = AddGroup("pGroupBoxAmbient", "Тип среды ", {8, 116, 296, 76});
  pRadioButtonAmbNormal = AddRadio(pGroupBoxAmbient, "pRadioButtonAmbNormal", "Неагрессивная", 0);
  pRadioButtonAmbAcid = AddRadio(pGroupBoxAmbient, "pRadioButtonAmbAcid", "Среднеагрессивная", 1);
  pRadioButtonAmbWater = AddRadio(pGroupBoxAmbient, "pRadioButtonAmbWater", "Пар или горячая вода", 2);
  pRadioButtonAmbWater->SetWidth(156);
  ReducerParams& r = reducer->Rec();
  AddHatch(r.hatchAngle, r.hatchStep);
  pGroupBoxHatch->SetTop(204);
  PlaceUnder(*pGroupBoxBases, *pGroupBoxHatch);
  LowerFrom(176, 18);
  TranslateControls(this);
  FillDy();
  FillS();
  SetUpViews();
  const bool docked = reducer->GetMode() == kModePipeDock;
  if (docked) {
    pRadioButtonRight->SetEnabled(false);
    if (reducer->GetView() == 6) {
      reducer->SetView(0);
      pRadioButtonMain->SetChecked(true);
      pCheckBoxCut->SetEnabled(true);
      UpdatePreview();
    }
  }
  (r.medium == 0 ? pRadioButtonAmbNormal : r.medium == 1 ? pRadioButtonAmbAcid : pRadioButtonAmbWater)->SetChecked(true);
  SetGridCaptions({4701, 4702, 4703, 4704, 4705, 4706});
  ShowGrid();
  if (docked) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pGroupBoxAmbient, pRadioButtonAmbNormal, pRadioButtonAmbAcid,
                                                                pRadioButtonAmbWater})
      c->SetEnabled(false);
    EnableCombo(pS_Combo, false);
    EnableCombo(pComboBoxPressure, false);
    EnableCombo(reducer->GetBasePoint() == 1 ? pComboBoxDuct2 : pComboBoxDuct1, false);
  }
  UpdateBaseControls();
  UpdateDirCheck();
  pComboBoxDuct1->OnChange = ui::Bind(this, &TReducerDlg::OnDuct1Change);
  pComboBoxDuct2->OnChange = ui::Bind(this, &TReducerDlg::OnDuct2Change);
  pComboBoxPressure->OnChange = ui::Bind(this, &TReducerDlg::OnPressureChange);
  pS_Combo->OnChange = ui::Bind(this, &TReducerDlg::SChange);
  for (ui::TRadioButton* b : {pRadioButtonAmbNormal, pRadioButtonAmbAcid, pRadioButtonAmbWater})
    b->OnClick = ui::Bind(this, &TReducerDlg::OnAmbientClick);
}

void TReducerDlg::FillDy() {
  ReducerParams& r = reducer_->Rec();
  FillAdjacent(*pComboBoxDuct1, Column(ReadRealRows(reducer_->Db(), reducer_->BoreList(), "", 1, "1"), 0), r.dyLarge,
               kRedDlgSame, false);
  FillSmallDy();
}

void TReducerDlg::FillSmallDy() {
  ReducerParams& r = reducer_->Rec();
  FillAdjacent(*pComboBoxDuct2,
               Column(ReadRealRows(reducer_->Db(), reducer_->SmallBoreList(),
                                   platform::Sprintf("Dy = %g", double{r.dyLarge}), 2),
                      1),
               r.dySmall, kRedDlgSame, false);
  FillPressure();
}

void TReducerDlg::FillPressure() {
  ReducerParams& r = reducer_->Rec();
  const int column = r.medium == 0 ? 2 : r.medium == 3 ? 4 : 3;
  FillAdjacent(*pComboBoxPressure,
               Column(ReadRealRows(reducer_->Db(), reducer_->PressureList(),
                                   platform::Sprintf("Dy = %g && dy = %g", double{r.dyLarge}, double{r.dySmall}), 5),
                      column),
               r.p, kRedDlgPressureSame, true);
  PressureChanged();
}

void TReducerDlg::FillS() {
  ReducerParams& r = reducer_->Rec();
  if (reducer_->GetMode() == kModePipeDock) {
    pS_Combo->Items().Clear();
    pS_Combo->Items().Add(DoubleToStr(r.s));
    pS_Combo->SetItemIndex(0);
    return;
  }
  FillDistinct(*pS_Combo,
               Column(ReadRealRows(reducer_->Db(), reducer_->FullRow(),
                                   platform::Sprintf("Dy = %g && dy = %g", double{r.dyLarge}, double{r.dySmall}), 11),
                      5),
               r.s, true);
}

void TReducerDlg::ShowGrid() {
  const ReducerParams& r = reducer_->Rec();
  SetGridValues({DoubleToStr(r.dnLarge), DoubleToStr(r.dnSmall), DoubleToStr(r.l), DoubleToStr(r.s), DoubleToStr(r.s1),
                 DoubleToStr(r.m)});
}

void TReducerDlg::PressureChanged() {
  reducer_->ReadRow();
  FillS();
  ShowGrid();
}

void TReducerDlg::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) reducer_->Rec().hatchAngle = angle;
  if (!std::isnan(step)) reducer_->Rec().hatchStep = step;
}

void TReducerDlg::UpdateBaseControls() {
  TReducerViewDlg::UpdateBaseControls();
  if (reducer_->GetView() == 6) pRadioButtonBase1->SetEnabled(false);
}

void TReducerDlg::OnDuct1Change(ui::TObject*) {
  const auto quiet = updating.Hold();
  reducer_->Rec().dyLarge = ComboValue(*pComboBoxDuct1);
  FillSmallDy();
  FillS();
}

void TReducerDlg::OnDuct2Change(ui::TObject*) {
  const auto quiet = updating.Hold();
  reducer_->Rec().dySmall = ComboValue(*pComboBoxDuct2);
  FillPressure();
  FillS();
}

void TReducerDlg::OnPressureChange(ui::TObject*) {
  const auto quiet = updating.Hold();
  reducer_->Rec().p = ComboValue(*pComboBoxPressure);
  PressureChanged();
}

void TReducerDlg::SChange(ui::TObject*) {
  const auto quiet = updating.Hold();
  ReducerParams& r = reducer_->Rec();
  r.s = ComboValue(*pS_Combo);
  float row[11] = {};
  if (SetCondition(reducer_->Db(), reducer_->FullRow(),
                   platform::Sprintf("Dy = %g && dy = %g && s = %g", double{r.dyLarge}, double{r.dySmall}, double{r.s})) &&
      valvia::ReadRow(reducer_->Db(), reducer_->FullRow(), row, sizeof row)) {
    r.dnLarge = row[2], r.dnSmall = row[3], r.l = row[4], r.s1 = row[6], r.m = row[10];
    r.p = row[r.medium == 1 ? 8 : r.medium == 0 ? 7 : 9];
    SelectComboFloat(*pComboBoxPressure, r.p);
    ShowGrid();
  }
}

void TReducerDlg::OnAmbientClick(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  reducer_->Rec().medium = pRadioButtonAmbAcid->Checked() ? 1 : pRadioButtonAmbNormal->Checked() ? 0 : 3;
  FillPressure();
  FillS();
}

// --- 2001

TReducerDlg_01::TReducerDlg_01(ui::TComponent* owner, CReducer_01* reducer)
    : TReducerViewDlg(owner, reducer, reducer->Eccentric(), reducer->Eccentric() ? "TReduc_2Dlg_01" : "TReducerDlg_01",
                      RedCaption(reducer->Eccentric(), true),
                      reducer->Eccentric() ? help::kReducerEcc : help::kReducerConc),
      reducer_(reducer) {
  const auto quiet = updating.Hold();
  pComboBoxDuct1 = AddCombo("pComboBoxDuct1", "Проход условный Dy, мм", 0);
  pN = AddCombo("pN", "Исполнение", 1);
  pN->SetSorted(true);
  pD1 = AddCombo("pD1", "Диаметр наружный D, мм", 2);
  pS1_Combo = AddCombo("pS1_Combo", "Толщина стенки T, мм", 3);
  pD2 = AddCombo("pD2", "Диаметр наружный D1, мм", 4);
  pS2 = AddCombo("pS2", "Толщина стенки T1, мм", 5);
  Reducer01Params& r = reducer->Rec();
  AddHatch(r.hatchAngle, r.hatchStep);
  pGroupBoxHatch->SetTop(204);
  PlaceUnder(*pGroupBoxBases, *pGroupBoxHatch);
  TranslateControls(this);
  SetGridCaptions({6701, 6702, 6703, 6704});
  FillFrom(0);
  SetUpViews();
  if (reducer->GetMode() == kModePipeDock) EnableCombo(pComboBoxDuct1, false);
  UpdateBaseControls();
  UpdateDirCheck();
  for (ui::TComboBox* c : {pComboBoxDuct1, pN, pD1, pS1_Combo, pD2, pS2})
    c->OnChange = ui::Bind(this, &TReducerDlg_01::ComboChange);
}

void TReducerDlg_01::FillFrom(int first) {
  Reducer01Params& r = reducer_->Rec();
  const dt::reference db = reducer_->Db(), rel = reducer_->Relation();
  auto rows = [&](const std::string& condition) {
    ResetRelation(db, rel);
    return ReadRealRows(db, rel, condition, 9);
  };
  if (first <= 0) {
    if (reducer_->GetMode() == kModePipeDock) {
      pComboBoxDuct1->Items().Clear();
      pComboBoxDuct1->Items().Add(DoubleToStr(r.dy));
      pComboBoxDuct1->SetItemIndex(0);
    } else {
      FillDistinct(*pComboBoxDuct1, Column(rows(""), 0), r.dy);
    }
  }
  if (first <= 1) FillDistinct(*pN, Column(rows(platform::Sprintf("Dy = %g", double{r.dy})), 2), r.n);
  if (first <= 2) FillDistinct(*pD1, Column(rows(platform::Sprintf("Dy = %g && n = %g", double{r.dy}, double{r.n})), 3), r.d1);
  if (first <= 3)
    FillAscending(*pS1_Combo, Column(rows(platform::Sprintf("Dy = %g && n = %g", double{r.dy}, double{r.n})), 4), r.s1);
  if (first <= 4)
    FillAscending(*pD2,
                  Column(rows(platform::Sprintf("Dy = %g && n = %g && D1 = %g && S1 = %g", double{r.dy}, double{r.n},
                                                double{r.d1}, double{r.s1})),
                         5),
                  r.d2);
  if (first <= 5)
    FillAscending(*pS2,
                  Column(rows(platform::Sprintf("Dy = %g && n = %g && D2 = %g && D1 = %g && S1 = %g", double{r.dy},
                                                double{r.n}, double{r.d2}, double{r.d1}, double{r.s1})),
                         6),
                  r.s2);
  ReadRow();
}

void TReducerDlg_01::ReadRow() {
  Reducer01Params& r = reducer_->Rec();
  const dt::reference db = reducer_->Db(), rel = reducer_->Relation();
  float row[9] = {};
  ResetRelation(db, rel);
  if (!SetCondition(db, rel,
                    platform::Sprintf("Dy = %g && n = %g && D1 = %g && S1 = %g && D2 = %g && S2 = %g", double{r.dy},
                                      double{r.n}, double{r.d1}, double{r.s1}, double{r.d2}, double{r.s2})) ||
      !valvia::ReadRow(db, rel, row, sizeof row))
    return;
  r.l = row[7], r.m = row[8], r.dm = row[1];
  const float k = reducer_->Eccentric() ? kRed01RadiusEcc : kRed01RadiusConc;
  r.r1 = k * r.d1;
  r.r2 = k * r.d2;
  SetGridValues({DoubleToStr(r.l), DoubleToStr(r.r1), DoubleToStr(r.r2), DoubleToStr(r.m)});
}

void TReducerDlg_01::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) reducer_->Rec().hatchAngle = angle;
  if (!std::isnan(step)) reducer_->Rec().hatchStep = step;
}

void TReducerDlg_01::ComboChange(ui::TObject* sender) {
  const auto quiet = updating.Hold();
  auto* combo = static_cast<ui::TComboBox*>(sender);
  Reducer01Params& r = reducer_->Rec();
  const float value = ComboValue(*combo);
  if (combo == pComboBoxDuct1) {
    r.dy = value;
    FillFrom(1);
  } else if (combo == pN) {
    r.n = value;
    FillFrom(2);
  } else if (combo == pD1) {
    r.d1 = value;
    FillFrom(3);
  } else if (combo == pS1_Combo) {
    r.s1 = value;
    FillFrom(4);
  } else if (combo == pD2) {
    r.d2 = value;
    FillFrom(5);
  } else {
    r.s2 = value;
    ReadRow();
  }
}

bool RunReducerDialog(CReducer& copy) {
  TReducerDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

bool RunReducer01Dialog(CReducer_01& copy) {
  TReducerDlg_01 dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
