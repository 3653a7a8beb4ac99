#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/export.h"
#include "ui/grid.h"

namespace ui::mfc {

// What a cell holds and how a person changes it.
enum class CellKind {
  Edit,      // typed text
  Combo,     // typed text or a choice of its list
  DropList,  // a choice of its list only
  Check,     // "0" or "1", toggled by a click
  Static,    // shown, never edited
  Bitmap,    // a picture of the library's resources, by name
  // A row header filled with the cell's background colour; the last row (a table's entry row) carries
  // a solid arrow pointing right.
  ArrowHeader,
};

struct GridCellStyle {
  CellKind kind = CellKind::Edit;
  std::string choices;  // the list of a combo or drop-down list, items separated by "\n"
  bool readOnly = false;
  std::string bitmap;  // resource name of a Bitmap cell
  TColor textColor = clWindowText;
  TColor backColor = clWindow;
  bool bold = false;
  friend bool operator==(const GridCellStyle&, const GridCellStyle&) = default;
};

// The MFC flavour's grid over the core string grid: a header row 0 and a header column 0, data from
// row 1 and column 1, cells addressed (row, column) as the grid libraries address them. Each cell has
// a style (its column's unless set for the cell); a person edits a cell through its style:
//   start of an edit (OnStartEditing may refuse), the text typed into the open cell (EditText), end of
//   the edit (OnEndEditing may refuse: the cell keeps its value), then OnModifyCell.
// Filling and styling from code fire nothing. Clicks move the current cell (OnMovedCurrentCell) and
// tell OnLClickedRowCol / OnLDblClickedRowCol; a cell's button tells OnPushedButton.
class UI_API CGridCtrl : public TStringGrid {
 public:
  explicit CGridCtrl(TComponent* owner);

  // Counts with the header row and column.
  int GetRowCount() const { return RowCount() - 1; }
  int GetColCount() const { return ColCount() - 1; }
  void SetRowCount(int dataRows) { TStringGrid::SetRowCount(dataRows + 1); }
  void SetColCount(int dataCols) { TStringGrid::SetColCount(dataCols + 1); }

  std::string GetValue(int row, int col) const { return Cell(col, row); }
  void SetValue(int row, int col, const std::string& text);

  GridCellStyle GetStyle(int row, int col) const;
  void SetStyle(int row, int col, const GridCellStyle& style);
  // A whole column: its default style, and every cell of it set so far loses its own.
  void SetColumnStyle(int col, const GridCellStyle& style);
  void SetColumnValue(int col, const std::string& text);
  // The choices of a cell's list.
  std::vector<std::string> Choices(int row, int col) const;

  // Hidden columns keep their values and take no width.
  void HideCols(int first, int last, bool hide = true);
  bool IsColHidden(int col) const;
  // Columns whose cells a person cannot edit, whatever their style.
  void SetColumnsEditable(int first, int last, bool editable);
  bool IsCellEditable(int row, int col) const;
  // Disabled rows: no cell of one becomes the current cell or opens for editing (a click on it does
  // nothing). Rows inserted or removed carry the flag along.
  void EnableRow(int row, bool enable);
  bool IsRowEnabled(int row) const { return !disabledRows_.contains(row); }

  int GetRowHeight(int row) const;
  void SetRowHeight(int row, int height);
  int GetColWidth(int col) const { return IsColHidden(col) ? 0 : ColWidth(col); }
  // Rows shown in the client height without scrolling (with the header row).
  int VisibleRows() const;
  bool VerticalScrollBarShown() const { return RowCount() > VisibleRows(); }
  // The first data row shown below the header; scrolling to the end shows the last row at the foot.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  void ScrollToEnd() { SetTopRow(RowCount() - (VisibleRows() - 1)); }
  // The system's scroll bar width.
  static int ScrollBarWidth();

  // The current cell; (-1, -1) when none.
  int CurrentRow() const { return currentRow_; }
  int CurrentCol() const { return currentCol_; }
  void SetCurrentCell(int row, int col);

  // Rows: insert count rows before `row` (empty cells), remove rows first..last, move rows
  // first..last before `dest`. Each keeps the header row; false when the rows lie outside.
  bool InsertRows(int row, int count = 1);
  bool RemoveRows(int first, int last);
  bool MoveRows(int first, int last, int dest);

  // Rows selected as wholes (a person's click on row headers; the "select" step). Row operations
  // leave the selection as it was by row number; OnSelectionChanged tells a person's change.
  void SelectRows(const std::vector<int>& rows);
  void ClearSelection() { selectedRows_.clear(); }
  bool IsRowSelected(int row) const;
  std::vector<int> SelectedRows() const;
  std::function<void()> OnSelectionChanged;

  // A person's work on a cell. Each answers false when the cell refuses it (outside, read-only,
  // another kind, or a handler refused).
  bool ClickCell(int row, int col);
  bool DoubleClickCell(int row, int col);
  bool PushButton(int row, int col);
  bool BeginEdit(int row, int col);
  void TypeText(const std::string& text);
  bool EndEdit();
  bool EditCell(int row, int col, const std::string& text);
  bool ToggleCheck(int row, int col);
  bool ChooseItem(int row, int col, int index);
  // The open cell and what it holds while a person edits.
  bool Editing() const { return editing_; }
  const std::string& EditText() const { return editText_; }

  std::function<bool(int row, int col)> OnStartEditing;
  std::function<bool(int row, int col, const std::string& text)> OnEndEditing;
  std::function<void(int row, int col)> OnModifyCell;
  std::function<void(int row, int col)> OnLClickedRowCol;
  std::function<void(int row, int col)> OnLDblClickedRowCol;
  std::function<void(int row, int col)> OnMovedCurrentCell;
  std::function<void(int row, int col)> OnPushedButton;

  // A column's width holds its grid line, as the grid libraries count it.
  int GridLineWidth() const override { return 0; }
  std::string DisplayValue() const override;
  void DrawWireframe(const WirePaint& paint) override;
  // A row's cells as the trace shows them: "a | b | c".
  std::string RowText(int row) const;

 protected:
  int DrawnRowHeight(int row) const override { return GetRowHeight(row); }
  // A Bitmap cell's picture, or the picture a choice of bitmaps names (#BMP("NAME")).
  std::string CellPicture(int col, int row) const override;

 private:
  bool IsDataCell(int row, int col) const;
  void ShiftStyles(int from, int by);
  std::map<std::pair<int, int>, GridCellStyle> cellStyles_;
  std::map<int, GridCellStyle> columnStyles_;
  std::map<int, int> rowHeights_;
  std::set<int> disabledRows_;
  std::map<int, int> hiddenWidths_;
  std::vector<bool> lockedCols_;
  std::vector<int> selectedRows_;
  int currentRow_ = -1, currentCol_ = -1;
  int topRow_ = 1;
  bool editing_ = false;
  int editRow_ = 0, editCol_ = 0;
  std::string editText_;
};

}  // namespace ui::mfc
