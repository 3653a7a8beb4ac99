/*
 * Runs the group line dialog: a board kind gives the boards, a board its lines, and a line its
 * record and cable rows. OnKindChanged, ShowBoard and SelectLine pass a choice down that chain,
 * and LoadCables ends it by filling the cable grid. records_ runs parallel to the lines of the
 * shown board, line_ is the current index in it, and cables_ holds the rows of that line alone.
 * Data is stored before the choice moves on, because the store methods work on whatever board and
 * line are current. Route building, calculation and the cable choice start from the current line.
 */
#include "dadezuvo/forms/grouplines/set_cable_dlg.h"

#include <cstdio>
#include <cstdlib>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/forms/dialog_layout.h"
#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/forms/boards/edit_pmn_dlg.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/forms/cables/cable_extracts.h"
#include "dadezuvo/cables/cable_tables.h"
#include "appbase/files/host_paths.h"
#include "appbase/files/obj_lib_record.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/forms/angle_steps_dlg.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "dadezuvo/grouplines/cable_calculation.h"
#include "dadezuvo/forms/grouplines/cable_spec.h"
#include "dadezuvo/grouplines/catalogue_word.h"
#include "dadezuvo/grouplines/route_builder.h"
#include "appbase/host/host_documents.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "libkit/flag_scope.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "dadezuvo/forms/settings/cfg_lib_dlg.h"
#include "appbase/text/number_text.h"
#include "ui/combobox.h"
#include "appbase/forms/number_edit.h"

namespace dadezuvo {

namespace {

constexpr int kCableDlgIcon = 9062;
constexpr int kCableGroupsHeader = 9228;
constexpr int kCableRowsHeader = 9251;
constexpr int kCableVisibleRows = 6;
constexpr int kTextNoCableLibrary = 9341;
constexpr int kCableCaption = 9095;
constexpr const char* kCableHelpPage = "HTML\\Dovozoze_Cabining.html";
const std::vector<double> kGroupsGridWidths = {0.0435, 0.2609, 0.0435, 0.0435, 0.087, 0.1478, 0.087, 0.087, 0.087, 0.1117};
const std::vector<double> kCablesGridWidths = {0.0435, 0.0435, 0.6522, 0.1217, 0.1304, 0.0491, 0.0435,
                                               0.0435, 0.0435, 0.0435, 0.0435, 0.0435, 0.0435, 0.0435};

using ui::mfc::Kind;

// The running route, which the dialog's close stops, is known to the dialog for as long as it runs.
class RouteHeld {
 public:
  // held_ refers to the dialog's own pointer, so the destructor clears it on every way out of
  // BuildRoute. Otherwise CanClose would call Stop on a builder that no longer exists.
  RouteHeld(CRouteBuilder*& held, CRouteBuilder& route) : held_(held) { held_ = &route; }
  ~RouteHeld() { held_ = nullptr; }
  RouteHeld(const RouteHeld&) = delete;
  RouteHeld& operator=(const RouteHeld&) = delete;

