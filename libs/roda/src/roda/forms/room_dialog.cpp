#include "roda/forms/room_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "roda/app/document_view.h"
#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/lib_messages.h"
#include "roda/forms/dialog_support.h"
#include "roda/forms/room_names_dialog.h"
#include "platform/shell.h"
#include "roda/rooms/choice_lists.h"
#include "roda/rooms/room.h"
#include "roda/rooms/room_files.h"
#include "roda/rooms/room_ids.h"
#include "ui/combobox.h"
#include "ui/message_map.h"

namespace roda {

namespace {

using ui::mfc::CellKind;
using ui::mfc::GridCellStyle;
using ui::mfc::Kind;
using ui::mfc::LayoutItem;

constexpr char kRoomDlgListSeparator = '\n';
constexpr double kRoomDlgScaleTolerance = 0.0005;
constexpr int kRoomDlgPromptProperty = 1;
constexpr int kRoomDialogWidth = 760, kRoomDialogHeight = 430;
constexpr int kIconRoomNew = 1153, kIconRoomDelete = 1031, kIconRoomUp = 1032, kIconRoomDown = 1033,
              kIconRoomInfo = 1154, kIconInventory = 1155, kIconArchitectural = 1156, kIconSchedule = 1157,
              kIconShowName = 1158, kIconShowArea = 1159, kIconShowCategory = 1160;
constexpr int kRoomDlgLabelStyleBoxes[3] = {kChkLabelInventory, kChkLabelArchitectural, kChkLabelSchedule};
// The list each combo column offers, by column.
constexpr int kRoomDlgListOfColumn[CRoomGrid::kColumns + 1] = {-1, -1, -1, 5, -1, -1, 0, 1, 2, 3, 4};
constexpr int kRoomDlgColumnWidths[CRoomGrid::kColumns + 1] = {17, 25, 15, 147, 40, 40, 42, 42, 42, 42, 42};
constexpr int kRoomDlgColumnHeaders[CRoomGrid::kColumns + 1] = {0, kStrColNumber, 0, kStrColName, kStrColArea,
                                                         kStrColHeight, kStrColFireCategory, kStrColFireZone,
                                                         kStrColExplosionZone, kStrColMixtureCategory,
                                                         kStrColMixtureGroup};
constexpr int kRoomDlgHeaderRowHeight = 45;

ui::mfc::DialogTemplate RoomDialogLayout() {
  std::vector<LayoutItem> items{
      {kBtnRoomNew, Kind::Button, {10, 10, 40, 40}, "", 0},
      {kBtnRoomDelete, Kind::Button, {45, 10, 75, 40}, "", ui::mfc::kDisabled},
      {kBtnRoomUp, Kind::Button, {80, 10, 110, 40}, "", ui::mfc::kDisabled},
      {kBtnRoomDown, Kind::Button, {115, 10, 145, 40}, "", ui::mfc::kDisabled},
      {kChkLabelInventory, Kind::CheckBox, {180, 10, 210, 40}, "Стиль БТИ", ui::mfc::kPushLike},
      {kChkLabelArchitectural, Kind::CheckBox, {215, 10, 245, 40}, "Стиль АС", ui::mfc::kPushLike},
      {kChkLabelSchedule, Kind::CheckBox, {250, 10, 280, 40}, "Экспликация на листе", ui::mfc::kPushLike},
      {kChkShowName, Kind::CheckBox, {310, 10, 340, 40}, "Наименование", ui::mfc::kPushLike},
      {kChkShowCategory, Kind::CheckBox, {345, 10, 375, 40}, "Класс ПО", ui::mfc::kPushLike},
      {kChkShowArea, Kind::CheckBox, {380, 10, 410, 40}, "Площадь", ui::mfc::kPushLike},
      {kBtnRoomInfo, Kind::Button, {440, 10, 470, 40}, "Инфо", 0},
      {kGrdRooms, Kind::Grid, {10, 50, 750, 330}, "", 0},
      {kChkMakeSpecObjects, Kind::CheckBox, {10, 340, 260, 360}, "Создать объект спецификации", 0},
      {0, Kind::Static, {280, 342, 370, 360}, "Нумеровать с:", 0},
      {kCmbStartNumber, Kind::ComboDropDown, {370, 340, 430, 360}, "", 0},
      {kChkAutoNumber, Kind::CheckBox, {440, 340, 540, 360}, "Применить", 0},
      {kBtnRoomRefresh, Kind::Button, {10, 390, 110, 415}, "Обновить", 0},
      {kBtnRoomNames, Kind::Button, {120, 390, 240, 415}, "Наименования", 0},
      {kBtnHelp, Kind::Button, {540, 390, 640, 415}, "Справка", 0},
      {ui::mfc::IDOK, Kind::Button, {650, 390, 750, 415}, "Закрыть", ui::mfc::kDefault},
  };
  return {kDlgRoom, "Помещение", kRoomDialogWidth, kRoomDialogHeight, std::move(items)};
}

// A table text read as a whole number; 0 when it is none.
int RoomsWholeNumber(const std::string& text) { return std::atoi(text.c_str()); }

double RoomsNumber(const std::string& text) {
  std::string s = text;
  std::replace(s.begin(), s.end(), ',', '.');
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return end == s.c_str() || !std::isfinite(v) ? 0.0 : v;
}

template <class T>
bool RoomDlgAssign(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

struct RoomDialogMessages {
  static const ui::TMessageMap<CDialogRoom>& Map() {
    static const ui::TMessageMap<CDialogRoom> map{
        {kCmbStartNumber, ui::TNotify::Change, &CDialogRoom::OnStartNumberTyped},
        {kCmbStartNumber, ui::TNotify::SelChange, &CDialogRoom::OnStartNumberChosen},
    };
    return map;
  }
};

CDialogRoom::CDialogRoom(LibrarySettings& settings, CRoom& room)
    : CDialog(RoomDialogLayout()), settings_(settings), room_(room) {
  grid_ = Subclass(kGrdRooms, new CRoomGrid(this));
  RoomDialogMessages::Map().Connect(*this);
  listKeys = {"MENU 44", "MENU 45", "MENU 46", "MENU 47", "MENU 48", "MENU 49"};
  lists = {LibText(kStrFireCategories), LibText(kStrFireZones), LibText(kStrExplosionZones), "", "",
           LibText(kStrRoomNames)};
}

CDialogRoom::~CDialogRoom() = default;

void CDialogRoom::DisableRefresh() {
  refreshDisabled_ = true;
  if (auto* button = GetDlgItem(kBtnRoomRefresh)) button->SetEnabled(false);
}

bool CDialogRoom::OnInitDialog() {
  MoveWindow({settings_.roomDialogX, settings_.roomDialogY, settings_.roomDialogX + Width(),
              settings_.roomDialogY + Height()});
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  for (const auto& [button, tip] : {std::pair{kBtnRoomNew, kStrRoomNewTip}, {kBtnRoomDelete, kStrRoomDeleteTip},
                                    {kBtnRoomUp, kStrRoomUpTip}, {kBtnRoomDown, kStrRoomDownTip}})
    tooltip_->AddTool(GetDlgItem(button), LibText(tip));
  SetButtonIcon(kBtnRoomNew, kIconRoomNew);
  SetButtonIcon(kBtnRoomDelete, kIconRoomDelete);
  SetButtonIcon(kBtnRoomUp, kIconRoomUp);
  SetButtonIcon(kBtnRoomDown, kIconRoomDown);
  SetButtonIcon(kBtnRoomInfo, kIconRoomInfo);
  SetButtonIcon(kChkLabelInventory, kIconInventory);
  SetButtonIcon(kChkLabelArchitectural, kIconArchitectural);
  SetButtonIcon(kChkLabelSchedule, kIconSchedule);
  SetButtonIcon(kChkShowName, kIconShowName);
  SetButtonIcon(kChkShowArea, kIconShowArea);
  SetButtonIcon(kChkShowCategory, kIconShowCategory);
  if (auto* numbers = Item<ui::TComboBox>(kCmbStartNumber)) {
    for (int i = 1; i <= kRoomStartNumbers; ++i) numbers->Items().Add(std::to_string(i));
    numbers->SetItemIndex(0);
  }
  const CRoomData& r = room_.Room();
  labelStyle = r.labelStyle;
  showArea = r.showArea;
  showName = r.showName;
  showCategory = r.showCategory;
  SetUpGrid();
  std::string error;
  if (!ReadChoiceLists(RoomMenuFilePath(settings_), listKeys, lists, kRoomDlgListSeparator, error)) appbase::ShowWarning(error);
  Fill();
  return true;
}

void CDialogRoom::DoDataExchange(ui::mfc::CDataExchange& dx) {
  int style = labelStyle, area = showArea, name = showName, category = showCategory, spec = makeSpecObjects,
      numbering = autoNumber;
  if (dx.SaveAndValidate()) {
    for (int i = 0; i < 3; ++i) {
      if (IsDlgButtonChecked(kRoomDlgLabelStyleBoxes[i])) style = i;
    }
  } else {
    for (int i = 0; i < 3; ++i) CheckDlgButton(kRoomDlgLabelStyleBoxes[i], i == style ? 1 : 0);
  }
  ui::mfc::DDX_Check(dx, kChkShowArea, area);
  ui::mfc::DDX_Check(dx, kChkShowName, name);
  ui::mfc::DDX_Check(dx, kChkShowCategory, category);
  ui::mfc::DDX_Check(dx, kChkMakeSpecObjects, spec);
  ui::mfc::DDX_Check(dx, kChkAutoNumber, numbering);
  labelStyle = style;
  showArea = area;
  showName = name;
  showCategory = category;
  makeSpecObjects = spec;
  autoNumber = numbering;
}

void CDialogRoom::TakeValues() { UpdateData(true); }

void CDialogRoom::ApplyLabelStyleRule() {
  for (const int id : {kChkShowName, kChkShowCategory, kChkShowArea}) {
    if (auto* box = GetDlgItem(id)) box->SetEnabled(labelStyle == kLabelArchitectural);
  }
}

void CDialogRoom::SetUpGrid() {
  grid_->SetColCount(CRoomGrid::kColumns);
  grid_->SetRowCount(0);
  grid_->SetRowHeight(0, kRoomDlgHeaderRowHeight);
  // The header column shows each room's colour; the entry row's header carries the arrow.
  GridCellStyle header;
  header.kind = CellKind::ArrowHeader;
  header.backColor = ui::clBtnFace;
  grid_->SetColumnStyle(0, header);
  // The number, the area and the height stand at the right of their cells.
  for (const int c : {CRoomGrid::kColNumber, CRoomGrid::kColArea, CRoomGrid::kColHeight})
    grid_->SetColumnAlignment(c, ui::taRightJustify);
  for (int c = 0; c <= CRoomGrid::kColumns; ++c) {
    grid_->SetColWidth(c, kRoomDlgColumnWidths[c]);
    grid_->SetValue(0, c, kRoomDlgColumnHeaders[c] != 0 ? LibText(kRoomDlgColumnHeaders[c]) : std::string());
  }
  grid_->OnModifyCell = [this](int /*row*/, int col) {
    if (col == CRoomGrid::kColUnnumbered) Renumber();
  };
  grid_->OnSelectionChanged = [this] {
    SyncHighlights();
    UpdateRowButtons();
  };
}

void CDialogRoom::StyleRow(int row) {
  for (int c = 1; c <= CRoomGrid::kColumns; ++c) {
    GridCellStyle style;
    if (c == CRoomGrid::kColUnnumbered) style.kind = CellKind::Check;
    if (c == CRoomGrid::kColArea) style.kind = CellKind::Static;
    if (kRoomDlgListOfColumn[c] >= 0) {
      style.kind = CellKind::Combo;
      style.choices = lists[static_cast<std::size_t>(kRoomDlgListOfColumn[c])];
    }
    // The grey of an area measured anew stays until the next refresh.
    if (c == CRoomGrid::kColArea) style.textColor = grid_->GetStyle(row, c).textColor;
    grid_->SetStyle(row, c, style);
  }
  grid_->SetColumnsEditable(CRoomGrid::kColNumber, CRoomGrid::kColNumber, autoNumber == 0);
}

void CDialogRoom::StyleAllRows() {
  for (int r = 1; r <= grid_->GetRowCount(); ++r) StyleRow(r);
}

const CRoomData* CDialogRoom::RoomOfKey(std::int32_t key) const {
  for (const CRoomData& r : room_.rooms) {
    if (r.roomKey == key) return &r;
  }
  return nullptr;
}

void CDialogRoom::ShowRoomInRow(int row, const CRoomData& r, bool grey) {
  GridCellStyle header;
  header.kind = CellKind::ArrowHeader;
  header.backColor = static_cast<ui::TColor>(r.fillColor);
  grid_->SetStyle(row, 0, header);
  GridCellStyle area = grid_->GetStyle(row, CRoomGrid::kColArea);
  area.kind = CellKind::Static;
  area.textColor = grey ? ui::clGrayText : ui::clWindowText;
  grid_->SetStyle(row, CRoomGrid::kColArea, area);
  grid_->SetValue(row, CRoomGrid::kColArea, r.AreaText());
}

void CDialogRoom::ReadSpecifications() {
  std::string error;
  if (!ReadRoomSpecifications(RoomMenuFilePath(settings_), specifications, error)) appbase::ShowWarning(error);
}

void CDialogRoom::Fill() {
  room_.CollectRooms();
  std::vector<std::size_t> order(room_.rooms.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return room_.rooms[a].roomOption1 < room_.rooms[b].roomOption1;
  });
  if (!order.empty()) {
    const CRoomData& first = room_.rooms[order.front()];
    labelStyle = first.labelStyle;
    showArea = first.showArea;
    showName = first.showName;
    showCategory = first.showCategory;
  }
  UpdateData(false);
  ApplyLabelStyleRule();
  grid_->SetRowCount(static_cast<int>(order.size()) + 1);
  StyleAllRows();
  ReadSpecifications();
  rowKeys.clear();
  highlighted.clear();
  int firstNumber = 0;
  const auto& doc = room_.Document();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const CRoomData& r = room_.rooms[order[i]];
    const int row = static_cast<int>(i) + 1;
    // The room's specification objects are made anew when the dialog writes the rooms back.
    if (const auto spec = doc ? doc->Specification() : nullptr) {
      for (const RoomSpecification& s : specifications) {
        std::vector<dt::reference> linked;
        for (dt::reference o = spec->ObjectOfElement(kRoomSpecLibrary, s.style, r.objectRef, 0, 1, 0, 0.0); o != 0;
             o = spec->ObjectOfElement(kRoomSpecLibrary, s.style, r.objectRef, 0, 0, 0, 0.0))
          linked.push_back(o);
        for (const dt::reference o : linked) doc->DeleteObject(o);
      }
    }
    ShowRoomInRow(row, r, room_.areaChanged[order[i]]);
    grid_->SetValue(row, CRoomGrid::kColNumber, r.number);
    if (firstNumber == 0) firstNumber = RoomsWholeNumber(r.number);
    grid_->SetValue(row, CRoomGrid::kColUnnumbered, std::to_string(r.roomOption2));
    grid_->SetValue(row, CRoomGrid::kColName, r.roomName);
    grid_->SetValue(row, CRoomGrid::kColHeight, r.HeightText());
    grid_->SetValue(row, CRoomGrid::kColFireCategory, r.fireCategory);
    grid_->SetValue(row, CRoomGrid::kColFireZone, r.fireZone);
    grid_->SetValue(row, CRoomGrid::kColExplosionZone, r.explosionZone);
    grid_->SetValue(row, CRoomGrid::kColMixtureCategory, r.mixtureCategory);
    grid_->SetValue(row, CRoomGrid::kColMixtureGroup, r.mixtureGroup);
    rowKeys.push_back(r.roomKey);
    highlighted.push_back(false);
  }
  if (firstNumber != 0) {
    startNumber = firstNumber;
    if (auto* numbers = Item<ui::TComboBox>(kCmbStartNumber)) {
      numbers->SetItemIndex(firstNumber >= 1 && firstNumber <= kRoomStartNumbers ? firstNumber - 1 : -1);
      numbers->SetText(std::to_string(firstNumber));
    }
  }
}

void CDialogRoom::Renumber() {
  if (autoNumber == 0) return;
  int n = startNumber;
  for (int r = 1; r <= grid_->GetRowCount(); ++r) {
    if (RoomsWholeNumber(grid_->GetValue(r, CRoomGrid::kColUnnumbered)) != 0) {
      grid_->SetValue(r, CRoomGrid::kColNumber, "");
    } else {
      grid_->SetValue(r, CRoomGrid::kColNumber, std::to_string(n++));
    }
  }
}

bool CDialogRoom::RowCopy(int row, CRoomData& r) {
  const auto cell = [&](int col) { return grid_->GetValue(row, col); };
  bool changed = false;
  changed |= RoomDlgAssign(r.roomOption1, row - 1);
  changed |= RoomDlgAssign(r.labelStyle, labelStyle);
  changed |= RoomDlgAssign(r.showArea, showArea);
  changed |= RoomDlgAssign(r.showName, showName);
  changed |= RoomDlgAssign(r.showCategory, showCategory);
  changed |= RoomDlgAssign(r.number, cell(CRoomGrid::kColNumber));
  changed |= RoomDlgAssign(r.roomOption2, RoomsWholeNumber(cell(CRoomGrid::kColUnnumbered)));
  changed |= RoomDlgAssign(r.roomName, cell(CRoomGrid::kColName));
  changed |= RoomDlgAssign(r.height, RoomsNumber(cell(CRoomGrid::kColHeight)));
  changed |= RoomDlgAssign(r.fireCategory, cell(CRoomGrid::kColFireCategory));
  changed |= RoomDlgAssign(r.fireZone, cell(CRoomGrid::kColFireZone));
  changed |= RoomDlgAssign(r.explosionZone, cell(CRoomGrid::kColExplosionZone));
  changed |= RoomDlgAssign(r.mixtureCategory, cell(CRoomGrid::kColMixtureCategory));
  changed |= RoomDlgAssign(r.mixtureGroup, cell(CRoomGrid::kColMixtureGroup));
  return changed;
}

void CDialogRoom::Refresh() {
  if (refreshDisabled_) return;
  room_.CollectRooms();
  settings_.viewScale = CurrentViewScale(room_.Document());
  bool scaleChanged = false;
  if (std::fabs(settings_.viewScale - lastScale) >= kRoomDlgScaleTolerance) {
    lastScale = settings_.viewScale;
    scaleChanged = true;
  }
  TakeValues();
  const auto& doc = room_.Document();
  for (int row = 1; row < grid_->EntryRow();) {
    const std::size_t k = static_cast<std::size_t>(row - 1);
    const CRoomData* found = RoomOfKey(rowKeys[k]);
    if (!found) {
      grid_->RemoveRows(row, row);
      rowKeys.erase(rowKeys.begin() + static_cast<std::ptrdiff_t>(k));
      highlighted.erase(highlighted.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    const std::size_t j = static_cast<std::size_t>(found - room_.rooms.data());
    ShowRoomInRow(row, *found, false);
    CRoomData record = *found;
    bool changed = room_.areaChanged[j] || scaleChanged;
    changed |= RowCopy(row, record);
    if (changed) {
      room_.Redraw(record);
      room_.rooms[j] = record;
      if (highlighted[k] && doc) doc->Highlight(record.objectRef, 1);
    }
    ++row;
  }
  if (auto& host = appbase::GetDraftonObject()) host->Call44();
  Renumber();
}

void CDialogRoom::AddRoom() {
  auto& host = appbase::GetDraftonObject();
  const auto& doc = room_.Document();
  if (!host || !doc) return;
  const auto request = host->NewParamStruct(dt::automation::param::kCursorRequest);
  const auto phantom = host->NewParamStruct(dt::automation::param::kPhantom);
  if (!request || !phantom) return;
  request->Init();
  request->SetProperty(kRoomDlgPromptProperty, LibText(kStrPickRoomFill));
  phantom->Init();
  ShowWindow(ui::mfc::SW_SHOWMINIMIZED);
  host->EnableTaskAccess(1);
  double x = 0, y = 0;
  const bool picked = doc->RunCursor(*request, x, y, *phantom) != 0;
  host->EnableTaskAccess(0);
  ShowWindow(ui::mfc::SW_SHOWNORMAL);
  if (!picked) return;
  const RoomArea measured = room_.ComputeArea(x, y, true);
  if (!measured.ok) return;
  CRoomData record;
  record.x = x;
  record.y = y;
  record.area = measured.area;
  record.fillColor = measured.fillColor;
  TakeValues();
  const int row = grid_->EntryRow();
  ShowRoomInRow(row, record, false);
  RowCopy(row, record);
  record.roomKey = room_.NewRoomKey();
  room_.Redraw(record);
  room_.rooms.push_back(record);
  room_.areaChanged.push_back(false);
  grid_->InsertRows(row + 1, 1);
  StyleRow(row + 1);
  rowKeys.push_back(record.roomKey);
  const bool selected = grid_->IsRowSelected(row);
  if (selected) doc->Highlight(record.objectRef, 1);
  highlighted.push_back(selected);
  Renumber();
}

void CDialogRoom::DeleteRows() {
  const auto& doc = room_.Document();
  std::vector<int> rows = grid_->SelectedRows();
  std::sort(rows.rbegin(), rows.rend());
  for (const int row : rows) {
    if (row < 1 || row >= grid_->EntryRow()) continue;
    const std::size_t k = static_cast<std::size_t>(row - 1);
    grid_->RemoveRows(row, row);
    const dt::reference object = room_.FindRoomObject(rowKeys[k]);
    if (object != -1 && doc) doc->DeleteObject(object);
    rowKeys.erase(rowKeys.begin() + static_cast<std::ptrdiff_t>(k));
    highlighted.erase(highlighted.begin() + static_cast<std::ptrdiff_t>(k));
  }
  grid_->ClearSelection();
  UpdateRowButtons();
  Renumber();
}

void CDialogRoom::SwapRows(int a, int b) {
  for (int c = 0; c <= CRoomGrid::kColumns; ++c) {
    const std::string va = grid_->GetValue(a, c);
    grid_->SetValue(a, c, grid_->GetValue(b, c));
    grid_->SetValue(b, c, va);
  }
  for (const int c : {0, static_cast<int>(CRoomGrid::kColArea)}) {
    const GridCellStyle sa = grid_->GetStyle(a, c);
    grid_->SetStyle(a, c, grid_->GetStyle(b, c));
    grid_->SetStyle(b, c, sa);
  }
  const auto ka = static_cast<std::size_t>(a - 1), kb = static_cast<std::size_t>(b - 1);
  std::swap(rowKeys[ka], rowKeys[kb]);
  const bool fa = highlighted[ka];
  highlighted[ka] = highlighted[kb];
  highlighted[kb] = fa;
}

void CDialogRoom::MoveRowsUp() {
  std::vector<int> rows = grid_->SelectedRows();
  if (std::find(rows.begin(), rows.end(), 1) != rows.end()) return;
  std::vector<int> moved;
  for (const int row : rows) {
    if (row >= grid_->EntryRow()) continue;
    SwapRows(row, row - 1);
    moved.push_back(row - 1);
  }
  grid_->SelectRows(moved);
  Renumber();
}

void CDialogRoom::MoveRowsDown() {
  std::vector<int> rows = grid_->SelectedRows();
  const int lastRoomRow = grid_->EntryRow() - 1;
  if (std::find(rows.begin(), rows.end(), lastRoomRow) != rows.end()) return;
  std::vector<int> moved;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (*it >= grid_->EntryRow()) continue;
    SwapRows(*it, *it + 1);
    moved.push_back(*it + 1);
  }
  grid_->SelectRows(moved);
  Renumber();
}

void CDialogRoom::SyncHighlights() {
  const auto& doc = room_.Document();
  if (!doc) return;
  std::map<std::int32_t, dt::reference> objects;
  room_.MapRoomObjects(objects);
  for (int row = 1; row < grid_->EntryRow(); ++row) {
    const std::size_t k = static_cast<std::size_t>(row - 1);
    const auto found = objects.find(rowKeys[k]);
    const dt::reference object = found != objects.end() ? found->second : 0;
    const bool selected = grid_->IsRowSelected(row);
    if (selected && !highlighted[k]) {
      doc->Highlight(object, 0);
      doc->Highlight(object, 1);
      highlighted[k] = true;
    } else if (!selected && highlighted[k]) {
      doc->Highlight(object, 0);
      highlighted[k] = false;
    }
  }
}

void CDialogRoom::UpdateRowButtons() {
  bool any = false;
  for (const int row : grid_->SelectedRows()) any = any || (row >= 1 && row < grid_->EntryRow());
  for (const int id : {kBtnRoomDelete, kBtnRoomUp, kBtnRoomDown}) {
    if (auto* button = GetDlgItem(id)) button->SetEnabled(any);
  }
}

void CDialogRoom::EditLists() {
  CDialogRoomNames names;
  names.lists = lists;
  if (names.DoModal() != ui::mfc::IDOK) return;
  lists = names.lists;
  StyleAllRows();
}

void CDialogRoom::OnStartNumberTyped() {
  if (const int n = RoomsWholeNumber(GetDlgItemText(kCmbStartNumber)); n != 0) startNumber = n;
  Renumber();
}

void CDialogRoom::OnStartNumberChosen() {
  if (const auto* numbers = Item<ui::TComboBox>(kCmbStartNumber); numbers && numbers->ItemIndex() >= 0)
    startNumber = numbers->ItemIndex() + 1;
  Renumber();
}

void CDialogRoom::WriteBack() {
  settings_.roomDialogX = Left();
  settings_.roomDialogY = Top();
  room_.CollectRooms();
  TakeValues();
  const auto& doc = room_.Document();
  for (int row = 1; row < grid_->EntryRow(); ++row) {
    const std::size_t k = static_cast<std::size_t>(row - 1);
    const CRoomData* found = RoomOfKey(rowKeys[k]);
    if (!found) continue;
    CRoomData record = *found;
    if (highlighted[k] && doc) doc->Highlight(record.objectRef, 0);
    RowCopy(row, record);
    room_.Redraw(record);
    if (makeSpecObjects != 0) {
      for (const RoomSpecification& s : specifications)
        room_.ExportRoomSpec(s.style, s.firstSection, s.secondSection, s.columns);
    }
  }
  room_.DeleteTempFills();
  if (auto& host = appbase::GetDraftonObject()) host->Call44();
  std::string error;
  if (WriteChoiceLists(RoomMenuFilePath(settings_), listKeys, lists, kRoomDlgListSeparator, error) == ListsWrite::kFailed)
    appbase::ShowWarning(error);
}

void CDialogRoom::Close() {
  if (closed_) return;
  closed_ = true;
  WriteBack();
  EndDialog(ui::mfc::IDOK);
  if (auto& host = appbase::GetDraftonObject()) host->EndLibraryWindow();
}

void CDialogRoom::OnOK() { Close(); }

void CDialogRoom::OnCancel() { Close(); }

void CDialogRoom::OnHelpCommand() { ShowRodaHelp(settings_, kHelpRoom); }

bool CDialogRoom::OnCommand(int id) {
  for (int i = 0; i < 3; ++i) {
    if (id != kRoomDlgLabelStyleBoxes[i]) continue;
    labelStyle = i;
    for (int j = 0; j < 3; ++j) CheckDlgButton(kRoomDlgLabelStyleBoxes[j], j == i ? 1 : 0);
    ApplyLabelStyleRule();
    return true;
  }
  switch (id) {
    case kBtnRoomNew: AddRoom(); return true;
    case kBtnRoomDelete: DeleteRows(); return true;
    case kBtnRoomUp: MoveRowsUp(); return true;
    case kBtnRoomDown: MoveRowsDown(); return true;
    case kBtnRoomRefresh: Refresh(); return true;
    case kBtnRoomNames: EditLists(); return true;
    case kBtnRoomInfo:
      platform::ShellExecute("open", settings_.FireCategoryPath(), "", "");
      return true;
    case kBtnHelp: OnHelpCommand(); return true;
    case kChkAutoNumber:
      TakeValues();
      Renumber();
      grid_->SetColumnsEditable(CRoomGrid::kColNumber, CRoomGrid::kColNumber, autoNumber == 0);
      return true;
    default: return false;
  }
}

}  // namespace roda
