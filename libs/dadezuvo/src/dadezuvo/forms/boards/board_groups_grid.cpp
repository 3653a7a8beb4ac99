#include "dadezuvo/forms/boards/board_groups_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/boards/board_groups.h"
#include "libkit/flag_scope.h"

namespace dadezuvo {

namespace {

constexpr int kGroupsFirstHeader = 9176;
constexpr int kGroupsVisibleRows = 6;
constexpr int kTextUndefined = 9066;
const std::vector<double> kGroupsWidths = {0.0348, 0.2174, 0.0652, 0.0652, 0.1087, 0.0783,
                                           0.0652, 0.1087, 0.0652, 0.0609, 0.0609, 0.0726};
// The breaker cell of a line whose breaker stayed below its design current.
constexpr ui::TColor kTooSmallColour = ui::clYellow;

std::string GroupsChoices(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : "\n") + item;
  return text;
}

}  // namespace

CBoardGroupsGrid::CBoardGroupsGrid(ui::TComponent* owner, CBoardGroups& groups)
    : CGridWndBase(owner), groups_(groups) {}

bool CBoardGroupsGrid::Init(ui::mfc::CDialog* dialog) {
  if (!Attach(kControl, dialog, 1, groupcol::kCount, kGroupsVisibleRows)) return false;
  SetHeader(0, kGroupsFirstHeader, kGroupsWidths);
  SetLists();
  SetColumnCheckBox(groupcol::kHasBreaker, "", "0");
  SetColumnCheckBox(groupcol::kHasRcd, "", "0");
  ui::mfc::CGridCtrl::SetColumnsEditable(groupcol::kPower, groupcol::kCurrent, false);
  HideCols(groupcol::kNumber, groupcol::kNumber);
  OnModifyCell = [this](int row, int col) { OnCellEdited(row, col); };
  // Filling moves the current cell too: only a row change of the person's selects another line.
  OnMovedCurrentCell = [this](int row, int) {
    if (filling_ || row <= 0 || row == selectedRow_) return;
    selectedRow_ = row;
    if (onLineSelected) onLineSelected(row - 1);
  };
  return true;
}

void CBoardGroupsGrid::SetLists() {
  const CBoardMenus& m = groups_.menus;
  SetColumnComboBox(groupcol::kName, GroupsChoices(m.names), m.names.empty() ? "" : m.names.front(), false);
  SetColumnComboBox(groupcol::kPhase, GroupsChoices(m.phases), m.phases.empty() ? "" : m.phases.front(), false);
  SetColumnComboBox(groupcol::kFactor, GroupsChoices(m.factors), m.DefaultFactor(), false);
}

int CBoardGroupsGrid::CurrentLine() const {
  const int row = CurrentRow();
  return row >= 1 && row <= static_cast<int>(groups_.Lines().size()) ? row - 1 : -1;
}

void CBoardGroupsGrid::Fill() {
  const libkit::FlagScope filling(filling_);
  const int keepRow = CurrentRow(), keepCol = CurrentCol();
  FillRows();
  const int rows = static_cast<int>(groups_.Lines().size());
  if (keepRow >= 1 && keepRow <= rows) SetCurrentCell(keepRow, keepCol);
  else if (rows > 0) SetCurrentCell(1, 0);
  selectedRow_ = CurrentRow();
}

