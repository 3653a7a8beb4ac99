/*
 * Edits a list of names held elsewhere, either the store's assemblies or a list of material
 * groups, with kind choosing between them. Additions, renames, removals and moves go straight to
 * that list, and the rows are then refilled or moved to match. Row n stands for list index n - 1,
 * so the two orders must stay equal. Renaming relies on savedName, taken when an edit starts.
 */
#include "symdoc/forms/names_grid.h"

#include <algorithm>

#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "symdoc/forms/messages.h"
#include "symdoc/msk/style_store.h"
#include "ui/messagebox.h"

namespace symdoc {
namespace {

// The two shares add up to 1, so both columns fill the width left beside the scroll bar.
constexpr double kNamesHeaderWidth = 0.04762, kNamesColumnWidth = 0.95238;
constexpr int kNamesCol = 1;

}  // namespace

CGridDB::CGridDB(ui::TComponent* owner) : CGridCtrl(owner) {
  OnStartEditing = [this](int row, int) {
    // The old name is kept because the cell will hold the new one by the time EndEditing looks up
    // the entry.
    savedName = GetValue(row, kNamesCol);
    if (row <= rowCount && editState != kEditAdding) editState = kEditExisting;
    return true;
  };
  OnEndEditing = [this](int row, int, const std::string& text) { return EndEditing(row, text); };
}

// For material groups, list must be set before this call, since Fill reads it at the end.
void CGridDB::Setup(std::int32_t gridKind, CMskStyleStore* store) {
  kind = gridKind;
  store_ = store;
  SetColCount(1);
  const int width = Width() - ScrollBarWidth();
  SetColWidth(0, static_cast<int>(width * kNamesHeaderWidth));
  SetColWidth(kNamesCol, static_cast<int>(width * kNamesColumnWidth));
  SetValue(0, kNamesCol, TableText(kind == kAssemblies ? kStrAssembly : kStrMaterialGroup));
  Fill();
}

void CGridDB::SetNameRows(int count) {
  const int rows = std::max(count, 1);
  if (GetRowCount() != rows) SetRowCount(rows);
  for (int row = 1; row <= rows; ++row) {
    SetValue(row, 0, std::to_string(row));
    // With no names, the single row that remains is disabled.
    EnableRow(row, row <= count);
  }
}

void CGridDB::Fill() {
  std::vector<std::string> names;
  if (kind == kAssemblies && store_) {
    for (const CMskAssembly& a : store_->documentList) names.push_back(a.name);
  } else if (kind == kMaterialGroups && list) {
    for (const CMaterialTable& t : *list) names.push_back(t.name);
  }
  rowCount = static_cast<std::int32_t>(names.size());
  SetNameRows(rowCount);
  // The row kept for an empty list could still show a removed name.
  if (names.empty()) SetValue(1, kNamesCol, "");
  for (std::size_t i = 0; i < names.size(); ++i) SetValue(static_cast<int>(i) + 1, kNamesCol, names[i]);
}

void CGridDB::AddRow() {
  editState = kEditAdding;
  ++rowCount;
  SetNameRows(rowCount);
  SetCurrentCell(rowCount, kNamesCol);
  // The counter gives "<title> 1", then "<title> 2", and does not go back when entries are
  // deleted.
  const std::string name =
      TableText(kind == kAssemblies ? kStrAssembly : kStrMaterialGroup) + " " + std::to_string(nameCounter++);
  SetValue(rowCount, kNamesCol, name);
  // The entry is stored at once under its made-up name, while the state is still adding. The state
  // then becomes existing, so later typing renames it instead of adding another.
  EndEditing(rowCount, name);
  editState = kEditExisting;
}

// Adding appends the text; otherwise the entry named savedName is renamed. Without a pending edit
// nothing changes.
bool CGridDB::EndEditing(int, const std::string& text) {
  if (editState == kEditNone) return true;
  if (kind == kAssemblies && store_) {
    if (editState == kEditAdding) store_->AddAssembly(text);
    else store_->RenameAssembly(savedName, text);
  } else if (kind == kMaterialGroups && list) {
    if (editState == kEditAdding) {
      list->push_back({text, {}});
    } else if (CMaterialTable* t = FindNamed(*list, savedName)) {
      t->name = text;
    }
  }
  editState = kEditNone;
  savedName.clear();
  return true;
}

int CGridDB::DeleteRow() {
  const int row = CurrentRow();
  if (row < 1 || row > rowCount) return 0;
  const std::string name = GetValue(row, kNamesCol);
  if (AskYesNoBox(name, kind == kAssemblies ? kStrDeleteAssembly : kStrDeleteMaterialGroup) != ui::IDYES) return 0;
  // Rows count from 1 and the list from 0: row 3 is index 2.
  const auto at = static_cast<std::size_t>(row - 1);
  if (kind == kAssemblies && store_ && at < store_->documentList.size()) {
    store_->documentList.erase(store_->documentList.begin() + static_cast<std::ptrdiff_t>(at));
    store_->documentChanged = true;
  } else if (kind == kMaterialGroups && list && at < list->size()) {
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(at));
  }
  SetCurrentCell(-1, -1);
  // A full refill renumbers the rows and brings rowCount in line with the list.
  Fill();
  return row;
}

int CGridDB::MoveRowUp() {
  const int row = CurrentRow(), col = CurrentCol();
  if (row <= 1 || row > rowCount) return 0;
  const auto at = static_cast<std::size_t>(row - 1);
  if (kind == kAssemblies && store_ && at < store_->documentList.size()) {
    // The list entries and the grid rows are exchanged separately; doing one without the other
    // would make later actions hit the wrong entry.
    SwapNamedLists(store_->documentList[at - 1], store_->documentList[at]);
    store_->documentChanged = true;
  } else if (kind == kMaterialGroups && list && at < list->size()) {
    SwapNamedLists((*list)[at - 1], (*list)[at]);
  }
  MoveRows(row, row, row - 1);
  SetCurrentCell(row - 1, col);
  return row;
}

int CGridDB::MoveRowDown() {
  const int row = CurrentRow(), col = CurrentCol();
  if (row < 1 || row >= rowCount) return 0;
  const auto at = static_cast<std::size_t>(row - 1);
  if (kind == kAssemblies && store_ && at + 1 < store_->documentList.size()) {
    SwapNamedLists(store_->documentList[at], store_->documentList[at + 1]);
    store_->documentChanged = true;
  } else if (kind == kMaterialGroups && list && at + 1 < list->size()) {
    SwapNamedLists((*list)[at], (*list)[at + 1]);
  }
  // The lower row is lifted above the current one, which has the effect of moving the current row
  // down.
  MoveRows(row + 1, row + 1, row);
  SetCurrentCell(row + 1, col);
  return row;
}

}  // namespace symdoc
