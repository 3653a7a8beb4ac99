/*
 * Edits a grid of coordination axes as two matching halves, each with a table of axis positions,
 * label tools, a length and an indent. One table of control ids describes both halves, so the same
 * loops lay out, fill and answer them. The dialog owns the position tables and hands the grids
 * pointers to them; plain fields travel through the data exchange, while marker modes, views and
 * sizes are stored as they are clicked or chosen. Setup runs in a fixed order: fields, lists, grid
 * sizes with seed rows, then the tables. A half's length can be worked out from the other half's
 * last axis.
 */
#include "roda/forms/mesh_dialog.h"

#include <cstdio>

#include "roda/app/library_settings.h"
#include "roda/base/grid_ids.h"
#include "roda/base/strings.h"
#include "roda/forms/dialog_support.h"
#include "roda/forms/steps_grid.h"
#include "roda/grids/grid_labels.h"
#include "roda/grids/steps_table.h"
#include "ui/combobox.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace roda {
namespace {

using ui::mfc::Kind;
using Half = CDialogMesh::Half;

constexpr int kMeshGridHeaderHeight = 30, kMeshRowHeaderWidth = 25, kMeshColumnWidth = 88;
// Last number offered as a first label, itself included: 1 to 98 gives 98 lines, and the arcs,
// which start from 0, get 99.
constexpr int kLastStartNumber = 98;

// The control ids of one half. The rows below are filled by position, so a field added or moved
// here has to be added or moved in both of them. markers is indexed by marker mode, 0 to 3.
struct HalfIds {
  int grid, kind, start, reverse, apply, axisView, runsView, autoLength, length, lengthSpin, indent, indentSpin,
      indentPicture, markers[4], show, group, table, display;
};
// Indexed by Half, so the left row must stay first.
constexpr HalfIds kHalves[2] = {
    {kGrdLeftSteps, kCmbLeftKind, kCmbLeftStart, kChkLeftReverse, kBtnLeftApply, kChkLeftAxisView, kChkLeftRunsView,
     kChkLeftAutoLength, kEdtLeftLength, kSpnLeftLength, kEdtLeftIndent, kSpnLeftIndent, kPicLeftIndent,
     {kChkLeftMarkerStart, kChkLeftMarkerEnd, kChkLeftMarkerBoth, kChkLeftNoMarkers}, kChkShowLongitudinal,
     kStcLongitudinal, kStcLeftTable, kStcLeftDisplay},
    {kGrdRightSteps, kCmbRightKind, kCmbRightStart, kChkRightReverse, kBtnRightApply, kChkRightAxisView,
     kChkRightRunsView, kChkRightAutoLength, kEdtRightLength, kSpnRightLength, kEdtRightIndent, kSpnRightIndent,
     kPicRightIndent, {kChkRightMarkerStart, kChkRightMarkerEnd, kChkRightMarkerBoth, kChkRightNoMarkers},
     kChkShowTransverse, kStcTransverse, kStcRightTable, kStcRightDisplay},
};
// Icons and tips are indexed by marker mode, in the same order as HalfIds::markers.
const int kMeshMarkerIcons[] = {kIconMarkerStart, kIconMarkerEnd, kIconMarkerBoth, kIconNoMarkers};
const int kMeshMarkerTips[] = {kStrMarkerStart, kStrMarkerEnd, kStrMarkerBoth, kStrNoMarkers};

// The radial axes take markers at their ends or none.
bool OffersMarkerMode(bool concentric, Half half, int mode) {
  return !concentric || half == Half::kRight || mode == 1 || mode == 3;
}

// Both twins share the control ids and positions; they differ in the dialog id, the title and the
// marker boxes of the left half.
ui::mfc::DialogTemplate MeshLayout(bool concentric) {
  ui::mfc::DialogTemplate t{concentric ? kDlgConcentricMesh : kDlgMesh,
                            concentric ? "Сетка концентрических/радиальных осей" : "Сетка прямых координационных осей",
                            630,
                            540,
                            {}};
  auto& items = t.items;
  for (int h = 0; h < 2; ++h) {
    const HalfIds& id = kHalves[h];
    // The right half is the left one moved by 310: x is 10 for h = 0 and 320 for h = 1.
    const int x = 10 + 310 * h;
    // A caption over each half (a group frame here would push the controls it encloses aside).
    items.push_back({id.group, Kind::Static, {x + 10, 6, x + 290, 24}, h == 0 ? "Продольная разбивка" : "Поперечная разбивка", 0});
    items.push_back({id.kind, Kind::ComboDropList, {x + 10, 28, x + 125, 50}, "", 0});
    items.push_back({id.start, Kind::ComboDropDown, {x + 130, 28, x + 190, 50}, "", 0});
    items.push_back({id.reverse, Kind::CheckBox, {x + 195, 27, x + 220, 51}, "", ui::mfc::kPushLike});
    items.push_back({id.apply, Kind::Button, {x + 225, 27, x + 292, 51}, "Применить", 0});
    items.push_back({id.table, Kind::Static, {x + 10, 62, x + 70, 80}, "Таблица", 0});
    items.push_back({id.axisView, Kind::CheckBox, {x + 75, 58, x + 100, 82}, "", ui::mfc::kPushLike});
    items.push_back({id.runsView, Kind::CheckBox, {x + 105, 58, x + 130, 82}, "", ui::mfc::kPushLike});
    items.push_back({id.grid, Kind::Grid, {x + 10, 90, x + 232, 330}, "", 0});
    items.push_back({id.autoLength, Kind::CheckBox, {x + 10, 339, x + 35, 363}, "", ui::mfc::kPushLike});
    items.push_back({id.length, Kind::Edit, {x + 40, 340, x + 130, 362}, "", 0});
    // Each spin is listed straight after its edit, because an auto-buddy spin pairs with the
    // control before it, as in Win32. An item put between the two would break the pair.
    items.push_back({id.lengthSpin, Kind::Spin, {x + 130, 340, x + 146, 362}, "", ui::mfc::kAutoBuddy});
    items.push_back({id.indentPicture, Kind::Picture, {x + 160, 339, x + 184, 363}, "", 0});
    items.push_back({id.indent, Kind::Edit, {x + 190, 340, x + 270, 362}, "", 0});
    items.push_back({id.indentSpin, Kind::Spin, {x + 270, 340, x + 286, 362}, "", ui::mfc::kAutoBuddy});
    items.push_back({id.display, Kind::Static, {x + 10, 370, x + 120, 388}, "Отображение:", 0});
    for (int m = 0; m < 4; ++m) {
      // A mode that is not offered gets no control at all, so later code has to test GetDlgItem
      // before touching a marker box. The boxes that remain keep their places: mode 1 at x + 40
      // and mode 3 at x + 100.
      if (!OffersMarkerMode(concentric, static_cast<Half>(h), m)) continue;
      items.push_back({id.markers[m], Kind::CheckBox, {x + 10 + 30 * m, 392, x + 35 + 30 * m, 416}, "",
                       ui::mfc::kPushLike});
    }
    items.push_back({id.show, Kind::CheckBox, {x + 265, 392, x + 290, 416}, "", ui::mfc::kPushLike});
  }
  items.push_back({kPicMeshDiameter, Kind::Picture, {10, 434, 34, 458}, "", 0});
  items.push_back({kCmbMeshDiameter, Kind::ComboDropList, {40, 435, 110, 457}, "", 0});
  items.push_back({kPicMeshHeight, Kind::Picture, {125, 434, 149, 458}, "", 0});
  items.push_back({kCmbMeshHeight, Kind::ComboDropList, {155, 435, 225, 457}, "", 0});
  items.push_back({kPicMarkerGap, Kind::Picture, {240, 434, 264, 458}, "", 0});
  items.push_back({kEdtMarkerGap, Kind::Edit, {270, 435, 340, 457}, "", 0});
  items.push_back({kSpnMarkerGap, Kind::Spin, {340, 435, 356, 457}, "", ui::mfc::kAutoBuddy});
  items.push_back({kPicMarkerBreak, Kind::Picture, {370, 434, 394, 458}, "", 0});
  items.push_back({kEdtMarkerBreak, Kind::Edit, {400, 435, 470, 457}, "", 0});
  items.push_back({kSpnMarkerBreak, Kind::Spin, {470, 435, 486, 457}, "", ui::mfc::kAutoBuddy});
  items.push_back({kCmbInputType, Kind::ComboDropList, {10, 468, 350, 490}, "", 0});
  AddClosingButtons(items, 505);
  return t;
}

// Built once, on first use, and shared by all instances. It carries the list selections, while
// button and check box clicks arrive in OnCommand. The handlers are public because this free
// function takes their addresses.
const ui::TMessageMap<CDialogMesh>& MeshMessageMap() {
  static const ui::TMessageMap<CDialogMesh> map{
      {kCmbLeftKind, ui::TNotify::SelChange, &CDialogMesh::OnLeftKindChosen},
      {kCmbRightKind, ui::TNotify::SelChange, &CDialogMesh::OnRightKindChosen},
      {kCmbMeshDiameter, ui::TNotify::SelChange, &CDialogMesh::OnDiameterChosen},
      {kCmbMeshHeight, ui::TNotify::SelChange, &CDialogMesh::OnHeightChosen},
  };
  return map;
}

}  // namespace

