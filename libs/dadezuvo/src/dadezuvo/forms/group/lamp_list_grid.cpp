/*
 * Keeps the grid's rows in step with two parallel vectors, lamps and rowExtras: row r stands for
 * index r - 1 and row 0 is the header. A typed count is first noted as pending and a timer is
 * started through the owner; a later tick, leaving the cell or ApplyPendingCount then ends in
 * ApplyLampCount. MergeChosenLamps and SetLamps rebuild the rows and the vectors together. Init
 * has to run before the rest, since it stores the owner and hooks up the cell events.
 */
#include "dadezuvo/forms/group/lamp_list_grid.h"

#include <cstdlib>

#include "dadezuvo/forms/catalog/lamp_choice_dlg.h"
#include "dadezuvo/forms/catalog/lamp_extracts.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

constexpr int kLampFirstHeader = 9039;
constexpr int kLampVisibleRows = 4;
constexpr const char* kNoName = "8787$$$";
const std::vector<double> kLampWidths = {0.0522, 0.3304, 0.1322, 0.0913, 0.1913, 0.1965};

}  // namespace

CLampListGrid::~CLampListGrid() {
  ReleaseRowArrays();
  // The timer belongs to the owner, so a running one is stopped through it. After DetachOwner the
  // pointer is null and the dialog is not called.
  if (timerRunning_ && owner_) owner_->StopCountTimer();
}

bool CLampListGrid::Init(ui::mfc::CDialog* dialog, ILampListOwner* owner) {
  owner_ = owner;
  if (!Attach(kControl, dialog, 0, 6, kLampVisibleRows)) return false;
  SetHeader(0, kLampFirstHeader, kLampWidths);
  ui::mfc::CGridCtrl::SetColumnsEditable(lampcolumn::kType, lampcolumn::kFlux, false);
  ui::mfc::CGridCtrl::SetColumnsEditable(lampcolumn::kIlluminance, lampcolumn::kPower, false);
  OnModifyCell = [this](int row, int col) { OnCellTyped(row, col); };
  // The toolkit ends a cell's edit before it tells the change: leaving the cell is what applies a count
  // typed there at once.
  OnMovedCurrentCell = [this](int row, int) {
    // This has to come before OnCurrentMoved: current_ still names the row being left, so its
    // count goes to the owner as the current row's count and not just into the record.
    if (timerRunning_ && pendingRow_ > 0) ApplyLampCount(pendingRow_, true);
    OnCurrentMoved(row);
  };
  return true;
}

void CLampListGrid::ShowLampRow(int count, double illuminance, double powerPerM2, bool showCount, int row) {
  // A negative row means the current one. With no current row that is -1 again, and the call ends
  // at the next test.
  if (row < 0) row = current_;
  if (row <= 0) return;
  if (showCount) SetCellText(row, lampcolumn::kCount, count > 0 ? std::to_string(count) : " ");
  if (illuminance > 0) SetCellReal(row, lampcolumn::kIlluminance, illuminance, 0);
  else SetCellText(row, lampcolumn::kIlluminance, " ");
  if (powerPerM2 > 0) SetCellReal(row, lampcolumn::kPower, powerPerM2, 3);
  else SetCellText(row, lampcolumn::kPower, " ");
}

CLampTypeData* CLampListGrid::CurrentLamp() {
  const int index = CurrentIndex();
  return index >= 0 ? &lamps[static_cast<std::size_t>(index)] : nullptr;
}

CLampPlacement* CLampListGrid::CurrentPlacement() {
  const int index = CurrentIndex();
  if (index < 0) return nullptr;
  // Every row has its own, whichever way it came in.
  if (rowExtras.size() < lamps.size()) rowExtras.resize(lamps.size());
  return &rowExtras[static_cast<std::size_t>(index)];
}

