#include "valvia/forms/tee_dlg.h"

#include <cmath>
#include <vector>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/fittings/tee.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr double kTeeDlgSame = 0.0001;

ui::TComboBox* TeeCombo(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption, int row) {
  ui::NewControl<ui::TLabel>(owner, parent, "", caption, {16, 16 + 26 * row, 170, 13});
  auto* combo = ui::NewControl<ui::TComboBox>(owner, parent, name, {200, 12 + 26 * row, 96, 21});
  combo->SetStyle(ui::csDropDownList);
  return combo;
}

// Reads every row of the relation under a condition (empty: all rows), `columns` numbers a row.
std::vector<std::vector<float>> Rows(dt::reference db, dt::reference rel, const std::string& condition, int columns) {
  std::vector<std::vector<float>> out;
  const bool ready = condition.empty() ? dt::DoStatement(db, rel, "") : dt::Condition(db, rel, condition);
  if (!ready) return out;
  std::vector<float> row(static_cast<std::size_t>(columns));
  while (dt::ReadRecord(db, rel, row.data(), static_cast<int>(row.size() * sizeof(float))) ==
         static_cast<int>(row.size() * sizeof(float)))
    out.push_back(row);
  return out;
}

// Fills a list with the distinct texts of a column and selects the value (or the nearest one, which it
// gives back).
float FillColumn(ui::TComboBox& combo, const std::vector<std::vector<float>>& rows, int column, float current,
                 bool positive) {
  combo.Items().Clear();
  for (const auto& row : rows) {
    const float v = row[static_cast<std::size_t>(column)];
    if (positive && v <= kTeeDlgSame) continue;
    const std::string text = DoubleToStr(v);
    if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
  }
  SelectComboFloat(combo, current);
  return current;
}

float OnlyValue(ui::TComboBox& combo, float current) {
  combo.Items().Clear();
  combo.Items().Add(DoubleToStr(current));
  combo.SetItemIndex(0);
  return current;
}

}  // namespace

// --- shared

TTeeDlgBase::TTeeDlgBase(ui::TComponent* owner, CTeeBase* tee, const char* name) : TBaseDlg(owner, tee), tee_(tee) {
  SetName(name);
  pGroupBoxView = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxView", "Вид ", {310, 8, 150, 70});
  pRadioButtonMain = ui::NewControl<ui::TRadioButton>(this, pGroupBoxView, "pRadioButtonMain", "Главный вид", {8, 18, 90, 17});
  pRadioButtonTop = ui::NewControl<ui::TRadioButton>(this, pGroupBoxView, "pRadioButtonTop", "Вид сверху", {8, 42, 90, 17});
  pCheckBoxCut = ui::NewControl<ui::TCheckBox>(this, pGroupBoxView, "pCheckBoxCut", "Разрез", {96, 18, 50, 17});
  pGroupBoxBases = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxBases", "Привязка ", {310, 84, 150, 70});
  pRadioButtonBase1 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase1", "Точка 1", {8, 18, 64, 17});
  pRadioButtonBase2 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase2", "Точка 2", {76, 18, 64, 17});
  pRadioButtonBase3 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase3", "Точка 3", {8, 42, 64, 17});
  pGroupBoxHatch = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxHatch", "Параметры штриховки ", {8, 176, 148, 60});
  pLabelHatchAngle = ui::NewControl<ui::TLabel>(this, pGroupBoxHatch, "pLabelHatchAngle", "Угол, град.", {8, 18, 70, 13});
  pEditHatchAngle = NewNumberEdit(this, pGroupBoxHatch, "pEditHatchAngle", {84, 14, 56, 21}, -360, 360);
  pLabelHatchStep = ui::NewControl<ui::TLabel>(this, pGroupBoxHatch, "pLabelHatchStep", "Шаг, мм", {8, 40, 70, 13});
  pEditHatchStep = NewNumberEdit(this, pGroupBoxHatch, "pEditHatchStep", {84, 36, 56, 21}, 0.01, 100);
  pCheckBoxTrend = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxTrend", "Изменить направление", {164, 176, 140, 17});
  pCheckBoxAxis = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAxis", "Ось рисовать", {164, 196, 140, 17});
  pCheckBoxAttr =
      ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAttr", "Создать объект спецификации", {164, 216, 140, 17});
  // The view and base groups take the preview's column: the preview stands right of them, and the
  // form, its grid and its buttons widen by as much.
  const int widen = pGroupBoxView->Left() + pGroupBoxView->Width() + 6 - pPanelPreview->Left();
  pPanelPreview->SetLeft(pPanelPreview->Left() + widen);
  SetClientWidth(ClientWidth() + widen);
  pStringGridParam->SetWidth(pStringGridParam->Width() + widen);
  for (ui::TButton* b : {pButtonOk, pButtonCancel, pButtonHelp}) b->SetLeft(b->Left() + widen);
  for (ui::TRadioButton* r : {pRadioButtonMain, pRadioButtonTop}) r->OnClick = ui::Bind(this, &TTeeDlgBase::ViewClick);
  pCheckBoxCut->OnClick = ui::Bind(this, &TTeeDlgBase::ViewClick);
  for (ui::TRadioButton* r : {pRadioButtonBase1, pRadioButtonBase2, pRadioButtonBase3})
    r->OnClick = ui::Bind(this, &TTeeDlgBase::BaseClick);
  BindTrendBox(pCheckBoxTrend);
  BindAxisBox(pCheckBoxAxis);
  BindSpcBox(pCheckBoxAttr);
  pEditHatchAngle->OnChange = ui::Bind(this, &TTeeDlgBase::HatchChange);
  pEditHatchStep->OnChange = ui::Bind(this, &TTeeDlgBase::HatchChange);
}

