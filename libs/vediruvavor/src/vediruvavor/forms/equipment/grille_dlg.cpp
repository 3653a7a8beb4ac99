/*
 * Runs the dialog that picks a grille or diffuser from the catalogue by the air flow per piece.
 * The working element is params, where conn3.height holds the total flow, thickness the number of
 * pieces and conn3.width the flow per piece. LoadTable fills rows and the placement list,
 * UpdateSizes filters them into qualifying and chosenRows, FillChamberList settles on current, and
 * ApplyRow copies that row into params. A cut-in and an expansion chamber exclude each other,
 * which UpdateMountOptions enforces. The messages flag is off while the form is being filled,
 * which silences error boxes and the edit handlers.
 */
#include "vediruvavor/forms/equipment/grille_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/equipment/grille.h"
#include "vediruvavor/base/grille_list.h"
#include "vediruvavor/equipment/grille_texts.h"
#include "platform/codepage.h"
#include "vediruvavor/dialogs/regulator_chart.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/equipment/chamber_texts.h"

namespace vent::equip {
namespace {

using fit::TheText;

// Tolerance for comparing sizes and flows; a value below it also counts as not set.
constexpr double kGdSame = 0.1;
constexpr double kGdMaxFlow = 500000, kGdMaxCount = 1000;
constexpr double kGdFarAway = 1000000;
// Tell UpdateMountOptions which box the user has just clicked; 0 there means a plain recheck.
constexpr int kGdCutChanged = 1, kGdCamChanged = 2;
constexpr int kGdHelpGrille = 2055, kGdHelpDiffuser = 2026;
constexpr std::uint32_t kGdChartHelpGrille = 2056, kGdChartHelpDiffuser = 20261;
constexpr int kGdGrilleColumns = 10;
constexpr int kGdHeightRoom = 30;
constexpr int kGdUpDownMax = 32767;

template <std::size_t N>
std::string Field(const char (&field)[N]) {
  return FieldText(field, N);
}
// Text that does not start with a number reads as 0, which is also a valid code for the flow,
// mounting and placement fields.
int CodeGd(const char* field, std::size_t size) { return std::atoi(FieldText(field, size).c_str()); }
template <std::size_t N>
int CodeGd(const char (&field)[N]) {
  return CodeGd(field, N);
}
std::string IntStringGd(int v) { return std::to_string(v); }
// Halves of positive values go up: 149.5 becomes 150, while 149.4 becomes 149.
int RoundedGd(double v) { return libkit::WholeOr0<int>(v + 0.5); }
// The designations are Windows-1251 in the rows and UTF-8 in the combos.
std::string ShownGd(const std::string& cp1251) { return platform::FromCp1251(cp1251); }
std::string StoredGd(const std::string& shown) { return platform::ToCp1251(shown); }

}  // namespace

bool GrilleTableHasRows() { return HasGrillesForSystem(); }

// A zeroed row with mounting code -1, which is none of the codes 0, 1 and 2, so
// ApplyCutInOrientation takes its fallback branch. Its zero Qmin and Qmax switch off the range
// check in pEditChange, and its zero width makes UpdateGrid show the not-found state.
CSHResh TReshetkaDlg::EmptyRow() {
  CSHResh r{};
  SetFieldText(r.Set, sizeof r.Set, "-1");
  return r;
}

TReshetkaDlg::TReshetkaDlg(ui::TComponent* owner, short mode, const CElemData* params_in, int type)
    : TBaseDlg(owner, mode, params_in), chamberParams(EmptyElemData()) {
  SetName(type == types::kGrille ? "TReshetkaDlg" : "TPlaphCirDlg2");
  elementType = type;
  SetHelpTopic(type == types::kGrille ? kGdHelpGrille : kGdHelpDiffuser);
  current = nearest = EmptyRow();
  // A new element may come with stand-in sizes: one without a designation is new as well.
  newGrille = !Editing() && (params.conn1.width < kGdSame || FieldText(params.text1, sizeof params.text1).empty());
  // These base-form controls have no part in this selection, so they are both hidden and disabled.
  for (ui::TControl* c : {static_cast<ui::TControl*>(pGroupPriv), static_cast<ui::TControl*>(pLabelMat),
                          static_cast<ui::TControl*>(pComboBoxMarka), static_cast<ui::TControl*>(pLabelS),
                          static_cast<ui::TControl*>(pComboBoxT)}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
  pGroupParam->SetCaption("");
  Label4 = ui::NewLabel(this, pGroupParam, "Label4", "Размещение", {10, 18, 0, 0});
  pComboBoxSet = ui::NewControl<ui::TComboBox>(this, pGroupParam, "pComboBoxSet", {100, 14, 150, 21});
  pComboBoxSet->SetStyle(ui::csDropDownList);
  GroupBox1 = ui::NewControl<ui::TGroupBox>(this, pGroupParam, "GroupBox1", "Обозначение", {6, 40, 256, 68});
  pComboBoxObozn = ui::NewControl<ui::TComboBox>(this, GroupBox1, "pComboBoxObozn", {8, 16, 240, 21});
  pComboBoxObozn->SetStyle(ui::csDropDownList);
  // The list is sorted, so an item's position says nothing about the order of the rows; the code
  // below finds designations by text. The chamber list works the same way.
  pComboBoxObozn->SetSorted(true);
  pButtonCho = ui::NewButton(this, GroupBox1, "pButtonCho", "Выбрать", {8, 40, 110, 23});
  pButtonHar = ui::NewButton(this, GroupBox1, "pButtonHar", "Характеристики", {128, 40, 120, 23});
  pCheckBoxCut = ui::NewCheckBox(this, this, "pCheckBoxCut", "Установка на врезке", {290, 214, 0, 0});
  pCheckBoxCam = ui::NewCheckBox(this, this, "pCheckBoxCam", "Установка на расширит. камере", {290, 236, 0, 0});
  GroupBox4 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox4", "", {290, 256, 276, 46});
  pComboBoxCam = ui::NewControl<ui::TComboBox>(this, GroupBox4, "pComboBoxCam", {8, 16, 160, 21});
  pComboBoxCam->SetStyle(ui::csDropDownList);
  pComboBoxCam->SetSorted(true);
  pButtonCam = ui::NewButton(this, GroupBox4, "pButtonCam", "Параметры", {176, 14, 90, 23});
  GroupBox2 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox2", "Параметры помещения", {8, 216, 268, 76});
  Label1 = ui::NewLabel(this, GroupBox2, "Label1", "Расход воздуха", {10, 20, 0, 0});
  pEditWork = ui::NewControl<ui::TEdit>(this, GroupBox2, "pEditWork", {150, 16, 60, 21});
  pEditWork->SetMaxLength(8);
  pEditWork->SetText("0");
  pButtonWork = ui::NewButton(this, GroupBox2, "pButtonWork", "м3/ч", {214, 16, 46, 21});
  Label2 = ui::NewLabel(this, GroupBox2, "Label2",
                        type == types::kGrille ? "Количество решеток, шт." : "Количество плафонов, шт.", {10, 48, 0, 0});
  pEditCount = ui::NewControl<ui::TEdit>(this, GroupBox2, "pEditCount", {150, 44, 60, 21});
  pEditCount->SetText("0");
  pUpDownWork = ui::NewControl<ui::TUpDown>(this, GroupBox2, "pUpDownWork", {210, 16, 15, 21});
  pEditWorkBak = ui::NewControl<ui::TEdit>(this, GroupBox2, "pEditWorkBak", {210, 16, 15, 21});
  pUpDownCount = ui::NewControl<ui::TUpDown>(this, GroupBox2, "pUpDownCount", {210, 44, 15, 21});
  pEditCountBak = ui::NewControl<ui::TEdit>(this, GroupBox2, "pEditCountBak", {210, 44, 15, 21});
  for (ui::TEdit* e : {pEditWorkBak, pEditCountBak}) {
    e->SetText("1");
    e->SetVisible(false);
  }
  pUpDownWork->SetMax(kGdUpDownMax);
  pUpDownCount->SetMax(kGdUpDownMax);
  // Each edit is paired with a hidden counter edit and an up-down; a change of the counter is
  // forwarded to the accelerator, which serves the visible edit.
  workAccel.Attach(pEditWork, pEditWorkBak, pUpDownWork);
  countAccel.Attach(pEditCount, pEditCountBak, pUpDownCount);
  workAccel.SetRange(false, 0, static_cast<int>(kGdMaxFlow), 1, 1);
  countAccel.SetRange(false, 1, static_cast<int>(kGdMaxCount), 1, 1);
  pEditWorkBak->OnChange = [this](ui::TObject*) { workAccel.OnCounterChange(); };
  pEditCountBak->OnChange = [this](ui::TObject*) { countAccel.OnCounterChange(); };
  // Releasing the arrows commits the value just as leaving the edit does, so params and the edit
  // agree again.
  pUpDownWork->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    workAccel.ResetCounter();
    pEditWorkExit();
  };
  pUpDownCount->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    pEditCountExit();
    countAccel.ResetCounter();
  };
  // The up-down starts at 210 and is 15 wide, so it ends at 225; the unit button, created at 214,
  // moves to 228 to clear it.
  pButtonWork->SetLeft(228);
  pCheckBoxRotor->SetCaption("Повернуть");
  // Room for the mounting height under the room's parameters.
  GrowBy(kGdHeightRoom);
  pLabelH->SetTop(pLabelH->Top() + kGdHeightRoom);
  pEditH->SetTop(pEditH->Top() + kGdHeightRoom);
  pGrid->SetColCount(kGdGrilleColumns);
  for (int c = 0; c < kGdGrilleColumns; ++c) pGrid->SetColWidth(c, 42);