 private:
  CRouteBuilder*& held_;
};

ui::mfc::DialogTemplate SetCableLayout() {
  using D = CDlgSetCable;
  DialogLayout layout(D::kDialogId, "Групповая линия", 736, 590, "2010");
  layout.Add(0, Kind::Static, 10, 10, 110, 26, "Вид щита:");
  layout.Add(D::kKinds, Kind::ComboDropList, 110, 8, 360, 30, "");
  layout.Add(0, Kind::Static, 370, 10, 470, 26, "Номер щита:");
  layout.Add(D::kBoards, Kind::ComboDropList, 470, 8, 726, 30, "");
  layout.Add(D::kMarking, Kind::CheckBox, 10, 38, 360, 58, "Маркировать условия коммутации");
  layout.Add(D::kLayers, Kind::ComboDropList, 470, 36, 726, 58, "");
  layout.Add(0, Kind::Static, 10, 64, 300, 80, "Характеристики групп");
  layout.Add(D::kGroupsGrid, Kind::Grid, 10, 84, 726, 250, "");
  layout.Add(D::kLevel, Kind::Edit, 40, 258, 140, 280, "");
  layout.Add(D::kAdditional, Kind::Edit, 190, 258, 290, 280, "");
  layout.Add(0, Kind::Static, 300, 260, 370, 276, "В пучке:");
  layout.Add(D::kBundle, Kind::ComboDropList, 370, 258, 440, 280, "");
  layout.Add(0, Kind::Static, 450, 260, 540, 276, "Прокладка:");
  layout.Add(D::kLaying, Kind::ComboDropList, 540, 258, 726, 280, "");
  layout.Add(D::kOrthogonal, Kind::Button, 10, 290, 40, 312, "", ui::mfc::kHidden);
  layout.Add(D::kFree, Kind::Button, 45, 290, 75, 312, "", ui::mfc::kHidden);
  layout.Add(D::kHelpPage, Kind::Button, 80, 290, 110, 312, "");
  layout.Add(0, Kind::Static, 10, 320, 300, 336, "Провода и кабели");
  layout.Add(D::kRoute, Kind::CheckBox, 420, 316, 450, 338, "", ui::mfc::kPushLike);
  layout.Add(D::kCalculate, Kind::Button, 455, 316, 485, 338, "");
  layout.Add(D::kSpecification, Kind::Button, 490, 316, 520, 338, "");
  layout.Add(D::kAddCable, Kind::Button, 525, 316, 555, 338, "");
  layout.Add(D::kDeleteCable, Kind::Button, 560, 316, 590, 338, "");
  layout.Add(D::kSaveSelection, Kind::Button, 595, 316, 625, 338, "");
  layout.Add(D::kOpenSelection, Kind::Button, 630, 316, 660, 338, "");
  layout.Add(D::kParameters, Kind::Button, 665, 316, 695, 338, "");
  layout.Add(D::kCablesGrid, Kind::Grid, 10, 342, 726, 520, "");
  layout.Add(D::kRefresh, Kind::Button, 10, 550, 90, 576, "Обновить", ui::mfc::kHidden | ui::mfc::kDisabled);
  layout.Add(ui::mfc::IDOK, Kind::Button, 466, 550, 546, 576, "Выход");
  layout.Add(ui::mfc::IDCANCEL, Kind::Button, 556, 550, 636, 576, "Отмена", ui::mfc::kHidden);
  layout.Add(ui::mfc::IDHELP, Kind::Button, 646, 550, 726, 576, "Справка");
  return layout.Take();
}

// One class serves both number fields: level_ decides whether the value goes to TakeLevel or to
// TakeAdditional, which check it before it reaches the current record.
class CCableNumberEdit final : public appbase::CNumberEdit {
 public:
  CCableNumberEdit(ui::TComponent* owner, CDlgSetCable& dialog, bool level)
      : CNumberEdit(owner), dialog_(dialog), level_(level) {}
  void OnValue(const std::string& value) override {
    if (level_) dialog_.TakeLevel(value);
    else dialog_.TakeAdditional(value);
  }

