/*
 * Lets the user choose an axial fan by purpose, design, flow and pressure. Opening the dialog
 * loads the catalogue rows into allRows; the lists of sizes and motors are filtered from them, and
 * the chosen row is kept in current. The duty point is held in Params.conn3, flow as width and
 * pressure as height, and the placement in the other fields of Params. An empty size combo is the
 * shared sign that no fan fits: it zeroes the grid, disables OK and replaces the preview. Updating
 * mutes handlers while code sets controls.
 */
#include "vediruvavor/forms/equipment/axial_fan_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/equipment/cell_texts.h"
#include "vediruvavor/dialogs/chart_form.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/elements/flex_inserts.h"
#include "vediruvavor/forms/equipment/fan_chart_call.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent::equip {
namespace {

constexpr int kHelpAxialFan = 2059;
constexpr int kHelpChart23 = 2060, kHelpChart24 = 2062, kHelpChart25 = 2064, kHelpChart26 = 2066;
// The tolerance for duty points and for codes that the catalogue rows store as floats.
constexpr float kNear = 0.1f;
constexpr int kCells = 7;

// Catalogue texts are in code page 1251 and the controls use UTF-8. Comparisons are made on the
// converted text, and SetMk converts back before storing.
std::string Mk(const CRecordVentOs& r) { return platform::FromCp1251(FieldText(r.MK_VENT, sizeof r.MK_VENT)); }
std::string Motor(const CRecordVentOs& r) { return platform::FromCp1251(FieldText(r.MK_Motor, sizeof r.MK_Motor)); }
void SetMk(CRecordVentOs& r, const std::string& shown) { SetFieldText(r.MK_VENT, sizeof r.MK_VENT, platform::ToCp1251(shown)); }

int Rounded(float value) { return static_cast<int>(std::lround(value)); }

// Keeps the row nearer to the target; a negative distance means none is kept yet.
void TrackNearest(const CRecordVentOs& row, double value, double target, double& distance, CRecordVentOs& kept) {
  // The kept distance is rounded to a whole number: a row 12.4 away is stored as 12, so a later
  // row at 12.2 does not replace it, while one at 11.9 does.
  const double d = std::fabs(value - target);
  if (distance < 0 || d < distance) {
    kept = row;
    distance = std::floor(d + 0.5);
  }
}

}  // namespace

