// The page "Спецификация ": the specifications of the catalogue, their header boxes with the popup
// lists of the word list, and the cells of the current internal database in the grid SSS.
#include "qvbedit/database_table.h"
#include "qvbedit/perpem.h"
#include "platform/codepage.h"
#include "qvb/limits.h"
#include "qvb/text_routines.h"
#include "qvb/texts.h"
#include "qvbcalc/numbers.h"
#include "qvbedit/redact.h"
#include "qvbedit/text_lists.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"
#include "qvbedit/window_texts.h"
#include "qvbedit/znach.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr int kMaxSpecifications = 10;
constexpr int kLastMovableSpecification = 9;
constexpr int kDefaultSpecRows = 100;
constexpr int kReferenceColumn = 2;

}  // namespace

void Redact::BindSpecifications() {
  CSp->OnClick = [this](TObject*) { ShowSpecification(); };
  AddSpec->OnClick = [this](TObject*) { AddSpecification(); };
  CopySpec->OnClick = [this](TObject*) { CopySpecification(); };
  DelSpec->OnClick = [this](TObject*) { DeleteSpecification(); };
  const std::pair<TextBox*, int> pickers[] = {
      {LibName, kPopupLibraries}, {SP3, kPopupSpecifications}, {SP1, kPopupSections}, {SP2, kPopupSubsections}};
  for (auto [box, kind] : pickers) {
    box->OnMouseDown = [this, box = box, kind = kind](TObject*, TMouseButton, TShiftState, int, int) {
      PickSpecificationWord(*box, kind);
    };
    box->LostFocus = [this, box = box](TObject*) { StoreSpecificationField(*box); };
  }
  SSS->OnClick = [this](TObject*) { SelectSpecificationCell(); };
  SSS->OnDblClick = [this](TObject*) { EditSpecificationCell(); };
  SSS->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key == VK_F2) EditSpecificationCell();
  };
  SSS->OnKeyPress = [this](TObject*, TChar& key) { TypeInCell(key); };
  SSS->OnKeyUp = [this](TObject*, WORD& key, TShiftState shift) { CellClipboardKey(key, shift); };
  CStyp2->OnClick = [this](TObject*) { ChooseCellParameter(); };
  Command21->OnClick = [this](TObject*) { AddToCell(); };
  OchYach->OnClick = [this](TObject*) { ClearCell(); };
}

std::string* Redact::CurrentSpecCell() {
  const int k = Document().selections.currentSpecification;
  const int column = SSS->Row();
  if (k < 0 || k >= qvb::kSpecificationSlots || column < 1 || column >= qvb::kSpecificationColumns) return nullptr;
  return &CurrentDatabase().SpecCellSlot(k, column);
}

void Redact::ShowSpecification() {
  qvb::Selections& sel = Document().selections;
  sel.currentSpecification = static_cast<std::int16_t>(CSp->ListIndex());
  const int k = sel.currentSpecification;
  if (k < 0) {
    for (CommandButton* b : {DelSpec, CopySpec, AddSpec}) b->SetEnabled(false);
    return;
  }
  DelSpec->SetEnabled(true);
  AddSpec->SetEnabled(CSp->ListCount() < kMaxSpecifications);
  CopySpec->SetEnabled(CSp->ListCount() < kMaxSpecifications);
  const qvb::Specification& spec = Model().specifications[static_cast<std::size_t>(k)];
  for (TextBox* box : {LibName, SP1, SP2, SP3}) box->SetEnabled(true);
  SP1->SetText(spec.firstPart);
  SP2->SetText(spec.secondPart);
  SP3->SetText(spec.title);
  LibName->SetText(spec.libName);
  // The grid is built anew; the cell being composed stays current.
  const int row = specRow_;
  SSS->Clear();
  SSS->SetCols(3);
  SSS->SetRows(1);
  const int widths[] = {1100, 6900, 2800};
  const char* const headers[] = {"Колонка", "Значение", "Ссылка"};
  for (int c = 0; c < 3; ++c) {
    SSS->SetColWidthTwips(c, widths[c]);
    SSS->SetTextMatrix(0, c, headers[c]);
  }
  const int count = editor_.specColumnCounts[static_cast<std::size_t>(k)];
  editor_.specRowCount = count == 0 ? kDefaultSpecRows : count;
  const qvb::Database& db = CurrentDatabase();
  const int typeSize = CurrentTypeSizeRow();
  SSS->SetRows(editor_.specRowCount + 1);
  for (int column = 1; column <= editor_.specRowCount; ++column) {
    SSS->SetTextMatrix(column, 0, " № " + std::to_string(column));
    const std::string& cell = db.SpecCell(k, column);
    if (cell.empty()) continue;
    SSS->SetTextMatrix(column, 1, typeSize >= 0 ? SpecCellValue(cell, db, typeSize) : std::string());
    SSS->SetTextMatrix(column, 2, cell);
  }
  if (row >= 1 && row < SSS->Rows()) SSS->SetRow(row);
}

void Redact::AddSpecification() {
  Document().modified = true;
  const int k = Document().selections.currentSpecification;
  if (k < 0 || k >= kLastMovableSpecification) return;
  InsertSpecification(Model(), editor_.specColumnCounts, k, false);
  Refresh(false);
}

void Redact::CopySpecification() {
  Document().modified = true;
  const int k = Document().selections.currentSpecification;
  if (k >= kLastMovableSpecification) {
    MessageBox(kTooManySpecifications, qvb::kProgramTitle, MB_OK);
    return;
  }
  if (k < 0) return;
  InsertSpecification(Model(), editor_.specColumnCounts, k, true);
  Refresh(false);
}

