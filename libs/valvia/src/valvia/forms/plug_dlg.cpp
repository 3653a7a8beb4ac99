/*
 * Dialogs for the elliptical plugs of the 1983 and 2001 standards, each working directly on the
 * parameters of the plug it is given. A choice in a list is written to the record or used as a
 * table condition, the matching row is read, and the dependent lists and the grid of derived
 * values are renewed. Handlers return at once while `updating` is held, so refilling a list does
 * not set off another round. The 1983 dialog also ties the pressure to the medium, while the 2001
 * one narrows four lists from the bore down to the wall.
 */
#include "valvia/forms/plug_dlg.h"

#include <cmath>
#include <cstring>

#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/plug.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

// The least p2 that counts as a pressure for medium 1; below it, as with 0, that medium is not
// offered.
constexpr float kPlugAcidMin = 0.001f;

}  // namespace

// --- the plug of the 1983 standard

TPlugDlg::TPlugDlg(ui::TComponent* owner, CPlug* plug)
    : TFittingDlg(owner, plug, "TPlugDlg", "Заглушка эллиптическая ГОСТ 17379-83", help::kPlug), plug_(plug) {
  pPass = AddCombo("pPass", "Проход условный Dy, мм", 0);
  pComboBoxPressure = AddCombo("pComboBoxPressure", "Условное давление P, МПа", 1);
  pS = AddCombo("pS", "Толщина стенки S, мм", 2);
  pGroupBoxAmbient = AddGroup("pGroupBoxAmbient", "Тип среды ", {8, 92, 296, 76});
  pRadioButtonAmbNormal = AddRadio(pGroupBoxAmbient, "pRadioButtonAmbNormal", "Неагрессивная", 0);
  pRadioButtonAmbAcid = AddRadio(pGroupBoxAmbient, "pRadioButtonAmbAcid", "Среднеагрессивная", 1);
  pRadioButtonAmbWater = AddRadio(pGroupBoxAmbient, "pRadioButtonAmbWater", "Пар или горячая вода", 2);
  pCutCheck = AddCheck("pCutCheck", "Разрез", 0);
  pOs = AddCheck("pOs", "Ось рисовать", 1);
  pSpecObj = AddCheck("pSpecObj", "Создать объект спецификации", 2);
  AddHatch(plug->Rec().hatchAngle, plug->Rec().hatchStep);
  TranslateControls(this);
  OnShow = ui::Bind(this, &TPlugDlg::FormShow);
  pPass->OnChange = ui::Bind(this, &TPlugDlg::PassChange);
  pS->OnChange = ui::Bind(this, &TPlugDlg::SChange);
  pComboBoxPressure->OnChange = ui::Bind(this, &TPlugDlg::PressureChange);
  for (ui::TRadioButton* r : {pRadioButtonAmbNormal, pRadioButtonAmbAcid, pRadioButtonAmbWater})
    r->OnClick = ui::Bind(this, &TPlugDlg::AmbientClick);
  pCutCheck->OnClick = ui::Bind(this, &TPlugDlg::CutClick);
  BindAxisBox(pOs);
  BindSpcBox(pSpecObj);
}

// Loads the lists from the record. The hold keeps the handlers quiet, and the bore list comes
// first because the wall and pressure lists are filtered by r.pass.
void TPlugDlg::FormShow(ui::TObject*) {
  const auto quiet = updating.Hold();
  PlugParams& r = plug_->Rec();
  SetGridCaptions({5002, 5003, 5004, 5005});
  FillDistinct(*pPass, Column(ReadRealRows(plug_->Db(), plug_->RelationA(), "", 8), 0), r.pass);
  FillS();
  FillPressure();
  pOs->SetChecked(plug_->GetAxis());
  pSpecObj->SetChecked(plug_->GetSpc());
  pCutCheck->SetChecked(plug_->GetView() == 1);
  (r.medium == 1 ? pRadioButtonAmbAcid : r.medium == 3 ? pRadioButtonAmbWater : pRadioButtonAmbNormal)->SetChecked(true);
  // Hatch settings are open only while the plug is drawn in section.
  EnableHatch(pCutCheck->Checked());
  const bool free = plug_->GetMode() != kModePipeDock;
  for (ui::TComboBox* c : {pComboBoxPressure, pPass, pS}) EnableCombo(c, free);
  CheckAcid();
  // Comes after CheckAcid, which may enable the acid button. In the dock mode all three must end
  // up disabled, and otherwise the state CheckAcid chose is kept.
  for (ui::TRadioButton* b : {pRadioButtonAmbNormal, pRadioButtonAmbAcid, pRadioButtonAmbWater}) {
    if (!free) b->SetEnabled(false);
  }
  ShowGrid();
  UpdatePreview();
}

