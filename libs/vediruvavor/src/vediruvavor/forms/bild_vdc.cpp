/*
 * Keeps the layer list of the system dialogs and the views behind it. MakeLayerList has to run
 * first, since the other list methods work on pListLayer; lstTaken runs parallel to its rows and
 * tells which layers are accepted. NewLayer creates a floor's view and its row, and
 * AddSystemToNewLayer then adds a view for the system, reading the ventilation level back from
 * that row. MakeCurrent goes the other way: it looks for the view of a given system, marks the
 * views by their relation to it and loads its record into recSystem.
 */
#include "vediruvavor/forms/bild_vdc.h"

#include <algorithm>
#include <cstring>

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "vediruvavor/forms/layer_dlg.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"

namespace vent {
namespace {

constexpr int kVertical = 557, kHorizontal = 558, kNoLevelText = 559;
constexpr int kWideList = 400, kWideStateColumn = 106, kNarrowStateColumn = 75;
// A system code is type * 1000 + number, the form in which lstSupplyCodes and lstExhaustCodes are
// searched.
constexpr int kCodeStep = 1000;
constexpr int kLayerRowState = 0, kSystemRowState = 1;

std::string BildText(int id) { return dialogs::TheDialogHost().Text(id); }

}  // namespace

int MakeNextView() {
  constexpr int kLastView = 255;
  // The count of views is only a first guess, as numbers may have gaps: with 4 views it tries 4, 5
  // and so on up to 255 until the host accepts one.
  for (int n = static_cast<int>(Host().ViewNumbers().size()); n <= kLastView; ++n) {
    const int view = Host().CreateView(n);
    if (view >= 0) return view;
  }
  return -1;
}

namespace {

}  // namespace

TSBildVDC::TSBildVDC(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic)
    : TChoiceBD(owner, databases, base), dic_(dic) {
  // View 0 is a valid number, so the zeroed record would already point to a floor; -1 means none.
  recSystem.baseView = -1;
}

void TSBildVDC::MakeLayerList(ui::TWinControl* parent, ui::TPlace place) {
  // The label sits 16 above the list, so the caller must leave that room over `place`.
  pLabelLayer = ui::NewControl<ui::TLabel>(this, parent, "pLabelLayer", "Слои", {place.left, place.top - 16, 120, 13});
  pListLayer = ui::NewControl<ui::TListView>(this, parent, "pListLayer", place);
  pListLayer->SetViewStyle(ui::vsReport);
  pListLayer->SetReadOnly(true);
  pListLayer->SetCheckboxes(true);
  // The columns are added in the order of kColNumber to kColVent, which Cell and AddLayerRow's
  // sub-items depend on.
  pListLayer->AddColumn(" N", 40);
  pListLayer->AddColumn("Имя", 170);
  pListLayer->AddColumn("Этаж", 70);
  pListLayer->AddColumn("Вентиляция", 75);
}

int TSBildVDC::RowView(int row) const { return dialogs::StrToIntSafe(pListLayer->Cell(row, kColNumber)); }

void TSBildVDC::FitStateColumn() {
  pListLayer->Columns()[kColVent].width = pListLayer->Width() >= kWideList ? kWideStateColumn : kNarrowStateColumn;
}

void TSBildVDC::AddLayerRow(int view, int kind, const ViewRecord& record, const std::string& ventText, bool taken) {
  // One entry for each row; TakeLayers indexes lstTaken by row number, so a row added elsewhere
  // without it would break the match.
  lstTaken.push_back(taken);
  ui::TListItem& item = pListLayer->AddItem(dialogs::FloatToStrSafe(view));
  item.checked = taken;
  // strnlen stops at the field's size, because a name that fills systemText may have no
  // terminating zero.
  item.subItems.push_back(std::string(record.systemText, strnlen(record.systemText, sizeof record.systemText)));
  if (kind == 0) {
    item.subItems.push_back(dialogs::FormatThousandths(record.firstValue));
  } else if (kind == 1) {
    item.subItems.push_back(BildText(record.sectionFlag == 0 ? kVertical : kHorizontal));
  } else {
    item.subItems.push_back(BildText(kNoLevelText));
  }
  item.subItems.push_back(ventText);
}

int TSBildVDC::NewLayer() {
  TSNewLayerDlg layer(this);
  // Cancelling the dialog or a refusal by the host gives -1, and no row is added.
  if (!layer.RunNew(static_cast<int>(Host().ViewNumbers().size()))) return -1;
  const int view = Host().CreateView(layer.nLayer);
  if (view < 0) return -1;
  ViewRecord record{};
  // A name longer than the field is cut and still ends with a zero.
  std::snprintf(record.systemText, sizeof record.systemText, "%s", layer.szLayerName.c_str());
  record.firstValue = layer.dFloorLevel;
  record.systemKind = kSystemNone;
  // The ventilation level goes only into the row, not into the record; AddSystemToNewLayer later
  // takes it from the cell.
  AddLayerRow(view, 0, record, dialogs::FormatThousandths(layer.dVentLevel), true);
  // The parameters are read first so that only the colour changes; if they can't be read, the view
  // keeps its own.
  ViewParams params{};
  if (Host().ReadViewParams(view, params)) {
    params.extra = nColor;
    Host().WriteViewParams(view, params);
  }
  WriteViewRecord(view, kLayerRowState, record, dic_);
  pButtonOk->SetEnabled(true);
  return view;
}

// Starts the dialog from the row's cells and, on OK, writes the new values back to the cells; it
// writes no view record itself. Cancel leaves the row as it was.
bool TSBildVDC::EditLayer(int row) {
  TSNewLayerDlg layer(this);
  if (!layer.RunEdit(pListLayer->Cell(row, kColNumber), pListLayer->Cell(row, kColName),
                     pListLayer->Cell(row, kColFloor), pListLayer->Cell(row, kColVent)))
    return false;
  ui::TListItem& item = pListLayer->Item(row);
  item.subItems.resize(3);
  item.subItems[0] = layer.szLayerName;
  item.subItems[1] = dialogs::FormatThousandths(layer.dFloorLevel);
  item.subItems[2] = dialogs::FormatThousandths(layer.dVentLevel);
  return true;
}

// Brings lstTaken in line with the check marks. A row that is checked or selected but not yet
// taken must pass EditLayer; after a cancel, mode 2 takes it anyway, while other modes uncheck it.
void TSBildVDC::TakeLayers(int mode) {
  const int selected = pListLayer->ItemIndex();
  for (int row = 0; row < static_cast<int>(pListLayer->Items().size()); ++row) {
    ui::TListItem& item = pListLayer->Item(row);
    const auto r = static_cast<std::size_t>(row);
    if (row == selected && !lstTaken[r]) item.checked = true;
    // In mode 2 a selected row that is already taken is released here, so that the next test opens
    // its editor again.
    if (mode == 2 && item.checked && row == selected && lstTaken[r]) lstTaken[r] = false;
    if (item.checked && !lstTaken[r]) {
      if (EditLayer(row)) {
        pListLayer->Item(row).checked = true;
        pListLayer->SetItemIndex(row);
        lstTaken[r] = true;
      } else if (mode == 2) {
        lstTaken[r] = true;
      } else {
        pListLayer->Item(row).checked = false;
        if (pListLayer->ItemIndex() == row) pListLayer->SetItemIndex(-1);
      }
    }
    // Also reached by a row unchecked just above after a cancel, so its taken mark and selection
    // go in the same pass.
    if (!pListLayer->Item(row).checked) {
      lstTaken[r] = false;
      if (pListLayer->ItemIndex() == row) pListLayer->SetItemIndex(-1);
    }
  }
  pButtonOk->SetEnabled(std::find(lstTaken.begin(), lstTaken.end(), true) != lstTaken.end());
}

// The smallest number from 1 up whose code is absent: codes 1001, 1002 and 1004 give 3 for type 1.
int TSBildVDC::FirstFreeNumber(int type) const {
  const std::vector<int>& codes = type == kSystemSupply ? lstSupplyCodes : lstExhaustCodes;
  int n = 1;
  while (std::find(codes.begin(), codes.end(), type * kCodeStep + n) != codes.end()) ++n;
  return n;
}

int TSBildVDC::NextFreeNumber(int type, int start, int step) const {
  const std::vector<int>& codes = type == kSystemSupply ? lstSupplyCodes : lstExhaustCodes;
  if (start == 0) start = 1;
  const auto taken = [&](int n) { return std::find(codes.begin(), codes.end(), type * kCodeStep + n) != codes.end(); };
  int n = start;
  while (taken(n)) {
    // A downward search that reaches 0 restarts upwards from `start`: with 1 to 3 taken, start 3
    // and step -1 it tries 3, 2, 1, then 3 again and returns 4. The step must not be 0, or a taken
    // number would never be left.
    n += step;
    if (n <= 0) {
      step = 1;
      n = start;
    }
  }
  return n;
}

void TSBildVDC::MakeCurrent(const ViewRecord& candidate) {
  ViewRecord current{};
  int currentState = kNoRow;
  int currentFloor = -1;
  // Read before the loop, because SetCurrentView below changes which view is current.
  if (ReadViewRecord(Host().CurrentView(), currentState, current, dic_) == 1 && currentState == kWithSystem)
    currentFloor = current.baseView;
  constexpr std::int16_t kStateOfFloor = 1, kStateOther = 2, kStateCurrent = 3;
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    ReadViewRecord(view, state, record, dic_);
    std::int16_t mark = kStateOther;
    if (state == kNoSystem) {
      mark = view == candidate.baseView ? kStateOfFloor : kStateOther;
    } else if (state == kWithSystem && record.baseView == candidate.baseView) {
      // All four fields must match besides the floor; if several views do, the last one ends up
      // current and in recSystem. With no match both stay as they were.
      const bool same = record.systemKind == candidate.systemKind && record.systemNumber == candidate.systemNumber &&
                        record.sectionValue == candidate.sectionValue && record.sectionFlag == candidate.sectionFlag;
      mark = same ? kStateCurrent : kStateOfFloor;
      if (same) recSystem = record;
    }
    SetViewState(view, mark);
    if (mark == kStateCurrent) Host().SetCurrentView(view);
  }
  // Views are refreshed only when the floor changes; a current view without a system counts as
  // floor -1.
  if (currentFloor != candidate.baseView) Host().RefreshViews();
}

void TSBildVDC::AddSystemToNewLayer(int floorView) {
  recSystem.baseView = floorView;
  const int rows = static_cast<int>(pListLayer->Items().size());
  if (rows > 0) {
    // The last row is the one NewLayer has just appended, and its ventilation level becomes the
    // level of the system.
    pListLayer->SetItemIndex(rows - 1);
    recSystem.firstValue = dialogs::ParseThousandths(pListLayer->Cell(rows - 1, kColVent));
  }
  // The system gets a view of its own besides the floor's. The other fields of recSystem must be
  // filled before this call, as the record is written below as it stands.
  const int view = MakeNextView();
  if (view < 0) return;
  ViewParams params{};
  if (Host().ReadViewParams(view, params)) {
    params.extra = nColor;
    Host().WriteViewParams(view, params);
  }
  WriteViewRecord(view, kSystemRowState, recSystem, dic_);
}

}  // namespace vent