void Redact::DeleteSpecification() {
  Document().modified = true;
  const int k = Document().selections.currentSpecification;
  if (k < 0) return;
  qvbedit::DeleteSpecification(Model(), editor_.specColumnCounts, k);
  Refresh(false);
}

void Redact::PickSpecificationWord(TextBox& box, int kind) {
  if (kind == kPopupSections) {
    SSS->SetRows((editor_.specRowCount == 0 ? kDefaultSpecRows : editor_.specRowCount) + 1);
    const int k = Document().selections.currentSpecification;
    if (k >= 0 && k < qvb::kSpecificationSlots) editor_.specColumnCounts[static_cast<std::size_t>(k)] = editor_.specRowCount;
  }
  box.SelectAll();
  OpenPopup(kind, true, true, &box);
}

void Redact::StoreSpecificationField(TextBox& box) {
  const int k = Document().selections.currentSpecification;
  if (k < 0 || k >= qvb::kSpecificationSlots || !box.Enabled()) return;
  qvb::Specification& spec = Model().specifications[static_cast<std::size_t>(k)];
  if (&box == LibName) {
    const std::string name = Trim(LibName->Text());
    // The library name is one word in the file: a blank would cut it there.
    if (!Storable(qvb::TextField::SingleWord, name)) return;
    spec.libName = name;
  } else {
    const std::string number = qvbcalc::WriteNumber(qvb::LeadingNumber(box.Text()));
    (&box == SP3 ? spec.title : &box == SP1 ? spec.firstPart : spec.secondPart) = number;
  }
  Document().modified = true;
}

void Redact::SelectSpecificationCell() {
  specRow_ = SSS->Row();
  editor_.editValue.clear();
  FrSp->SetVisible(true);
  CStyp2->Clear();
  const qvb::Database& db = CurrentDatabase();
  const int typeSize = CurrentTypeSizeRow();
  for (int c = 0; typeSize >= 0 && c < qvb::kParameterCount && !db.Value(typeSize, c).empty(); ++c)
    CStyp2->AddItem(db.Value(typeSize, c));
  if (CStyp2->ListCount() > 0) CStyp2->SetListIndex(0);
}

void Redact::ChooseCellParameter() {
  const int index = CStyp2->ListIndex();
  if (index < 0 || index >= qvb::kParameterCount) return;
  CStyp2->SetHint(CurrentDatabase().names[static_cast<std::size_t>(index)]);
  editor_.editValue = "A" + std::to_string(index);
}

void Redact::AddToCell() {
  Document().modified = true;
  std::string* cell = CurrentSpecCell();
  if (cell == nullptr) return;
  std::string text = Trim(*cell).empty() ? std::string() : *cell + "+";
  if (!Text2->Text().empty()) text += editor_.editValue + "+\"" + Text2->Text() + "\"";
  else text += editor_.editValue;
  if (!Storable(qvb::TextField::Cell, text)) return;
  *cell = text;
  Refresh(false);
  editor_.editValue.clear();
  Text2->SetText("");
  if (CStyp2->ListIndex() >= 0) ChooseCellParameter();
}

void Redact::ClearCell() {
  Document().modified = true;
  if (std::string* cell = CurrentSpecCell()) cell->clear();
  editor_.editValue.clear();
  Refresh(false);
}

void Redact::EditSpecificationCell() {
  Document().modified = true;
  std::string* cell = CurrentSpecCell();
  if (cell == nullptr) return;
  // F2 opens the box at the pointer as a double click does.
  editor_.keyboardEdit = false;
  editor_.editValue = *cell;
  const std::string value = EditOneValue(editor_, Document());
  if (value.empty() || !Storable(qvb::TextField::Cell, value)) return;
  if (std::string* again = CurrentSpecCell()) *again = value;
  Refresh(false);
}

void Redact::SetCurrentCellText(const std::string& text) {
  const int row = SSS->Row();
  if (row < 1 || row >= SSS->Rows()) return;
  if (!Storable(qvb::TextField::Cell, text)) return;
  SSS->SetTextMatrix(row, kReferenceColumn, text);
  if (std::string* cell = CurrentSpecCell()) *cell = text;
}

void Redact::TypeInCell(TChar& key) {
  if (SSS->Col() != kReferenceColumn) return;
  const int row = SSS->Row();
  if (key == U'\r') {
    fillingGrid_ = true;
    SSS->SetRow(row + 1 < SSS->Rows() ? row + 1 : 1);
    specRow_ = SSS->Row();
    SSS->SetCol(0);
    fillingGrid_ = false;
    Refresh(false);
    return;
  }
  std::u32string text = platform::Utf8ToCodePoints(SSS->TextMatrix(row, kReferenceColumn));
  if (key == U'\b') {
    if (!text.empty()) text.pop_back();
  } else if (key >= U' ') {
    text.push_back(key);
  }
  SetCurrentCellText(platform::CodePointsToUtf8(text));
}

void Redact::CellClipboardKey(WORD& key, TShiftState shift) {
  if (SSS->Col() != kReferenceColumn) return;
  const bool ctrl = shift == TShiftState(ssCtrl);
  const int row = SSS->Row();
  if (ctrl && (key == kKeyC || key == kKeyX)) {
    Clipboard().Clear();
    Clipboard().SetAsText(SSS->TextMatrix(row, kReferenceColumn));
    if (key == kKeyX) SetCurrentCellText(" ");
    key = 0;
  } else if (ctrl && key == kKeyV) {
    SetCurrentCellText(Clipboard().AsText());
    key = 0;
  } else if (key == VK_DELETE) {
    SetCurrentCellText(" ");
  }
}

}  // namespace qvbedit