// Offers only the walls that the first relation lists for the current bore, so r.pass must be up
// to date before the call.
void TPlugDlg::FillS() {
  PlugParams& r = plug_->Rec();
  FillDistinct(*pS, Column(ReadRealRows(plug_->Db(), plug_->RelationA(), platform::Sprintf("pass = %0.0f", double{r.pass}), 8), 3),
               r.s);
}

// Each medium has its own pressure column and record field: 0 takes column 4 and p1, 1 takes
// column 5 and p2, anything else column 6 and p3. PassChange reads its row by the same layout, so
// the two must change together.
void TPlugDlg::FillPressure() {
  PlugParams& r = plug_->Rec();
  const int column = r.medium == 0 ? 4 : r.medium == 1 ? 5 : 6;
  float& field = r.medium == 0 ? r.p1 : r.medium == 1 ? r.p2 : r.p3;
  FillDistinct(*pComboBoxPressure,
               Column(ReadRealRows(plug_->Db(), plug_->RelationB(), platform::Sprintf("pass = %g", double{r.pass}), 8), column),
               field);
}

// Decides from the row just read whether medium 1 is possible. With p2 at 0 the button is disabled
// and medium 1 falls back to 0, while medium 3 stays. The pressure is then taken anew, as the
// medium may have changed. Callers run it before FillPressure, which picks its column by the
// medium.
void TPlugDlg::CheckAcid() {
  PlugParams& r = plug_->Rec();
  if (r.p2 >= kPlugAcidMin) {
    pRadioButtonAmbAcid->SetEnabled(true);
    return;
  }
  const auto quiet = updating.Hold();
  pRadioButtonAmbAcid->SetChecked(false);
  pRadioButtonAmbAcid->SetEnabled(false);
  if (r.medium != 3) {
    pRadioButtonAmbNormal->SetChecked(true);
    r.medium = 0;
  }
  plug_->TakeMediumPressure();
}

void TPlugDlg::ShowGrid() {
  const PlugParams& r = plug_->Rec();
  SetGridValues({DoubleToStr(r.di), DoubleToStr(r.h), DoubleToStr(r.p), DoubleToStr(r.m)});
}

// NaN marks a value that is not to be stored, so angle and step can be changed one at a time.
void TPlugDlg::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) plug_->Rec().hatchAngle = angle;
  if (!std::isnan(step)) plug_->Rec().hatchStep = step;
}

// First takes the sizes belonging to the bore alone, then fills the wall list for it, and only
// then reads the row by bore and wall together. The acid check and the pressure list follow
// because they depend on that row.
void TPlugDlg::PassChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  PlugParams& r = plug_->Rec();
  r.pass = ComboValue(*pPass);
  float row[8] = {};
  if (SetCondition(plug_->Db(), plug_->RelationB(), platform::Sprintf("pass = %g", double{r.pass})) &&
      ReadRow(plug_->Db(), plug_->RelationB(), row, sizeof row)) {
    // row[3] is not taken here; the wall used in the later query is r.s.
    r.pass = row[0], r.di = row[1], r.h = row[2], r.p1 = row[4], r.p2 = row[5], r.p3 = row[6], r.m = row[7];
    plug_->TakeMediumPressure();
  }
  FillS();
  plug_->ReadFull(platform::Sprintf("pass = %g && s = %g", double{r.pass}, double{r.s}));
  CheckAcid();
  FillPressure();
  ShowGrid();
}