 private:
  CDlgSetCable& dialog_;
  bool level_;
};

// The format must take exactly one double; the result is cut at 63 characters. With "%.1f" the
// value 12.34 gives "12.3".
std::string CableFixed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Typed texts of this length or longer are ignored: 9 characters pass, 10 do not.
constexpr int kTextLimit = 10;

// The cables of a choice with their permissible currents, as the rows take them.
std::vector<CChosenCable> ChosenOf(const CCableSet& set) {
  // The entries point into set.sources and set.records, so the set must stay alive and unchanged
  // while they are used. The callers pass the member set_.
  std::vector<CChosenCable> chosen;
  // Sources and records are paired by index and the shorter list sets the end: 3 records with 2
  // sources give 2 entries.
  for (std::size_t i = 0; i < set.records.size() && i < set.sources.size(); ++i) {
    // The current stays -1 when no entry of set.currents carries the mark.
    CChosenCable c{&set.sources[i], &set.records[i], -1};
    // A record too short to have the mark column counts as having an empty mark.
    const std::string mark = set.records[i].size() > kCableMarkColumn ? set.records[i][kCableMarkColumn] : "";
    for (const CMarkCurrent& mc : set.currents)
      if (mc.mark == mark) c.current = mc.current;
    chosen.push_back(c);
  }
  return chosen;
}

}  // namespace

// The grids are only created here; they get their controls by Attach in OnInitDialog, so nothing
// may fill them earlier.
CDlgSetCable::CDlgSetCable(const std::string& menuFile) : CDlgBase2(SetCableLayout()), menuFile_(menuFile) {
  groupsGrid_ = new appbase::CGridWndBase(this);
  cablesGrid_ = new appbase::CGridWndBase(this);
}

CDlgSetCable::~CDlgSetCable() { alive_ = false; }

bool CDlgSetCable::OnInitDialog() {
  CDlgBase2::OnInitDialog();
  // Set to 0 for as long as the dialog waits; BuildRoute sets it to 1 while a route is drawn, and
  // CanClose sets it to 1 at the end.
  dt::EnableTaskAccess(0);
  SetDlgIcon(kCableDlgIcon, false);
  CCfgDovozoze& settings = App().settings;
  settings.ReadCableSettings(settings.cable);
  CheckDlgButton(kMarking, settings.cable.nMarkingCommur != 0 ? 1 : 0);
  ReadBoardMenus(menuFile_, groups_.menus);
  // A voltage of zero or below in the settings counts as 220.
  groups_.voltage = settings.voltage > 0 ? settings.voltage : 220;
  groups_.lampTypeId = settings.typeIdLamp;
  if (CCableTables* tables = GetCableTables()) {
    // The lists come from the selection the settings name (the first sheath when they name none), in
    // a session the library settings were never confirmed in as well.
    tables->SelectSheath(true);
    if (auto* bundle = Item<ui::TComboBox>(kBundle))
      for (const int n : tables->BundleChoices()) bundle->Items().Add(std::to_string(n));
    if (auto* laying = Item<ui::TComboBox>(kLaying))
      for (const std::string& text : tables->LayingChoices()) laying->Items().Add(text);
  }
  for (const int id : {kBundle, kLaying})
    if (auto* list = Item<ui::TComboBox>(id); list && list->Items().Count() > 0) list->SetItemIndex(0);
  // The handlers are set after the first item is chosen, so filling the lists does not go through
  // them. Without a current line a new laying still reaches the tables, but no record.
  if (auto* laying = Item<ui::TComboBox>(kLaying))
    laying->OnChange = [this, laying](ui::TObject*) {
      if (CGroupLineRecord* r = Record()) r->laying = laying->Text();
      if (CCableTables* tables = GetCableTables()) tables->SetLaying(laying->Text());
    };
  if (auto* bundle = Item<ui::TComboBox>(kBundle))
    bundle->OnChange = [this, bundle](ui::TObject*) {
      if (CGroupLineRecord* r = Record()) r->bundle = std::atoi(bundle->Text().c_str());
    };
  // The layout made these plain edits; they are replaced first because the range is set through
  // CNumberEdit.
  Subclass(kLevel, new CCableNumberEdit(this, *this, true));
  Subclass(kAdditional, new CCableNumberEdit(this, *this, false));
  if (auto* level = Item<appbase::CNumberEdit>(kLevel)) level->SetRange("-100000", "100000", 0, false);
  if (auto* additional = Item<appbase::CNumberEdit>(kAdditional)) additional->SetRange("0", "100000", 0, false);

  groupsGrid_->Attach(kGroupsGrid, this, 1, glcol::kCount, kCableVisibleRows);
  groupsGrid_->SetHeader(0, kCableGroupsHeader, kGroupsGridWidths);
  groupsGrid_->SetColumnCheckBox(glcol::kFirst, "", "1");
  groupsGrid_->SetColumnCheckBox(glcol::kSecond, "", "0");
  groupsGrid_->HideCols(glcol::kLine, glcol::kLine);
  // Row 0 is the header, so grid row 3 is records_[2]. The comparison with line_ also ends the
  // circle when SelectLine itself moves the grid's current row.
  groupsGrid_->OnMovedCurrentCell = [this](int row, int) {
    if (!filling_ && row > 0 && row - 1 != line_) SelectLine(row - 1);
  };
  // Only the two check columns go back into the record. The controls are updated because the
  // marking box depends on the first flag.
  groupsGrid_->OnModifyCell = [this](int row, int col) {
    if (filling_ || row < 1 || row - 1 >= static_cast<int>(records_.size())) return;
    CGroupLineRecord& r = records_[static_cast<std::size_t>(row - 1)];
    if (col == glcol::kFirst) r.first = groupsGrid_->GetValue(row, col) == "1";
    if (col == glcol::kSecond) r.second = groupsGrid_->GetValue(row, col) == "1";
    UpdateGroupControls();
  };
  cablesGrid_->Attach(kCablesGrid, this, 0, cablecol::kCount, kCableVisibleRows);
  cablesGrid_->SetHeader(0, kCableRowsHeader, kCablesGridWidths);
  cablesGrid_->SetColumnCheckBox(cablecol::kCheck, "", "1");
  cablesGrid_->HideCols(cablecol::kOrigin, cablecol::kExtraCores);
  // The check mark is copied into cables_.rows, since StoreCables writes from there and not from
  // the grid.
  cablesGrid_->OnModifyCell = [this](int row, int col) {
    if (filling_ || col != cablecol::kCheck || row < 1 || row > static_cast<int>(cables_.rows.size())) return;
    cables_.rows[static_cast<std::size_t>(row - 1)][cablecol::kCheck] = cablesGrid_->GetValue(row, col);
  };

  if (auto* kinds = Item<ui::TComboBox>(kKinds)) {
    for (const std::string& name : groups_.menus.kindNames) kinds->Items().Add(name);
    if (kinds->Items().Count() > 0) kinds->SetItemIndex(0);
    kinds->OnChange = [this](ui::TObject*) { OnKindChanged(); };
  }
  if (auto* boards = Item<ui::TComboBox>(kBoards)) boards->OnChange = [this](ui::TObject*) { OnBoardChanged(); };
  OnKindChanged();
  // Set only after the first OnKindChanged, which therefore loads without storing a board
  // beforehand.
  opened_ = true;
  return true;
}

// Null when no line is current. The pointer leads into records_, so it must not be kept across
// ShowBoard, which clears and refills that list.
CGroupLineRecord* CDlgSetCable::Record() {
  return line_ >= 0 && line_ < static_cast<int>(records_.size()) ? &records_[static_cast<std::size_t>(line_)] : nullptr;
}

// The text as the grid shows it, from row line_ + 1 because of the header; empty without a current
// line.
std::string CDlgSetCable::Cell(int col) const {
  return line_ >= 0 ? groupsGrid_->GetValue(line_ + 1, col) : std::string();
}

// Stores the records of all lines but the cables of the current line only; the cables of other
// lines were stored when SelectLine left them.
void CDlgSetCable::StoreBoard() {
  const CBoardRecord* board = groups_.Board();
  if (!board) return;
  StoreGroupLineRecords(board->object, records_);
  StoreCables();
}

void CDlgSetCable::StoreCables() {
  const CBoardRecord* board = groups_.Board();
  const CGroupLineRecord* r = Record();
  if (!board || !r) return;
  // Paths are stored with the root stripped; LoadCables puts the root back when it reads them.
  const auto same = [](const std::string& p) {
    std::string path = p, root;
    appbase::StripRootPath(path, root);
    return path;
  };
  // The stored rows are deleted only when nothing is left at all. Rows in keptAside alone are
  // still written, though the grid shows none, so they are not lost.
  if (cables_.rows.empty() && cables_.keptAside.empty()) DeleteGroupCableRows(board->object, r->group);
  else WriteGroupCableRows(board->object, r->group, RowsToStore(cables_, r->group, same));
}

void CDlgSetCable::LoadCables() {
  // Cleared first, so that without a board or a line the grid is emptied instead of keeping the
  // rows of the former line.
  cables_ = {};
  set_ = {};
  const CBoardRecord* board = groups_.Board();
  const CGroupLineRecord* r = Record();
  if (board && r) {
    const auto resolve = [](const std::string& p) {
      std::string path = p, root;
      appbase::MakeRootPath(path, root);
      return path;
    };
    const auto exists = [](const std::string& p) { return platform::FileExists(p); };
    cables_ = ReadGroupCables(ReadStoredCableRows(board->object), r->group, resolve, exists);
  }
  FillCablesGrid();
}

void CDlgSetCable::OnKindChanged() {
  // Must come before LoadKind and ShowBoard, which change the current board and its records.
  if (opened_) StoreBoard();
  auto* kinds = Item<ui::TComboBox>(kKinds);
  const int k = kinds ? kinds->ItemIndex() : -1;
  const auto& texts = groups_.menus.kindTexts;
  // An index without a matching text, such as -1 for no choice, loads an empty text.
  groups_.LoadKind(k >= 0 && k < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(k)] : "");
  if (auto* boards = Item<ui::TComboBox>(kBoards)) {
    boards->Clear();
    for (const CBoardRecord& board : groups_.Boards()) boards->Items().Add(board.name);
    if (boards->Items().Count() > 0) boards->SetItemIndex(0);
  }
  ShowBoard(groups_.Boards().empty() ? -1 : 0);
}

