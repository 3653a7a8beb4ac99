/*
 * Two dialogs that tie ventilation systems to the drawing's views: one starts a new system on
 * ticked floor views, the other picks an existing system to continue. Both read a ViewRecord per
 * view; state kWithSystem marks a view that carries a system. TSNewVDlg collects the numbers in
 * use, offers a free one and writes the records on OK. TContDlg keeps the chosen system in
 * nCurType, nCurNumber and nCurFloor, which its layer list depends on, and TSReVDlg supplies the
 * controls. The Show functions change the caller's database and level only on OK.
 */
#include "vediruvavor/forms/system_dlgs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/codepage.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/view_records.h"

namespace vent {
namespace {

constexpr std::uint32_t kNewSystemHelp = 2012, kContinueHelp = 2013;
constexpr int kExhaustMark = 637, kSupplyMark = 639, kNoLevelRow = 559, kNoTickedLayer = 644;
constexpr int kNoSystemText = 568;
// Returned by ShowContinueSystemDlg in place of a modal result when there is nothing to continue.
constexpr int kNoSystemAnswer = -111;
// Bounds both the up-down control and the number NumberChange accepts, so the two have to stay in
// step.
constexpr int kMaxSystemNumber = 5000;
constexpr int kSystemCode = 1000;
constexpr std::int16_t kContinueResult = 104;
constexpr int kWideLayerList = 400, kWideNameColumn = 222, kNarrowNameColumn = 170;

std::string SysText(int id) { return dialogs::TheDialogHost().Text(id); }

// The parameters are read first so that the other settings of the view are written back unchanged;
// if the read fails, the view is left alone.
void SetViewColour(int view, std::int32_t colour) {
  ViewParams params{};
  if (!Host().ReadViewParams(view, params)) return;
  params.extra = colour;
  Host().WriteViewParams(view, params);
}

void PutName(ViewRecord& record, const std::string& text) {
  platform::PutFixedUtf8(record.systemText, sizeof record.systemText, text);
}

// A list 454 wide gets a name column of 222; one 399 wide gets 170. The columns must exist
// already, so this is called after MakeLayerList.
void FitNameColumn(ui::TListView* list) {
  list->Columns()[TSBildVDC::kColName].width = list->Width() >= kWideLayerList ? kWideNameColumn : kNarrowNameColumn;
}

}  // namespace

// ---- new system ----

TSNewVDlg::TSNewVDlg(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic)
    : TSBildVDC(owner, databases, base, dic) {
  SetName("TSNewVDlg");
  SetCaption("Параметры новой системы вентиляции");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetPosition(ui::poMainFormCenter);
  SetClientWidth(470);
  SetClientHeight(420);
  auto* tip = ui::NewControl<ui::TGroupBox>(this, this, "pGroupTip", "Тип системы", {8, 4, 220, 48});
  pCheckBoxOutVent = ui::NewControl<ui::TRadioButton>(this, tip, "pCheckBoxOutVent", "Вытяжная", {8, 20, 100, 17});
  pCheckBoxIntoVent = ui::NewControl<ui::TRadioButton>(this, tip, "pCheckBoxIntoVent", "Приточная", {112, 20, 100, 17});
  pLabelMarka = ui::NewControl<ui::TLabel>(this, this, "pLabelMarka", "Марка", {240, 24, 40, 13});
  pEditMarka = ui::NewControl<ui::TEdit>(this, this, "pEditMarka", {284, 20, 24, 21});
  pEditMarka->SetReadOnly(true);
  pEditNomer = ui::NewControl<ui::TEdit>(this, this, "pEditNomer", {312, 20, 60, 21});
  pUpDown = ui::NewControl<ui::TUpDown>(this, this, "pUpDown", {372, 20, 16, 21});
  pUpDown->SetMin(1);
  pUpDown->SetMax(kMaxSystemNumber);
  auto* vmax = ui::NewControl<ui::TGroupBox>(this, this, "pGroupVmax", "Допустимая скорость", {8, 56, 454, 48});
  pEditV1 = ui::NewControl<ui::TEdit>(this, vmax, "pEditV1", {8, 18, 60, 21});
  pEditV2 = ui::NewControl<ui::TEdit>(this, vmax, "pEditV2", {150, 18, 60, 21});
  pEditV3 = ui::NewControl<ui::TEdit>(this, vmax, "pEditV3", {292, 18, 60, 21});
  // The speeds cannot be typed in here, yet Accept still reads these edits, so they need a text
  // that converts; InitForm gives them one.
  for (ui::TEdit* e : {pEditV1, pEditV2, pEditV3}) e->SetEnabled(false);
  pCheckBoxCurrentOrient = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxCurrentOrient",
                                                        "Вертикальное исполнение", {8, 108, 200, 17});
  // Hidden, but Accept still takes its state for the sectionFlag of each system record it writes.
  pCheckBoxCurrentOrient->SetVisible(false);
  MakeLayerList(this, {8, 128, 454, 150});
  pButtonNewLayer = ui::NewButton(this, this, "pButtonNewLayer", "Создать новый слой", {8, 284, 150, 25});
  MakeBaseGroup(this, {8, 314, 454, 50});
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {224, 388, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {306, 388, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {388, 388, 75, 25});

  pCheckBoxOutVent->OnClick = [this](ui::TObject*) { SetTypeMark(); };
  pCheckBoxIntoVent->OnClick = [this](ui::TObject*) { SetTypeMark(); };
  pEditNomer->OnChange = ui::Bind(this, &TSNewVDlg::NumberChange);
  pUpDown->OnClick = [this](ui::TObject*, ui::TUDBtnType) { NumberChange(pUpDown); };
  pListLayer->OnClick = ui::Bind(this, &TSNewVDlg::ListClick);
  pListLayer->OnDblClick = ui::Bind(this, &TSNewVDlg::ListDblClick);
  pButtonNewLayer->OnClick = [this](ui::TObject*) { NewLayer(); };
  pButtonBD->OnClick = [this](ui::TObject*) { ChooseBase(); };
  pComboBoxBD->OnChange = [this](ui::TObject*) { ResolveBasePath(); };
  pButtonOk->OnClick = ui::Bind(this, &TSNewVDlg::Accept);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  // Enter, Esc and F1 (13, 27, 112) go to HandleKey and are then cleared, so the focused control
  // does not handle the same key again. Other keys pass through.
  OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) {
    if (key == 13 || key == 27 || key == 112) {
      HandleKey(key);
      key = 0;
    }
  };
  // Comes after the controls and handlers are in place, since it fills the list and sets the type,
  // mark and number controls.
  InitForm();
  FillBaseCombo();
  SetHelpTopic(kNewSystemHelp);
}