CDialogMesh::CDialogMesh(const LibrarySettings& settings, bool concentric, bool redefine)
    : CDialog(MeshLayout(concentric)), settings_(settings), concentric_(concentric), redefine_(redefine) {
  // A CStepsGrid takes over each grid control of the template. grids_ holds plain pointers, which
  // this class never deletes.
  for (int h = 0; h < 2; ++h) grids_[h] = Subclass(kHalves[h].grid, new CStepsGrid(this));
  MeshMessageMap().Connect(*this);
  // These defaults agree with the label kinds that OnInitDialog selects, letters on the left and
  // numbers on the right. The numbers offered for arcs begin at 0.
  startSymbol[kLeft] = "А";
  startSymbol[kRight] = concentric ? "0" : "1";
  // Mode 0 has no box on the radial side, so the default moves to 1, which has one.
  if (concentric) markerMode1 = 1;
  cyrillic_ = LibText(kStrCyrillicAlphabet);
  latin_ = LibText(kStrLatinAlphabet);
}

CDialogMesh::~CDialogMesh() = default;

CStepsGrid& CDialogMesh::Grid(Half half) const { return *grids_[half]; }

bool CDialogMesh::OnInitDialog() {
  // Runs before any list is filled, so the exchange may not select list lines while loading.
  // FillInputTypes below selects the line for inputType instead.
  UpdateData(false);
  SetIcon(kIconDialog, false);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  const auto tip = [&](int id, int stringId) {
    if (ui::TControl* control = GetDlgItem(id)) tooltip_->AddTool(control, LibText(stringId));
  };
  const auto iconAndTip = [&](int id, int icon, int stringId) {
    SetButtonIcon(id, icon);
    tip(id, stringId);
  };
  const int modes[2] = {markerMode1, markerMode2};
  for (int h = 0; h < 2; ++h) {
    const HalfIds& id = kHalves[h];
    iconAndTip(id.reverse, kIconReverse, kStrReverseNumbering);
    tip(id.start, kStrStartSymbol);
    tip(id.apply, kStrFillTable);
    iconAndTip(id.axisView, kIconAxisView, kStrAxisView);
    iconAndTip(id.runsView, kIconRunsView, kStrRunsView);
    for (int m = 0; m < 4; ++m) {
      // The concentric twin has no boxes for modes 0 and 2 on the left.
      if (!GetDlgItem(id.markers[m])) continue;
      iconAndTip(id.markers[m], kMeshMarkerIcons[m], kMeshMarkerTips[m]);
      CheckDlgButton(id.markers[m], modes[h] == m ? 1 : 0);
    }
    CheckDlgButton(id.axisView, view[h] == 0 ? 1 : 0);
    CheckDlgButton(id.runsView, view[h] == 1 ? 1 : 0);
  }
  iconAndTip(kChkLeftAutoLength, concentric_ ? kIconAutoRadius : kIconAutoLength, kStrAutoLength);
  iconAndTip(kChkRightAutoLength, concentric_ ? kIconAutoOpening : kIconAutoWidth,
             concentric_ ? kStrAutoOpening : kStrAutoLength);
  iconAndTip(kChkShowLongitudinal, concentric_ ? kIconShowRadial : kIconShowLongitudinal, kStrShowLongitudinal);
  iconAndTip(kChkShowTransverse, concentric_ ? kIconShowArcs : kIconShowTransverse, kStrShowTransverse);
  iconAndTip(kPicLeftIndent, concentric_ ? kIconIndentRadial : kIconIndentLeft, kStrIndentFromTransverse);
  iconAndTip(kPicRightIndent, concentric_ ? kIconIndentArcs : kIconIndentRight, kStrIndentFromLongitudinal);
  iconAndTip(kPicMeshDiameter, kIconMeshDiameter, kStrMarkerDiameter);
  iconAndTip(kPicMeshHeight, kIconMeshHeight, kStrFontSize);
  iconAndTip(kPicMarkerGap, kIconMarkerGap, kStrMarkerGap);
  iconAndTip(kPicMarkerBreak, kIconMarkerBreak, kStrMarkerBreak);
  tooltip_->Activate(true);

  // One list serves both halves and shows the value of the left one. diameter2 keeps its own value
  // until a line is chosen; the text heights work the same way.
  FillMarkerDiameters(*Item<ui::TComboBox>(kCmbMeshDiameter), diameter1);
  auto* heights = Item<ui::TComboBox>(kCmbMeshHeight);
  FillTextHeights(*heights, settings_);
  heights->SetItemIndex(settings_.FindTextHeight(textHeight1));

  FillInputTypes(*Item<ui::TComboBox>(kCmbInputType), {kStrByPointAndLength, kStrByPointLengthAngle}, redefine_,
                 inputType);

  for (int h = 0; h < 2; ++h) {
    auto* kinds = Item<ui::TComboBox>(kHalves[h].kind);
    // The order of these lines must follow LabelKind, since the chosen index is cast straight to
    // it.
    for (int id : {kStrNumbers, kStrCyrillicLetters, kStrLatinLetters, kStrClearLabels}) kinds->Items().Add(LibText(id));
    kinds->SetItemIndex(h == kLeft ? static_cast<int>(LabelKind::kCyrillic) : static_cast<int>(LabelKind::kNumbers));
    // Reads the kind selected just above, so it can't come earlier.
    FillStartSymbols(static_cast<Half>(h));
  }
  for (int spin : {kSpnLeftLength, kSpnLeftIndent, kSpnRightLength, kSpnRightIndent, kSpnMarkerGap, kSpnMarkerBreak}) {
    // In the concentric twin the right length and indent are angles, so their spins stop at 360
    // instead of 10000000. The limits match those checked in DoDataExchange.
    const bool angle = concentric_ && (spin == kSpnRightLength || spin == kSpnRightIndent);
    Item<ui::TUpDown>(spin)->SetMin(0);
    Item<ui::TUpDown>(spin)->SetMax(static_cast<int>(angle ? kMaxAngle : kMaxLength));
  }
  // Sizing and seeding come before showing, because the views clear and fill only as many rows as
  // the grid reports.
  SetUpGrid(kLeft);
  SetUpGrid(kRight);
  // The right half first, so the left grid ends with the focus.
  ShowAxisTable(kRight);
  ShowAxisTable(kLeft);
  // As in MFC, false says that the focus has been placed here and must not be moved to the first
  // control.
  return false;
}