void CDlgSetCable::OnBoardChanged() {
  // ShowBoard clears records_, so edits of the board being left have to be stored before it.
  StoreBoard();
  auto* boards = Item<ui::TComboBox>(kBoards);
  ShowBoard(boards ? boards->ItemIndex() : -1);
}

void CDlgSetCable::ShowBoard(int index) {
  // Callers store first, because the records are dropped here. With line_ at -1, the StoreCables
  // call inside SelectLine finds no record and returns, so the rows still in cables_ from the
  // former board are not written to the new one.
  records_.clear();
  line_ = -1;
  if (index >= 0) groups_.ShowBoard(index, false);
  const CBoardRecord* board = index >= 0 ? groups_.Board() : nullptr;
  if (board)
    for (const CBoardLine& line : board->lines) records_.push_back(GroupLineRecordOf(board->object, line.groupNumber));
  FillGroupsGrid();
  SelectLine(records_.empty() ? -1 : 0);
}

void CDlgSetCable::FillGroupsGrid() {
  // While filling_ is set, the grid handlers ignore the changes made here; otherwise each value
  // set could be taken for an edit.
  const libkit::FlagScope filling(filling_);
  const CBoardRecord* board = groups_.Board();
  const int count = board ? static_cast<int>(board->lines.size()) : 0;
  // One row more than the lines, for the header: 4 lines give 5 rows.
  groupsGrid_->SetRowCount(count + 1);
  // A board without cooling is reckoned with the factor 1.
  const double cooling = board && board->cooling ? board->coolingFactor : 1.0;
  for (int i = 0; i < count; ++i) {
    const GroupLineRow row = GroupLineRowOf(board->lines[static_cast<std::size_t>(i)], records_[static_cast<std::size_t>(i)], cooling);
    for (int c = 0; c < glcol::kCount; ++c) groupsGrid_->SetValue(i + 1, c, row[static_cast<std::size_t>(c)]);
  }
}

