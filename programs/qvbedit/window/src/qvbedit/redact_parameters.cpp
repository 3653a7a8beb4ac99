// The page "Таблица данных ": the parameters of the current type size in the grid MM, the name,
// value and format boxes beside it, and the commands on whole columns of the internal database.
#include "qvbedit/database_table.h"
#include "platform/codepage.h"
#include "qvb/limits.h"
#include "qvb/texts.h"
#include "qvbedit/redact.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr int kMinDeletableRows = 17;  // 15 parameters are kept
constexpr int kFirstFileRow = 3, kLastFileRow = 5;  // columns 2-4: model, picture, document

int ParameterHint(int row) {
  switch (row) {
    case 4: case 5: return 7;
    case 6: case 7: case 8: return 10;
    case 12: return 9;
    case 13: return 8;
    default: return 2;
  }
}

std::string ParameterLabel(int column, const std::string& name) { return " " + std::to_string(column) + " - " + name; }

}  // namespace

void Redact::BindParameters() {
  MM->RowColChange = [this](TObject*) {
    if (!fillingGrid_) SelectParameterRow();
  };
  MM->OnClick = [this](TObject*) {
    if (!fillingGrid_) SelectParameterRow();
  };
  MM->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { ParameterGridKeys(key, shift); };
  MM->OnKeyPress = [this](TObject*, TChar& key) { ParameterGridChar(key); };
  MM->GotFocus = [this](TObject*) { MarkEditedRow(*MM, true); };
  MM->LostFocus = [this](TObject*) { MarkEditedRow(*MM, false); };
  AddZn->OnClick = [this](TObject*) { AddParameter(); };
  CopyZn->OnClick = [this](TObject*) { CopyParameter(); };
  DelZn->OnClick = [this](TObject*) { DeleteParameter(); };
  CRR2->OnClick = [this](TObject*) { SetParameterFormat(); };
  TT4->OnChange = [this](TObject*) { EditParameterName(); };
  TT7->OnChange = [this](TObject*) { EditParameterValue(); };
  TT7->LostFocus = [this](TObject*) { NormaliseParameterValue(); };
  TT7->OnKeyPress = [this](TObject*, TChar&) { valueTyped_ = true; };
  TT7->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { ValueBoxKeys(key, shift); };
  TT7->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
    if (parameterRow_ < kFirstFileRow || parameterRow_ > kLastFileRow) return;
    TT7->SelectAll();
    OpenPopup(parameterRow_, true, false, TT7);
  };
  OpenSur->OnClick = [this](TObject*) { SpreadParameterValue(); };
}

void Redact::SelectParameterRow() {
  const int r = MM->Row();
  ShowHintUnlessRefreshing(ParameterHint(r));
  parameterRow_ = r;
  if (r == 0) {
    for (CommandButton* b : {AddZn, CopyZn, DelZn}) b->SetEnabled(false);
  } else {
    DelZn->SetEnabled(true);
    AddZn->SetEnabled(MM->Rows() < kMaxGridRows);
    CopyZn->SetEnabled(MM->Rows() < kMaxGridRows);
  }
  const int p = r > 0 ? r - 1 : 0;
  const qvb::Database& db = CurrentDatabase();
  const std::string& name = db.names[static_cast<std::size_t>(std::min(p, qvb::kParameterCount - 1))];
  MM->SetHint(name);
  TT4->SetText(name);
  const int row = CurrentTypeSizeRow();
  valueTyped_ = false;
  TT7->SetText(row >= 0 ? CurrentDatabase().Value(row, p) : std::string());
  const int format = static_cast<int>(CurrentDatabase().formats[static_cast<std::size_t>(std::min(p, qvb::kParameterCount - 1))]);
  if (format > 0) CRR2->SetListIndex(format - 1);
  else CRR2->SetItemIndex(-1);
  Document().selections.currentParameter = static_cast<std::int16_t>(p);
}

void Redact::AddParameter() {
  Document().modified = true;
  const int p = parameterRow_ - 1;
  if (p < 0) return;
  qvb::Database& db = CurrentDatabase();
  InsertParameter(db, p, static_cast<int>(TypeSizeLabels(db).size()));
  Document().selections.shownDatabase = -1;
  Refresh(false);
}

void Redact::CopyParameter() {
  Document().modified = true;
  const int p = parameterRow_ - 1;
  if (p < 0) return;
  qvbedit::CopyParameter(CurrentDatabase(), p);
  Document().selections.shownDatabase = -1;
  Refresh(false);
}

void Redact::DeleteParameter() {
  if (MM->Rows() < kMinDeletableRows) {
    MessageBox(kCannotDeleteSystem, qvb::kWarningTitle, MB_OK);
    return;
  }
  Document().modified = true;
  if (parameterRow_ < 2) return;
  qvbedit::DeleteParameter(CurrentDatabase(), parameterRow_ - 1);
  Document().selections.shownDatabase = -1;
  Refresh(false);
  DelZn->SetEnabled(false);
}