void CLampListGrid::OnCurrentMoved(int row) {
  // The header, a row past the list or a refused selection leaves current_ and currentName as they
  // were.
  if (row == 0 || row > static_cast<int>(lamps.size()) || !SelectRow(row, false)) return;
  current_ = row;
  currentName = GetValue(row, lampcolumn::kType);
  CLampTypeData& lamp = lamps[static_cast<std::size_t>(row - 1)];
  if (owner_) {
    lamp.calc.placed = owner_->ArrangedCount(lamp.calc.required);
    owner_->RefreshControls();
  }
}

void CLampListGrid::OnCellTyped(int row, int col) {
  if (col != lampcolumn::kCount) return;
  // Each change restarts the timer and sets countTyped_ again, so a number typed digit by digit is
  // not applied halfway.
  pendingRow_ = row;
  countTyped_ = true;
  if (!owner_) return;
  if (timerRunning_) owner_->StopCountTimer();
  owner_->StartCountTimer();
  timerRunning_ = true;
}

void CLampListGrid::OnCountTimer() {
  // The first tick after typing merely clears the flag and the next one applies the count. At 800
  // ms a tick, a count typed at 0 is passed over at 800 and applied at 1600.
  if (countTyped_) {
    countTyped_ = false;
    return;
  }
  ApplyLampCount(pendingRow_, true);
}

void CLampListGrid::ApplyLampCount(int row, bool stopTimer) {
  if (timerRunning_ && stopTimer) {
    if (owner_) owner_->StopCountTimer();
    timerRunning_ = false;
  }
  // A pendingRow_ of 0 ends here, which lets ApplyPendingCount be called when nothing is waiting.
  if (row <= 0 || row > static_cast<int>(lamps.size())) return;
  std::string text;
  FilterCellNumber(text, row, lampcolumn::kCount, false, false, "1", "100000", true);
  const int typed = std::atoi(text.c_str());
  CLampTypeData& lamp = lamps[static_cast<std::size_t>(row - 1)];
  if (row == current_) {
    if (owner_) owner_->ApplyTypedCount(typed);
    // The layout may place another number than was typed: with 7 typed and 8 placed the cell is
    // rewritten to 8. A zero on either side leaves the cell alone.
    if (lamp.calc.placed != typed && lamp.calc.placed != 0 && typed != 0)
      SetCellText(row, lampcolumn::kCount, std::to_string(lamp.calc.placed));
  } else {
    // A row that is not current just records the number; the owner is not asked to place anything.
    lamp.calc.placed = typed;
  }
  countTyped_ = false;
  pendingRow_ = 0;
}

void CLampListGrid::DeleteCurrentRow() {
  const int index = CurrentIndex();
  if (index >= 0) {
    lamps.erase(lamps.begin() + index);
    // rowExtras can be shorter than lamps, because CurrentPlacement fills it up on demand. Erasing
    // the same index in both keeps the later rows paired with their own placement.
    if (index < static_cast<int>(rowExtras.size())) {
      CLampPlacement& extra = rowExtras[static_cast<std::size_t>(index)];
      if (extra.array) extra.array->Clear();
      rowExtras.erase(rowExtras.begin() + index);
    }
  }
  CGridWndBase::DeleteCurrentRow();
  // The base class has moved the current cell by now, so current_ is read back from the grid. It
  // becomes -1 when that cell lies outside the remaining lamps.
  current_ = GetCurrentRow() >= 1 && GetCurrentRow() <= static_cast<int>(lamps.size()) ? GetCurrentRow() : -1;
  currentName = current_ > 0 ? GetValue(current_, lampcolumn::kType) : std::string();
}

void CLampListGrid::UpdateButtons() {
  CGridWndBase::UpdateButtons();
  if (saveButton) saveButton->SetEnabled(!lamps.empty());
  if (openButton) openButton->SetEnabled(App().settings.HasLampMarks());
}

void CLampListGrid::ReleaseRowArrays() {
  for (CLampPlacement& extra : rowExtras) {
    if (!extra.array) continue;
    // The array is shared, so Clear empties it for other holders too, while reset gives up this
    // row's hold on it.
    extra.array->Clear();
    extra.array.reset();
  }
}