void CBoardGroupsGrid::FillRows() {
  std::vector<CBoardLine>& lines = groups_.Lines();
  const int rows = static_cast<int>(lines.size());
  if (rows == 0) {
    RemoveAllRows();
    return;
  }
  while (static_cast<int>(RowCountWithHeader()) - 1 < rows) AddRow(false);
  TrimRows(rows + 1);
  CBreakerChoice offers;
  for (int r = 1; r <= rows; ++r) {
    CBoardLine& line = lines[static_cast<std::size_t>(r - 1)];
    SetCellInt(r, 0, r, false);
    for (int c = groupcol::kName; c < groupcol::kCount; ++c) SetCellText(r, c, line.cells[static_cast<std::size_t>(c - 1)]);
    const bool breaker = line.cells[boardcell::kHasBreaker] != "0" && !line.cells[boardcell::kHasBreaker].empty();
    std::vector<std::string> types, trips;
    for (const CBreakerEntry& pair : line.candidates) {
      if (std::find(types.begin(), types.end(), pair.type) == types.end()) types.push_back(pair.type);
      if (std::find(trips.begin(), trips.end(), pair.tripCurrent) == trips.end()) trips.push_back(pair.tripCurrent);
    }
    std::string typeList = GroupsChoices(types), tripList = GroupsChoices(trips);
    std::string type = breaker ? line.cells[boardcell::kBreakerType] : "";
    std::string trip = breaker ? line.cells[boardcell::kTripCurrent] : "";
    SetCellChoice(r, groupcol::kBreakerType, typeList, type, false, false);
    SetCellChoice(r, groupcol::kTrip, tripList, trip, false, false);
    const bool rcd = line.cells[boardcell::kHasRcd] != "0" && !line.cells[boardcell::kHasRcd].empty();
    if (!rcd) {
      SetCellText(r, groupcol::kRcdType, "");
      SetCellText(r, groupcol::kLeakage, "");
    }
    ui::mfc::GridCellStyle style = GetStyle(r, groupcol::kTrip);
    style.backColor = breaker && BreakerTooSmall(line) ? kTooSmallColour : ui::clWindow;
    SetStyle(r, groupcol::kTrip, style);
  }
}

void CBoardGroupsGrid::OnCellEdited(int row, int col) {
  const int index = row - 1;
  std::vector<CBoardLine>& lines = groups_.Lines();
  if (index < 0 || index >= static_cast<int>(lines.size())) return;
  CBoardLine& line = lines[static_cast<std::size_t>(index)];
  const std::string value = GetValue(row, col);
  switch (col) {
    case groupcol::kName:
      line.cells[boardcell::kGroupName] = value;
      line.consumerLimit = groups_.menus.LimitOf(value, line.consumerLimit);
      break;
    case groupcol::kPhase:
      line.cells[boardcell::kPhase] = value;
      break;
    case groupcol::kHasBreaker:
    case groupcol::kHasRcd: {
      const int cell = col == groupcol::kHasBreaker ? boardcell::kHasBreaker : boardcell::kHasRcd;
      line.cells[static_cast<std::size_t>(cell)] = value;
      groups_.SelectDevices(index, col == groupcol::kHasBreaker ? 1 : 2);
      const int type = col == groupcol::kHasBreaker ? boardcell::kBreakerType : boardcell::kRcdType;
      if (line.cells[static_cast<std::size_t>(type)].empty()) line.cells[static_cast<std::size_t>(cell)] = "0";
      break;
    }
    case groupcol::kBreakerType:
      line.cells[boardcell::kBreakerType] = value;
      for (const CBreakerEntry& pair : line.candidates)
        if (pair.type == value) {
          line.cells[boardcell::kTripCurrent] = pair.tripCurrent;
          break;
        }
      groups_.SelectDevices(index, 2);
      break;
    case groupcol::kTrip:
      line.cells[boardcell::kTripCurrent] = value;
      for (const CBreakerEntry& pair : line.candidates)
        if (std::abs(std::atof(pair.tripCurrent.c_str()) - std::atof(value.c_str())) < 0.001) {
          line.cells[boardcell::kBreakerType] = pair.type;
          break;
        }
      groups_.SelectDevices(index, 2);
      break;
    case groupcol::kRcdType:
      if (value != appbase::LoadLibString(kTextUndefined)) line.cells[boardcell::kRcdType] = value;
      break;
    case groupcol::kLeakage:
      line.cells[boardcell::kLeakage] = value;
      groups_.SelectDevices(index, 2);
      break;
    case groupcol::kFactor:
      groups_.SetDemandFactor(index, value);
      break;
    default:
      return;
  }
  Fill();
  if (onChanged) onChanged();
}

}  // namespace dadezuvo