void TTeeDlgBase::SetUpCommon(float hatchAngle, float hatchStep, std::initializer_list<int> captions) {
  CTeeBase& e = *tee_;
  pEditHatchAngle->SetValue(hatchAngle);
  pEditHatchStep->SetValue(hatchStep);
  pCheckBoxAxis->SetChecked(e.GetAxis());
  pCheckBoxAttr->SetChecked(e.GetSpc());
  pCheckBoxTrend->SetChecked(e.GetTrend());
  const int view = e.GetView();
  (view == 2 ? pRadioButtonTop : pRadioButtonMain)->SetChecked(true);
  pCheckBoxCut->SetChecked(view == 1);
  const int base = e.GetBasePoint();
  (base == 1 ? pRadioButtonBase2 : base == 2 ? pRadioButtonBase3 : pRadioButtonBase1)->SetChecked(true);
  pStringGridParam->SetColCount(static_cast<int>(captions.size()));
  int c = 0;
  for (int id : captions) pStringGridParam->SetCell(c++, 0, LoadLibStr(id));
  StretchParamGrid();
  if (e.GetMode() == kModePipeDock) {
    for (ui::TControl* control : std::initializer_list<ui::TControl*>{pGroupBoxBases, pRadioButtonBase1, pRadioButtonBase2,
                                                                      pRadioButtonBase3})
      control->SetEnabled(false);
  }
}

void TTeeDlgBase::UpdateViewControls() {
  CTeeBase& e = *tee_;
  const int view = e.GetView();
  const bool top = view == 2;
  if (top && e.GetBasePoint() == 1) {
    e.SetBasePoint(0);
    const auto quiet = updating.Hold();
    pRadioButtonBase1->SetChecked(true);
  }
  const bool trend = !top && e.GetBasePoint() != 1;
  pCheckBoxTrend->SetEnabled(trend);
  if (!trend) {
    const auto quiet = updating.Hold();
    pCheckBoxTrend->SetChecked(false);
    e.SetTrend(false);
  }
  pRadioButtonBase2->SetEnabled(!top && e.GetMode() != kModePipeDock);
  pCheckBoxCut->SetEnabled(!top);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pGroupBoxHatch, pEditHatchAngle, pEditHatchStep,
                                                              pLabelHatchAngle, pLabelHatchStep})
    c->SetEnabled(view == 1);
  UpdatePreview();
}