void TSNewVDlg::InitForm() {
  // While this is false NumberChange does nothing, so texts set during the filling are not taken
  // for typed numbers. FillLayers sets it to true at its end.
  bListFilled = false;
  nFreeExhaust = nFreeSupply = 0;
  FillLayers();
  pButtonOk->SetEnabled(false);
  for (ui::TEdit* e : {pEditV1, pEditV2, pEditV3}) e->SetText("0.0");
}

// Sorts the views into two uses: those with a system add to the numbers in use, the others become
// rows that can be ticked. The kind to preselect is read from recSystem before SetTypeMark
// overwrites it.
void TSNewVDlg::FillLayers() {
  pCheckBoxOutVent->SetChecked(false);
  pCheckBoxIntoVent->SetChecked(false);
  FitNameColumn(pListLayer);
  FitStateColumn();
  (recSystem.systemKind != kSystemExhaust && recSystem.systemKind != kSystemNone ? pCheckBoxIntoVent : pCheckBoxOutVent)
      ->SetChecked(true);
  pListLayer->ClearItems();
  lstTaken.clear();
  lstExhaustCodes.clear();
  lstSupplyCodes.clear();
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    // Views that give no record are skipped in both uses.
    if (ReadViewRecord(view, state, record, dic_) != 1) continue;
    if (state == kWithSystem) {
      (record.systemKind == kSystemSupply ? lstSupplyCodes : lstExhaustCodes)
          .push_back(record.systemKind * kSystemCode + record.systemNumber);
    } else {
      AddLayerRow(view, state, record, SysText(kNoLevelRow), false);
    }
  }
  // The free numbers are asked for after the loop, when the codes of all views have been
  // collected. A record of kind 1 and number 7 has been added to its list as 1 * 1000 + 7 = 1007.
  nFreeExhaust = FirstFreeNumber(kSystemExhaust);
  nFreeSupply = FirstFreeNumber(kSystemSupply);
  SetTypeMark();
  bListFilled = true;
}