TVentOsDlg4::TVentOsDlg4(ui::TComponent* owner, const CRecordVentOs& row, const CElemData& block, int mode)
    : TCommonDlg2(owner), current(row) {
  SetName("TVentOsDlg4");
  SetCaption("Вентилятор oсевой");
  SetHelpTopic(kHelpAxialFan);
  SetClientWidth(486);
  SetClientHeight(432);
  nearestFlow.kIsp = nearestFlow.kNazn = nearestPres.kIsp = nearestPres.kNazn = -1;
  // In this mode the dialog can be looked through, but OnWorkPointChange keeps OK disabled.
  if (mode == 10) bEditable = 0;
  Params = block;
  ElemType = types::kAxialFan;

  GroupBox1 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Типоразмер вентилятора", {8, 168, 250, 46});
  pComboBoxMarka = ui::NewControl<ui::TComboBox>(this, GroupBox1, "pComboBoxMarka", {8, 18, 234, 21});
  Label3 = ui::NewLabel(this, this, "Label3", "Конструктивное исполнение", {8, 226, 0, 0});
  pComboBoxIspKonstr = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxIspKonstr", {190, 222, 68, 21});
  for (ui::TComboBox* c : {pComboBoxMarka, pComboBoxIspKonstr}) {
    c->SetStyle(ui::csDropDownList);
    c->SetSorted(true);
  }
  Label2 = ui::NewLabel(this, this, "Label2", "Высотная отм. в т.1(2), м", {8, 288, 0, 0});
  pEditH1 = ui::NewControl<ui::TEdit>(this, this, "pEditH1", {170, 284, 88, 21});
  pEditH1->SetEnabled(false);
  pCheckBoxSetInsert = ui::NewCheckBox(this, this, "pCheckBoxSetInsert", "Присоединение гибких вставок", {8, 314, 0, 0});
  pGroupVid2 = ui::NewControl<ui::TGroupBox>(this, this, "pGroupVid2", "Вид", {270, 226, 216, 108});
  pRadioButtonViewUP = ui::NewRadioButton(this, pGroupVid2, "pRadioButtonViewUP", "Вид сверху", {10, 16, 0, 0});
  pRadioButtonViewUP->SetEnabled(false);
  pRadioButtonRot0 = ui::NewRadioButton(this, pGroupVid2, "pRadioButtonRot0", "Главный вид", {10, 34, 0, 0});
  pRadioButtonRot1 = ui::NewRadioButton(this, pGroupVid2, "pRadioButtonRot1", "Вид слева", {10, 52, 0, 0});
  pRadioButtonRot2 = ui::NewRadioButton(this, pGroupVid2, "pRadioButtonRot2", "Вид сзади", {10, 70, 0, 0});
  pRadioButtonRot3 = ui::NewRadioButton(this, pGroupVid2, "pRadioButtonRot3", "Вид справа", {10, 88, 0, 0});
  pGroupPriv2->SetTop(340);
  pGrid->SetTop(386 - 39);
  for (ui::TButton* b : {pButtonOk, pButtonCancel, pButtonHelp}) b->SetTop(398);

  for (ui::TRadioButton* r : {pRadioButtonViewUP, pRadioButtonRot0, pRadioButtonRot1, pRadioButtonRot2, pRadioButtonRot3})
    r->OnClick = ui::Bind(this, &TVentOsDlg4::pRadioButtonViewUPClick);
  pComboBoxIspKonstr->OnChange = [this](ui::TObject*) {
    if (Updating) return;
    // OnHideForm reads the new design code into current first, because RebuildSizes filters by it.
    // The calculation button is enabled last, since Select disables it.
    OnHideForm();
    RebuildSizes(true);
    if (pComboBoxMarka->Items().Count() > 0) Select();
    pButtonCalc->SetEnabled(true);
  };
  pComboBoxMarka->OnChange = [this](ui::TObject*) {
    if (!Updating) SelectSize();
  };
  pEditWork->OnExit = [this](ui::TObject*) { CheckIntRange(pEditWork, 1, static_cast<int>(kMaxFlow)); };
  pEditPres->OnExit = [this](ui::TObject*) { CheckIntRange(pEditPres, 1, static_cast<int>(kMaxFlow)); };
  pButtonCalc->OnClick = [this](ui::TObject*) { Select(); };
  pButtonHar->OnClick = ui::Bind(this, &TVentOsDlg4::pButtonHarClick);
  // Mouse release comes from the user alone, so ticks set by UpdateInsertCheck don't pass for the
  // user's wish. The flag is inverted: 1 means no inserts.
  pCheckBoxSetInsert->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    noInsertWish = !pCheckBoxSetInsert->Checked();
    Params.optionFlag = noInsertWish ? 1 : 0;
  };
  pEditH->OnChange = [this](ui::TObject* s) {
    // Without a size in the list there are no fan dimensions to work out the height from.
    if (pComboBoxMarka->Items().Count() == 0) return;
    heightEdited = true;
    pEditHExit(s);
  };
  pEditH->OnExit = ui::Bind(this, &TVentOsDlg4::pEditHExit);
  pEditH->OnKeyPress = [this](ui::TObject*, ui::TChar& key) { FilterNumKey(7, key, true, true, pEditH->Text()); };
  OnHide = [this](ui::TObject*) { OnHideForm(); };
}

// In a section view the height runs along y, otherwise along z; SetAnchorHeight must make the same
// choice.
double TVentOsDlg4::AnchorHeight() const { return ViewRec.sectionFlag != 0 ? Params.y : Params.z; }

void TVentOsDlg4::SetAnchorHeight(double height) {
  if (ViewRec.sectionFlag != 0) Params.y = height;
  else Params.z = height;
}

// --- showing ---

