/*
 * Edits the sizes of a placed dimension chain in a grid and redraws the chain as they change,
 * without waiting for OK. Moving the current cell sets current_, and ShowSize then loads that size
 * into the fields below the grid. Texts and point deletion act on the current size, while lengths,
 * terminators and hiding apply to the selected rows. Grid rows count from one and sizes from zero,
 * so row r is sizes[r - 1]. Deleting points or links changes the number of sizes, so FillGrid has
 * to run again afterwards.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/forms/dim_chain_dialog.h"
#include "symdoc/forms/end_menus.h"
#include "symdoc/forms/messages.h"
#include "symdoc/symbols/dim_chain.h"
#include "symdoc/symbols/slope_text.h"
#include "ui/application.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
constexpr const char* kChainEditSection = "DlgDimChainEdit";
constexpr int kDlgChainEdit = 225, kHelpChainEdit = 2029;
// Control ids need to be unique only within one dialog: 1140 is the measured total here and a
// check box in the chain dialog.
constexpr int kPicCeTop = 1151, kGrdCe = 1153, kEdtCeMeasured = 1140, kEdtCeAssigned = 1141, kEdtCeBefore = 1143,
              kEdtCeValue = 6004, kEdtCeAfter = 6005, kEdtCeLeft = 1147, kSpnCeLeft = 1148, kPicCeMiddle = 1053,
              kEdtCeRight = 1149, kSpnCeRight = 1150, kBtnCeStart = 1152, kBtnCeDeleteFirst = 1144,
              kBtnCeRemoveLinks = 1145, kChkCeHidden = 1154, kBtnCeDeleteSecond = 1146, kBtnCeEnd = 1155;
// kIconCeShown is the first of two consecutive icons; adding the hidden flag, 0 or 1, gives the
// one for the current state.
constexpr int kIconCeDeletePoint = 231, kIconCeRemoveLinks = 232, kIconCeShown = 229, kIconCeTotal = 226;
constexpr int kBmpCeMiddle = 227, kBmpCeTop = 228;
constexpr int kStrCeTerminator = 109, kStrCeRemoveLinks = 110, kStrCeDeletePoint = 111, kStrCeShowNumber = 107;
constexpr int kCeMaxLength = 1000, kCeHostStatusEdit = 8;
constexpr int kCeFirstTerminatorCommand = 12020;

// Scales the edges, not the width, so neighbours meet: the left length edit ends at 27 units,
// which truncates from 40.5 to 40 pixels, and its spin starts at that same 40.
ui::TRect CeDu(int x, int y, int w, int h) {
  constexpr double k = 1.5;
  return {static_cast<int>(x * k), static_cast<int>(y * k), static_cast<int>((x + w) * k), static_cast<int>((y + h) * k)};
}

// Each spin directly follows its edit, because auto-buddy pairs it with the control before it.
ui::mfc::DialogTemplate ChainEditLayout() {
  ui::mfc::DialogTemplate t{kDlgChainEdit, "Редактирование", 234, 532, {}};
  auto& items = t.items;
  items.push_back({0, Kind::GroupBox, CeDu(7, 7, 141, 263), "Размерная цепь", 0});
  items.push_back({kPicCeTop, Kind::Picture, CeDu(48, 17, 59, 12), "", 0});
  items.push_back({kGrdCe, Kind::Grid, CeDu(15, 32, 123, 215), "", 0});
  items.push_back({0, Kind::Picture, CeDu(15, 250, 20, 14), "", 0});
  items.push_back({kEdtCeMeasured, Kind::Edit, CeDu(39, 252, 38, 12), "", ui::mfc::kDisabled});
  items.push_back({kEdtCeAssigned, Kind::Edit, CeDu(79, 252, 38, 12), "", ui::mfc::kDisabled});
  items.push_back({kEdtCeBefore, Kind::Edit, CeDu(7, 275, 54, 12), "", 0});
  items.push_back({kEdtCeValue, Kind::Edit, CeDu(63, 275, 29, 12), "", ui::mfc::kDisabled});
  items.push_back({kEdtCeAfter, Kind::Edit, CeDu(95, 275, 54, 12), "", 0});
  items.push_back({kEdtCeLeft, Kind::Edit, CeDu(7, 292, 20, 12), "", 0});
  items.push_back({kSpnCeLeft, Kind::Spin, CeDu(27, 292, 8, 12), "", ui::mfc::kAutoBuddy});
  items.push_back({kPicCeMiddle, Kind::Picture, CeDu(39, 295, 77, 8), "", 0});
  items.push_back({kEdtCeRight, Kind::Edit, CeDu(120, 292, 20, 12), "", 0});
  items.push_back({kSpnCeRight, Kind::Spin, CeDu(140, 292, 8, 12), "", ui::mfc::kAutoBuddy});
  items.push_back({kBtnCeStart, Kind::Button, CeDu(18, 309, 16, 16), "", 0});
  items.push_back({kBtnCeDeleteFirst, Kind::Button, CeDu(35, 309, 16, 16), "", 0});
  items.push_back({kBtnCeRemoveLinks, Kind::Button, CeDu(60, 309, 16, 16), "", 0});
  items.push_back({kChkCeHidden, Kind::CheckBox, CeDu(77, 309, 16, 16), "", ui::mfc::kPushLike});
  items.push_back({kBtnCeDeleteSecond, Kind::Button, CeDu(104, 309, 16, 16), "", 0});
  items.push_back({kBtnCeEnd, Kind::Button, CeDu(121, 309, 16, 16), "", 0});
  items.push_back({ui::mfc::IDOK, Kind::Button, CeDu(27, 334, 50, 14), "OK", ui::mfc::kDefault});
  items.push_back({kBtnHelp, Kind::Button, CeDu(80, 334, 50, 14), "Справка", 0});
  return t;
}

// The texts are taken when the field loses focus, so a text is stored and drawn once, not at every
// letter. The lengths are taken at each change, so a step of the spin shows in the drawing at
// once.
const ui::TMessageMap<CDialogDimChainEdit>& ChainEditMessageMap() {
  static const ui::TMessageMap<CDialogDimChainEdit> map{
      {kEdtCeBefore, ui::TNotify::KillFocus, &CDialogDimChainEdit::OnTextBeforeDone},
      {kEdtCeAfter, ui::TNotify::KillFocus, &CDialogDimChainEdit::OnTextAfterDone},
      {kEdtCeLeft, ui::TNotify::Change, &CDialogDimChainEdit::OnLeftLength},
      {kEdtCeRight, ui::TNotify::Change, &CDialogDimChainEdit::OnRightLength},
  };
  return map;
}

// Rounds before printing, so the text carries no fraction and can be read back with atoi when the
// totals are summed.
std::string IntText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", RoundHalfUp(v));
  return text;
}

// An edit's number; -1 for an empty one, as the exchange gives it.
int EditNumber(const std::string& text) { return text.empty() ? -1 : std::atoi(text.c_str()); }

}  // namespace

CDialogDimChainEdit::CDialogDimChainEdit(CDimensionChain& chain)
    : CSymdocDialog(ChainEditLayout(), kChainEditSection, kHelpChainEdit), chain_(chain) {
  ChainEditMessageMap().Connect(*this);
}

bool CDialogDimChainEdit::OnInitDialog() {
  InitCommon(0);
  SetButtonIcon(kPicCeTop, kBmpCeTop);
  SetButtonIcon(kPicCeMiddle, kBmpCeMiddle);
  AddPictureButton(kBtnCeStart, ChainEndIconId(0), kStrCeTerminator);
  AddPictureButton(kBtnCeEnd, ChainEndIconId(0), kStrCeTerminator);
  AddPictureButton(kBtnCeDeleteFirst, kIconCeDeletePoint, kStrCeDeletePoint);
  AddPictureButton(kBtnCeDeleteSecond, kIconCeDeletePoint, kStrCeDeletePoint);
  AddPictureButton(kBtnCeRemoveLinks, kIconCeRemoveLinks, kStrCeRemoveLinks);
  // The icon starts in the hidden state, matching the initial value of the member; ShowSize
  // corrects it for the current size.
  AddPictureButton(kChkCeHidden, kIconCeShown + 1, kStrCeShowNumber);
  (void)kIconCeTotal;
  for (const int spin : {kSpnCeLeft, kSpnCeRight}) {
    Item<ui::TUpDown>(spin)->SetMin(0);
    Item<ui::TUpDown>(spin)->SetMax(kCeMaxLength);
  }
  grid_ = new CGridDimChain(nullptr);
  // If the grid cannot be set up, the dialog still opens, but without the callbacks, the end menus
  // and the stored position.
  if (!grid_->Init(this, kGrdCe, static_cast<int>(chain_.Chain().sizes.size()))) return true;
  grid_->OnMovedCurrentCell = [this](int row, int col) { OnCurrentMoved(row, col); };
  grid_->OnEndEditing = [this](int row, int col, const std::string& text) { return OnAssignedEdited(row, col, text); };
  grid_->OnSelectionChanged = [this] { OnSelectionChanged(); };
  FillGrid();
  grid_->SetCurrentCell(1, kChainColAssigned);
  // Called directly so that the first size is loaded and highlighted whether or not setting the
  // cell has reported a move.
  OnCurrentMoved(1, kChainColAssigned);
  // The sizes highlighted are the dialog's: nothing else stays selected.
  if (auto& doc = appbase::GetDocument2D()) doc->DissolveGroup(0, 1);
  MakeEndMenu(GetDlgItem(kBtnCeStart), kChainTerminatorItems, kCeFirstTerminatorCommand,
              [this](int code) { SetTerminator(true, code); });
  MakeEndMenu(GetDlgItem(kBtnCeEnd), kChainTerminatorItems, kCeFirstTerminatorCommand,
              [this](int code) { SetTerminator(false, code); });
  // The top right corner of the screen, or where the person last left it.
  int left = ui::Screen().Width() - Width(), top = 0;
  const std::string x = ReadSetting("WindowPosX"), y = ReadSetting("WindowPosY");
  // The stored position counts only when both coordinates are there; otherwise the corner computed
  // above is used.
  if (!x.empty() && !y.empty()) left = std::atoi(x.c_str()), top = std::atoi(y.c_str());
  MoveWindow({left, top, left + Width(), top + Height()});
  return true;
}

void CDialogDimChainEdit::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtCeBefore, textBefore);
  ui::mfc::DDX_Text(dx, kEdtCeAfter, textAfter);
  ui::mfc::DDX_Check(dx, kChkCeHidden, hidden);
}

// Rebuilds the rows and both totals from the chain's data. A chain of n sizes has n + 1 points, so
// size k runs from point k to point k + 1.
void CDialogDimChainEdit::FillGrid() {
  if (!grid_) return;
  const CDimensionChainData& d = chain_.Chain();
  const int n = static_cast<int>(d.sizes.size());
  grid_->SetSizeRows(n);
  double measured = 0, assigned = 0;
  for (int k = 0; k < n; ++k) {
    // Each length is rounded before it is added, so the total equals the sum of the numbers on
    // screen: two lengths of 10.4 show as 10 and 10 and total 20, not 21.
    const double length = RoundHalfUp(d.points[k + 1].x - d.points[k].x);
    const std::string measuredText = IntText(length);
    grid_->SetValue(k + 1, kChainColMeasured, measuredText);
    measured += length;
    const double v = d.sizes[static_cast<std::size_t>(k)].value;
    // The sign of a value only tells whether its number is hidden, so the size is compared without
    // it. A magnitude of kChainBlank means that no number was assigned, and the measured one is
    // shown and counted instead.
    if (std::fabs(v) != kChainBlank) {
      grid_->SetValue(k + 1, kChainColAssigned, IntText(std::fabs(v)));
      grid_->SetAssignedColour(k + 1, true);
      assigned += RoundHalfUp(std::fabs(v));
    } else {
      grid_->SetValue(k + 1, kChainColAssigned, measuredText);
      assigned += length;
    }
  }
  SetDlgItemText(kEdtCeMeasured, IntText(measured));
  SetDlgItemText(kEdtCeAssigned, IntText(assigned));
  grid_->SetCurrentCell(1, 1);
}

// Sums the texts in the grid, not the chain's values, so a cell must be updated before this is
// called. An empty cell counts as 0.
void CDialogDimChainEdit::RecountAssigned() {
  int total = 0;
  for (int r = 1; r <= static_cast<int>(chain_.Chain().sizes.size()); ++r) {
    total += std::atoi(grid_->GetValue(r, kChainColAssigned).c_str());
  }
  SetDlgItemText(kEdtCeAssigned, std::to_string(total));
}

void CDialogDimChainEdit::Redraw() { chain_.RedrawEdited(); }

// Loads the current size into the fields and moves the highlight to it. With no valid current size
// the texts are emptied and the value shows 0.
void CDialogDimChainEdit::ShowSize() {
  const CDimensionChainData& d = chain_.Chain();
  // Setting the length edits below would otherwise run OnLeftLength and OnRightLength, which would
  // write the shown size's lengths into the selected rows.
  showing_ = true;
  if (current_ >= 0 && current_ < static_cast<int>(d.sizes.size())) {
    const DimChainSize& s = d.sizes[static_cast<std::size_t>(current_)];
    chain_.ClearHighlight();
    chain_.HighlightSize(current_, true);
    textBefore = s.textBefore;
    textAfter = s.textAfter;
    // A blank size shows its measured length, and an assigned one its number without the sign.
    SetDlgItemText(kEdtCeValue, IntText(std::fabs(s.value) == kChainBlank ? chain_.SizeLength(current_) : std::fabs(s.value)));
    // The sign holds the visibility: 250 is a shown number, -250 the same number hidden.
    hidden = s.value > 0 ? 0 : 1;
    SetButtonIcon(kChkCeHidden, kIconCeShown + hidden);
    SetButtonIcon(kBtnCeStart, ChainEndIconId(s.startTerminator));
    SetButtonIcon(kBtnCeEnd, ChainEndIconId(s.endTerminator));
    // A size stores only the extension line at its start. The one at its end belongs to the next
    // size or, after the last size, to lastExtensionLength.
    const int next = current_ + 1;
    SetDlgItemText(kEdtCeLeft, std::to_string(s.extensionLength));
    SetDlgItemText(kEdtCeRight, std::to_string(next < static_cast<int>(d.sizes.size())
                                                   ? d.sizes[static_cast<std::size_t>(next)].extensionLength
                                                   : d.lastExtensionLength));
  } else {
    textBefore.clear();
    textAfter.clear();
    SetDlgItemText(kEdtCeValue, "0");
  }
  // Sends the texts and the hidden flag to their controls; it has to come before showing_ is
  // cleared.
  UpdateData(false);
  showing_ = false;
}

void CDialogDimChainEdit::OnCurrentMoved(int row, int col) {
  const CDimensionChainData& d = chain_.Chain();
  const int n = static_cast<int>(d.sizes.size());
  // Completes an edit that left the cell empty. If row 2 was emptied, OnAssignedEdited has already
  // made its value blank; on the move to another row its measured number is put back in the cell,
  // and the total and the drawing follow. This must run while current_ still points to the row
  // being left.
  if (current_ >= 0 && current_ < n && col == kChainColAssigned &&
      grid_->GetValue(current_ + 1, kChainColAssigned).empty()) {
    grid_->SetValue(current_ + 1, kChainColAssigned, grid_->GetValue(current_ + 1, kChainColMeasured));
    RecountAssigned();
    Redraw();
  }
  current_ = row - 1;
  ShowSize();
  if (current_ >= 0 && current_ < n) grid_->SelectRows({row});
}

bool CDialogDimChainEdit::OnAssignedEdited(int row, int col, const std::string& text) {
  auto& sizes = chain_.Chain().sizes;
  const int k = row - 1;
  // Edits outside the assigned column or the range of sizes are accepted without touching the
  // chain.
  if (col != kChainColAssigned || k < 0 || k >= static_cast<int>(sizes.size())) return true;
  DimChainSize& s = sizes[static_cast<std::size_t>(k)];
  // An emptied cell drops the assigned number. The cell's text and the drawing are brought up to
  // date later, when OnCurrentMoved leaves the row.
  if (text.empty()) {
    s.value = kChainBlank;
    grid_->SetAssignedColour(row, false);
    return true;
  }
  const int number = std::atoi(text.c_str());
  if (number == std::atoi(grid_->GetValue(row, kChainColMeasured).c_str())) return true;
  // A hidden number stays hidden.
  s.value = s.value < 0 ? -std::abs(number) : std::abs(number);
  grid_->SetAssignedColour(row, true);
  // The new text must be in the cell before the recount, which reads the grid.
  grid_->SetValue(row, kChainColAssigned, text);
  RecountAssigned();
  Redraw();
  return true;
}

// Moves the highlight to the selected rows and enables the controls that make sense for them. An
// empty selection only clears the highlight and leaves the controls as they were.
void CDialogDimChainEdit::OnSelectionChanged() {
  const std::vector<int>& rows = grid_->SelectedRows();
  chain_.ClearHighlight();
  if (rows.empty()) return;
  // HighlightSizes takes the grid's one-based rows, while HighlightSize takes a zero-based index.
  chain_.HighlightSizes(true, rows);
  bool consecutive = true;
  // Links can be removed only from an unbroken run, since RemoveLinks is given a first row and a
  // count: rows 2, 3, 4 qualify, rows 2 and 4 do not.
  for (std::size_t i = 1; i < rows.size(); ++i) consecutive = consecutive && rows[i] - rows[i - 1] <= 1;
  GetDlgItem(kBtnCeRemoveLinks)->SetEnabled(consecutive);
  // These act on the current size alone, so they are off when two or more rows are selected.
  for (const int id : {kEdtCeBefore, kEdtCeAfter, kBtnCeDeleteFirst, kBtnCeDeleteSecond}) {
    GetDlgItem(id)->SetEnabled(rows.size() < 2);
  }
}

void CDialogDimChainEdit::OnTextBeforeDone() {
  auto& sizes = chain_.Chain().sizes;
  // UpdateData(true) comes last, so the controls are read only when there is a size to store the
  // text in.
  if (current_ < 0 || current_ >= static_cast<int>(sizes.size()) || !UpdateData(true)) return;
  DimChainSize& s = sizes[static_cast<std::size_t>(current_)];
  // Leaving the field without a change must not cause a redraw.
  if (s.textBefore == textBefore) return;
  s.textBefore = textBefore;
  Redraw();
  chain_.HighlightSize(current_, true);
}

void CDialogDimChainEdit::OnTextAfterDone() {
  auto& sizes = chain_.Chain().sizes;
  if (current_ < 0 || current_ >= static_cast<int>(sizes.size()) || !UpdateData(true)) return;
  DimChainSize& s = sizes[static_cast<std::size_t>(current_)];
  const bool changed = s.textAfter != textAfter;
  s.textAfter = textAfter;
  if (changed) Redraw();
}

// Writes the length to the start of every selected size, not just the current one.
void CDialogDimChainEdit::OnLeftLength() {
  if (showing_) return;
  CDimensionChainData& d = chain_.Chain();
  const int value = EditNumber(GetDlgItemText(kEdtCeLeft));
  if (value < 0 || value > kCeMaxLength) {
    RangeMessage(kStrChainExtension, 0, kCeMaxLength);
    // Puts the size's stored length back in the edit after a number outside 0 to 1000, or after an
    // empty edit, which reads as -1.
    ShowSize();
    return;
  }
  leftLength = value;
  for (const int row : grid_->SelectedRows()) {
    if (row >= 1 && row <= static_cast<int>(d.sizes.size())) d.sizes[static_cast<std::size_t>(row - 1)].extensionLength = value;
  }
  if (grid_->SelectedRows().empty()) return;
  Redraw();
  chain_.HighlightSizes(true, grid_->SelectedRows());
}

// The right length gets the left one's range test: an empty edit would give -1.
void CDialogDimChainEdit::OnRightLength() {
  if (showing_) return;
  CDimensionChainData& d = chain_.Chain();
  const int value = EditNumber(GetDlgItemText(kEdtCeRight));
  if (value < 0 || value > kCeMaxLength) {
    RangeMessage(kStrChainExtension, 0, kCeMaxLength);
    ShowSize();
    return;
  }
  rightLength = value;
  const int n = static_cast<int>(d.sizes.size());
  for (const int row : grid_->SelectedRows()) {
    // The line at the end of a row is the start of the next size, and the one-based row is already
    // that size's index. With three sizes, row 2 writes sizes[2], the third size, and row 3 writes
    // lastExtensionLength.
    if (row == n) d.lastExtensionLength = value;
    else if (row >= 1 && row < n) d.sizes[static_cast<std::size_t>(row)].extensionLength = value;
  }
  if (grid_->SelectedRows().empty()) return;
  Redraw();
  chain_.HighlightSizes(true, grid_->SelectedRows());
}

void CDialogDimChainEdit::OnHiddenClicked() {
  // The button has already changed state; this reads its new state into hidden before it is
  // applied.
  UpdateData(true);
  auto& sizes = chain_.Chain().sizes;
  for (const int row : grid_->SelectedRows()) {
    if (row < 1 || row > static_cast<int>(sizes.size())) continue;
    double& v = sizes[static_cast<std::size_t>(row - 1)].value;
    // Only the sign changes, so a number survives being hidden and shown again. Going through fabs
    // makes every selected size end in the same state, whatever it was before.
    v = hidden != 0 ? -std::fabs(v) : std::fabs(v);
  }
  if (!grid_->SelectedRows().empty()) {
    Redraw();
    chain_.HighlightSizes(true, grid_->SelectedRows());
  }
  SetButtonIcon(kChkCeHidden, kIconCeShown + (hidden != 0 ? 1 : 0));
}

// Called from the two end menus; first selects the start or the end of the sizes. Every selected
// row gets the code.
void CDialogDimChainEdit::SetTerminator(bool first, int code) {
  auto& sizes = chain_.Chain().sizes;
  for (const int row : grid_->SelectedRows()) {
    if (row < 1 || row > static_cast<int>(sizes.size())) continue;
    (first ? sizes[static_cast<std::size_t>(row - 1)].startTerminator : sizes[static_cast<std::size_t>(row - 1)].endTerminator) =
        static_cast<std::int16_t>(code);
  }
  SetButtonIcon(first ? kBtnCeStart : kBtnCeEnd, ChainEndIconId(code));
  Redraw();
}

void CDialogDimChainEdit::DeletePointOf(bool second) {
  const CDimensionChainData& d = chain_.Chain();
  // Fewer than three points means a single size, and deleting one of its points would leave no
  // chain.
  if (d.points.size() < 3) {
    WarnBox(kStrChainNeedsLink);
    return;
  }
  if (current_ < 0 || current_ >= static_cast<int>(d.sizes.size())) return;
  // Size k lies between points k and k + 1: with current_ at 1, the first button deletes point 1
  // and the second point 2.
  chain_.DeletePoint(current_ + (second ? 1 : 0));
  FillGrid();
  const int n = static_cast<int>(d.sizes.size());
  // The data is held by reference, so n is the count after the deletion. If the current size was
  // the last one, its index is now past the end and the new last row takes over.
  if (current_ >= n) {
    grid_->SetCurrentCell(n, kChainColAssigned);
    OnCurrentMoved(n, kChainColAssigned);
  }
}

void CDialogDimChainEdit::RemoveSelectedLinks() {
  // A copy, because the grid's own selection is cleared further down.
  const std::vector<int> rows = grid_->SelectedRows();
  const CDimensionChainData& d = chain_.Chain();
  // At least one size must remain, so selecting every row is refused, as is a chain with only one
  // size.
  if (d.points.size() < 3 || rows.size() >= d.sizes.size()) {
    WarnBox(kStrChainNeedsLink);
    return;
  }
  // Without a selected row there is nothing to remove.
  if (rows.empty()) return;
  const int first = rows.front();
  // A non-zero result is the id of the message that explains the refusal; nothing in the grid is
  // refreshed then.
  if (const int refused = chain_.RemoveLinks(first, static_cast<int>(rows.size())); refused != 0) {
    WarnBox(refused);
    return;
  }
  // The old row numbers no longer fit the shortened chain, so the selection is dropped before the
  // grid is refilled.
  grid_->SelectRows({});
  FillGrid();
  const int n = static_cast<int>(d.sizes.size());
  if (first == 1) {
    grid_->SetCurrentCell(1, kChainColAssigned);
    // Without a current size, OnCurrentMoved skips its check for an emptied cell, which would
    // otherwise look at a row that now shows another size.
    current_ = -1;
    OnCurrentMoved(1, kChainColAssigned);
  } else if (current_ >= n) {
    grid_->SetCurrentCell(n, kChainColAssigned);
    OnCurrentMoved(n, kChainColAssigned);
  }
}

// Handles the plain clicks only; the edits come through the message map and the terminators
// through their menus.
bool CDialogDimChainEdit::OnCommand(int id) {
  switch (id) {
    case kChkCeHidden: OnHiddenClicked(); return true;
    case kBtnCeDeleteFirst: DeletePointOf(false); return true;
    case kBtnCeDeleteSecond: DeletePointOf(true); return true;
    case kBtnCeRemoveLinks: RemoveSelectedLinks(); return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

// Shared by both ways of closing. The host's result is reset only if the host exists and reports
// the edit status.
void CDialogDimChainEdit::Close() {
  chain_.ClearHighlight();
  auto& host = appbase::GetDraftonObject();
  if (host && host->Call15() == kCeHostStatusEdit) host->ResetResult();
}

// The sizes are already in the chain, so OK only stores the window's position for the next opening
// and closes.
void CDialogDimChainEdit::OnOK() {
  WriteSetting("WindowPosX", Left());
  WriteSetting("WindowPosY", Top());
  Close();
  EndDialog(ui::mfc::IDOK);
}

// Does not store the position, and nothing here takes back the changes already made to the chain.
void CDialogDimChainEdit::OnCancel() {
  Close();
  CSymdocDialog::OnCancel();
}

}  // namespace symdoc