// Switching the type always brings a fresh free number, because each kind is numbered on its own;
// a number picked for the other kind is dropped.
void TSNewVDlg::SetTypeMark() {
  const bool exhaust = pCheckBoxOutVent->Checked();
  recSystem.systemKind = exhaust ? 0 : 1;
  pEditMarka->SetText(SysText(exhaust ? kExhaustMark : kSupplyMark));
  recSystem.systemNumber = FirstFreeNumber(recSystem.systemKind);
  // Setting the edit's text fires its OnChange, which leads to NumberChange. The flag keeps that
  // call from treating the program's own text as input.
  settingNumber_ = true;
  shownNumber_ = recSystem.systemNumber;
  pEditNomer->SetText(std::to_string(shownNumber_));
  pUpDown->SetPosition(shownNumber_);
  settingNumber_ = false;
}

// Serves both the edit and the up-down control; the sender decides whose value counts, as the two
// can differ at this moment.
void TSNewVDlg::NumberChange(ui::TObject* sender) {
  if (!bListFilled || settingNumber_) return;
  const int typed = sender == pUpDown ? pUpDown->Position() : dialogs::StrToIntSafe(pEditNomer->Text());
  // The search goes the way the user moved. With 5 shown, a 6 searches upward from 6 and a 4
  // searches downward from 4; the same number counts as downward.
  const int step = typed <= shownNumber_ ? -1 : 1;
  // The clamp keeps the result within 1 to 5000 even when the search runs past either end.
  const int n = std::clamp(NextFreeNumber(recSystem.systemKind, typed, step), 1, kMaxSystemNumber);
  recSystem.systemNumber = n;
  shownNumber_ = n;
  settingNumber_ = true;
  pEditNomer->SetText(std::to_string(n));
  pUpDown->SetPosition(n);
  settingNumber_ = false;
}

void TSNewVDlg::ListClick(ui::TObject*) {
  // The list takes no input while TakeLayers works on its rows.
  pListLayer->SetEnabled(false);
  TakeLayers(1);
  pListLayer->SetEnabled(true);
}

void TSNewVDlg::ListDblClick(ui::TObject*) { TakeLayers(2); }

// Writes two records for a ticked row: the floor's name and level on the row's own view, and the
// system on a newly made view whose baseView points back to that floor. Along the way it chooses
// the one system record that MakeCurrent gets at the end.
void TSNewVDlg::Accept(ui::TObject*) {
  if (pButtonOk->Enabled()) SetFocusedControl(pButtonOk);
  ViewRecord candidate{};
  candidate.baseView = -1;
  bool haveCandidate = false, metSelected = false;
  // The highlighted row and the ticked rows are separate things: a row can be highlighted without
  // a tick, and then it has no say in the choice below.
  const int selected = pListLayer->ItemIndex();
  for (int row = 0; row < static_cast<int>(pListLayer->Items().size()); ++row) {
    if (!pListLayer->Items()[static_cast<std::size_t>(row)].checked) continue;
    const int view = RowView(row);
    ViewRecord layer{};
    PutName(layer, pListLayer->Cell(row, kColName));
    layer.firstValue = dialogs::ParseThousandths(pListLayer->Cell(row, kColFloor));
    SetViewColour(view, nColor);
    WriteViewRecord(view, kNoSystem, layer, dic_);

    ViewRecord system{};
    const float speeds[3] = {static_cast<float>(dialogs::StrToFloatSafe(pEditV1->Text())),
                             static_cast<float>(dialogs::StrToFloatSafe(pEditV2->Text())),
                             static_cast<float>(dialogs::StrToFloatSafe(pEditV3->Text()))};
    // The three speeds go in as plain floats, in the order of the edits, at the start of keptA.
    std::memcpy(system.keptA, speeds, sizeof speeds);
    PutName(system, pEditMarka->Text() + pEditNomer->Text());
    system.firstValue = dialogs::ParseThousandths(pListLayer->Cell(row, kColVent));
    system.systemKind = pCheckBoxOutVent->Checked() ? 0 : 1;
    system.systemNumber = dialogs::StrToIntSafe(pEditNomer->Text());
    system.baseView = view;
    system.sectionFlag = pCheckBoxCurrentOrient->Checked() ? 1 : 0;

    const bool isSelected = row == selected;
    // The highlighted row wins if it is ticked; otherwise the lowest floor does. Ticked floors at
    // 3, 0 and 6 give the one at 0, but with the row at 6 highlighted that one is taken, and
    // metSelected then stops a later, lower floor from replacing it.
    if (!haveCandidate || isSelected || (!metSelected && layer.firstValue < candidate.firstValue)) {
      candidate = system;
      // The candidate carries the floor's level rather than the system's own value, since the
      // comparison above is between floor levels.
      candidate.firstValue = layer.firstValue;
      haveCandidate = true;
    }
    if (isSelected) metSelected = true;
    const int systemView = MakeNextView();
    // A negative number means no view was made, so there is nothing to write the system record to;
    // the loop goes on with the next row.
    if (systemView < 0) continue;
    SetViewColour(systemView, nColor);
    WriteViewRecord(systemView, kWithSystem, system, dic_);
  }
  if (!haveCandidate) {
    SetFocusedControl(pListLayer);
    dialogs::TheDialogHost().Error(SysText(kNoTickedLayer));
    // Nothing was ticked, so the dialog ends as cancelled and ShowNewSystemDlg leaves the caller's
    // database and level as they were.
    SetModalResult(ui::mrCancel);
    return;
  }
  MakeCurrent(candidate);
}