  // These handlers are attached after the initial texts are set, so building the form does not
  // trigger them.
  pComboBoxSet->OnChange = [this](ui::TObject*) { pComboBoxSetChange(); };
  pComboBoxObozn->OnChange = [this](ui::TObject*) { pComboBoxOboznChange(); };
  pComboBoxCam->OnChange = [this](ui::TObject*) { pComboBoxCamChange(); };
  pButtonCho->OnClick = [this](ui::TObject*) { pButtonChoClick(); };
  pButtonHar->OnClick = [this](ui::TObject*) { ShowChart(true); };
  pButtonCam->OnClick = [this](ui::TObject*) { pButtonCamClick(); };
  // The exit handler runs after the conversion so that params takes the text now in the edit.
  pButtonWork->OnClick = [this](ui::TObject*) {
    ConvertFlow(pEditWork);
    pEditWorkExit();
  };
  pEditWork->OnExit = [this](ui::TObject*) { pEditWorkExit(); };
  pEditCount->OnExit = [this](ui::TObject*) { pEditCountExit(); };
  pEditWork->OnChange = [this](ui::TObject*) { pEditChange(); };
  pEditCount->OnChange = [this](ui::TObject*) { pEditChange(); };
  pCheckBoxCut->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { pCheckBoxCutMouseUp(); };
  pCheckBoxCam->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { pCheckBoxCamMouseUp(); };
  pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    OnChangeAxis();
    ApplyDirectionBox();
  };
  pCheckBoxTurn->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    params.direction = pCheckBoxTurn->Checked() ? 1 : 0;
    UpdatePreview();
  };
  // The orientation is stored first because NormalizeSection receives params along with the
  // section; both ends are normalized again, as ApplyRow does.
  pCheckBoxRotor->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    params.orientation = pCheckBoxRotor->Checked() ? 1 : 0;
    NormalizeSection(params, params.conn1);
    NormalizeSection(params, params.conn2);
    UpdatePreview();
  };
}