void TVentOsDlg4::OnShowForm() {
  // The check box has to be set from Params before its state is read into the two fields that
  // follow.
  ExchangeInsertBox(pCheckBoxSetInsert, false, true);
  insertsPossible = pCheckBoxSetInsert->Enabled();
  noInsertWish = !pCheckBoxSetInsert->Checked();
  floorLevel = ViewBaseLevel();
  // A negative design code marks a new element, which starts from the saved defaults instead of a
  // catalogue row.
  if (current.kIsp < -0.1f) {
    FromDefaults = true;
    if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) {
      // GetDefaults works on a plain byte block, so the parameters are copied there and back;
      // ElemData must hold at least sizeof Params bytes.
      ElemData bytes{};
      std::memcpy(bytes.data(), &Params, sizeof Params);
      GetDefaults(f->Config(), ElemType, bytes, nullptr);
      std::memcpy(&Params, bytes.data(), sizeof Params);
    }
    // The defaults keep the design code in materialIndex and the purpose in thickness. They are
    // taken only with a usable flow, pressure and design; otherwise current stays negative and
    // FillPurposes starts from the first catalogue row.
    if (Params.conn3.width > 0.1 && Params.conn3.height > 0.1 && Params.materialIndex > 0) {
      current.kIsp = static_cast<float>(Params.materialIndex);
      current.kNazn = std::round(Params.thickness);
    }
  }
  TCommonDlg::OnShowForm();
  InitViewButtons(pRadioButtonRot0, pRadioButtonRot1, pRadioButtonRot2, pRadioButtonRot3, pRadioButtonViewUP);
  SetGridHeader();
  // The steps build on each other: the purposes are gathered from the loaded rows, the lists need
  // the chosen purpose, and the mounting height needs the dimensions of the row chosen by then.
  LoadAllRows();
  FillPurposes();
  RebuildLists(true);
  ShowMountHeight();
  if (ElemType == types::kAxialFan || ElemType == types::kRoofFan) {
    // UpdatePreview returns at once while Updating is set, so the flag is cleared first.
    Updating = false;
    UpdatePreview();
  }
}

// Reads the controls into Params and current. It also serves as the first step of Select and of a
// change of design, not just on hiding.
void TVentOsDlg4::OnHideForm() {
  Params.conn3.width = dialogs::TextToNumber(pEditWork->Text());
  Params.conn3.height = dialogs::TextToNumber(pEditPres->Text());
  const int index = pComboBoxIspNazn->ItemIndex();
  // The code is the position in PurposeList, not in the combo, which holds just the purposes that
  // occur in the catalogue. If these are entries 1 and 3, choosing the second item gives 3.
  current.kNazn = index < 0 ? -1.0f
                            : static_cast<float>(PurposeList.IndexOf(pComboBoxIspNazn->Items()[index]));
  ReadDesignCode();
}

bool TVentOsDlg4::ReadTable(std::vector<CRecordVentOs>& rows) { return fit::ReadCatalogRows(ElemType, rows); }

void TVentOsDlg4::LoadAllRows() {
  allRows.clear();
  std::vector<CRecordVentOs> rows;
  if (!ReadTable(rows)) return;
  for (CRecordVentOs& r : rows) {
    // FindVentOsRow applies the same FixRecord to its own copy of the table, so the row chosen
    // here can be found again there.
    FixRecord(r);
    allRows.push_back(r);
  }
}

void TVentOsDlg4::FillPurposes() {
  pComboBoxIspNazn->Items().Clear();
  fitRows.clear();
  sizeRows.clear();
  for (const CRecordVentOs& r : allRows) {
    // Happens for the first row at most when its codes are not negative, as current then takes
    // them. The duty point becomes the middle of the ranges: 1000 to 3000 gives 2000.
    if (current.kNazn < 0 || current.kIsp < 0) {
      current = r;
      Params.conn3.width = (r.Min_Work + r.Max_Work) * 0.5;
      Params.conn3.height = (r.Min_Pres + r.Max_Pres) * 0.5;
    }
    AddPurposeItem(Rounded(r.kNazn));
  }
  if (allRows.empty()) return;
  const int purpose = Rounded(current.kNazn);
  // The code is checked against the length of PurposeList before it is used as an index; an
  // unknown one falls back to the first item.
  int index = purpose >= 0 && purpose < PurposeList.Count() ? pComboBoxIspNazn->Items().IndexOf(PurposeList[purpose]) : -1;
  pComboBoxIspNazn->SetItemIndex(index < 0 ? 0 : index);
  bool found = Params.conn3.width >= 0.1 && Params.conn3.height >= 0.1;
  if (!found) {
    // With no duty point stored, the middle of the first row with the same purpose and design is
    // used. If there is none, the two boxes are left alone.
    for (const CRecordVentOs& r : allRows) {
      if (r.kIsp != current.kIsp || r.kNazn != current.kNazn) continue;
      Params.conn3.width = (r.Min_Work + r.Max_Work) * 0.5;
      Params.conn3.height = (r.Min_Pres + r.Max_Pres) * 0.5;
      found = true;
      break;
    }
  }
  if (found) {
    pEditWork->SetText(dialogs::ChartNumberText(Params.conn3.width));
    pEditPres->SetText(dialogs::ChartNumberText(Params.conn3.height));
  }
}