// Returns 0 without showing anything when no frame with objects is loaded, otherwise the modal
// result. The level is taken from recSystem, after Accept has run.
int ShowNewSystemDlg(std::string& database, double& level) {
  Frame* frame = LoadedFrame();
  if (!frame || !frame->HasObjects()) return 0;
  TSNewVDlg dialog(&ui::Application(), frame->Config().databases, database, frame->Dic());
  const int result = dialog.ShowModal();
  if (result == ui::mrOk) {
    database = dialog.szBase;
    level = dialog.recSystem.firstValue;
  }
  return result;
}

// ---- systems of the document ----

TContDlg::TContDlg(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic)
    : TSBildVDC(owner, databases, base, dic) {}

// The leading space and the mark in front of the number are what SelectSystem cuts off again, so
// the two must change together.
std::string TContDlg::EntryText(int type, int number) const {
  return " " + SysText(type == kSystemExhaust ? kExhaustMark : kSupplyMark) + std::to_string(number);
}

// Starts from the system of the current view. Without one, type and number are set to -1, which
// tells FillSystems to take the first system it meets. FillSystems has to run before FillLayers,
// which filters by that choice.
void TContDlg::ReadCurrentSystem() {
  ViewRecord record{};
  int state = kNoRow;
  if (ReadViewRecord(Host().CurrentView(), state, record, dic_) == 1 && state == kWithSystem) {
    nCurType = record.systemKind;
    nCurNumber = record.systemNumber;
    nCurFloor = record.baseView;
  } else {
    nCurType = nCurNumber = -1;
    nCurFloor = 0;
  }
  FillSystems();
  FillLayers();
}

void TContDlg::FillSystems() {
  const std::vector<int> views = Host().ViewNumbers();
  if (!views.empty()) pComboBoxMarka->Items().Clear();
  lstExhaustCodes.clear();
  lstSupplyCodes.clear();
  // There may be no frame or no running command; the combo is filled in that case too, and just
  // the AddPair calls are left out.
  CMainVent* command = LoadedFrame() ? CurrentCommand(*LoadedFrame()) : nullptr;
  bool first = true;
  for (const int view : views) {
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, dic_) != 1 || state != kWithSystem) continue;
    const std::string entry = EntryText(record.systemKind, record.systemNumber);
    // A system can have several views, for example one per floor, but it is listed once. The entry
    // text serves as the key for this check.
    if (pComboBoxMarka->Items().IndexOf(entry) >= 0) continue;
    pComboBoxMarka->Items().Add(entry);
    // The last argument is true for the first system listed and false for those after it.
    if (command) command->AddPair(record.systemKind, record.systemNumber, first);
    first = false;
    // The two lists hold the type and the number of each system listed.
    lstExhaustCodes.push_back(+record.systemKind);
    lstSupplyCodes.push_back(+record.systemNumber);
    // Holds only until the first system has been taken, as both values are then no longer -1.
    if (nCurType < kSystemExhaust && nCurNumber < 0) {  // none taken yet
      nCurType = record.systemKind;
      nCurNumber = record.systemNumber;
      nCurFloor = record.baseView;
    }
  }
  // Looked up by text, not by the order of adding: TSReVDlg has its combo sorted, so an entry's
  // position says nothing about when it was added.
  const int i = pComboBoxMarka->Items().IndexOf(EntryText(nCurType, nCurNumber));
  if (i >= 0) pComboBoxMarka->SetItemIndex(i);
}