// Sizes one grid and gives its table the rows it must have at the least: one for an ordinary half,
// two for the arcs. Tables that already have them are left as they came.
void CDialogMesh::SetUpGrid(Half half) {
  CStepsGrid& grid = Grid(half);
  grid.Font().SetName("Arial Cyr");
  grid.SetRowCount(CStepsGrid::kRows);
  grid.SetColCount(CStepsGrid::kColumns);
  grid.SetRowHeight(0, kMeshGridHeaderHeight);
  grid.SetColWidth(0, kMeshRowHeaderWidth);
  // Column 0 is the row header, so the data columns run from 1 to kColumns inclusive.
  for (int c = 1; c <= CStepsGrid::kColumns; ++c) grid.SetColWidth(c, kMeshColumnWidth);
  std::vector<CMeshStep>& table = Table(half);
  // Rows hold positions, not gaps. An empty table becomes a centre at 0 and an arc at 10, and a
  // lone centre gets just the arc. The second test is no else branch, because it has to see the
  // row that the first one adds.
  if (concentric_ && half == kRight) {
    // The centre row of the arcs, and a first arc.
    if (table.empty()) table.emplace_back().Set("-", 0.0);
    if (table.size() == 1) table.emplace_back().Set("", 10.0);
  } else if (table.empty()) {
    table.emplace_back();
  }
}