// --- the lists ---

bool TVentOsDlg4::RowFits(const CRecordVentOs& row) const {
  const float flow = static_cast<float>(dialogs::TextToNumber(pEditWork->Text()));
  const float pressure = static_cast<float>(dialogs::TextToNumber(pEditPres->Text()));
  // Zero in either box fits no row at all.
  if (flow == 0 || pressure == 0) return false;
  // Both ends of the ranges are widened by 0.1: with 1000 to 3000, a flow of 999.95 or 3000.05
  // still fits.
  return flow + kNear > row.Min_Work && row.Max_Work + kNear > flow && pressure + kNear > row.Min_Pres &&
         row.Max_Pres + kNear > pressure;
}

// Refills the size combo and the row lists for the current purpose, design and duty point.
// withDesigns also rebuilds the design combo and lets the code move to another design when the
// current one offers nothing. Select passes false, so the user's design stays and an empty result
// is reported.
void TVentOsDlg4::RebuildLists(bool withDesigns) {
  fitRows.clear();
  sizeRows.clear();
  purposeRows_.clear();
  firstSizeRows_.clear();
  // "-1" stands for no fitting designation yet; the first one found replaces it and collects its
  // rows as the fallback.
  std::string firstDesignation = "-1";
  if (withDesigns) pComboBoxIspKonstr->Items().Clear();
  pComboBoxMarka->Items().Clear();
  // The two ends of a range share one distance, so the row kept is the one with either end closest
  // to the window. NotFoundText quotes these rows.
  double flowDistance = -1, presDistance = -1;
  int firstDesign = -1;
  const std::string currentMk = Mk(current);
  const auto pass = [&]() {
    for (const CRecordVentOs& r : allRows) {
      // The first row of the purpose supplies the design for the second pass, whether or not it
      // fits the duty point.
      if (firstDesign == -1 && std::fabs(r.kNazn - current.kNazn) < kNear) firstDesign = Rounded(r.kIsp);
      if (std::fabs(r.kIsp - current.kIsp) < kNear && std::fabs(r.kNazn - current.kNazn) < kNear) {
        TrackNearest(r, r.Min_Work, window[0], flowDistance, nearestFlow);
        TrackNearest(r, r.Max_Work, window[1], flowDistance, nearestFlow);
        TrackNearest(r, r.Min_Pres, window[2], presDistance, nearestPres);
        TrackNearest(r, r.Max_Pres, window[3], presDistance, nearestPres);
      }
      // From here on rows of other purposes are out. The design is listed before the fit test, so
      // the user can also pick designs without a fan for this duty point.
      if (r.kNazn != current.kNazn) continue;
      if (withDesigns) AddDesignItem(r.kIsp);
      purposeRows_.push_back(r);
      if (r.kIsp != current.kIsp || !RowFits(r)) continue;
      const std::string mk = Mk(r);
      if (pComboBoxMarka->Items().IndexOf(mk) < 0) pComboBoxMarka->Items().Add(mk);
      fitRows.push_back(r);
      if (mk == currentMk) sizeRows.push_back(r);
      if (firstDesignation == "-1") firstDesignation = mk;
      if (mk == firstDesignation) firstSizeRows_.push_back(r);
    }
  };
  pass();
  if (firstSizeRows_.empty() && sizeRows.empty() && !Updating && withDesigns) {
    // The current design has no fitting row, so the pass is repeated with the first design of the
    // purpose.
    current.kIsp = static_cast<float>(firstDesign);
    pass();
  }
  if (sizeRows.empty()) {
    // The current designation doesn't fit, so the first fitting one takes over, and the name and
    // motor in use must change with it.
    sizeRows = firstSizeRows_;
    if (!sizeRows.empty()) {
      SetMk(current, Mk(sizeRows.front()));
      motorName = Motor(sizeRows.front());
    }
  }
  // Nothing fits in either pass. All rows of the purpose are taken so that a row is still at hand,
  // but the size combo gets fitting ones alone and may stay empty.
  if (sizeRows.empty() && !Updating && withDesigns) {
    sizeRows.clear();
    pComboBoxIspKonstr->Items().Clear();
    pComboBoxMarka->Items().Clear();
    bool first = true;
    for (const CRecordVentOs& r : purposeRows_) {
      if (first) {
        SetMk(current, Mk(r));
        motorName = Motor(r);
        current.kIsp = r.kIsp;
        first = false;
      }
      AddDesignItem(r.kIsp);
      sizeRows.push_back(r);
      if (r.kIsp == current.kIsp && RowFits(r) && pComboBoxMarka->Items().IndexOf(Mk(r)) < 0)
        pComboBoxMarka->Items().Add(Mk(r));
    }
  }
  UpdateInsertCheck();
  // True means SelectDesign has moved to another design and already rebuilt the sizes, so the
  // selection below must not run on top of that.
  if (withDesigns && SelectDesign()) {
    EndListUpdate();
    return;
  }
  const int index = pComboBoxMarka->Items().IndexOf(Mk(current));
  if (index < 0 && pComboBoxMarka->Items().Count() > 0) {
    // The combo has sizes but not the current one: its first item is taken and the rows are
    // collected again for that name.
    SetMk(current, pComboBoxMarka->Items()[0]);
    RebuildSizeRows(true);
    EndListUpdate();
    return;
  }
  pComboBoxMarka->SetItemIndex(index < 0 && pComboBoxMarka->Items().Count() > 0 ? 0 : index);
  ShowCurrentRow();
  EndListUpdate();
}