void Redact::SetParameterFormat() {
  Document().modified = true;
  const int row = MM->Row();
  const int item = CRR2->ListIndex();
  if (row < 1 || row > qvb::kParameterCount || item < 0) return;
  const auto format = static_cast<qvb::ParamFormat>(item + 1);
  CurrentDatabase().formats[static_cast<std::size_t>(row - 1)] = format;
  fillingGrid_ = true;
  const int col = MM->Col();
  MM->SetCol(1);
  StyleValueCell(format);
  MM->SetCol(col);
  fillingGrid_ = false;
}

void Redact::EditParameterName() {
  Document().modified = true;
  const int row = parameterRow_;
  if (row < 1 || row > qvb::kParameterCount) return;
  if (row < MM->Rows()) MM->SetTextMatrix(row, 0, ParameterLabel(row - 1, TT4->Text()));
  CurrentDatabase().names[static_cast<std::size_t>(row - 1)] = TT4->Text();
}

void Redact::EditParameterValue() {
  Document().modified = true;
  const int row = parameterRow_;
  // The header row shows column 0 but stores nothing.
  if (row < 1 || row > qvb::kParameterCount) return;
  const int typeSize = CurrentTypeSizeRow();
  qvb::Database& db = CurrentDatabase();
  // The box holds an expression while it is typed: a text literal in it is no stored value yet.
  // What cannot be stored stays in the box; only a result that is kept is checked (RefuseUnstorableValue).
  if (!qvb::CheckText(qvb::TextField::Value, TT7->Text()).empty()) return;
  if (row < MM->Rows()) MM->SetTextMatrix(row, 1, TT7->Text());
  if (typeSize >= 0) StoreCell(db, typeSize, row - 1, TT7->Text());
}

void Redact::NormaliseParameterValue() {
  const int row = parameterRow_;
  if (row < 1 || row > qvb::kParameterCount) return;
  TT7->SetText(NormaliseValue(TT7->Text(), CurrentDatabase().formats[static_cast<std::size_t>(row - 1)]));
  RefuseUnstorableValue();
}

void Redact::RefuseUnstorableValue() {
  const int row = parameterRow_;
  const int typeSize = CurrentTypeSizeRow();
  if (row < 1 || row > qvb::kParameterCount || typeSize < 0) return;
  if (Storable(qvb::TextField::Value, TT7->Text())) return;
  TT7->SetText(CurrentDatabase().Value(typeSize, row - 1));
}

void Redact::SpreadParameterValue() {
  const int p = parameterRow_ - 1;
  const int typeSize = CurrentTypeSizeRow();
  if (p < 0 || p >= qvb::kParameterCount || typeSize < 0) return;
  qvb::Database& db = CurrentDatabase();
  const std::string value = db.Value(typeSize, p);
  const int count = static_cast<int>(TypeSizeLabels(db).size());
  for (int r = 0; r < count; ++r) StoreCell(db, r, p, value);
  Document().modified = true;
  MessageBox(kSpreadStart + value + kSpreadEnd, qvb::kProgramTitle, MB_OK);
}

void Redact::ValueBoxKeys(WORD& key, TShiftState shift) {
  if (key == VK_F5 && shift == TShiftState(ssShift)) {
    if (parameterRow_ - 1 != CurrentDatabase().controlParam) SpreadParameterValue();
  } else if ((key == VK_RETURN || key == VK_F7) && shift.Empty()) {
    const std::string result = editor_.calculator->Calculate(TT7->Text(), valueTyped_);
    TT7->SetText(result);
    RefuseUnstorableValue();
    key = 0;
  } else if (key == VK_UP && shift.Empty()) {
    if (auto entry = editor_.calculator->HistoryUp()) TT7->SetText(*entry);
    key = 0;
  } else if (key == VK_DOWN && shift.Empty()) {
    if (auto entry = editor_.calculator->HistoryDown()) TT7->SetText(*entry);
    key = 0;
  }
}

void Redact::ParameterGridKeys(WORD& key, TShiftState) {
  if (key != VK_F2) return;
  TT7->SetFocus();
  TT7->SelectAll();
}

void Redact::ParameterGridChar(TChar& key) {
  // A printable character moves on to the value box and is typed after its last character.
  if (key < U' ') return;
  TT7->SetFocus();
  TT7->SetSelStart(static_cast<int>(platform::Utf8ToCodePoints(TT7->Text()).size()));
  TT7->SetSelLength(0);
  valueTyped_ = true;
  TT7->SetSelText(platform::CodePointsToUtf8(std::u32string(1, key)));
  key = 0;
}

void Redact::MarkEditedRow(FlexGrid& grid, bool focused) {
  fillingGrid_ = true;
  const int row = grid.Row(), col = grid.Col();
  if (focused) {
    for (int r = 1; r < grid.Rows(); ++r) {
      grid.SetRow(r);
      grid.SetCol(0);
      grid.SetCellFontBold(false);
    }
    grid.SetRow(row);
    grid.SetCol(col);
  } else {
    grid.SetCol(0);
    grid.SetCellFontBold(true);
  }
  fillingGrid_ = false;
}

}  // namespace qvbedit