// Without a loaded frame the element counts as a new one.
bool TReshetkaDlg::Editing() const {
  Frame* f = LoadedFrame();
  return f != nullptr && f->editing != 0;
}

// The kind of the current system wins; without one, the flow kind packed into the element's own
// variant is used.
int TReshetkaDlg::SystemFlowKind() {
  if (view.systemKind != kSystemNone) return view.systemKind;
  return DecodeGrilleVariant(params.variant).flow;
}

// The table is built at the first call, with the flow kind of that moment, and reused afterwards.
// Callers that may never need chambers therefore cost no read; chamberTableReads counts the
// builds.
const ChamberTable& TReshetkaDlg::Chambers() {
  if (!chambers_) {
    chambers_ = std::make_unique<ChamberTable>(SystemFlowKind());
    ++chamberTableReads;
  }
  return *chambers_;
}

// Answers 0 for ceiling and 1 for anything else, including an empty list. The item's text is
// compared rather than its index, because the list may hold just one of the two placements.
int TReshetkaDlg::ChosenPlacement() const {
  const int i = pComboBoxSet->ItemIndex();
  return i >= 0 && pComboBoxSet->Items()[i] == TheText(kTextCeiling) ? 0 : 1;
}

// --- the table ---

bool TReshetkaDlg::ReadTable() {
  std::vector<CSHResh> all;
  if (!fit::ReadCatalogRows(types::kGrille, all)) return false;
  // Code 2 fits either flow kind: for flow 0 the rows with 0 and 2 are kept and those with 1 are
  // dropped. When the catalogue read fails, rows keeps its earlier content.
  const int flow = SystemFlowKind();
  rows.clear();
  for (const CSHResh& r : all) {
    const int kind = CodeGd(r.Potok);
    if (kind == flow || kind == 2) rows.push_back(r);
  }
  return true;
}

bool TReshetkaDlg::LoadTable() {
  if (rows.empty()) ReadTable();
  if (rows.empty()) return false;
  // A missing total flow starts in the middle of the first row's range: a range of 100 to 300
  // gives 200. A missing count becomes 1.
  if (params.conn3.height < kGdSame) params.conn3.height = (rows.front().Qmin + rows.front().Qmax) / 2;
  if (params.thickness < kGdSame) params.thickness = 1;
  pEditWork->SetText(IntStringGd(RoundedGd(params.conn3.height)));
  pEditCount->SetText(IntStringGd(RoundedGd(params.thickness)));
  // Values between 0.1 and 0.9 pass the defaults above but are still too small to search with, so
  // both buttons go off.
  if (params.conn3.height < 0.9 || params.thickness < 0.9) {
    pButtonCho->SetEnabled(false);
    pButtonHar->SetEnabled(false);
  }
  pComboBoxSet->Items().Clear();
  for (const CSHResh& r : rows) AddPlacementItems(r);
  if (pComboBoxSet->Items().Count() > 0) pComboBoxSet->SetItemIndex(0);
  return true;
}

// Placement code 0 is ceiling, 1 is wall and 2 offers both.
void TReshetkaDlg::AddPlacementItems(const CSHResh& row) {
  const int wp = CodeGd(row.WP);
  if (wp == 0 || wp == 2) AddComboItem(*pComboBoxSet, TheText(kTextCeiling));
  if (wp == 1 || wp == 2) AddComboItem(*pComboBoxSet, TheText(kTextWall));
}

bool TReshetkaDlg::RowFitsPlacement(const CSHResh& row) {
  const int wp = CodeGd(row.WP);
  return wp == ChosenPlacement() || wp == 2;
}

// --- the selection ---

void TReshetkaDlg::ClearSelection() {
  pComboBoxCam->Items().Clear();
  pComboBoxObozn->Items().Clear();
  current = EmptyRow();
  UpdateGrid();
  pButtonHar->SetEnabled(false);
}

// Goes through rows once, collecting those that fit the placement and hold the flow q, and tracks
// the nearest range in case none does. The results go through references and members, so a second
// pass adds to the first: fitted, best and the designation found earlier carry over.
void TReshetkaDlg::SelectionPass(double q, bool& fitted, double& best) {
  for (const CSHResh& r : rows) {
    if (!RowFitsPlacement(r)) continue;
    const bool first = !fitted;
    fitted = true;
    // Both limits are widened by the tolerance: for a range of 100 to 200, flows of 99.95 and
    // 200.05 pass and 200.2 does not.
    if (q + kGdSame > r.Qmin && r.Qmax + kGdSame > q) {
      qualifying.push_back(r);
      const std::string mk = Field(r.Marka);
      AddComboItem(*pComboBoxObozn, ShownGd(mk));
      // With no designation remembered, the first qualifying row sets it, so its rows are gathered
      // in this same pass.
      if (chosenMarka.empty()) chosenMarka = mk;
      if (mk == chosenMarka) chosenRows.push_back(r);
    }
    // The extra 10 makes the first fitting row win the comparison below, so nearest is set as soon
    // as fitted is. For q 500 and a range of 100 to 300, best starts at 410, drops to 400 at Qmin
    // and to 200 at Qmax.
    if (first) best = std::fabs(q - r.Qmin) + 10;
    for (const double bound : {r.Qmin, r.Qmax}) {
      if (std::fabs(q - bound) < best) {
        best = std::fabs(q - bound);
        nearest = r;
      }
    }
  }
}