void TVentOsDlg4::RebuildSizes(bool pickFirst) {
  fitRows.clear();
  for (const CRecordVentOs& r : allRows) {
    if (r.kNazn != current.kNazn || r.kIsp != current.kIsp) continue;
    // Rows are kept here without regard to the duty point, which is why SelectSize tests RowFits
    // again.
    fitRows.push_back(r);
    const bool fits = RowFits(r);
    if (pickFirst && fits) {
      SetMk(current, Mk(r));
      motorName = Motor(r);
      pComboBoxMarka->SetItemIndex(pComboBoxMarka->Items().IndexOf(Mk(r)));
      pickFirst = false;
    }
    if (Mk(r) == Mk(current) && fits) sizeRows.push_back(r);
  }
  // pickFirst is still set only when it was asked for and nothing fitted; the grid is then
  // refreshed from the rows already held.
  if (pickFirst) ShowCurrentRow();
}

void TVentOsDlg4::RebuildSizeRows(bool pickFirst) {
  sizeRows.clear();
  const std::string mk = Mk(current);
  for (const CRecordVentOs& r : fitRows) {
    if (r.kNazn != current.kNazn || r.kIsp != current.kIsp || Mk(r) != mk) continue;
    sizeRows.push_back(r);
    // The list gets all rows of the designation, while the motor name comes from the first that
    // fits the duty point.
    if (pickFirst && RowFits(r)) {
      motorName = Motor(r);
      pComboBoxMarka->SetItemIndex(pComboBoxMarka->Items().IndexOf(mk));
      pickFirst = false;
    }
  }
  ShowCurrentRow();
  UpdatePreview();
}

void TVentOsDlg4::SelectSize() {
  const int index = pComboBoxMarka->ItemIndex();
  if (index >= 0) SetMk(current, pComboBoxMarka->Items()[index]);
  sizeRows.clear();
  const std::string mk = Mk(current);
  for (const CRecordVentOs& r : fitRows)
    if (Mk(r) == mk && RowFits(r)) sizeRows.push_back(r);
  if (!sizeRows.empty()) motorName = Motor(sizeRows.front());
  // The old index belonged to the previous size's rows.
  rowIndex = 0;
  ShowCurrentRow();
  UpdatePreview();
}

// Finds the motor among the rows of the current size and makes its row current. With no match it
// returns false and the row at rowIndex stays shown.
bool TVentOsDlg4::SelectMotor(const std::string& motor) {
  bool found = false;
  for (std::size_t i = 0; i < sizeRows.size(); ++i) {
    if (Motor(sizeRows[i]) != motor) continue;
    current = sizeRows[i];
    rowIndex = static_cast<int>(i);
    UpdateInsertCheck();
    found = true;
    break;
  }
  ShowCurrentRow();
  return found;
}

