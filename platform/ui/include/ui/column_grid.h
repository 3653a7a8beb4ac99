#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/export.h"
#include "ui/grid.h"

namespace ui {

// The editor a column grid opens on a cell: a drop-down list that takes only its items, or a real
// number.
enum TColumnEditor { edNone, edComboList, edFloat };

// A string grid whose cells are edited in place (the TMS column grid): a fixed caption column, hidden
// columns of width 0, and the editor of each edit chosen by OnGetEditorType. An edit runs
//   BeginEdit: OnGetEditorType picks the editor (and fills ComboItems for a list);
//   FinishEdit(text): a list takes only one of its items, a real number only a number; the cell takes
//   the text and OnEditingDone runs; a rejected text leaves the edit open and answers false;
//   CancelEdit: the cell keeps its text and nothing runs.
// Setting the bounds fires OnResize.
class UI_API TColumnGrid : public TStringGrid {
 public:
  explicit TColumnGrid(TComponent* AOwner);

  // Starts editing a cell of a non-fixed column; false for a cell outside or fixed, or while an edit
  // is open.
  bool BeginEdit(int col, int row);
  bool FinishEdit(const std::string& text);
  void CancelEdit();
  bool Editing() const { return editing_; }
  int EditCol() const { return editCol_; }
  int EditRow() const { return editRow_; }
  TColumnEditor EditorType() const { return editor_; }

  // The items of the drop-down list editor.
  std::vector<std::string> ComboItems;
  // "%.2f" and the like: how the grid shows real numbers (kept for the form's settings).
  std::string FloatFormat = "%.2f";

  std::function<void(TObject* Sender, int ACol, int ARow, TColumnEditor& AEditor)> OnGetEditorType;
  std::function<void(TObject* Sender)> OnEditingDone;
  std::function<void(TObject* Sender)> OnResize;

  void SetBounds(int left, int top, int width, int height) override;
  std::string DisplayValue() const override;

 private:
  bool editing_ = false;
  int editCol_ = -1, editRow_ = -1;
  TColumnEditor editor_ = edNone;
};

}  // namespace ui
