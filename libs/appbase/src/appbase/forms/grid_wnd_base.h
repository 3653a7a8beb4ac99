#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/mfc/dialog.h"
#include "appbase/forms/grid_check_box.h"
#include "ui/mfc/grid_ctrl.h"

namespace appbase {

// The record SetCellDropList takes: the caller fills the value and the items; the joined text is the
// layer's buffer.
struct CChoiceList {
  std::string joined;
  std::string value;
  std::vector<std::string> items;
};

// What SetCellDropList does with its record afterwards.
enum ChoiceDisposal : std::int16_t { kChoiceDelete = 0, kChoiceEmpty = 1, kChoiceKeep = 2 };

// The editable table of the libraries' dialogs, in the place of a placeholder control: its own row count
// (with the header row), a current row drawn in light yellow, the dialog's Add, Delete, Up and Down buttons
// in step with the rows, and the last column one scroll-bar width narrower while the vertical scroll bar
// shows (the row count above the visible-row threshold).
class CGridWndBase : public ui::mfc::CGridCtrl {
 public:
  // The colours of the current row: black on light yellow (RGB 255, 255, 128).
  static constexpr ui::TColor kCurrentRowBack = 0x0080FFFF;
  static constexpr int kHeaderRowHeight = 30;

  explicit CGridWndBase(ui::TComponent* owner);

  virtual bool Attach(int placeholderId, ui::mfc::CDialog* dialog, int dataRows, int columns, int visibleRows);
  virtual void InitGrid();
  void SetButtons(ui::TControl* deleteButton, ui::TControl* addButton, ui::TControl* upButton,
                  ui::TControl* downButton);
  void SetHeader(int unused, int firstStringId, const std::vector<double>& fractions);
  void SetHeaderColumn(int col, int stringId, double fraction, bool last);
  void SetColumnWidth(int col, double fraction, bool last, bool scrollBarShown);
  int GetGridWidth(bool minusScrollBar) const;
  void SetColumnFormat(int col, int horizontal, int vertical);
  void SetColumnsEditable(int first, int last);
  void SetCellReadOnly(int row, int col, bool editable);
  void SetCellBold(int row, int col, bool bold);
  // Moves a child window of the dialog over a cell; mode 1 keeps its proportions and centres it.
  void PlaceWndInCell(int row, int col, ui::TControl* child, bool show, int mode, int marginX, int marginY);

  virtual void AddRow(bool blankFirstCell);
  virtual void DeleteRow(int row);
  virtual void DeleteCurrentRow();
  virtual void DeleteSelectedRows();
  virtual bool CanDeleteRow(int row) const;
  void RemoveAllRows();
  int TrimRows(int keep);
  bool SelectRow(int row, bool skipIfCurrent);
  virtual int MoveRow(int row, std::int16_t direction, bool select, int firstCol);
  virtual void MoveRowUp(int firstCol);
  virtual void MoveRowDown(int firstCol);
  void MoveSelectedRows(int step);
  virtual void UpdateButtons();
  virtual void EnableAddButton();
  virtual void EnableDeleteButton(bool enable);
  virtual void EnableUpButton(bool enable);
  virtual void EnableDownButton(bool enable);

  void SetCellText(int row, int col, const std::string& text) { SetValue(row, col, text); }
  void SetCellTextId(int row, int col, int stringId);
  void SetCellReal(int row, int col, double value, int decimals);
  void SetCellInt(int row, int col, std::int32_t value, bool blank);
  void SetCellByte(int row, int col, std::uint8_t value, bool blank);
  void SetColumnText(int col, const std::string& text) { SetColumnValue(col, text); }
  void ToggleCellCheck(int row, int col);
  void SetColumnComboBox(int col, const std::string& choices, const std::string& value, bool editable);
  void SetColumnCheckBox(int col, const std::string& label, const std::string& value);
  void SetColumnOwnCheckBox(int col, const std::string& value, const std::string& label, int bitmapId, int boxSize);
  void SetCellChoice(int row, int col, std::string& choices, std::string& value, bool lock, bool readOnlyText);
  // Disposal kChoiceDelete frees the record: the caller must not use it afterwards.
  void SetCellDropList(int row, int col, CChoiceList* record, std::int16_t disposal, int alignment);
  // Cleans the text a person typed into a cell as the number controls do, and writes it back.
  virtual void FilterCellNumber(std::string& text, int row, int col, bool minusAllowed, bool fractionAllowed,
                                const std::string& minText, const std::string& maxText, bool clamp);

  std::uint32_t RowCountWithHeader() const { return rowCount_; }
  std::uint32_t ColumnCount() const { return colCount_; }
  int GetCurrentRow() const { return currentRow_; }
  std::uint32_t Threshold() const { return threshold_; }
  bool LastColumnNarrowed() const { return narrowed_; }
  bool SingleRowMode() const { return singleRowMode_; }
  void SetSingleRowMode(bool on) { singleRowMode_ = on; }
  ui::TColor RowBackColor(int row) const;
  int ColumnAlignment(int col) const;
  int BoxSize(int col) const;
  // The grid's own check box, once SetColumnOwnCheckBox has registered one (null before).
  const CGridCheckBox* OwnCheckBox() const { return checkBox_.get(); }

 private:
  void PaintRow(int row, ui::TColor back);
  // Makes a row's first cell current and scrolls it into view.
  void ShowCell(int row);
  void NarrowLastColumn(bool narrow);
  ui::TControl* addButton_ = nullptr;
  ui::TControl* deleteButton_ = nullptr;
  ui::TControl* upButton_ = nullptr;
  ui::TControl* downButton_ = nullptr;
  int placeholderId_ = 0;
  ui::mfc::CDialog* parent_ = nullptr;
  std::uint32_t rowCount_ = 0;
  std::uint32_t colCount_ = 0;
  int currentRow_ = -1;
  bool singleRowMode_ = true;
  std::uint32_t threshold_ = 0;
  bool narrowed_ = false;
  std::map<int, int> alignment_;
  // The columns that show the grid's own check box.
  std::map<int, int> ownCheckColumns_;
  std::unique_ptr<CGridCheckBox> checkBox_;
};

}  // namespace appbase