void TTeeDlgBase::ViewClick(ui::TObject*) {
  if (updating) return;
  const bool top = pRadioButtonTop->Checked();
  if (top && pCheckBoxCut->Checked()) {
    const auto quiet = updating.Hold();
    pCheckBoxCut->SetChecked(false);
  }
  tee_->SetView(top ? 2 : pCheckBoxCut->Checked() ? 1 : 0);
  UpdateViewControls();
}

void TTeeDlgBase::BaseClick(ui::TObject*) {
  if (updating) return;
  tee_->SetBasePoint(pRadioButtonBase3->Checked() ? 2 : pRadioButtonBase2->Checked() ? 1 : 0);
  UpdateViewControls();
}

void TTeeDlgBase::HatchChange(ui::TObject*) {
  if (updating) return;
  if (pEditHatchAngle->IsValid(false) && pEditHatchStep->IsValid(false))
    HatchChanged(static_cast<float>(pEditHatchAngle->GetValue()), static_cast<float>(pEditHatchStep->GetValue()));
}

void TTeeDlgBase::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kTee); }

// --- the tee of the 1983 standard

TTeeDlg::TTeeDlg(ui::TComponent* owner, CTee* tee) : TTeeDlgBase(owner, tee, "TTeeDlg"), tee_(tee) {
  const auto quiet = updating.Hold();
  pComboBoxDuct1 = TeeCombo(this, this, "pComboBoxDuct1", "Проход условный Dy, мм", 0);
  pComboBoxDuct2 = TeeCombo(this, this, "pComboBoxDuct2", "Проход условный dy, мм", 1);
  pComboBoxPressure = TeeCombo(this, this, "pComboBoxPressure", "Условное давление P, МПа", 2);
  pS_Combo = TeeCombo(this, this, "pS_Combo", "Толщина стенки S, мм", 3);
  pGroupBoxAmbient = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxAmbient", "Тип среды ", {8, 116, 296, 56});
  pRadioButtonAmbNormal =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxAmbient, "pRadioButtonAmbNormal", "Неагрессивная", {8, 16, 130, 17});
  pRadioButtonAmbAcid =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxAmbient, "pRadioButtonAmbAcid", "Среднеагрессивная", {150, 16, 140, 17});
  pRadioButtonAmbWater = ui::NewControl<ui::TRadioButton>(this, pGroupBoxAmbient, "pRadioButtonAmbWater",
                                                          "Пар или горячая вода", {8, 34, 180, 17});
  TranslateControls(this);
  TeeParams& r = tee->Rec();
  SetUpCommon(r.hatchAngle, r.hatchStep, {4801, 4802, 4803, 4804, 4805, 4806, 4807});
  (r.medium == 1 ? pRadioButtonAmbAcid : r.medium == 3 ? pRadioButtonAmbWater : pRadioButtonAmbNormal)->SetChecked(true);
  const bool docked = tee->GetMode() == kModePipeDock;
  const bool branch = tee->GetBasePoint() == 1;
  if (docked) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pGroupBoxAmbient, pRadioButtonAmbNormal, pRadioButtonAmbAcid,
                                                                pRadioButtonAmbWater, pS_Combo})
      c->SetEnabled(false);
    (branch ? pComboBoxDuct2 : pComboBoxDuct1)->SetEnabled(false);
  }
  if (docked && branch) {
    FillBranchDy();
    FillDy();
  } else {
    FillDy();
    FillBranchDy();
  }
  UpdateCaption();
  FillPressure();
  FillS();
  ReadRow();
  UpdateViewControls();
  pComboBoxDuct1->OnChange = ui::Bind(this, &TTeeDlg::DuctChange);
  pComboBoxDuct2->OnChange = ui::Bind(this, &TTeeDlg::BranchChange);
  pComboBoxPressure->OnChange = ui::Bind(this, &TTeeDlg::PressureChange);
  pS_Combo->OnChange = ui::Bind(this, &TTeeDlg::SChange);
  for (ui::TRadioButton* radio : {pRadioButtonAmbNormal, pRadioButtonAmbAcid, pRadioButtonAmbWater})
    radio->OnClick = ui::Bind(this, &TTeeDlg::AmbientClick);
}