// Repeats the whole selection for the present flow, count and placement. Without rows it leaves
// the form as it is; otherwise it ends by bringing the mounting boxes, the OK button and the grid
// into line with the outcome.
void TReshetkaDlg::UpdateSizes(int) {
  // Rows read before the form was filled still need the placement list.
  if ((rows.empty() || pComboBoxSet->Items().Count() == 0) && !LoadTable()) return;
  // A text that reads as 0 is replaced by the same defaults LoadTable uses, in the edit and in
  // params together, so that UpdateOkButton finds them equal.
  if (dialogs::TextToInt(pEditWork->Text()) == 0) {
    params.conn3.height = (rows.front().Qmin + rows.front().Qmax) / 2;
    pEditWork->SetText(IntStringGd(RoundedGd(params.conn3.height)));
  }
  if (dialogs::TextToInt(pEditCount->Text()) == 0) {
    pEditCount->SetText("1");
    params.thickness = 1;
  }
  // Derived just when not set: 600 for 4 pieces gives 150. A caller that wants a fresh value has
  // to zero conn3.width first, as pButtonChoClick does.
  if (params.conn3.width < kGdSame && params.thickness > kGdSame) params.conn3.width = params.conn3.height / params.thickness;
  const double q = params.conn3.width;
  if (q < kGdSame) return;
  // Clearing waits until the flow is known to be usable, so the early returns above keep the
  // previous selection.
  ClearSelection();
  qualifying.clear();
  chosenRows.clear();
  double best = kGdFarAway;
  bool fitted = false;
  SelectionPass(q, fitted, best);
  // NextSelectionPass is not called at all while secondPass is off, as during pButtonChoClick.
  if (secondPass && NextSelectionPass(0)) SelectionPass(q, fitted, best);
  if (pComboBoxObozn->Items().Count() > 0) {
    // The remembered designation may no longer qualify. The first item of the sorted list then
    // replaces it, and since the pass gathered rows for the old designation, chosenRows is empty
    // and is filled again from qualifying.
    int at = pComboBoxObozn->Items().IndexOf(ShownGd(chosenMarka));
    if (at < 0) {
      at = 0;
      chosenMarka = StoredGd(pComboBoxObozn->Items()[0]);
    }
    pComboBoxObozn->SetItemIndex(at);
    if (chosenRows.empty())
      for (const CSHResh& r : qualifying)
        if (Field(r.Marka) == chosenMarka) chosenRows.push_back(r);
    FillChamberList();
    CheckCutIn(messages);
  }
  if (qualifying.empty()) {
    ClearSelection();
    // An edited element keeps its stored designation although no row fits; a new one forgets it,
    // so the next search is free to take the first match.
    if (Editing()) pComboBoxObozn->SetText(ShownGd(chosenMarka));
    else chosenMarka.clear();
    if (messages) {
      std::string text = TheText(kTextNoDistributor) + "\n";
      // The nearest range is worth naming only if some row fitted the placement; otherwise nearest
      // was not set by this search.
      if (fitted) {
        text += TheText(kTextChangeChoice) + "\n" + TheText(kTextClosestFlowRange) + "\n" + TheText(kTextPerDistributor) +
                " " + IntStringGd(RoundedGd(nearest.Qmin)) + "-" + IntStringGd(RoundedGd(nearest.Qmax)) + " " +
                TheText(ids::kCubicMetresPerHour);
      }
      dialogs::TheDialogHost().Error(text);
    }
    pButtonCho->SetEnabled(false);
    pButtonHar->SetEnabled(false);
    pCheckBoxCut->SetChecked(false);
    pCheckBoxCut->SetEnabled(false);
    pCheckBoxCam->SetChecked(false);
    pCheckBoxCam->SetEnabled(false);
    params.insertIntoDuct = 0;
  }
  UpdateMountOptions(0);
  UpdateOkButton();
  UpdateGrid();
}

// Narrows the rows found by the last search to the designation now picked, without testing the
// flow again. The combo's text goes back to Windows-1251 because that is how the rows hold it.
void TReshetkaDlg::RebuildChosenRows() {
  const int i = pComboBoxObozn->ItemIndex();
  if (i >= 0) chosenMarka = StoredGd(pComboBoxObozn->Items()[i]);
  chosenRows.clear();
  for (const CSHResh& r : qualifying)
    if (Field(r.Marka) == chosenMarka) chosenRows.push_back(r);
  FillChamberList();
  CheckCutIn(messages);
  UpdateGrid();
}