void CDlgSetCable::FillCablesGrid() {
  {
    const libkit::FlagScope filling(filling_);
    const int count = static_cast<int>(cables_.rows.size());
    cablesGrid_->SetRowCount(count + 1);
    for (int i = 0; i < count; ++i) {
      // A copy: the running number is written for display only, and the row in cables_ keeps its
      // own value.
      CableRow row = cables_.rows[static_cast<std::size_t>(i)];
      row[cablecol::kNumber] = std::to_string(i + 1);
      for (int c = 0; c < cablecol::kCount; ++c) cablesGrid_->SetValue(i + 1, c, row[static_cast<std::size_t>(c)]);
    }
  }
  UpdateGroupControls();
}

// Makes a line current: the cables of the former line are stored, the new record is completed and
// shown, its consumers are selected on the drawing and its cables are loaded. With -1 only the
// cable grid is emptied.
void CDlgSetCable::SelectLine(int line) {
  // StoreCables works on line_, so it must run before line_ changes.
  if (line != line_) StoreCables();
  line_ = line;
  CGroupLineRecord* r = Record();
  CCfgDovozoze& settings = App().settings;
  if (r) {
    CGroupLineDefaults defaults;
    defaults.additional = settings.cable.param.nClearCable;
    defaults.bundle = settings.cable.param.nCountLineCable;
    defaults.laying = settings.cable.param.strVarSetCable;
    defaults.level = settings.cable.param.nHsetCable;
    // Applied before the fields are shown. The defaults come from the settings, where TakeLevel
    // and TakeAdditional leave the last accepted values, so those are offered to the next line.
    ApplyGroupLineDefaults(*r, defaults);
    SetDlgItemText(kLevel, LevelText(r->level));
    SetDlgItemText(kAdditional, CableFixed("%.1f", r->additional));
    std::vector<std::string> items;
    if (auto* bundle = Item<ui::TComboBox>(kBundle)) {
      for (int i = 0; i < bundle->Items().Count(); ++i) items.push_back(bundle->Items().Strings(i));
      const int index = SelectBundleItem(*r, items);
      // A negative index means no item to choose, and the list stays as it is.
      if (index >= 0) bundle->SetItemIndex(index);
    }
    if (auto* laying = Item<ui::TComboBox>(kLaying); laying && laying->Items().Count() > 0) {
      int found = -1;
      for (int i = 0; i < laying->Items().Count(); ++i)
        if (laying->Items().Strings(i) == r->laying) found = i;
      // A laying the list does not know falls back to the first item, and that text is written
      // into the record, so that list and record agree.
      laying->SetItemIndex(found >= 0 ? found : 0);
      if (found < 0) r->laying = laying->Text();
    }
    const CBoardRecord* board = groups_.Board();
    const CBoardLine& boardLine = board->lines[static_cast<std::size_t>(line_)];
    // The selection is replaced, not added to. The group is checked first, since the reference
    // kept in the board line may point to an object deleted since.
    dt::ClearSelection();
    if (boardLine.consumerGroup != 0 && dt::ExistObj(boardLine.consumerGroup))
      for (const dt::reference object : dt::GroupObjects(boardLine.consumerGroup)) dt::SelectObject(object, true);
    // line_ is already set, so the grid's move handler sees the same line and does not call
    // SelectLine again.
    if (!filling_) groupsGrid_->SelectRow(line_ + 1, true);
  }
  LoadCables();
}