void TTeeDlg::FillDy() {
  TeeParams& r = tee_->Rec();
  const PipeParams& pp = tee_->GetPipeParams();
  if (tee_->GetMode() == kModePipeDock && tee_->GetBasePoint() == 1) {
    const auto rows = Rows(tee_->Db(), tee_->Relation(),
                           platform::Sprintf("dy = %g && s >= %g && s <= %g && %s >= %g", double{r.dyBranch},
                                             double{r.s} - pp.sTolerance, double{r.s} + pp.sTolerance,
                                             CTee::PressureColumn(r.medium), double{r.p}),
                           12);
    r.dyRun = FillColumn(*pComboBoxDuct1, rows, 0, r.dyRun, false);
  } else if (tee_->GetMode() == kModePipeDock) {
    r.dyRun = OnlyValue(*pComboBoxDuct1, r.dyRun);
  } else {
    r.dyRun = FillColumn(*pComboBoxDuct1, Rows(tee_->Db(), tee_->Relation(), "", 12), 0, r.dyRun, false);
  }
}

void TTeeDlg::FillBranchDy() {
  TeeParams& r = tee_->Rec();
  const PipeParams& pp = tee_->GetPipeParams();
  if (tee_->GetMode() == kModePipeDock && tee_->GetBasePoint() == 1) {
    r.dyBranch = OnlyValue(*pComboBoxDuct2, r.dyBranch);
    return;
  }
  const std::string condition =
      tee_->GetMode() == kModePipeDock
          ? platform::Sprintf("Dy = %g && s >= %g && s <= %g && %s >= %g", double{r.dyRun}, double{r.s} - pp.sTolerance,
                              double{r.s} + pp.sTolerance, CTee::PressureColumn(r.medium), double{r.p})
          : platform::Sprintf("Dy = %g", double{r.dyRun});
  r.dyBranch = FillColumn(*pComboBoxDuct2, Rows(tee_->Db(), tee_->Relation(), condition, 12), 1, r.dyBranch, false);
}

void TTeeDlg::FillPressure() {
  TeeParams& r = tee_->Rec();
  if (tee_->GetMode() == kModePipeDock) {
    r.p = OnlyValue(*pComboBoxPressure, r.p);
    return;
  }
  const int column = r.medium == 1 ? 9 : r.medium == 3 ? 10 : 8;
  const auto rows = Rows(tee_->Db(), tee_->Relation(),
                         platform::Sprintf("Dy = %g && dy = %g", double{r.dyRun}, double{r.dyBranch}), 12);
  r.p = FillColumn(*pComboBoxPressure, rows, column, r.p, true);
}

void TTeeDlg::FillS() {
  TeeParams& r = tee_->Rec();
  if (tee_->GetMode() == kModePipeDock) {
    r.s = OnlyValue(*pS_Combo, r.s);
    return;
  }
  const auto rows = Rows(tee_->Db(), tee_->Relation(),
                         platform::Sprintf("Dy = %g && dy = %g", double{r.dyRun}, double{r.dyBranch}), 12);
  r.s = FillColumn(*pS_Combo, rows, 6, r.s, true);
}

void TTeeDlg::ReadRow() {
  TeeParams& r = tee_->Rec();
  if (dt::Condition(tee_->Db(), tee_->Relation(),
                    platform::Sprintf("Dy = %g && dy = %g && %s = %g", double{r.dyRun}, double{r.dyBranch},
                                      CTee::PressureColumn(r.medium), double{r.p})))
    tee_->ReadRow();
  const float values[] = {r.dnRun, r.dnBranch, r.l, r.h, r.s, r.r, r.m};
  for (int c = 0; c < 7; ++c) pStringGridParam->SetCell(c, 1, DoubleToStr(values[c]));
}