void TVentOsDlg4::ShowCurrentRow() {
  // With no rows this zeroed record is shown and current is left unchanged.
  CRecordVentOs shown{};
  if (!sizeRows.empty()) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(sizeRows.size())) rowIndex = 0;
    current = sizeRows[static_cast<std::size_t>(rowIndex)];
    UpdateInsertCheck();
    shown = current;
  }
  SetDataCell(0, RealText(shown.N_Vent));
  ShowSizeCell();
  SetRangeCell(2, IntText(shown.Min_Work + 0.5), IntText(shown.Max_Work + 0.5));
  SetRangeCell(3, IntText(shown.Min_Pres + 0.5), IntText(shown.Max_Pres + 0.5));
  SetDataCell(4, RealText(shown.m));
  SetDataCell(5, RealText(shown.n));
  SetDataCell(6, RealText(shown.P));
  // Another row brings other L and D, so the anchor height is worked out again from the height in
  // the box.
  pEditHExit(nullptr);
}

void TVentOsDlg4::ShowSizeCell() {
  const bool any = !sizeRows.empty();
  // A negative index turns into a huge unsigned number, fails the comparison and falls back to row
  // 0.
  const std::size_t i = static_cast<std::size_t>(rowIndex) < sizeRows.size() ? static_cast<std::size_t>(rowIndex) : 0;
  SetDataCell(1, any ? RealText(sizeRows[i].D) : "0");
}

void TVentOsDlg4::EndListUpdate() { OnWorkPointChange(); }

std::string TVentOsDlg4::DesignText(float code) const { return RealText(code); }

void TVentOsDlg4::AddDesignItem(float code) {
  const std::string text = DesignText(code);
  if (pComboBoxIspKonstr->Items().IndexOf(text) < 0) pComboBoxIspKonstr->Items().Add(text);
}

void TVentOsDlg4::ReadDesignCode() {
  const int index = pComboBoxIspKonstr->ItemIndex();
  // Undoes DesignText: the code is read back from the item's text, so the two must change
  // together.
  current.kIsp = index < 0 ? 0.0f : static_cast<float>(dialogs::TextToInt(pComboBoxIspKonstr->Items()[index]));
}

// Returns true only when the current design is not in the combo and the first one was taken
// instead. The caller then has its sizes rebuilt already.
bool TVentOsDlg4::SelectDesign() {
  const int index = pComboBoxIspKonstr->Items().IndexOf(DesignText(current.kIsp));
  if (index >= 0) {
    pComboBoxIspKonstr->SetItemIndex(index);
    return false;
  }
  if (pComboBoxIspKonstr->Items().Count() == 0) return false;
  pComboBoxIspKonstr->SetItemIndex(0);
  ReadDesignCode();
  RebuildSizes(true);
  return true;
}

bool TVentOsDlg4::UpdateInsertCheck() {
  if (!insertsPossible) {
    pCheckBoxSetInsert->SetChecked(false);
    Params.optionFlag = 1;
    return false;
  }
  // A trial round insert with the fan's diameter is looked up in the catalogue; whether a row fits
  // decides if the box is available.
  CInsertCir insert;
  insert.data = EmptyElemData();
  insert.data.conn1.width = InsertDiameter();
  // The fan number goes in as hundredths. Rounding matters, because 7.1 held as a float gives
  // 709.99999, which truncation would turn into 709 instead of 710.
  insert.data.variant = static_cast<std::int16_t>(std::lround(current.N_Vent * 100.0));
  const bool fits = insert.FitCatalogRow(16) != 0;
  if (fits) {
    pCheckBoxSetInsert->SetChecked(!noInsertWish);
  } else {
    noInsertWish = !pCheckBoxSetInsert->Checked();
    pCheckBoxSetInsert->SetChecked(false);
  }
  Params.optionFlag = pCheckBoxSetInsert->Checked() ? 0 : 1;
  pCheckBoxSetInsert->SetEnabled(fits);
  return fits;
}

// --- duty point ---

void TVentOsDlg4::Select() {
  // Brings the typed flow and pressure into Params, from which the window is built.
  OnHideForm();
  pComboBoxMarka->Items().Clear();
  const float flow = static_cast<float>(Params.conn3.width), pressure = static_cast<float>(Params.conn3.height);
  // The window edges are the targets for TrackNearest: a flow of 2000 gives 1999.9 and 2000.1.
  window[0] = flow - kNear;
  window[1] = flow + kNear;
  window[2] = pressure - kNear;
  window[3] = pressure + kNear;
  RebuildLists(false);
  if (pComboBoxMarka->Items().Count() == 0) dialogs::TheDialogHost().Error(NotFoundText());
  pButtonCalc->SetEnabled(false);
  UpdatePreview();
  OnWorkPointChange();
}