// The bore stays, so its list is left alone; another wall can mean other pressures, hence the acid
// check and the refilled pressure list.
void TPlugDlg::SChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  PlugParams& r = plug_->Rec();
  r.s = ComboValue(*pS);
  plug_->ReadFull(platform::Sprintf("pass = %g && s = %g", double{r.pass}, double{r.s}));
  CheckAcid();
  FillPressure();
  ShowGrid();
}

void TPlugDlg::PressureChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  PlugParams& r = plug_->Rec();
  // The chosen pressure is not assigned to the record here but serves as a search key in the
  // column of the current medium. The row found may carry another wall, so the wall list is
  // renewed after it.
  plug_->ReadFull(platform::Sprintf("pass = %g && %s = %g", double{r.pass}, CPlug::PressureColumn(r.medium),
                                    double{ComboValue(*pComboBoxPressure)}));
  FillS();
  ShowGrid();
}

void TPlugDlg::AmbientClick(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  PlugParams& r = plug_->Rec();
  // The steam and hot water button stands for 3, not 2; the other code here tests for the same
  // numbers.
  r.medium = pRadioButtonAmbAcid->Checked() ? 1 : pRadioButtonAmbNormal->Checked() ? 0 : 3;
  plug_->TakeMediumPressure();
  // Pressures of another medium sit in another column, so the list has to be rebuilt after each
  // switch.
  FillPressure();
  ShowGrid();
}

void TPlugDlg::CutClick(ui::TObject*) {
  if (updating) return;
  plug_->SetView(pCutCheck->Checked() ? 1 : 0);
  EnableHatch(pCutCheck->Checked());
  UpdatePreview();
  ShowGrid();
}

// --- the plug of the 2001 standard

TPlugDlg_01::TPlugDlg_01(ui::TComponent* owner, CPlug_01* plug)
    : TFittingDlg(owner, plug, "TPlugDlg_01", "Заглушка эллиптическая ГОСТ 17379-2001", help::kPlug), plug_(plug) {
  pPass = AddCombo("pPass", "Проход условный Dy, мм", 0);
  pComboBoxN = AddCombo("pComboBoxN", "Исполнение", 1);
  pComboBoxN->SetSorted(true);
  diCombo = AddCombo("diCombo", "Наружный диаметр D, мм", 2);
  pS = AddCombo("pS", "Толщина стенки T, мм", 3);
  pCutCheck = AddCheck("pCutCheck", "Разрез", 0);
  pOs = AddCheck("pOs", "Ось рисовать", 1);
  pSpecObj = AddCheck("pSpecObj", "Создать объект спецификации", 2);
  AddHatch(plug->Rec().hatchAngle, plug->Rec().hatchStep);
  TranslateControls(this);
  OnShow = ui::Bind(this, &TPlugDlg_01::FormShow);
  // The four lists share one handler, which tells them apart by the sender.
  for (ui::TComboBox* c : {pPass, pComboBoxN, diCombo, pS}) c->OnChange = ui::Bind(this, &TPlugDlg_01::ComboChange);
  pCutCheck->OnClick = ui::Bind(this, &TPlugDlg_01::CutClick);
  BindAxisBox(pOs);
  BindSpcBox(pSpecObj);
}

void TPlugDlg_01::FormShow(ui::TObject*) {
  const auto quiet = updating.Hold();
  SetGridCaptions({6603, 6604});
  pOs->SetChecked(plug_->GetAxis());
  pSpecObj->SetChecked(plug_->GetSpc());
  pCutCheck->SetChecked(plug_->GetView() == 1);
  EnableHatch(pCutCheck->Checked());
  // In the dock mode only the bore is fixed; the other three lists stay open, unlike in the 1983
  // dialog.
  EnableCombo(pPass, plug_->GetMode() != kModePipeDock);
  FillFrom(0);
  ShowGrid();
  UpdatePreview();
}