// Text that is too long or is no level leaves the record and the settings as they were. An
// accepted level also becomes the default for other lines; it lasts beyond the dialog only if OK
// writes the settings.
void CDlgSetCable::TakeLevel(const std::string& text) {
  CGroupLineRecord* r = Record();
  int level = 0;
  if (!r || static_cast<int>(text.size()) >= kTextLimit || !LevelFromText(text, level)) return;
  r->level = level;
  App().settings.cable.param.nHsetCable = level;
}

void CDlgSetCable::TakeAdditional(const std::string& text) {
  CGroupLineRecord* r = Record();
  if (!r || static_cast<int>(text.size()) >= kTextLimit) return;
  const double value = appbase::StrToReal(text);
  // Both ends are allowed: 0 and 100000 are taken, -1 is dropped. As with the level, the value
  // goes to the record and to the defaults.
  if (value < 0 || value > 100000) return;
  r->additional = value;
  App().settings.cable.param.nClearCable = value;
}

// Derives the state of the controls from records_, cables_, the current record and the settings,
// so it has to run after a change to any of them. FillCablesGrid ends with it, which covers the
// changes to the rows.
void CDlgSetCable::UpdateGroupControls() {
  const bool usable = !records_.empty();
  for (const int id : {kLevel, kAdditional, kBundle, kLaying, kOrthogonal, kFree, kHelpPage, kRoute, kAddCable})
    EnableItem(id, usable);
  if (!usable) {
    SetDlgItemText(kLevel, "");
    SetDlgItemText(kAdditional, "");
    if (auto* laying = Item<ui::TComboBox>(kLaying)) laying->Clear();
  }
  EnableItem(kDeleteCable, usable && !cables_.rows.empty());
  EnableItem(kSaveSelection, usable && !cables_.rows.empty());
  EnableItem(kOpenSelection, usable && App().settings.HasCableMarks());
  const CGroupLineRecord* r = Record();
  // Marking can be chosen only while the current line has its first flag set.
  EnableItem(kMarking, !records_.empty() && r && r->first);
  if (auto* boards = Item<ui::TComboBox>(kBoards)) EnableItem(kBoards, boards->Items().Count() > 0);
  EnableItem(kCalculate, !cables_.rows.empty());
}

void CDlgSetCable::AddCables() {
  if (!Record()) return;
  // The design current is read from the grid, where FillGroupsGrid put it, and goes to the choice
  // as a number.
  const double current = appbase::StrToReal(Cell(glcol::kDesignCurrent));
  ShowMinimized(true, false);
  // The choice is kept in the member set_, because the entries made by ChosenOf point into it. If
  // the choice is given up, the rows are not touched.
  if (ChooseCable(current, Left(), Top(), set_)) {
    FillRowsFromChoice(cables_, ChosenOf(set_));
  }
  ShowMinimized(false, false);
  FillCablesGrid();
}