std::string TVentOsDlg4::NotFoundText() const {
  using fit::TheText;
  const float flow = static_cast<float>(Params.conn3.width), pressure = static_cast<float>(Params.conn3.height);
  // The patterns are passed as variables, so the compiler can't check them: both must keep one %s
  // followed by two %i.
  const auto ranges = [&](const CRecordVentOs& r, const char* flowPattern, const char* presPattern) {
    char text[512];
    std::snprintf(text, sizeof text, flowPattern, TheText(kTextFlowWord).c_str(), Rounded(r.Min_Work), Rounded(r.Max_Work));
    std::string out = text + TheText(ids::kCubicMetresPerHour);
    std::snprintf(text, sizeof text, presPattern, TheText(kTextPressureWord).c_str(), Rounded(r.Min_Pres), Rounded(r.Max_Pres));
    return out + text + TheText(ids::kPascal) + "\n";
  };
  std::string text = " " + TheText(kTextNoFanFound) + "\n " + TheText(kTextChangeConditions) + "\n";
  // Decides which hints are added. Values up to about 0.2 above the low end still count as
  // outside: with a low end of 1000, 1000.1 is outside and 1001 is not.
  const auto outside = [](float low, float high, float value) { return low + kNear > value - kNear || value > high; };
  if (outside(nearestFlow.Min_Work, nearestFlow.Max_Work, flow) || outside(nearestPres.Min_Work, nearestPres.Max_Work, flow))
    text += " " + TheText(kTextNearestRange) + " " + TheText(kTextByFlow) +
            ranges(nearestFlow, "\n %s   %i - %i ", "\n %s        %i - %i ");
  text += "\n";
  if (outside(nearestFlow.Min_Pres, nearestFlow.Max_Pres, pressure) ||
      outside(nearestPres.Min_Pres, nearestPres.Max_Pres, pressure))
    text += " " + TheText(kTextNearestRange) + " " + TheText(kTextByPressure) +
            ranges(nearestPres, "\n %s  %i - %i ", "\n %s       %i - %i ");
  return text;
}

void TVentOsDlg4::CheckWorkPoint() {
  pButtonCalc->SetEnabled(!pEditWork->Text().empty() && !pEditPres->Text().empty());
  // The shown fan no longer suits the typed duty point, so the size combo is emptied, which the
  // other methods read as no fan chosen.
  if (pComboBoxMarka->Items().Count() > 0 && !RowFits(current)) {
    pComboBoxMarka->Items().Clear();
    ShowNotFound();
  }
  TCommonDlg2::CheckWorkPoint();
}

void TVentOsDlg4::OnWorkPointChange() {
  if (pComboBoxMarka->Items().Count() == 0 || pComboBoxMarka->ItemIndex() < 0) {
    for (int col = 0; col < kCells; ++col) SetDataCell(col, "0");
    pButtonOk->SetEnabled(false);
    return;
  }
  // A fitting size enables OK unless the dialog was opened without editing.
  pButtonOk->SetEnabled(bEditable != 0);
}

// --- height, views, preview, chart ---

void TVentOsDlg4::ShowMountHeight() {
  // The reverse of ApplyMountHeight, in millimetres. With an anchor at 4300, the floor at 3000, L
  // 500 and D 400, it gives 4300 - 3000 - (500 - 200) = 1000, shown as 1 m. An element taken from
  // defaults starts at 0.
  mountHeight = FromDefaults ? 0.0 : AnchorHeight() - floorLevel - (current.L - current.D / 2.0);
  const bool saved = Updating;
  // Keeps the change event of the box from reading the rounded text back into mountHeight. The
  // earlier value is restored, not cleared, because the caller may have set the flag itself.
  Updating = true;
  pEditH->SetText(FixedText3(mountHeight / 1000.0));
  Updating = saved;
  ApplyMountHeight();
}

void TVentOsDlg4::ApplyMountHeight() {
  const double h = (current.L - current.D / 2.0) + floorLevel + mountHeight;
  SetAnchorHeight(h);
  pEditH1->SetText(FixedText3(h / 1000.0));
}