void TTeeDlg::UpdateCaption() {
  TeeParams& r = tee_->Rec();
  const std::uint32_t reducing = std::fabs(r.dyRun - r.dyBranch) > kTeeDlgSame ? 1 : 0;
  SetCaption(LoadLibStr(ids::kTeeCaption) + " (" + LoadLibStr(reducing ? ids::kTeeReducing : ids::kTeeEqual) + ")");
  if (reducing != r.reducing) {
    r.reducing = reducing;
    UpdatePreview();
  }
}

void TTeeDlg::HatchChanged(float angle, float step) {
  tee_->Rec().hatchAngle = angle;
  tee_->Rec().hatchStep = step;
}

void TTeeDlg::DuctChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  tee_->Rec().dyRun = static_cast<float>(StrToDouble(pComboBoxDuct1->Text()));
  ReadRow();
  if (tee_->GetMode() != kModePipeDock) FillBranchDy();
  FillPressure();
  // The branch and pressure lists moved to the run's own sizes: the row is the one they now show.
  ReadRow();
  UpdateCaption();
  FillS();
}

void TTeeDlg::BranchChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  tee_->Rec().dyBranch = static_cast<float>(StrToDouble(pComboBoxDuct2->Text()));
  if (tee_->GetMode() == kModePipeDock) {
    FillDy();
  } else {
    FillPressure();
  }
  UpdateCaption();
  ReadRow();
}

void TTeeDlg::PressureChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  tee_->Rec().p = static_cast<float>(StrToDouble(pComboBoxPressure->Text()));
  ReadRow();
  FillS();
}

void TTeeDlg::SChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  TeeParams& r = tee_->Rec();
  r.s = static_cast<float>(StrToDouble(pS_Combo->Text()));
  if (dt::Condition(tee_->Db(), tee_->Relation(),
                    platform::Sprintf("Dy = %g && dy = %g && s = %g", double{r.dyRun}, double{r.dyBranch}, double{r.s})))
    tee_->ReadRow();
  float p = r.p;
  SelectComboFloat(*pComboBoxPressure, p);
  pStringGridParam->SetCell(4, 1, DoubleToStr(r.s));
  pStringGridParam->SetCell(6, 1, DoubleToStr(r.m));
}

void TTeeDlg::AmbientClick(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  tee_->Rec().medium = pRadioButtonAmbAcid->Checked() ? 1 : pRadioButtonAmbWater->Checked() ? 3 : 0;
  ReadRow();
  FillPressure();
  ReadRow();
  FillS();
}

// --- the tee of the 2001 standard

TTeeDlg_01::TTeeDlg_01(ui::TComponent* owner, CTee_01* tee) : TTeeDlgBase(owner, tee, "TTeeDlg_01"), tee_(tee) {
  const auto quiet = updating.Hold();
  pComboBoxDuct1 = TeeCombo(this, this, "pComboBoxDuct1", "Проход условный Dy, мм", 0);
  pComboBoxN = TeeCombo(this, this, "pComboBoxN", "Исполнение", 1);
  pComboBoxN->SetSorted(true);
  pS_Combo = TeeCombo(this, this, "pS_Combo", "Толщина стенки S, мм", 2);
  pDiam = TeeCombo(this, this, "pDiam", "Диаметр наружный D1, мм", 3);
  pS1_Combo = TeeCombo(this, this, "pS1_Combo", "Толщина стенки S1, мм", 4);
  TranslateControls(this);
  Tee01Params& r = tee->Rec();
  SetUpCommon(r.hatchAngle, r.hatchStep, {6501, 6503, 6504, 6505, 6506});
  if (tee->GetMode() == kModePipeDock) pComboBoxDuct1->SetEnabled(false);
  FillAll();
  UpdateViewControls();
  for (ui::TComboBox* c : {pComboBoxDuct1, pComboBoxN, pS_Combo, pDiam, pS1_Combo})
    c->OnChange = ui::Bind(this, &TTeeDlg_01::ComboChange);
}