// Lists the chambers of chosenRows, then picks the row that becomes current and applies it. It
// reads both mounting boxes, so they must be set before the call.
void TReshetkaDlg::FillChamberList() {
  pComboBoxCam->Items().Clear();
  const ChamberTable& table = Chambers();
  // Runs parallel to chosenRows, one entry per row; a row whose chamber is absent, unknown or
  // already listed gets "-". Chambers A, A, none, B give A, -, -, B, so looking for B yields the
  // fourth row and looking for A the first.
  std::vector<std::string> entries;
  entries.reserve(chosenRows.size());
  for (const CSHResh& r : chosenRows) {
    const std::string cam = Field(r.Cam);
    if (!NoChamber(cam) && pComboBoxCam->Items().IndexOf(ShownGd(cam)) < 0 && table.Has(cam)) {
      pComboBoxCam->Items().Add(ShownGd(cam));
      entries.push_back(cam);
    } else {
      entries.push_back("-");
    }
  }
  bool chamberControls = false;
  std::string sought = "-";
  if (pComboBoxCam->Items().Count() > 0) {
    // The chamber box opens up only while no cut-in is chosen, since the two exclude each other.
    if (!pCheckBoxCut->Checked()) pCheckBoxCam->SetEnabled(true);
    if (pCheckBoxCam->Checked()) {
      int at = pComboBoxCam->Items().IndexOf(ShownGd(chosenCamera));
      if (at < 0) at = 0;
      pComboBoxCam->SetItemIndex(at);
      chosenCamera = StoredGd(pComboBoxCam->Items()[at]);
      chamberControls = true;
    } else {
      // Even with the box off, the first listed chamber becomes chosenCamera and so decides which
      // row is taken; the controls merely stay disabled.
      chosenCamera = StoredGd(pComboBoxCam->Items()[0]);
    }
    sought = chosenCamera;
  } else {
    chosenCamera.clear();
    pCheckBoxCam->SetChecked(false);
    pCheckBoxCam->SetEnabled(false);
  }
  if (!chosenRows.empty()) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] == sought) {
        k = i;
        break;
      }
    }
    current = chosenRows[k];
    ApplyRow();
    pButtonHar->SetEnabled(pComboBoxObozn->Items().Count() > 0);
    // A new element passes setting 0 to the chart; ShowChart may then write another one back.
    if (!Editing()) params.conn3.axisCode = 0;
    // Called without showing, so that params can take the chart's values for the new row.
    ShowChart(false);
    if (std::fabs(lastA - current.s) > kGdSame || std::fabs(lastB - current.h) > kGdSame) lastA = current.s, lastB = current.h;
  } else {
    pButtonHar->SetEnabled(false);
  }
  Frame* f = LoadedFrame();
  // An edited element keeps its chamber choice locked unless the frame's settings ask for a new
  // position on editing. UpdateMountOptions applies the same rule.
  const bool placeAgain = f != nullptr && f->HasObjects() && f->Config().record.newPositionOnEdit != 0;
  if (Editing() && !placeAgain) chamberControls = false;
  pComboBoxCam->SetEnabled(chamberControls && pCheckBoxCam->Checked());
  pButtonCam->SetEnabled(chamberControls && pCheckBoxCam->Checked());
}

// Copies current, with chosenMarka and chosenCamera, into params. It must run after each change of
// current, because the preview and the dialog's result are taken from params.
void TReshetkaDlg::ApplyRow() {
  params.conn1.width = current.s;
  params.conn1.height = current.h;
  params.conn2.width = current.s2;
  params.conn2.height = current.h2;
  const int set = CodeGd(current.Set);
  // On a cut-in, mounting codes other than 2 dictate the orientation, while 2 leaves the user's
  // choice. This comes before NormalizeSection, which is given params.
  if (params.insertIntoDuct && set != 2) params.orientation = static_cast<std::int16_t>(set);
  NormalizeSection(params, params.conn1);
  NormalizeSection(params, params.conn2);
  params.dimension2 = current.s1;
  params.dimension3 = current.h1;
  params.length = current.dL;
  int wp = CodeGd(current.WP);
  // A row that suits both placements is stored with the one chosen in the list, so the variant
  // holds 0 or 1 here rather than 2.
  if (wp == 2) wp = ChosenPlacement();
  params.variant = EncodeGrilleVariant(CodeGd(current.Potok), set, wp);
  SetFieldText(params.text1, sizeof params.text1, chosenMarka);
  SetFieldText(params.text2, sizeof params.text2, chosenCamera);
  params.materialIndex = CodeGd(current.IdMt);
  params.massPerMetre = static_cast<float>(current.m);
  params.rowP = static_cast<float>(current.p);
  params.rowT = static_cast<float>(current.dAr);
}

// --- mounting ---

void TReshetkaDlg::UpdateMountOptions(int change) {
  if (change == kGdCutChanged) {
    pCheckBoxCam->SetChecked(false);
    params.optionFlag = 0;
  } else if (change == kGdCamChanged) {
    pCheckBoxCut->SetChecked(false);
    params.insertIntoDuct = 0;
    // The box was cleared just above, so this passes false and brings back the position saved
    // before the cut-in.
    ApplyCutInOrientation(pCheckBoxCut->Checked());
  }
  const bool listed = pComboBoxObozn->Items().Count() > 0;
  // The cut-in needs straight ducts, a cut-in list and the cut-in element to place.
  const bool cutAllowed = listed && HasStraightDucts() && ListFileExists(types::kRectCutIn) && elementType == types::kGrille;
  const std::string cam = Field(current.Cam);
  // The length test drops an empty chamber name and the one-character "-".
  const bool camAllowed = listed && ListFileExists(types::kChamber) && cam.size() >= 2 &&
                          pComboBoxCam->Items().Count() > 0 && Chambers().Has(chosenCamera);
  // If both boxes are checked the chamber wins: the cut-in is cleared here, so the test below no
  // longer finds it checked.
  if (!cutAllowed || pCheckBoxCam->Checked()) {
    pCheckBoxCut->SetChecked(false);
    params.insertIntoDuct = 0;
  }
  pCheckBoxCut->SetEnabled(cutAllowed);
  if (!camAllowed || pCheckBoxCut->Checked()) {
    pCheckBoxCam->SetChecked(false);
    pComboBoxCam->SetItemIndex(-1);
    params.optionFlag = 0;
  }
  pCheckBoxCam->SetEnabled(camAllowed);
  Frame* f = LoadedFrame();
  const bool placeAgain = f != nullptr && f->HasObjects() && f->Config().record.newPositionOnEdit != 0;
  if (!Editing() || placeAgain) {
    const bool on = camAllowed && pCheckBoxCam->Checked();
    pComboBoxCam->SetEnabled(on);
    pButtonCam->SetEnabled(on);
  } else {
    // An edited element that keeps its position can change neither mounting, so both boxes and
    // both flags go off.
    for (ui::TCheckBox* b : {pCheckBoxCam, pCheckBoxCut}) {
      b->SetChecked(false);
      b->SetEnabled(false);
    }
    pComboBoxCam->SetEnabled(false);
    pButtonCam->SetEnabled(false);
    params.insertIntoDuct = params.optionFlag = 0;
  }
}

