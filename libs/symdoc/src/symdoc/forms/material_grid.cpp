/*
 * Runs a grid of material layers whose cells, choice lists and material tables feed one another. A
 * chosen group gives the materials on offer, and the material in a row gives the thicknesses on
 * offer in that row. Text typed into a cell that no record holds is added to the current table
 * when the edit ends. layerCount is the true number of layers and is set before the rows are laid
 * out, because the grid keeps one blank row even at zero. ShowLayers loads a style into the cells
 * and Layers reads them back.
 */
#include "symdoc/forms/material_grid.h"

#include <algorithm>
#include <cmath>

#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/base/strings.h"
#include "symdoc/forms/messages.h"
#include "platform/numtext.h"

namespace symdoc {
namespace {

using ui::mfc::CellKind;
using ui::mfc::GridCellStyle;

constexpr const char* kUnitChoices = "\nмм\nм";
// Shares of the usable width for columns 0 to 3, adding up to about 1. At 500 pixels the style
// dialog gets 25, 375, 60 and 40.
constexpr double kStyleWidths[] = {0.05, 0.75, 0.12, 0.08};
constexpr double kLeaderWidths[] = {0.0871, 0.56446, 0.20906, 0.13937};
constexpr const char* kGridFont = "Arial Cyr";

// Values are the same thickness when their thousandths, cut toward zero, are.
bool SameThickness(double a, double b) { return std::trunc(a * 1000) == std::trunc(b * 1000); }

// The parser's own result is not looked at; value starts at 0 so that it is defined even if
// nothing is written to it.
double NumberOf(const std::string& text) {
  double value = 0;
  platform::ParseLeadingDouble(text, value);
  return value;
}

// Without choices the cell is a plain edit field, so an empty table still lets a first name be
// typed.
GridCellStyle ChoiceCell(const std::string& choices) {
  GridCellStyle style;
  style.kind = choices.empty() ? CellKind::Edit : CellKind::Combo;
  style.choices = choices;
  return style;
}

}  // namespace

// The comma goes first, so "12,5" passes the test as "12.5". The text is changed in place in both
// outcomes, and false is returned even when the cleaned text is now a number.
bool NormaliseThicknessText(std::string& text) {
  std::replace(text.begin(), text.end(), ',', '.');
  if (IsNumberText(text)) return true;
  CleanNumberText(text);
  return false;
}

CGridMaterial::CGridMaterial(ui::TComponent* owner) : CGridCtrl(owner) {
  OnMovedCurrentCell = [this](int row, int col) { Mirror(row, col); };
  OnLClickedRowCol = [this](int row, int col) { Mirror(row, col); };
  OnStartEditing = [this](int row, int col) {
    Mirror(row, col);
    // Choices are rebuilt at each start of an edit, since an earlier edit may have added materials
    // or thicknesses to the table.
    if (row >= 1 && row <= layerCount) {
      if (col == kMaterialCol) BuildMaterialChoices(row);
      if (col == kThicknessCol) BuildThicknessChoices(row, GetValue(row, kMaterialCol));
    }
    // A row just added keeps its adding state; other layer rows become an edit of something
    // existing. EndEditing ignores calls while the state is kEditNone.
    if (row <= layerCount && editState != kEditAdding) editState = kEditExisting;
    return true;
  };
  OnEndEditing = [this](int row, int col, const std::string& text) { return EndEditing(row, col, text); };
  // A thickness typed with a comma is kept with the point.
  OnModifyCell = [this](int row, int col) {
    if (col != kThicknessCol) return;
    std::string text = GetValue(row, col);
    std::replace(text.begin(), text.end(), ',', '.');
    SetValue(row, col, text);
  };
}

// layout_ is set first because SetLayerRows reads it. The grid must already have its final width,
// as the column widths are computed here once.
void CGridMaterial::Setup(Layout layout) {
  layout_ = layout;
  Font().SetName(kGridFont);
  SetColCount(3);
  SetLayerRows(0);
  SetValue(0, 0, "№");
  SetValue(0, kMaterialCol, "Материал");
  SetValue(0, kThicknessCol, "Толщ.");
  SetValue(0, kUnitCol, "Ед.");
  const double* widths = layout == Layout::kStyleDialog ? kStyleWidths : kLeaderWidths;
  const int width = Width() - ScrollBarWidth();
  for (int col = 0; col <= 3; ++col) SetColWidth(col, static_cast<int>(width * widths[col]));
  if (layout == Layout::kStyleDialog) {
    GridCellStyle unit = ChoiceCell(kUnitChoices);
    SetColumnStyle(kUnitCol, unit);
  }
}

// Rows are disabled by layerCount, not by count, so callers update layerCount first. Nothing is
// enabled here; BuildMaterialChoices does that. With no layers, row 1 remains, numbered and
// disabled.
void CGridMaterial::SetLayerRows(int count) {
  const int rows = std::max(count, 1);
  if (GetRowCount() != rows) SetRowCount(rows);
  for (int row = 1; row <= rows; ++row) {
    SetValue(row, 0, std::to_string(row));
    // A row is worked on only once its material choices are built.
    if (row > layerCount || layout_ == Layout::kLeaderDialog) EnableRow(row, false);
  }
}

// Cells are blanked before the rows shrink, so the one row that stays does not show an old layer.
void CGridMaterial::ClearLayers() {
  for (int row = 1; row <= GetRowCount(); ++row)
    for (int col = 1; col <= 3; ++col) SetValue(row, col, "");
  layerCount = 0;
  SetLayerRows(0);
}

CMaterialTable* CGridMaterial::CurrentTable() {
  return currentGroup.empty() ? nullptr : FindNamed(tables, currentGroup);
}

// The row is enabled only after the group's table is found. Records A and B give the choices
// "\nA\nB".
bool CGridMaterial::BuildMaterialChoices(int row) {
  CMaterialTable* table = CurrentTable();
  if (!table) return WarnBox(kStrNoMaterialGroup);
  if (layout_ == Layout::kStyleDialog) EnableRow(row, true);
  std::string choices;
  for (const CMaterialRecord& r : table->records) choices += "\n" + r.name;
  SetStyle(row, kMaterialCol, ChoiceCell(choices));
  return true;
}

// An unknown material, or one with no thicknesses yet, leaves the cell's present style as it is.
void CGridMaterial::BuildThicknessChoices(int row, const std::string& material) {
  CMaterialTable* table = CurrentTable();
  const CMaterialRecord* record = table ? FindNamed(table->records, material) : nullptr;
  if (!record) return;
  std::string choices;
  for (double v : record->values) choices += "\n" + FormatNumber(v);
  if (!choices.empty()) SetStyle(row, kThicknessCol, ChoiceCell(choices));
}

void CGridMaterial::ShowLayers(const CMskStyle& style) {
  layerCount = static_cast<std::int32_t>(style.layers.size());
  SetLayerRows(layerCount);
  for (std::size_t i = 0; i < style.layers.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const CMaterialEntry& layer = style.layers[i];
    // Choices are set before the value in each column, and the thickness choices depend on the
    // layer's material name.
    if (layout_ == Layout::kStyleDialog) BuildMaterialChoices(row);
    SetValue(row, kMaterialCol, layer.material);
    if (layout_ == Layout::kStyleDialog) BuildThicknessChoices(row, layer.material);
    SetValue(row, kThicknessCol, FormatNumber(layer.thickness));
    SetValue(row, kUnitCol, layer.unit);
  }
}

// The count is raised first, since SetLayerRows and BuildMaterialChoices work on the new last row.
// If the choices cannot be built, count, state and rows go back to what an idle grid had.
void CGridMaterial::AddRow() {
  ++layerCount;
  editState = kEditAdding;
  SetLayerRows(layerCount);
  if (!BuildMaterialChoices(layerCount)) {
    --layerCount;
    editState = kEditNone;
    SetLayerRows(layerCount);
    return;
  }
  SetCurrentCell(layerCount, kMaterialCol);
}

void CGridMaterial::DeleteRow() {
  const int row = CurrentRow();
  if (row < 1 || row > layerCount) return;
  // The last remaining row is blanked instead of removed, because the grid keeps at least one.
  // SetLayerRows then renumbers the rows and disables that blank one.
  if (GetRowCount() > 1) {
    RemoveRows(row, row);
  } else {
    for (int col = 1; col <= 3; ++col) SetValue(row, col, "");
  }
  --layerCount;
  SetLayerRows(layerCount);
  SetCurrentCell(-1, -1);
}

void CGridMaterial::MoveRowUp() {
  const int row = CurrentRow(), col = CurrentCol();
  if (row <= 1 || row > layerCount) return;
  MoveRows(row, row, row - 1);
  // The numbers in column 0 travel with the moved rows, so they are written again.
  SetLayerRows(layerCount);
  SetCurrentCell(row - 1, col);
}

void CGridMaterial::MoveRowDown() {
  const int row = CurrentRow(), col = CurrentCol();
  if (row < 1 || row >= layerCount) return;
  // The row below is moved up past the current one: with row 2 current, row 3 goes to 2 and the
  // selection follows to 3.
  MoveRows(row + 1, row + 1, row);
  SetLayerRows(layerCount);
  SetCurrentCell(row + 1, col);
}

bool CGridMaterial::EndEditing(int row, int col, const std::string& given) {
  if (editState == kEditNone) return true;
  std::string text = given;
  CMaterialTable* table = CurrentTable();
  if (col == kMaterialCol && table) {
    if (FindNamed(table->records, text)) {
      SetValue(row, col, text);
      BuildThicknessChoices(row, text);
    } else if (!text.empty()) {
      // A name not in the group becomes a new record without thicknesses; those are gathered as
      // they are typed in the thickness column.
      table->records.push_back({text, {}});
    }
  } else if (col == kThicknessCol) {
    if (!NormaliseThicknessText(text)) {
      // Cleaned and shown; the edit is still pending.
      SetValue(row, col, text);
      // editState is left alone here, so the next end of the edit is still handled.
      return false;
    }
    const double x = NumberOf(text);
    CMaterialRecord* record = table ? FindNamed(table->records, GetValue(row, kMaterialCol)) : nullptr;
    // A thickness is stored under the material of the same row, once per value; with no record for
    // that material it stays only in the cell.
    if (record && std::find(record->values.begin(), record->values.end(), x) == record->values.end())
      record->values.push_back(x);
  }
  editState = kEditNone;
  return true;
}

void CGridMaterial::Mirror(int row, int col) {
  if (!materialEdit || row < 1 || col < 1) return;
  // The flag is down while the text is set, so code that tests it can tell this copy from typing.
  // It is up afterwards.
  if (mirrorEnabled) *mirrorEnabled = false;
  materialEdit->SetText(GetValue(row, col));
  if (mirrorEnabled) *mirrorEnabled = true;
}

// saved is the text from before the edit and finds the record to change; the cell already holds
// the new text. An empty cell erases the entry, other text replaces it.
void CGridMaterial::CommitMaterialEdit(const std::string& saved) {
  const int row = CurrentRow(), col = CurrentCol();
  CMaterialTable* table = CurrentTable();
  if (!table || row < 1) return;
  const std::string text = GetValue(row, col);
  if (col == kMaterialCol) {
    auto& records = table->records;
    const auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.name == saved; });
    if (it == records.end()) return;
    if (text.empty()) records.erase(it);
    else it->name = text;
  } else if (col == kThicknessCol) {
    CMaterialRecord* record = FindNamed(table->records, GetValue(row, kMaterialCol));
    if (!record) return;
    const double old = NumberOf(saved);
    auto& values = record->values;
    // Compared by thousandths: a stored 0.12345 is found from a saved "0.1234", as both cut to
    // 123.
    const auto it = std::find_if(values.begin(), values.end(), [&](double v) { return SameThickness(v, old); });
    if (it == values.end()) return;
    std::string typed = text;
    if (typed.empty()) values.erase(it);
    else if (NormaliseThicknessText(typed) || !typed.empty()) *it = NumberOf(typed);
  }
}

// Layers come from the cells, not from the tables, and blank cells within layerCount still yield
// an entry.
std::vector<CMaterialEntry> CGridMaterial::Layers() const {
  std::vector<CMaterialEntry> layers;
  for (int row = 1; row <= layerCount; ++row) {
    std::string thickness = GetValue(row, kThicknessCol);
    std::replace(thickness.begin(), thickness.end(), ',', '.');
    layers.push_back({GetValue(row, kMaterialCol), NumberOf(thickness), GetValue(row, kUnitCol)});
  }
  return layers;
}

}  // namespace symdoc