void TContDlg::SelectSystem() {
  const std::string entry = pComboBoxMarka->Text();
  nCurType = entry.find(SysText(kSupplyMark)) != std::string::npos ? 1 : 0;
  // Skips the space and the mark: with a mark of 2 bytes and number 12 the entry is 5 bytes long,
  // and substr(3) gives "12". The supply mark's length is used for both kinds, so the two marks
  // must be equally long in bytes. The size check covers an empty selection, where substr would
  // throw.
  nCurNumber = entry.size() > 2 ? dialogs::StrToIntSafe(entry.substr(1 + SysText(kSupplyMark).size())) : 0;
  FillLayers();
}

// Lists the views of the chosen system. A view with sectionFlag 0 is shown as its floor, so the
// row holds the floor view's number and record; a section view is listed as itself. ChosenRow
// later tells the two apart by the state of the row's view.
void TContDlg::FillLayers() {
  FitNameColumn(pListLayer);
  FitStateColumn();
  pListLayer->ClearItems();
  lstTaken.clear();
  int remembered = -1;
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, dic_) != 1 || state != kWithSystem) continue;
    if (record.systemKind != nCurType || record.systemNumber != nCurNumber) continue;
    if (record.sectionFlag == 0) {
      ViewRecord floor{};
      int floorState = kNoRow;
      ReadViewRecord(record.baseView, floorState, floor, dic_);
      AddLayerRow(record.baseView, 0, floor, dialogs::FormatThousandths(record.firstValue), false);
      // Notes the row of the floor the user was on, to be selected again after the list is
      // rebuilt; without it the first row is selected.
      if (record.baseView == nCurFloor) remembered = static_cast<int>(pListLayer->Items().size()) - 1;
      // Overwritten by each floor row, so after the loop recSystem is the record of the last one.
      // OkClick starts its candidate from it.
      recSystem = record;
    } else {
      AddLayerRow(view, 1, record, dialogs::FloatToStrSafe(record.firstValue), false);
    }
  }
  if (!pListLayer->Items().empty()) pListLayer->SetItemIndex(remembered >= 0 ? remembered : 0);
}

// Called at the end of the TSReVDlg constructor, before the dialog is shown. bHasSystems is what
// lets ShowContinueSystemDlg return without opening it.
void TContDlg::CheckSystems() {
  if (pComboBoxMarka->Items().Count() > 0) return;
  nResult = 0;
  dialogs::TheDialogHost().Error(SysText(kNoSystemText));
  SetModalResult(ui::mrCancel);
  bHasSystems = false;
}

// Gives the selected row with a freshly read record. False has two cases: with no systems the
// dialog is also closed as cancelled with nResult -1, while with no row selected nothing is
// changed.
bool TContDlg::ChosenRow(int& row, int& view, int& state, ViewRecord& record) {
  if (pComboBoxMarka->Items().Count() == 0) {
    nResult = -1;
    SetModalResult(ui::mrCancel);
    return false;
  }
  row = pListLayer->ItemIndex();
  if (row < 0) return false;
  view = RowView(row);
  record = ViewRecord{};
  state = kNoRow;
  ReadViewRecord(view, state, record, dic_);
  return true;
}

void TContDlg::ActivateLayers() {
  int row = -1, rowView = 0, rowState = kNoRow;
  ViewRecord rowRecord{};
  if (!ChosenRow(row, rowView, rowState, rowRecord)) return;
  // Any state but kWithSystem counts as a floor row, also kNoRow.
  const bool rowIsLayer = rowState != kWithSystem;
  if (rowIsLayer) recSystem.firstValue = dialogs::ParseThousandths(pListLayer->Cell(row, kColFloor));
  // A floor row marks the floor and the chosen system's view on it; a section row the views of its
  // section.
  ViewRecord reference = rowRecord;
  // A floor's record does not name the chosen system, so type and number are filled in from the
  // current selection before MarkViews gets it.
  if (rowIsLayer) reference.systemKind = nCurType, reference.systemNumber = nCurNumber;
  MarkViews(rowView, rowIsLayer ? 0 : 1, reference, dic_);
}