void CDlgSetCable::DeleteCableRow() {
  const int row = cablesGrid_->GetCurrentRow();
  // Row 0 is the header and a negative row means none, so neither deletes anything. Grid row 3
  // removes rows[2].
  if (row < 1 || row > static_cast<int>(cables_.rows.size())) return;
  const CableRow& cable = cables_.rows[static_cast<std::size_t>(row - 1)];
  const CBoardRecord* board = groups_.Board();
  // A stored row goes from the board at once; a new one was never stored.
  if (cable[cablecol::kOrigin] == "0" && board && Record()) DeleteStoredCableRow(board->object, Record()->group, cable[cablecol::kMark]);
  // cable refers to this very element, so the stored row has to be deleted before the erase.
  cables_.rows.erase(cables_.rows.begin() + (row - 1));
  FillCablesGrid();
}

void CDlgSetCable::SaveSelection() {
  if (cables_.rows.empty()) return;
  std::string root;
  // Without a root folder the texts are built with an empty root.
  if (!appbase::GetHostRootDir(root)) root.clear();
  const CCableSelectionTexts texts = CableSelectionTexts(cables_.rows, root);
  App().settings.WriteCableExtracts(texts.files, texts.entries);
  // The extracts just written can make HasCableMarks true, which enables the button that opens a
  // selection.
  UpdateGroupControls();
}

void CDlgSetCable::OpenSelection() {
  CCableTables* tables = GetCableTables();
  if (!tables || !Record()) return;
  // The rows are dropped before loading, so a load that gives nothing leaves an empty grid.
  // keptAside is not cleared here.
  set_ = {};
  cables_.rows.clear();
  const double current = appbase::StrToReal(Cell(glcol::kDesignCurrent));
  if (LoadCableExtracts(current, App().settings, *tables, set_.sources, set_.records, set_.currents)) {
    FillRowsFromChoice(cables_, ChosenOf(set_));
  }
  FillCablesGrid();
}

void CDlgSetCable::BuildRoute() {
  dt::EnableTaskAccess(1);
  const CBoardRecord* board = groups_.Board();
  const CGroupLineRecord* r = Record();
  // busy_ keeps a second press from starting another route while one is running.
  if (!busy_ && board && r) {
    const libkit::FlagScope building(busy_);
    ShowMinimized(true, true);
    CRouteContext ctx;
    ctx.group = board->lines[static_cast<std::size_t>(line_)].consumerGroup;
    ctx.board = board->object;
    const int line = line_;
    // The flag is read when asked for, so a change made while the route runs is seen. The index is
    // checked each time because records_ may have been refilled meanwhile.
    ctx.firstFlag = [this, line] { return line >= 0 && line < static_cast<int>(records_.size()) && records_[static_cast<std::size_t>(line)].first; };
    const CAngleSteps& steps = App().settings.angleSteps;
    // A step switched off in the settings is passed as 0.
    ctx.angleObject = steps.bNotUseAngStepObj ? 0 : steps.nAngStepObj;
    ctx.angleLine = steps.bNotUseAngStepLine ? 0 : steps.nAngStepLine;
    ctx.viewScale = appbase::GetSheetScale();
    if (CCableTables* tables = GetCableTables()) ctx.connectionCode = [tables](double code) { return tables->ConnectionCode(code); };
    ctx.askDeleteRun = [] { return appbase::AskYesNo(9311, kCableCaption); };
    ctx.parameters = [] { ShowAngleSteps(App().settings.angleSteps); };
    ctx.read = CatalogueReaderWord;
    // The segments drawn belong to the board line of the group.
    const CBoardLine& boardLine = board->lines[static_cast<std::size_t>(line_)];
    // The board is captured by value, so the link stays bound to the board the route started from,
    // whatever the dialog shows later.
    ctx.linkSegment = [linked = *board, number = std::atoi(boardLine.cells[boardcell::kLineNumber].c_str()),
                       row = line_ + 1](dt::reference segment) { WriteBoardLink(segment, linked, number, row); };
    CRouteBuilder builder(ctx);
    const RouteHeld held(route_, builder);
    builder.Run();
    // CanClose clears alive_ and stops the builder while Run is still going; the window must then
    // not be touched here or below.
    if (alive_) ShowMinimized(false, false);
  }
  if (alive_) {
    dt::EnableTaskAccess(0);
    // The route button is a push-like check box, so it has to be released when the route ends.
    CheckDlgButton(kRoute, 0);
  }
}