// Looks for cut-ins that suit the current row. The answer 0 means either that no cut-in was asked
// for or that none exists; in the second case the box and the flag are cleared as well.
int TReshetkaDlg::CheckCutIn(bool message) {
  if (!params.insertIntoDuct) return 0;
  // Cut-ins of the grille's duct side: 1 for rectangular ducts only, 2 round only, 3 both.
  CCutRect cut;
  const double s = current.s, h = current.h;  // packed fields: copied before std::max binds them
  const int found = cut.LoadSizeList(std::max(s, h), std::min(s, h),
                                     params.orientation, false);
  // The two bits of found trade places: 2 becomes 1, 1 becomes 2, and 3 stays 3.
  const int r = ((found & 2) != 0 ? 1 : 0) + ((found & 1) != 0 ? 2 : 0);
  // The message names the duct shape that has no cut-in: with 1 it is the round one, with 2 the
  // rectangular one.
  if (message && (r == 1 || r == 2)) {
    dialogs::TheDialogHost().Error(TheText(kTextNoCutInFor) + " " + TheText(r == 1 ? kTextRoundWord : kTextRectWord) +
                                   " " + TheText(kTextStraightDuct) + "!");
  }
  if (r == 0) {
    pCheckBoxCut->SetEnabled(false);
    pCheckBoxCut->SetChecked(false);
    params.insertIntoDuct = 0;
  } else {
    pCheckBoxCut->SetEnabled(true);
  }
  return r;
}

// Switches between the position a cut-in forces and the user's own. The user's values are saved
// when the cut-in goes on, and also on the very first call, where -1 marks that nothing is saved;
// a first call with false therefore restores what it has just stored.
void TReshetkaDlg::ApplyCutInOrientation(bool onCutIn) {
  if (savedRotation == -1 || onCutIn) {
    savedDirection = params.direction;
    savedRotation = params.orientation;
    savedAxis = params.axis;
  }
  const int set = CodeGd(current.Set);
  if (onCutIn) {
    // Codes 0 and 1 fix the rotation and lock the box, code 2 leaves it to the user, and anything
    // else, such as the empty row's -1, means no rotation.
    if (set == 0 || set == 1) {
      params.orientation = static_cast<std::int16_t>(set);
      pCheckBoxRotor->SetChecked(set != 0);
      pCheckBoxRotor->SetEnabled(false);
    } else if (set == 2) {
      pCheckBoxRotor->SetChecked(params.orientation != 0);
      pCheckBoxRotor->SetEnabled(true);
    } else {
      params.orientation = 0;
      pCheckBoxRotor->SetChecked(false);
      pCheckBoxRotor->SetEnabled(false);
    }
    // A cut-in needs axis 1, so its box is checked and locked; the direction stays free.
    params.axis = 1;
    pCheckBoxNos->SetChecked(true);
    pCheckBoxNos->SetEnabled(false);
    pCheckBoxTurn->SetEnabled(true);
  } else {
    params.orientation = savedRotation;
    pCheckBoxRotor->SetChecked(params.orientation != 0);
    params.direction = savedDirection;
    params.axis = savedAxis;
    pCheckBoxTurn->SetChecked(params.direction != 0);
    pCheckBoxNos->SetChecked(params.axis != 0);
    pCheckBoxNos->SetEnabled(true);
  }
  if (params.axis == 0) pCheckBoxTurn->SetEnabled(false);
}

// Goes by params.axis, not by the checkbox. With the axis off the direction is remembered and its
// box locked; with the axis on the remembered direction returns.
void TReshetkaDlg::ApplyDirectionBox() {
  if (savedDirection == -1) savedDirection = params.direction;
  if (params.axis != 0) {
    params.direction = savedDirection;
    pCheckBoxTurn->SetEnabled(true);
  } else {
    savedDirection = params.direction;
    pCheckBoxTurn->SetEnabled(false);
  }
  pCheckBoxTurn->SetChecked(params.direction != 0);
}

// --- flow and count ---

void TReshetkaDlg::ComputePerGrilleFlow() {
  const bool computed = params.thickness > kGdSame && params.conn3.height > kGdSame;
  if (computed) params.conn3.width = params.conn3.height / params.thickness;
  if (!messages) return;
  pButtonCho->SetEnabled(computed && controlsEnabled);
  pButtonHar->SetEnabled(computed && pComboBoxObozn->Items().Count() > 0);
}

void TReshetkaDlg::pEditWorkExit() {
  const double value = dialogs::TextToNumber(pEditWork->Text());
  // A value out of range ends here and params keeps the last accepted flow. An accepted one does
  // not start a search; it makes the select button available.
  if (!CheckRange(pEditWork, 1, kGdMaxFlow, value)) return;
  params.conn3.height = value;
  ComputePerGrilleFlow();
}

void TReshetkaDlg::pEditCountExit() {
  const double value = dialogs::TextToNumber(pEditCount->Text());
  if (!CheckRange(pEditCount, 1, kGdMaxCount, value)) return;
  params.thickness = static_cast<float>(value);
  ComputePerGrilleFlow();
}

// Runs on each change of the text and works from the edits, since params follows only when an edit
// is left.
void TReshetkaDlg::pEditChange() {
  if (!messages) return;
  const int a = dialogs::TextToInt(pEditWork->Text()), b = dialogs::TextToInt(pEditCount->Text());
  if (current.Qmin != 0 && current.Qmax != 0) {
    // With a range of 100 to 200, 900 for 6 pieces gives 150 and the row stays; 900 for 3 gives
    // 300 and the selection is dropped. A count of 0 is caught before it could divide.
    const double q = b != 0 ? static_cast<double>(a) / b : 0;
    if (b == 0 || !(current.Qmin < q + kGdSame && current.Qmax + kGdSame > q)) {
      ClearSelection();
      ShowNotFound();
    }
  }
  if (a == 0 || b == 0) {
    pButtonCho->SetEnabled(false);
    pButtonHar->SetEnabled(false);
  } else {
    pButtonCho->SetEnabled(controlsEnabled);
  }
  UpdateOkButton();
}