void TTeeDlg_01::FillFrom(int list) {
  Tee01Params& r = tee_->Rec();
  const dt::reference db = tee_->Db(), rel = tee_->Relation();
  if (list <= 0) {
    r.dy = tee_->GetMode() == kModePipeDock ? OnlyValue(*pComboBoxDuct1, r.dy)
                                             : FillColumn(*pComboBoxDuct1, Rows(db, rel, "", 11), 0, r.dy, false);
  }
  if (list <= 1) r.n = FillColumn(*pComboBoxN, Rows(db, rel, platform::Sprintf("Dy = %g", double{r.dy}), 11), 3, r.n, false);
  if (list <= 2)
    r.s = FillColumn(*pS_Combo, Rows(db, rel, platform::Sprintf("Dy = %g && n = %g", double{r.dy}, double{r.n}), 11), 4,
                     r.s, false);
  if (list <= 3)
    r.dn1 = FillColumn(
        *pDiam, Rows(db, rel, platform::Sprintf("Dy = %g && n = %g && s = %g", double{r.dy}, double{r.n}, double{r.s}), 11),
        5, r.dn1, false);
  if (list <= 4)
    r.s2 = FillColumn(*pS1_Combo,
                      Rows(db, rel,
                           platform::Sprintf("Dy = %g && n = %g && dn = %g && s = %g", double{r.dy}, double{r.n},
                                             double{r.dn1}, double{r.s}),
                           11),
                      6, r.s2, false);
  ReadRow();
  UpdateCaption();
}

void TTeeDlg_01::FillAll() { FillFrom(0); }

void TTeeDlg_01::ReadRow() {
  Tee01Params& r = tee_->Rec();
  Tee01Params row = r;
  if (dt::Condition(tee_->Db(), tee_->Relation(),
                    platform::Sprintf("Dy = %g && n = %g && s = %g && dn = %g && s2 = %g", double{r.dy}, double{r.n},
                                      double{r.s}, double{r.dn1}, double{r.s2})) &&
      tee_->ReadRow(row)) {
    r.dn = row.dn, r.dm = row.dm, r.l = row.l, r.h = row.h, r.r = row.r, r.m = row.m;
  }
  const float values[] = {r.dn, r.l, r.h, r.r, r.m};
  for (int c = 0; c < 5; ++c) pStringGridParam->SetCell(c, 1, DoubleToStr(values[c]));
}

void TTeeDlg_01::UpdateCaption() {
  Tee01Params& r = tee_->Rec();
  const std::uint32_t reducing = std::fabs(r.dn - r.dn1) > kTeeDlgSame ? 1 : 0;
  SetCaption(LoadLibStr(ids::kTee01Caption) + " (" + LoadLibStr(reducing ? ids::kTee01Reducing : ids::kTee01Equal) +
             ")");
  if (reducing != r.reducing) {
    r.reducing = reducing;
    UpdatePreview();
  }
}

void TTeeDlg_01::HatchChanged(float angle, float step) {
  tee_->Rec().hatchAngle = angle;
  tee_->Rec().hatchStep = step;
}

void TTeeDlg_01::ComboChange(ui::TObject* sender) {
  // The lists refill themselves: whatever they select afterwards is taken as it is.
  auto* combo = static_cast<ui::TComboBox*>(sender);
  Tee01Params& r = tee_->Rec();
  const auto value = static_cast<float>(StrToDouble(combo->Text()));
  const auto quiet = updating.Hold();
  if (combo == pComboBoxDuct1) {
    r.dy = value;
    FillFrom(1);
  } else if (combo == pComboBoxN) {
    r.n = value;
    FillFrom(2);
  } else if (combo == pS_Combo) {
    r.s = value;
    FillFrom(3);
  } else if (combo == pDiam) {
    r.dn1 = value;
    FillFrom(4);
  } else {
    r.s2 = value;
    FillFrom(5);
  }
}

bool RunTeeDialog(CTee& copy) {
  TTeeDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

bool RunTee01Dialog(CTee_01& copy) {
  TTeeDlg_01 dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