// Does what the two views share and leaves the rows to the caller. The grid gets the address of
// the dialog's own table, not a copy, and is told which view it shows so that it can tell names
// from counts in column 2.
CStepsGrid& CDialogMesh::StartTable(Half half, bool axisTable, int secondHeader) {
  const HalfIds& id = kHalves[half];
  view[half] = axisTable ? 0 : 1;
  CheckDlgButton(axisTable ? id.runsView : id.axisView, 0);
  CheckDlgButton(axisTable ? id.axisView : id.runsView, 1);
  // The labels are made from the axis table only.
  for (int control : {id.kind, id.start, id.apply, id.reverse}) GetDlgItem(control)->SetEnabled(axisTable);
  CStepsGrid& grid = Grid(half);
  grid.SetAxisTable(axisTable);
  grid.SetStepTable(&Table(half));
  // Row 0 is the header, hence the inclusive bound. Clearing every row keeps the tail of a longer
  // view from staying under a shorter one.
  for (int r = 0; r <= grid.GetRowCount(); ++r) {
    grid.SetValue(r, 1, "");
    grid.SetValue(r, 2, "");
  }
  const int stepHeader = concentric_ ? (half == kLeft ? kStrAngleStep : kStrRadiusStep)
                                     : (half == kLeft ? kStrStepY : kStrStepX);
  grid.SetValue(0, 1, LibText(stepHeader));
  grid.SetValue(0, 2, LibText(secondHeader));
  return grid;
}