TSReVDlg::TSReVDlg(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic)
    : TContDlg(owner, databases, base, dic) {
  SetName("TSReVDlg");
  SetCaption("Продолжение построения системы вентиляции");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetPosition(ui::poMainFormCenter);
  SetClientWidth(470);
  SetClientHeight(340);
  pLabelMarka = ui::NewControl<ui::TLabel>(this, this, "pLabelMarka", "Марка", {8, 12, 40, 13});
  pComboBoxMarka = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxMarka", {56, 8, 100, 21});
  pComboBoxMarka->SetStyle(ui::csDropDownList);
  pComboBoxMarka->SetSorted(true);
  MakeBaseGroup(this, {8, 36, 454, 50});
  MakeLayerList(this, {8, 108, 454, 160});
  pButtonNewLayer = ui::NewButton(this, this, "pButtonNewLayer", "Создать новый слой", {8, 274, 150, 25});
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {224, 308, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {306, 308, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {388, 308, 75, 25});
  pComboBoxMarka->OnChange = [this](ui::TObject*) { SelectSystem(); };
  // A double click does not go through the OK button, so its modal result has to be set here. It
  // is set only if OkClick has not already chosen one, such as the cancel from ChosenRow.
  pListLayer->OnDblClick = [this](ui::TObject*) {
    OkClick(pButtonOk);
    if (ModalResult() == ui::mrNone) SetModalResult(ui::mrOk);
  };
  pButtonNewLayer->OnClick = ui::Bind(this, &TSReVDlg::NewLayerClick);
  pButtonBD->OnClick = [this](ui::TObject*) { ChooseBase(); };
  pComboBoxBD->OnChange = [this](ui::TObject*) { ResolveBasePath(); };
  pButtonOk->OnClick = ui::Bind(this, &TSReVDlg::OkClick);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  // Set before CheckSystems, which replaces it with 0 when the drawing has no systems.
  nResult = kContinueResult;
  FillBaseCombo();
  ReadCurrentSystem();
  SetHelpTopic(kContinueHelp);
  CheckSystems();
}

void TSReVDlg::NewLayerClick(ui::TObject*) {
  const int view = NewLayer();
  // A negative number means no layer was made, so there is nothing to add the system to.
  if (view >= 0) AddSystemToNewLayer(view);
}

void TSReVDlg::OkClick(ui::TObject*) {
  SetFocusedControl(pButtonOk);
  int row = -1, view = 0, state = kNoRow;
  ViewRecord record{};
  if (!ChosenRow(row, view, state, record)) return;
  // For a floor row the candidate is the system's record moved to the chosen floor view; for a
  // section row it is that view's own record. Type and number come from the selection in both
  // cases.
  ViewRecord candidate = recSystem;
  if (state != kWithSystem) {
    recSystem.firstValue = dialogs::ParseThousandths(pListLayer->Cell(row, kColVent));
    candidate.baseView = view;
  } else {
    candidate = record;
  }
  candidate.systemKind = nCurType;
  candidate.systemNumber = nCurNumber;
  // The level is saved and, for a floor row, put back after MakeCurrent, so the caller gets the
  // value from the row's kColVent cell whatever that call leaves in recSystem.
  const double level = recSystem.firstValue;
  MakeCurrent(candidate);
  if (state != kWithSystem) recSystem.firstValue = level;
}

// result stays 0 unless the dialog ends with OK, when it becomes the dialog's nResult, normally
// 104.
int ShowContinueSystemDlg(std::string& database, double& level, int& result) {
  result = 0;
  Frame* frame = LoadedFrame();
  if (!frame || !frame->HasObjects()) return kNoSystemAnswer;
  TSReVDlg dialog(&ui::Application(), frame->Config().databases, database, frame->Dic());
  if (!dialog.bHasSystems) return kNoSystemAnswer;
  const int answer = dialog.ShowModal();
  if (answer == ui::mrOk) {
    result = dialog.nResult;
    // Resolved once more so that szBase matches the database selected in the combo when the dialog
    // closed.
    dialog.ResolveBasePath();
    database = dialog.szBase;
    level = dialog.recSystem.firstValue;
  }
  return answer;
}

}  // namespace vent