// Refills the list at the given level and those below it, each filtered by the choices above:
// bore, n, outer diameter, wall. FillFrom(2) renews the diameter and wall lists and leaves the
// first two as they are. The order must stay top down, since each condition reads fields of the
// levels before it.
void TPlugDlg_01::FillFrom(int first) {
  Plug01Params& r = plug_->Rec();
  const dt::reference db = plug_->Db(), rel = plug_->Relation();
  // Reads one float column of the matching rows. Rows arrive as raw bytes, so the value is copied
  // from its offset: column 2 starts at byte 8. This holds as long as the fields before it are
  // floats.
  auto reals = [&](const std::string& condition, int column) {
    std::vector<float> out;
    ResetRelation(db, rel);
    for (const auto& bytes : ReadRows(db, rel, condition, kPlug01RowSize)) {
      float v = 0;
      std::memcpy(&v, bytes.data() + column * sizeof(float), sizeof v);
      out.push_back(v);
    }
    return out;
  };
  if (first <= 0) FillDistinct(*pPass, reals("", 0), r.pass);
  if (first <= 1) FillDistinct(*pComboBoxN, reals(platform::Sprintf("pass = %g", double{r.pass}), 1), r.n);
  if (first <= 2)
    FillDistinct(*diCombo, reals(platform::Sprintf("pass = %0.0f && n = %g", double{r.pass}, double{r.n}), 2), r.di);
  if (first <= 3)
    FillDistinct(*pS,
                 reals(platform::Sprintf("pass = %0.0f && n = %g && di = %g", double{r.pass}, double{r.n}, double{r.di}), 3),
                 r.s);
}

// All four keys are needed to name one row, so it is called after the lists below the changed one
// have been refilled.
void TPlugDlg_01::ReadRow() {
  const Plug01Params& r = plug_->Rec();
  plug_->ReadFull(platform::Sprintf("pass = %g && n = %g && di = %g && s = %g", double{r.pass}, double{r.n},
                                    double{r.di}, double{r.s}));
}

void TPlugDlg_01::ShowGrid() {
  const Plug01Params& r = plug_->Rec();
  // Here m is text in a fixed field, not a number as in the 1983 plug, so it is shown without
  // conversion.
  SetGridValues({DoubleToStr(r.h), ReadFixed(r.m, sizeof r.m)});
}

void TPlugDlg_01::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) plug_->Rec().hatchAngle = angle;
  if (!std::isnan(step)) plug_->Rec().hatchStep = step;
}

// Stores the chosen value in its own field and refills only the levels below. A new n, for
// example, renews diameters and walls but not the bores. The wall is the last level, so its branch
// refills nothing. The full row is read last, from the final set of keys.
void TPlugDlg_01::ComboChange(ui::TObject* sender) {
  if (updating) return;
  const auto quiet = updating.Hold();
  auto* combo = static_cast<ui::TComboBox*>(sender);
  Plug01Params& r = plug_->Rec();
  const float value = ComboValue(*combo);
  if (combo == pPass) {
    r.pass = value;
    FillFrom(1);
  } else if (combo == pComboBoxN) {
    r.n = value;
    FillFrom(2);
  } else if (combo == diCombo) {
    r.di = value;
    FillFrom(3);
  } else {
    r.s = value;
  }
  ReadRow();
  ShowGrid();
}

void TPlugDlg_01::CutClick(ui::TObject*) {
  if (updating) return;
  plug_->SetView(pCutCheck->Checked() ? 1 : 0);
  EnableHatch(pCutCheck->Checked());
  UpdatePreview();
  ShowGrid();
}

// The dialog edits the given plug as the user works, so after Cancel the changes remain in it and
// the caller has to drop the copy when this returns false.
bool RunPlugDialog(CPlug& copy) {
  TPlugDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

bool RunPlug01Dialog(CPlug_01& copy) {
  TPlugDlg_01 dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