// Turns stored positions into the steps a person reads. Positions 0, 3000 and 9000 show as 0, 3000
// and 6000, and the first row reads 0 whatever its position. Axes beyond the last grid row stay in
// the table unseen.
void CDialogMesh::ShowAxisTable(Half half) {
  CStepsGrid& grid = StartTable(half, true, kStrAxisNames);
  const std::vector<CMeshStep>& table = Table(half);
  for (std::size_t i = 0; i < table.size() && static_cast<int>(i) + 1 <= grid.GetRowCount(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid.SetValue(row, 1, i == 0 ? "0" : StepText(table[i].step - table[i - 1].step));
    grid.SetValue(row, 2, table[i].name);
  }
  if (grid.CanFocus()) grid.SetFocus();
}

// Shows the pairs of step and repeat count that RunsOf makes from the positions. Pairs that don't
// fit the grid are left out of the view, but their axes stay in the table.
void CDialogMesh::ShowRunsTable(Half half) {
  CStepsGrid& grid = StartTable(half, false, kStrStepCount);
  int row = 1;
  for (const auto& [step, count] : RunsOf(Table(half))) {
    if (row > grid.GetRowCount()) break;
    grid.SetValue(row, 1, StepText(step));
    grid.SetValue(row, 2, std::to_string(static_cast<unsigned>(count)));
    ++row;
  }
  if (grid.CanFocus()) grid.SetFocus();
}

// Offers first labels that suit the chosen kind and selects the first of them. The old text is
// cleared as well, so that a letter can't linger under numbers. startSymbol follows at the next
// saving exchange.
void CDialogMesh::FillStartSymbols(Half half) {
  auto* start = Item<ui::TComboBox>(kHalves[half].start);
  start->Clear();
  start->SetText("");
  const int kind = Item<ui::TComboBox>(kHalves[half].kind)->ItemIndex();
  switch (static_cast<LabelKind>(kind)) {
    case LabelKind::kNumbers:
      for (int n = concentric_ && half == kRight ? 0 : 1; n <= kLastStartNumber; ++n) {
        start->Items().Add(std::to_string(n));
      }
      break;
    case LabelKind::kCyrillic:
      // Split by character, not by byte, since a Cyrillic letter takes two bytes in UTF-8.
      for (const std::string& letter : Utf8Characters(cyrillic_)) start->Items().Add(letter);
      break;
    case LabelKind::kLatin:
      for (const std::string& letter : Utf8Characters(latin_)) start->Items().Add(letter);
      break;
    // Clearing labels needs no first label, so the list stays empty; so it does when no kind is
    // selected and the index is -1.
    default: return;
  }
  start->SetItemIndex(0);
}

// Copies the names into column 2 and leaves the steps alone. It suits the axis table only, as that
// column holds counts in the runs view; StartTable disables the buttons that lead here while the
// runs are shown.
void CDialogMesh::WriteLabels(Half half) {
  CStepsGrid& grid = Grid(half);
  const std::vector<CMeshStep>& table = Table(half);
  for (std::size_t i = 0; i < table.size() && static_cast<int>(i) + 1 <= grid.GetRowCount(); ++i) {
    grid.SetValue(static_cast<int>(i) + 1, 2, table[i].name);
  }
}

void CDialogMesh::ApplyLabels(Half half) {
  UpdateData(true);  // a refused field stops the exchange there; the labels go on with what was read
  const int kind = Item<ui::TComboBox>(kHalves[half].kind)->ItemIndex();
  if (kind < 0) return;
  std::vector<CMeshStep>& table = Table(half);
  const LabelKind labelKind = static_cast<LabelKind>(kind);
  // One label is asked for per row, and the loop below relies on getting that many. Every kind but
  // Latin is passed the Cyrillic alphabet.
  const std::vector<std::string> labels =
      GenerateLabels(labelKind, startSymbol[half], reverse[half] != 0, static_cast<int>(table.size()),
                     labelKind == LabelKind::kLatin ? latin_ : cyrillic_);
  for (std::size_t i = 0; i < table.size(); ++i) table[i].name = labels[i];
  WriteLabels(half);
}

// Turns the names round while the positions stay: А, Б, В at 0, 3000, 6000 become В, Б, А at the
// same places, and a second click restores them. The tick itself is read by ApplyLabels as the
// numbering direction. An empty table never reaches the size - 1 index.
void CDialogMesh::ReverseLabels(Half half) {
  std::vector<CMeshStep>& table = Table(half);
  std::vector<std::string> names;
  for (const CMeshStep& row : table) names.push_back(row.name);
  for (std::size_t i = 0; i < table.size(); ++i) table[i].name = names[table.size() - 1 - i];
  WriteLabels(half);
}

// The mode is stored here at once, since the marker boxes take no part in DoDataExchange.
void CDialogMesh::ChooseMarkerMode(Half half, int mode) {
  (half == kLeft ? markerMode1 : markerMode2) = mode;
  // One choice of four: the ticked box stays ticked when clicked again.
  for (int m = 0; m < 4; ++m) {
    if (GetDlgItem(kHalves[half].markers[m])) CheckDlgButton(kHalves[half].markers[m], m == mode ? 1 : 0);
  }
}

// Each half's axes run across the other half's, so the length comes from the other table. What was
// typed is read first, as the final exchange rewrites every field from the members.
void CDialogMesh::ComputeLength(Half half) {
  UpdateData(true);
  const auto last = [](const std::vector<CMeshStep>& t) { return t.empty() ? 0.0 : t.back().step; };
  // With transverse axes at 0, 6000 and 12000 and an indent of 1500, the straight length becomes
  // 13500. With arcs of those radii it is 12000, without the indent.
  if (half == kLeft) {
    // A radial axis runs out to the last arc; a straight one past the last transverse axis by its indent.
    longLength = (concentric_ ? 0.0 : longIndent) + last(transverse);
  } else {
    // In the concentric twin this is an opening angle: a last radial axis at 90 and an indent of
    // 10 give 100.
    transLength = transIndent + last(longitudinal);
  }
  UpdateData(false);
  // The box works as a button, so it springs back once the length is written.
  CheckDlgButton(kHalves[half].autoLength, 0);
}

// Looks for the id in each half in turn, then tries the help button. True means the click was
// dealt with here; false leaves it to the caller.
bool CDialogMesh::OnCommand(int id) {
  for (int h = 0; h < 2; ++h) {
    const Half half = static_cast<Half>(h);
    const HalfIds& ids = kHalves[h];
    for (int m = 0; m < 4; ++m) {
      if (id == ids.markers[m]) {
        ChooseMarkerMode(half, m);
        return true;
      }
    }
    if (id == ids.axisView) {
      // A click on the view already shown has just unticked its box, so the tick is put back
      // without rebuilding the table and moving the focus.
      if (view[h] != 0) ShowAxisTable(half);
      else CheckDlgButton(id, 1);
    } else if (id == ids.runsView) {
      if (view[h] != 1) ShowRunsTable(half);
      else CheckDlgButton(id, 1);
    } else if (id == ids.apply) {
      ApplyLabels(half);
    } else if (id == ids.reverse) {
      ReverseLabels(half);
    } else if (id == ids.autoLength) {
      ComputeLength(half);
    } else if (id == ids.show) {
      // At least one direction stays shown.
      const int other = kHalves[1 - h].show;
      // Hiding the last visible direction is not refused; the other one is switched on instead.
      if (!IsDlgButtonChecked(id) && !IsDlgButtonChecked(other)) CheckDlgButton(other, 1);
    } else {
      // Not an id of this half, so the next one is tried; the branches above fall through to the
      // return.
      continue;
    }
    return true;
  }
  if (id == kBtnHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogMesh::OnHelpCommand() { ShowRodaHelp(settings_, concentric_ ? kHelpConcentricMesh : kHelpMesh); }

// Sets both halves from the one list. When no value comes back, both keep what they had.
void CDialogMesh::OnDiameterChosen() {
  if (const auto d = ChosenMarkerDiameter(*Item<ui::TComboBox>(kCmbMeshDiameter))) diameter1 = diameter2 = *d;
}

void CDialogMesh::OnHeightChosen() {
  if (const auto h = ChosenTextHeight(*Item<ui::TComboBox>(kCmbMeshHeight), settings_)) textHeight1 = textHeight2 = *h;
}

// Every number is checked right after it is exchanged, the order MFC expects so that a refusal
// points at the right field. A refusal also ends the pass, so fields further down, such as the
// first labels, keep their earlier values.
void CDialogMesh::DoDataExchange(ui::mfc::CDataExchange& dx) {
  using namespace ui::mfc;
  const double angleMax = concentric_ ? kMaxAngle : kMaxLength;
  DDX_Text(dx, kEdtLeftLength, longLength);
  DDV_MinMaxDouble(dx, longLength, 0, kMaxLength);
  // Saving only: while loading, the list may still be empty, and its line is set by
  // FillInputTypes.
  if (dx.SaveAndValidate()) inputType = Item<ui::TComboBox>(kCmbInputType)->ItemIndex();
  DDX_Text(dx, kEdtLeftIndent, longIndent);
  DDV_MinMaxDouble(dx, longIndent, 0, kMaxLength);
  DDX_Text(dx, kEdtRightLength, transLength);
  DDV_MinMaxDouble(dx, transLength, 0, angleMax);
  DDX_Text(dx, kEdtRightIndent, transIndent);
  DDV_MinMaxDouble(dx, transIndent, 0, angleMax);
  DDX_Text(dx, kCmbLeftStart, startSymbol[kLeft]);
  DDX_Text(dx, kCmbRightStart, startSymbol[kRight]);
  DDX_Check(dx, kChkShowLongitudinal, show1);
  DDX_Check(dx, kChkShowTransverse, show2);
  DDX_Check(dx, kChkLeftReverse, reverse[kLeft]);
  DDX_Check(dx, kChkRightReverse, reverse[kRight]);
  DDX_Text(dx, kEdtMarkerGap, markerGap);
  DDV_MinMaxDouble(dx, markerGap, 0, kMaxLength);
  DDX_Text(dx, kEdtMarkerBreak, markerBreak);
  DDV_MinMaxDouble(dx, markerBreak, 0, kMaxLength);
}

}  // namespace roda