// Gathers the input from the board line, the record, the tables and the settings, lets the
// calculation work on cables_, then stores and shows the rows.
void CDlgSetCable::CalculateCables() {
  const CBoardRecord* board = groups_.Board();
  CGroupLineRecord* r = Record();
  if (!board || !r) return;
  CCableCalcInput in;
  in.group = board->lines[static_cast<std::size_t>(line_)].consumerGroup;
  in.board = board->object;
  in.markSwitching = (IsDlgButtonChecked(kMarking) != 0);
  in.countFirst = r->first != 0;
  in.secondFlag = r->second != 0;
  in.additional = r->additional;
  in.level = r->level * 0.001;  // the record keeps millimetres; the drops are reckoned in metres
  in.groupNumber = Cell(glcol::kNumber);
  CCableTables* tables = GetCableTables();
  // Declared outside the choice below because in.prefix is a pointer: the text must live until the
  // calculation returns.
  std::string prefix = "@@@";
  in.prefix = tables ? &tables->groupMarker : &prefix;
  in.allowance = App().settings.cableAllowance;
  in.dimC = App().settings.angleSteps.nDimCmm;
  in.viewScale = appbase::GetSheetScale();
  in.cables = &cables_;
  in.showMissing = [](const std::string& text) { appbase::ShowWarning(text, kCableCaption); };
  in.read = CatalogueReaderWord;
  RunCableCalculation(in);
  // The results are stored at once, without waiting for OK or a change of line.
  StoreCables();
  FillCablesGrid();
}

bool CDlgSetCable::OnCommand(int id) {
  switch (id) {
    case kRoute:
      // Only pressing the button down starts a route; releasing it does nothing more.
      if ((IsDlgButtonChecked(kRoute) != 0)) BuildRoute();
      return true;
    case kCalculate:
      CalculateCables();
      return true;
    case kSpecification:
      ShowMinimized(true, true);
      RunCableSpecification();
      ShowMinimized(false, false);
      return true;
    case kAddCable:
      AddCables();
      return true;
    case kDeleteCable:
      DeleteCableRow();
      return true;
    case kSaveSelection:
      SaveSelection();
      return true;
    case kOpenSelection:
      OpenSelection();
      return true;
    case kParameters:
      ShowAngleSteps(App().settings.angleSteps);
      return true;
    case kHelpPage:
      ShellOpen(appbase::GetLibDir() + kCableHelpPage);
      return true;
    default:
      return CDlgBase2::OnCommand(id);
  }
}

bool CDlgSetCable::CanClose(bool ok) {
  dt::EnableTaskAccess(1);
  // Cleared before Stop, so that BuildRoute finds it cleared when Run returns.
  alive_ = false;
  // The route building started from here ends with the window.
  if (route_) route_->Stop();
  CCfgDovozoze& settings = App().settings;
  if (ok) {
    // Stores the records of the shown board and the cables of the current line; those left earlier
    // were stored on leaving them.
    StoreBoard();
    settings.cable.nMarkingCommur = (IsDlgButtonChecked(kMarking) != 0) ? 1 : 0;
    settings.WriteCableSettings(settings.cable);
  } else {
    // Reading the settings again drops the defaults changed by typing. Rows already stored on the
    // boards are not undone.
    settings.ReadCableSettings(settings.cable);
  }
  return CDlgBase2::CanClose(ok);
}

bool RunGroupLine() {
  CCableTables* tables = GetCableTables();
  if (!tables) return false;
  // The catalogue kinds come from the cable fragment library of the settings.
  if (tables->catalogueKinds.empty()) LoadCableCatalogue(*tables, App().settings, false);
  // Repeats until kinds are loaded: each round warns and asks for the library settings, and giving
  // those up or a failed load ends the command with false. The old catalogue is cleared first, so
  // that kinds of the former library do not mix with the new ones.
  while (tables->catalogueKinds.empty()) {
    appbase::ShowWarningId(kTextNoCableLibrary, kCableCaption);
    if (!RunLibrarySettings()) return false;
    tables->ClearCatalogue();
    if (!LoadCableCatalogue(*tables, App().settings, true)) return false;
  }
  CDlgSetCable dialog(CatalogueMenuPath());
  return dialog.CreateModeless();
}

}  // namespace dadezuvo
