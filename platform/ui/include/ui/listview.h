#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

struct TListColumn {
  std::string caption;
  int width = 50;
};

// One row of a list view: its caption (first column) and the texts of the further columns.
struct TListItem {
  std::string caption;
  std::vector<std::string> subItems;
  int imageIndex = -1;  // a small image beside the caption, -1 none
  bool checked = false;  // the check mark of a list with check boxes
  bool selected = false;
};

// A list view as forms use it to show rows of values under column headers (report style). Filling
// it from code fires nothing; a read-only list takes no editing of captions.
class UI_API TListView : public TWinControl {
 public:
  explicit TListView(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle style) { viewStyle_ = style; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  std::vector<TListColumn>& Columns() { return columns_; }
  const std::vector<TListColumn>& Columns() const { return columns_; }
  TListColumn& AddColumn(const std::string& caption, int width = 50);
  const std::vector<TListItem>& Items() const { return items_; }
  // A row to change from code (filling it fires nothing); row must exist.
  TListItem& Item(int row) { return items_.at(static_cast<std::size_t>(row)); }
  // Rows with a check box in their first column.
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool value) { checkboxes_ = value; }
  TListItem& AddItem(const std::string& caption);
  void ClearItems();
  // The selected row (in a multiple-selection list the one selected last), -1 none. Selecting from
  // code fires nothing and selects that row alone; a person's click on a row (ClickRow) does the
  // same, fires OnChange when the selection changed and then OnClick. A click that extends (Ctrl
  // held) toggles the row in a multiple-selection list and leaves the others as they are.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  bool ClickRow(int index, bool extend = false);
  TNotifyEvent OnChange;

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);
  bool Selected(int row) const;
  // From code; in a single-selection list selecting a row drops the one selected before.
  void SetSelected(int row, bool selected);
  // The selected rows, top to bottom.
  std::vector<int> SelectedRows() const;

  // A person's in-place edit of a row's caption (LVN_ENDLABELEDIT): the text typed, or none when Esc
  // ended it. OnEndLabelEdit answers whether the caption takes the text (a cancelled edit never
  // changes it); without a handler a typed text is taken. False when no edit can start (a read-only
  // list, no such row).
  bool EditLabel(int row, const std::optional<std::string>& text);
  std::function<bool(TObject* Sender, int row, const std::optional<std::string>& text)> OnEndLabelEdit;

  // Column widths from the texts in the control's font: the header caption, or the widest cell of
  // the column (the header's when there are no rows).
  void SizeColumnToHeader(int column);
  void SizeColumnToContents(int column);

  // The text of a cell: column 0 is the caption, 1.. the sub-items; empty outside.
  std::string Cell(int row, int column) const;
  // Rows joined by "; ", cells by " | " (what the trace shows).
  std::string DisplayValue() const override;

 private:
  TViewStyle viewStyle_ = vsIcon;
  bool readOnly_ = false;
  bool checkboxes_ = false;
  bool multiSelect_ = false;
  std::vector<TListColumn> columns_;
  std::vector<TListItem> items_;
  int itemIndex_ = -1;
};

}  // namespace ui