// OK needs a listed designation and edits that match params. If 600 is accepted and 650 is typed
// but not yet taken over, the button stays off, so the result cannot differ from what is shown.
void TReshetkaDlg::UpdateOkButton() {
  const int flow = dialogs::TextToInt(pEditWork->Text()), count = dialogs::TextToInt(pEditCount->Text());
  bool ok = flow >= 1 && count >= 1 && pComboBoxObozn->Items().Count() > 0;
  if (params.conn3.height > 0.9 && RoundedGd(params.conn3.height) != flow) ok = false;
  if (params.thickness > 0.9 && RoundedGd(params.thickness) != count) ok = false;
  pButtonOk->SetEnabled(ok);
}

void TReshetkaDlg::pButtonChoClick() {
  // The button takes the edits' values even when they were not left yet.
  const double flow = dialogs::TextToNumber(pEditWork->Text()), count = dialogs::TextToNumber(pEditCount->Text());
  if (flow >= 1 && flow <= kGdMaxFlow) params.conn3.height = flow;
  if (count >= 1 && count <= kGdMaxCount) params.thickness = static_cast<float>(count);
  secondPass = false;
  // Zeroed so that no earlier quotient survives: if ComputePerGrilleFlow cannot divide yet,
  // UpdateSizes fills in the defaults and derives the flow itself.
  params.conn3.width = 0;
  ComputePerGrilleFlow();
  UpdateSizes(0);
  UpdateOkButton();
  // The search is done, so the button stays off until a flow, count or placement change turns it
  // on again.
  pButtonCho->SetEnabled(false);
  pButtonHar->SetEnabled(pComboBoxObozn->Items().Count() > 0);
  UpdatePreview();
  secondPass = true;
}

// A new placement repeats the full search; the button is then switched back on because
// pButtonChoClick leaves it off.
void TReshetkaDlg::pComboBoxSetChange() {
  pButtonChoClick();
  pButtonCho->SetEnabled(controlsEnabled);
}

void TReshetkaDlg::pComboBoxOboznChange() {
  RebuildChosenRows();
  UpdatePreview();
}

// Takes the first row of the chosen designation that has this chamber; with no item selected
// nothing changes.
void TReshetkaDlg::pComboBoxCamChange() {
  const int i = pComboBoxCam->ItemIndex();
  if (i < 0) return;
  const std::string cam = StoredGd(pComboBoxCam->Items()[i]);
  for (const CSHResh& r : chosenRows) {
    if (Field(r.Cam) != cam) continue;
    current = r;
    chosenCamera = cam;
    ApplyRow();
    return;
  }
}

void TReshetkaDlg::pCheckBoxCutMouseUp() {
  // The flag is set before the checks because CheckCutIn returns at once without it. Both checks
  // may clear the box again, so its state is read anew before each later step.
  params.insertIntoDuct = pCheckBoxCut->Checked() ? 1 : 0;
  UpdateMountOptions(kGdCutChanged);
  if (pCheckBoxCut->Checked()) CheckCutIn(true);
  ApplyCutInOrientation(pCheckBoxCut->Checked());
  UpdatePreview();
}

void TReshetkaDlg::pCheckBoxCamMouseUp() {
  pCheckBoxCut->SetChecked(false);
  params.optionFlag = pCheckBoxCam->Checked() ? 1 : 0;
  UpdateMountOptions(kGdCamChanged);
  // Runs after the options are settled, because the list, the current row and the chamber controls
  // depend on the box's final state.
  FillChamberList();
}

void TReshetkaDlg::pButtonCamClick() {
  if (pComboBoxObozn->Items().Count() == 0) {
    ErrorMsg(fit::kTextNotFound);
    return;
  }
  CCamera::FillForGrille(chosenCamera, chamberParams, chosenMarka, params);
  // Cancelling the chamber dialog ends here, before the grille is turned to match the chamber.
  if (!ShowCameraDlg(modeWord, chamberParams, true)) return;
  CCamera::OrientGrille(params, chamberParams);
  pCheckBoxRotor->SetChecked(params.orientation != 0);
  pCheckBoxTurn->SetChecked(params.direction != 0);
  pCheckBoxNos->SetChecked(params.axis != 0);
  ApplyDirectionBox();
  savedDirection = params.direction;
  savedRotation = params.orientation;
  savedAxis = params.axis;
  UpdatePreview();
}

void TReshetkaDlg::ShowChart(bool show) {
  const std::string caption = Caption() + " " + (pComboBoxObozn->ItemIndex() >= 0 ? pComboBoxObozn->Text() : "");
  // The chart works on copies, and params takes them over just when it answers non-zero. In this
  // dialog density carries the pressure, rowScale the relative value and conn3.axisCode the
  // setting.
  double pressure = params.density, relative = params.rowScale;
  std::int16_t setting = params.conn3.axisCode;
  const std::uint32_t help = elementType == types::kDiffuser ? kGdChartHelpDiffuser : kGdChartHelpGrille;
  if (dialogs::ShowAeroChartVR2(caption, elementType, show, Field(current.JPG), current.Qmin, current.Qmax,
                                params.conn3.width, current.dAr, pressure, relative, setting, help) == 0)
    return;
  params.density = static_cast<float>(pressure);
  params.rowScale = static_cast<float>(relative);
  params.conn3.axisCode = setting;
}

// --- the form ---

void TReshetkaDlg::InitAngle() {
  if (view.sectionFlag != 0 && newGrille) params.angle = 0;
}