void CLampListGrid::AppendLampRow(const CLampTypeData& lamp) {
  AddRow(false);
  const int row = static_cast<int>(RowCountWithHeader()) - 1;
  SetCellText(row, lampcolumn::kType, lamp.name);
  SetCellReal(row, lampcolumn::kFlux, lamp.Flux(), 0);
  ShowLampRow(lamp.calc.required, lamp.calc.illuminance, lamp.calc.powerDensity, true, row);
}

// Rows with a required count of at least 1 are copied before the choice changes lamps, then
// matched to the new list by name. Their record and placement are carried over; types without a
// match start afresh.
bool CLampListGrid::MergeChosenLamps(int x, int y) {
  const std::string remembered = currentName;
  std::vector<CLampTypeData> copies;
  std::vector<CLampPlacement> copyExtras;
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    if (lamps[i].calc.required < 1) continue;
    copies.push_back(lamps[i]);
    copyExtras.push_back(i < rowExtras.size() ? rowExtras[i] : CLampPlacement{});
  }
  if (!ChooseLamps(x, y, lamps, currentName)) return false;
  RemoveAllRows();
  if (currentName != remembered) ReleaseRowArrays();
  rowExtras.clear();
  current_ = -1;
  std::string wanted = remembered;
  if (currentName.empty() && !lamps.empty()) {
    currentName = lamps.front().name;
    // A value unlike the first lamp's name makes the comparison further down fail, so the newly
    // picked row goes through OnCurrentMoved.
    wanted = kNoName;
  }
  int select = 0;
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    CLampTypeData& lamp = lamps[i];
    CLampPlacement extra;
    bool matched = false;
    for (std::size_t c = 0; c < copies.size(); ++c) {
      if (copies[c].name != lamp.name) continue;
      lamp = copies[c];
      extra = copyExtras[c];
      // A used copy is taken out, so a second lamp of the same name gets the next copy instead of
      // the same one.
      copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(c));
      copyExtras.erase(copyExtras.begin() + static_cast<std::ptrdiff_t>(c));
      matched = true;
      break;
    }
    if (!matched) lamp.calc.placed = lamp.calc.required;
    rowExtras.push_back(extra);
    AppendLampRow(lamp);
    if (select == 0 && lamp.name == currentName) select = static_cast<int>(i) + 1;
  }
  UpdateButtons();
  if (select > 0) {
    SetCurrentCell(select, lampcolumn::kType);
    // A changed name needs the full move, which works out the placed count again and refreshes the
    // dialog. With an unchanged name the row is just selected and the placed count carried over
    // stays.
    if (currentName != wanted) {
      OnCurrentMoved(select);
    } else {
      SelectRow(select, false);
      current_ = select;
    }
  }
  return true;
}

void CLampListGrid::SetLamps(const std::vector<CLampTypeData>& types) {
  RemoveAllRows();
  ReleaseRowArrays();
  rowExtras.clear();
  lamps = types;
  // The rows are new, so the old current row must not outlive them. An empty list leaves it at -1,
  // and CurrentLamp then gives null.
  current_ = -1;
  for (CLampTypeData& lamp : lamps) {
    rowExtras.emplace_back();
    lamp.calc.placed = lamp.calc.required;
    AppendLampRow(lamp);
  }
  UpdateButtons();
  if (!lamps.empty()) {
    currentName = lamps.front().name;
    SetCurrentCell(1, lampcolumn::kType);
    SelectRow(1, false);
    current_ = 1;
  }
}

void CLampListGrid::OpenLampSelection() {
  currentName.clear();
  std::vector<CLampTypeData> loaded;
  if (!LoadLampExtracts(loaded) || loaded.empty()) {
    SetLamps({});
    return;
  }
  SetLamps(loaded);
}

}  // namespace dadezuvo
