/*
 * Shows the current internal database as an editable grid and carries each edit back into the
 * model. Grid row 0 and column 0 are headers, so type size r and parameter c stand at row r + 1,
 * column c + 1. The edit box, typed characters and clipboard keys all change the grid cell first,
 * and WriteBack then stores that cell in the database.
 */
#include "qvbedit/tabl_window.h"

#include "qvbedit/database_table.h"
#include "platform/codepage.h"
#include "qvb/check_text.h"
#include "qvb/texts.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"
#include "qvbedit/window_texts.h"
#include "qvbedit/znach.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr TChar kEnter = 13, kBackspace = 8, kFirstPrintable = 32;

}  // namespace

Tabl::Tabl(EditorState& editor, qvb::Catalogue& model, qvb::DocumentState& document)
    : Form(nullptr), editor_(editor), model_(model), document_(document) {
  SetName("Tabl");
  SetCaption("Таблица данных");
  MoveTwips(0, 0, 8970, 7650);
  MST = NewControl<FlexGrid>(this, this, "MST", {8, 8, Pixels(8970 - 350), Pixels(7650 - 1070)});
  Label1 = NewControl<Label>(this, this, "Label1", "Выберите ячейку", {8, Pixels(7650 - 850), 200, 16});
  // A click and a move of the current cell both refresh the label below the grid, which shows the
  // parameter name and the cell's text.
  MST->OnClick = [this](TObject*) { ShowCell(); };
  MST->RowColChange = [this](TObject*) { ShowCell(); };
  MST->OnDblClick = [this](TObject*) { EditCell(); };
  MST->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key != VK_F2) return;
    // Tells EditOneValue that the edit came from the keyboard, so the box opens at its remembered
    // place and not at the mouse pointer.
    editor_.keyboardEdit = true;
    EditCell();
  };
  MST->OnKeyPress = [this](TObject*, TChar& key) { TypeIntoCell(key); };
  MST->OnKeyUp = [this](TObject*, WORD& key, TShiftState shift) { CellKeys(key, shift); };
  OnResize = [this](TObject*) { ResizeTable(); };
  OnCreate = [this](TObject*) { LoadTable(); };
}

qvb::Database& Tabl::Db() { return model_.DatabaseSlot(document_.selections.currentDatabase); }

void Tabl::LoadTable() {
  const qvb::Database& db = Db();
  MST->SetAllowUserResizing(true);
  MST->SetCols(1);
  MST->SetRows(1);
  const int columns = db.ParameterCount();
  for (int c = 0; c < columns; ++c) {
    MST->SetCols(c + 2);
    MST->SetTextMatrix(0, c + 1, db.names[static_cast<std::size_t>(c)]);
  }
  // An empty first parameter marks the end of the type sizes, so nothing after such a row is
  // loaded. Column 0 repeats the value of the control parameter as the row's heading.
  for (int r = 0; r <= qvb::kMaxTypeSizes && !db.Value(r, 0).empty(); ++r) {
    MST->SetRows(r + 2);
    MST->SetTextMatrix(r + 1, 0, db.Value(r, db.controlParam));
    for (int c = 0; c < columns; ++c) MST->SetTextMatrix(r + 1, c + 1, db.Value(r, c));
  }
}

// Uses the constructor's margins, 350 twips across and 1070 down. A window no larger than these is
// left alone, since the grid would get a zero or negative size.
void Tabl::ResizeTable() {
  const int height = Twips(Height()), width = Twips(Width());
  if (height <= 1070 || width <= 350) return;
  MST->SetBounds(MST->Left(), MST->Top(), Pixels(width - 350), Pixels(height - 1070));
  Label1->SetBounds(Label1->Left(), Pixels(height - 850), Label1->Width(), Label1->Height());
}

void Tabl::ShowCell() {
  if (MST->Row() == 0 || MST->Col() == 0) return;
  Label1->SetCaption(MST->TextMatrix(0, MST->Col()) + " : " + MST->CellText());
}

void Tabl::WriteBack() {
  const int row = MST->Row(), col = MST->Col();
  if (row < 1 || col < 1) return;
  // An emptied cell keeps a blank, so that the rows after it are not lost.
  StoreCell(Db(), row - 1, col - 1, MST->TextMatrix(row, col));
}

void Tabl::EditCell() {
  document_.modified = true;
  if (MST->Row() == 0 || MST->Col() == 0) {
    // EditOneValue normally resets this flag but is not reached from a header cell. Left set, it
    // would make the next double click open the box at the old place.
    editor_.keyboardEdit = false;
    return;
  }
  editor_.editValue = MST->CellText();
  const std::string value = EditOneValue(editor_, document_);
  // Empty means cancelled. A box that was emptied and confirmed comes back as one blank, so it
  // passes this test and is stored.
  if (value.empty()) return;
  if (!qvb::CheckText(qvb::TextField::Value, value).empty()) {
    MessageBox(std::string(kRefusedText) + "'\"'", qvb::kWarningTitle, MB_OK | MB_ICONWARNING);
    return;
  }
  MST->SetCellText(value);
  WriteBack();
}

void Tabl::TypeIntoCell(TChar& key) {
  bool changed = false;
  if (key == kEnter) {
    int row = MST->Row(), col = MST->Col();
    // Enter steps right, then on to the next row at column 0, and from the last row back to row 1.
    // With 4 columns and 3 rows, row 2, column 3 leads to row 1, column 0.
    if (col + 1 < MST->Cols()) {
      ++col;
    } else {
      col = 0;
      row = row + 1 < MST->Rows() ? row + 1 : 1;
    }
    MST->SetRow(row);
    MST->SetCol(col);
  } else if (key == kBackspace) {
    // Removes a whole code point, because a Cyrillic letter takes two bytes in UTF-8 and cutting
    // one byte would leave broken text.
    std::u32string text = platform::Utf8ToCodePoints(MST->CellText());
    if (!text.empty()) {
      text.pop_back();
      MST->SetCellText(platform::CodePointsToUtf8(text));
      changed = true;
    }
  } else if (key >= kFirstPrintable) {
    if (key == U'"') {
      MessageBox(std::string(kRefusedText) + "'\"'", qvb::kWarningTitle, MB_OK | MB_ICONWARNING);
      return;
    }
    MST->SetCellText(MST->CellText() + platform::CodePointsToUtf8(std::u32string(1, key)));
    changed = true;
  }
  WriteBack();
  if (changed) document_.modified = true;
}

void Tabl::CellKeys(WORD& key, TShiftState shift) {
  // The shift state must be exactly Ctrl, so Ctrl+Shift+C is no shortcut here.
  const bool ctrl = shift == TShiftState(ssCtrl);
  const std::string before = MST->CellText();
  if (ctrl && (key == kKeyC || key == kKeyX)) {
    Clipboard().Clear();
    Clipboard().SetAsText(before);
    if (key == kKeyX) MST->SetCellText(" ");
  } else if (ctrl && key == kKeyV) {
    MST->SetCellText(Clipboard().AsText());
  } else if (key == VK_DELETE) {
    MST->SetCellText(" ");
  }
  WriteBack();
  // Comparing the texts keeps a plain copy, or Delete on a cell that already holds one blank, from
  // marking the document modified.
  if (MST->CellText() != before) document_.modified = true;
}

}  // namespace qvbedit