void TVentOsDlg4::pEditHExit(ui::TObject*) {
  if (Updating) return;
  mountHeight = dialogs::TextToNumber(pEditH->Text()) * 1000.0;
  ApplyMountHeight();
}

void TVentOsDlg4::pRadioButtonViewUPClick(ui::TObject*) {
  if (Updating) return;
  // The plan view sets orientation 0 and leaves direction alone. In the other four, axis separates
  // front and back from the side views, and direction picks one of each pair.
  if (pRadioButtonViewUP->Checked()) Params.axis = 0, Params.orientation = 0;
  else if (pRadioButtonRot0->Checked()) Params.axis = 0, Params.orientation = 1, Params.direction = 0;
  else if (pRadioButtonRot1->Checked()) Params.axis = 1, Params.orientation = 1, Params.direction = 0;
  else if (pRadioButtonRot2->Checked()) Params.axis = 0, Params.orientation = 1, Params.direction = 1;
  else if (pRadioButtonRot3->Checked()) Params.axis = 1, Params.orientation = 1, Params.direction = 1;
  UpdatePreview();
}

void TVentOsDlg4::CheckViewButton(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                                  ui::TRadioButton* rot3) {
  Params.orientation = 1;
  // The reverse of the mapping in pRadioButtonViewUPClick: direction 1 with axis 0 gives rot2. A
  // caller may pass null for a button it doesn't have.
  ui::TRadioButton* button = Params.direction ? (Params.axis ? rot3 : rot2) : (Params.axis ? rot1 : rot0);
  if (button != nullptr) button->SetChecked(true);
}

void TVentOsDlg4::UpdatePreview() {
  if (Updating) return;
  if (pComboBoxMarka->Items().Count() == 0 || pEditWork->Text().empty() || pEditPres->Text().empty()) {
    ShowNotFound();
    return;
  }
  // The preview is drawn by a temporary fan built from Params, so no element of the drawing is
  // involved.
  CVentOs fan;
  ShowGroup(fan.BuildPreview(Params));
}

void TVentOsDlg4::pButtonHarClick(ui::TObject*) {
  FanChartRequest request;
  request.elementType = ElemType;
  request.helpTopic = ElemType == types::kRoofFan        ? kHelpChart24
                      : ElemType == types::kDuctFan      ? kHelpChart25
                      : ElemType == types::kRoundDuctFan ? kHelpChart26
                                                         : kHelpChart23;
  request.flow = dialogs::TextToNumber(pEditWork->Text());
  request.pressure = dialogs::TextToNumber(pEditPres->Text());
  request.viewText = FieldText(ViewRec.systemText, sizeof ViewRec.systemText);
  request.designation = Mk(current);
  request.motor = motorName;
  for (const CRecordVentOs& r : sizeRows) {
    // The rows travel as raw bytes, so CRecordVentOs must stay a plain structure without pointers
    // or owned data.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
    request.rows.emplace_back(bytes, bytes + sizeof r);
  }
  // Leaving the chart without a choice changes nothing. Otherwise the motor selects its row, and
  // the duty point goes to both the boxes and Params to keep them equal.
  if (!ShowFanCharacteristics(request)) return;
  motorName = request.motor;
  SelectMotor(motorName);
  pEditWork->SetText(dialogs::ChartNumberText(request.flow));
  pEditPres->SetText(dialogs::ChartNumberText(request.pressure));
  Params.conn3.width = request.flow;
  Params.conn3.height = request.pressure;
}

// --- running ---

bool FindVentOsRow(TVentOsDlg4& dialog, CRecordVentOs& out) {
  // The table is read again, and each candidate goes through the dialog's own FixRecord before it
  // is compared.
  std::vector<CRecordVentOs> rows;
  if (!dialog.ReadTable(rows)) return false;
  return TakeChosenRow(dialog, rows, out, [&dialog](CRecordVentOs& r) { dialog.FixRecord(r); });
}

bool RunVentOsDlg(int mode, CElemData& block, CRecordVentOs& row) {
  auto dialog = std::make_unique<TVentOsDlg4>(&ui::Application(), row, block, mode);
  // On cancel the function returns before the result is taken, so block and row keep the caller's
  // values; the dialog worked on copies.
  if (!dialog->Execute()) return false;
  return TakeDialogResult(*dialog, block, row, FindVentOsRow);
}

}  // namespace vent::equip
