#pragma once

#include "qvbedit/editor_state.h"
#include "qvb/model.h"
#include "ui/frt/controls.h"

namespace qvbedit {

// "Таблица данных": the whole current internal database in one grid, a row a type size and a
// column a parameter; every edit goes straight into the database. Shown modally.
class Tabl : public ui::frt::Form {
 public:
  Tabl(EditorState& editor, qvb::Catalogue& model, qvb::DocumentState& document);
  ui::frt::FlexGrid* MST;
  ui::frt::Label* Label1;

 private:
  void LoadTable();
  void ResizeTable();
  void ShowCell();
  void EditCell();
  void TypeIntoCell(ui::TChar& key);
  void CellKeys(ui::WORD& key, ui::TShiftState shift);
  // The current place's text into its cell; header places write nothing.
  void WriteBack();
  qvb::Database& Db();
  EditorState& editor_;
  qvb::Catalogue& model_;
  qvb::DocumentState& document_;
};

}  // namespace qvbedit