// The counterpart of the encoding in ApplyRow: it puts the stored flow, mounting and placement
// codes back into current as text, so methods that read the row work before a catalogue row is
// chosen.
void TReshetkaDlg::DecodeVariant() {
  const GrilleVariant v = DecodeGrilleVariant(params.variant);
  SetFieldText(current.Potok, sizeof current.Potok, IntStringGd(v.flow));
  SetFieldText(current.Set, sizeof current.Set, IntStringGd(v.mounting));
  SetFieldText(current.WP, sizeof current.WP, IntStringGd(v.placement));
}

// Flow code 0 gives the exhaust caption and other codes the supply one. When editing, the code
// comes from current, so DecodeVariant has to run first.
void TReshetkaDlg::SetDialogCaption() {
  const int flow = Editing() ? CodeGd(current.Potok) : SystemFlowKind();
  SetCaption(TheText(kTextGrille) + " " + TheText(flow == 0 ? ids::kExhaust : ids::kSupply));
}

void TReshetkaDlg::ShowCommon() {
  Frame* f = LoadedFrame();
  // An element without a width takes the defaults. GetDefaults works on a plain byte block, so
  // params is copied there and back, which requires ElemData to be at least as large as params.
  if (params.conn1.width < kGdSame && f != nullptr && f->HasObjects()) {
    ElemData bytes{};
    std::memcpy(bytes.data(), &params, sizeof params);
    GetDefaults(f->Config(), elementType, bytes, params.baseName);
    std::memcpy(static_cast<void*>(&params), bytes.data(), sizeof params);
  }
  InitAngle();
  messages = false;
  // The stored names seed the search, so UpdateSizes keeps the element's own designation as long
  // as it still qualifies.
  chosenMarka = FieldText(params.text1, sizeof params.text1);
  chosenCamera = FieldText(params.text2, sizeof params.text2);
  current.s = params.conn1.width, current.h = params.conn1.height;
  current.s2 = params.conn2.width, current.h2 = params.conn2.height;
  DecodeVariant();
  TBaseDlg::ShowCommon();
  SetDialogCaption();
  if (!HasStraightDucts()) params.insertIntoDuct = 0;
  // The boxes are set before UpdateSizes because FillChamberList and UpdateMountOptions decide by
  // them.
  pCheckBoxCut->SetChecked(params.insertIntoDuct != 0);
  pCheckBoxCam->SetChecked(params.optionFlag != 0);
  UpdateSizes(0);
  ComputePerGrilleFlow();
  UpdateMountOptions(0);
  ApplyCutInOrientation(pCheckBoxCut->Checked());
  // From here on errors are shown and the edit handlers react; the steps above ran silently.
  messages = true;
  pEditH->SetEnabled(view.sectionFlag == 0);
  // The diffuser titles its columns by the face shape.
  if (elementType == types::kGrille)
    for (int c = 0; c < kGdGrilleColumns; ++c) SetGridTitle(c, TheText(kTextGrilleColumn0 + c));
  ApplyDirectionBox();
  UpdatePreview();
}

void TReshetkaDlg::EnableControls() {
  TBaseDlg::EnableControls();
  pEditWork->SetEnabled(controlsEnabled);
  pEditCount->SetEnabled(controlsEnabled);
  if (!controlsEnabled) pButtonCho->SetEnabled(false);
  // Turning is pointless when the second section is square, such as 200 by 200, and is also ruled
  // out when it has a width but no height. The orientation is then reset along with the box.
  const bool square = std::fabs(current.s2 - current.h2) < kGdSame;
  const bool flat = current.h2 < kGdSame && current.s2 > kGdSame;
  if (pCheckBoxRotor->Enabled() && (square || flat)) {
    pCheckBoxRotor->SetEnabled(false);
    pCheckBoxRotor->SetChecked(false);
    params.orientation = 0;
  }
  if (controlsEnabled) UpdateOkButton();
}

void TReshetkaDlg::UpdatePreview() {
  if (pComboBoxObozn->Items().Count() == 0) {
    ShowNotFound();
    return;
  }
  CReshetka grille;
  const std::int32_t group = grille.BuildPreview(params);
  // Group 0 means that no preview was built.
  if (group == 0) ShowNotFound();
  else DrawPreview(group);
}

void TReshetkaDlg::UpdateGrid() {
  // Columns 0 to 5 follow the order of this array, so the grid titles must be kept in the same
  // order.
  const double values[] = {current.s, current.h, current.s2, current.h2, current.s1, current.h1};
  for (int c = 0; c < 6; ++c) SetGridNumber(c, IntStringGd(RoundedGd(values[c])));
  SetGridText(6, fit::NumberText("%.3f", current.dAr));
  SetGridText(7, IntStringGd(RoundedGd(current.Qmin)) + " - " + IntStringGd(RoundedGd(current.Qmax)));
  SetGridText(8, MaterialName(CodeGd(current.IdMt), libkit::WholeOr0<int>(current.s) > 0));
  SetGridText(9, fit::NumberText("%.2f", current.m));
  if (current.s < kGdSame) ShowNotFound();
}

// The chamber block is read if the element comes with a chamber and written if it leaves with one.
// On cancel both blocks stay as they were.
bool RunReshetkaDlg(int mode, CElemData& block, CElemData& chamberBlock) {
  TReshetkaDlg dialog(nullptr, static_cast<short>(mode), &block);
  if (block.optionFlag != 0) dialog.chamberParams = chamberBlock;
  if (!dialog.Execute()) return false;
  if (dialog.params.optionFlag != 0) chamberBlock = dialog.chamberParams;
  // Applied once more so that the final row, designation and chamber are in params before they are
  // copied out.
  dialog.ApplyRow();
  fit::TBaseDlg::GetResultParams(dialog, &block);
  return true;
}

}  // namespace vent::equip
