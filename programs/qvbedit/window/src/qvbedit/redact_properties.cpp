// The page "Свойства ": the property groups of the current internal database, the properties of the
// current group in the grid PP, and the boxes that edit one property.
#include "qvbedit/database_table.h"
#include "qvb/limits.h"
#include "qvb/texts.h"
#include "qvbedit/redact.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"
#include "qvbedit/window_texts.h"
#include "qvbedit/znach.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr int kLastMovableGroup = 9;
const char* const kKinds[] = {"EDIT", "CHECK", "COMBO"};

TColor KindColor(qvb::PropertyKind kind) {
  switch (kind) {
    case qvb::PropertyKind::Check: return clYellow;
    case qvb::PropertyKind::Combo: return clLime;
    default: return clWhite;
  }
}

void PaintKind(FlexGrid& grid, int row, qvb::PropertyKind kind) {
  for (int c = 1; c <= 3; ++c) {
    TGridCellStyle style = grid.CellStyle(c, row);
    style.color = KindColor(kind);
    grid.SetCellStyle(c, row, style);
  }
}

}  // namespace

void Redact::BindProperties() {
  CGr->OnClick = [this](TObject*) { SelectPropertyGroup(); };
  CGr->OnDblClick = [this](TObject*) { RenamePropertyGroup(); };
  CGr->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key != VK_F2) return;
    editor_.keyboardEdit = true;
    RenamePropertyGroup();
  };
  AddGrup->OnClick = [this](TObject*) { AddPropertyGroup(); };
  DelGrup->OnClick = [this](TObject*) { DeletePropertyGroup(); };
  Command6->OnClick = [this](TObject*) { CopyPropertyGroup(); };
  PP->OnClick = [this](TObject*) {
    if (!fillingGrid_) SelectProperty();
  };
  PP->RowColChange = [this](TObject*) {
    if (!fillingGrid_) SelectProperty();
  };
  PP->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key != VK_F2) return;
    TT5->SetFocus();
    TT5->SelectAll();
  };
  PP->GotFocus = [this](TObject*) { MarkEditedRow(*PP, true); };
  PP->LostFocus = [this](TObject*) { MarkEditedRow(*PP, false); };
  Command11->OnClick = [this](TObject*) { AddProperty(); };
  Command12->OnClick = [this](TObject*) { DeleteProperty(); };
  Command13->OnClick = [this](TObject*) { CopyProperty(); };
  CRR->OnClick = [this](TObject*) { SetPropertyKind(); };
  CSTyp->OnClick = [this](TObject*) { LinkPropertyToParameter(); };
  TT5->OnChange = [this](TObject*) { EditPropertyName(); };
  Text1->OnChange = [this](TObject*) { EditPropertyExtra(); };
  ComboList->OnClick = [this](TObject*) { ShowValueList(); };
  TextCombo->OnChange = [this](TObject*) { ValueListChanged(); };
  TextCombo->LostFocus = [this](TObject*) { TextCombo->SetVisible(false); };
}

qvb::PropertyGroup& Redact::CurrentGroup() {
  return CurrentDatabase().GroupSlot(std::clamp<int>(Document().selections.currentGroup, 0, qvb::kGroupSlots - 1));
}

qvb::Property* Redact::CurrentProperty() {
  const qvb::Selections& sel = Document().selections;
  if (sel.currentDatabase == 0 || sel.currentGroup < 0 || sel.currentProperty < 0) return nullptr;
  if (sel.currentGroup >= qvb::kGroupSlots || sel.currentProperty >= qvb::kPropertySlots) return nullptr;
  return &CurrentGroup().Slot(sel.currentProperty);
}

void Redact::SelectPropertyGroup() {
  qvb::Selections& sel = Document().selections;
  if (sel.currentDatabase == 0) return;
  sel.currentProperty = 0;
  sel.currentGroup = static_cast<std::int16_t>(CGr->ListIndex());
  fillingGrid_ = true;
  PP->Clear();
  PP->SetCols(4);
  PP->SetRows(1);
  const int widths[] = {2200, 4500, 1200, 2800};
  const char* const headers[] = {"Свойство", "Значение", "Ссылка", "Параметризация"};
  for (int c = 0; c < 4; ++c) {
    PP->SetColWidthTwips(c, widths[c]);
    PP->SetTextMatrix(0, c, headers[c]);
  }
  const qvb::Database& db = CurrentDatabase();
  const qvb::PropertyGroup& group = db.Group(sel.currentGroup);
  const int typeSize = CurrentTypeSizeRow();
  for (int k = 0; k < group.Count(); ++k) {
    const qvb::Property& property = group.At(k);
    PP->SetRows(k + 2);
    PP->SetTextMatrix(k + 1, 0, property.name);
    PP->SetTextMatrix(k + 1, 1, typeSize >= 0 ? db.Value(typeSize, property.parameter) : std::string());
    PP->SetTextMatrix(k + 1, 2, std::to_string(property.parameter));
    PP->SetTextMatrix(k + 1, 3, property.extra);
    if (property.kind == qvb::PropertyKind::Check || property.kind == qvb::PropertyKind::Combo)
      PaintKind(*PP, k + 1, property.kind);
  }
  fillingGrid_ = false;
  const int rows = PP->Rows();
  for (TControl* c : std::initializer_list<TControl*>{TT5, Text1, CSTyp}) c->SetEnabled(rows >= 2);
  if (rows >= 2) {
    fillingGrid_ = true;
    PP->SetRow(sel.currentProperty + 1);
    PP->SetCol(1);
    fillingGrid_ = false;
    SelectProperty();
  } else {
    sel.currentProperty = -1;
  }
  Command11->SetEnabled(rows < kMaxGridRows);
  Command13->SetEnabled(rows < kMaxGridRows && rows > 1);
  Command12->SetEnabled(rows != 1);
  CRR->SetEnabled(rows > 1);
}

void Redact::RenamePropertyGroup() {
  const int g = Document().selections.currentGroup;
  Document().modified = true;
  if (g < 0 || g >= qvb::kGroupSlots || CGr->ListIndex() < 0) {
    editor_.keyboardEdit = false;
    return;
  }
  editor_.editValue = CurrentDatabase().Group(g).name;
  const std::string value = EditOneValue(editor_, Document());
  if (value.empty() || !Storable(qvb::TextField::Name, value)) return;
  CGr->Items().SetStrings(CGr->ListIndex(), value);
  CurrentGroup().name = value;
}

void Redact::AddPropertyGroup() {
  Document().modified = true;
  const int g = std::max<int>(0, Document().selections.currentGroup);
  if (g >= kLastMovableGroup) {
    MessageBox(kTooManyGroups, qvb::kProgramTitle, MB_OK);
    return;
  }
  InsertGroup(CurrentDatabase(), g, false);
  Refresh(false);
}

void Redact::DeletePropertyGroup() {
  Document().modified = true;
  const int g = Document().selections.currentGroup;
  if (g >= 0 && g <= kLastMovableGroup) DeleteGroup(CurrentDatabase(), g);
  Refresh(false);
}

void Redact::CopyPropertyGroup() {
  Document().modified = true;
  const int g = Document().selections.currentGroup;
  if (g >= 0 && g <= kLastMovableGroup) InsertGroup(CurrentDatabase(), g, true);
  Refresh(false);
}

void Redact::SelectProperty() {
  qvb::Selections& sel = Document().selections;
  ShowHintUnlessRefreshing(kHintProperty);
  sel.currentProperty = static_cast<std::int16_t>(PP->Row() - 1);
  qvb::Property* property = CurrentProperty();
  if (property == nullptr) return;
  const qvb::Property shown = *property;
  CRR->Clear();
  for (const char* kind : kKinds) CRR->AddItem(kind);
  if (shown.kind != qvb::PropertyKind::None) CRR->SetListIndex(static_cast<int>(shown.kind) - 1);
  TT5->SetText(shown.name);
  CSTyp->Clear();
  const qvb::Database& db = CurrentDatabase();
  const int typeSize = CurrentTypeSizeRow();
  for (int c = 0; typeSize >= 0 && c < qvb::kParameterCount && !db.Value(typeSize, c).empty(); ++c)
    CSTyp->AddItem(db.Value(typeSize, c));
  if (shown.parameter >= 0 && shown.parameter < CSTyp->ListCount()) CSTyp->SetListIndex(shown.parameter);
  Text1->SetText(shown.extra);
}

void Redact::AddProperty() {
  Document().modified = true;
  const int p = std::max<int>(0, Document().selections.currentProperty);
  if (Document().selections.currentGroup < 0) return;
  InsertProperty(CurrentGroup(), p, false);
  Refresh(false);
}

void Redact::DeleteProperty() {
  Document().modified = true;
  const int p = Document().selections.currentProperty;
  if (p >= 0 && Document().selections.currentGroup >= 0) qvbedit::DeleteProperty(CurrentGroup(), p);
  Refresh(false);
}

void Redact::CopyProperty() {
  Document().modified = true;
  const int p = Document().selections.currentProperty;
  if (p >= 0 && Document().selections.currentGroup >= 0) InsertProperty(CurrentGroup(), p, true);
  Refresh(false);
}

void Redact::SetPropertyKind() {
  Document().modified = true;
  qvb::Property* property = CurrentProperty();
  const int item = CRR->ListIndex();
  if (property == nullptr || item < 0) return;
  property->kind = static_cast<qvb::PropertyKind>(item + 1);
  ComboList->SetVisible(property->kind == qvb::PropertyKind::Combo);
  const int row = PP->Row();
  if (row < 1 || row >= PP->Rows()) return;
  PaintKind(*PP, row, property->kind);
  fillingGrid_ = true;
  PP->SetCol(3);
  fillingGrid_ = false;
}

void Redact::LinkPropertyToParameter() {
  Document().modified = true;
  if (PP->Rows() < 2) return;
  const int c = CSTyp->ListIndex();
  qvb::Property* property = CurrentProperty();
  if (c < 0 || property == nullptr) return;
  const int row = PP->Row();
  const int typeSize = CurrentTypeSizeRow();
  if (row >= 1 && row < PP->Rows()) {
    PP->SetTextMatrix(row, 1, typeSize >= 0 ? CurrentDatabase().Value(typeSize, c) : std::string());
    PP->SetTextMatrix(row, 2, std::to_string(c));
  }
  property->parameter = static_cast<std::int16_t>(c);
  CSTyp->SetHint(CurrentDatabase().names[static_cast<std::size_t>(c)]);
}

void Redact::EditPropertyName() {
  Document().modified = true;
  // A property name is never empty: an empty one would end the group's list.
  if (TT5->Text().empty()) {
    TT5->SetText(" ");
    return;
  }
  qvb::Property* property = CurrentProperty();
  if (property == nullptr) return;
  if (!Storable(qvb::TextField::Name, TT5->Text())) {
    TT5->SetText(property->name.empty() ? " " : property->name);
    return;
  }
  const int row = PP->Row();
  if (row >= 1 && row < PP->Rows()) PP->SetTextMatrix(row, 0, TT5->Text());
  property->name = TT5->Text();
}

void Redact::EditPropertyExtra() {
  Document().modified = true;
  qvb::Property* property = CurrentProperty();
  if (property == nullptr) return;
  const qvb::TextField field = property->kind == qvb::PropertyKind::Combo ? qvb::TextField::Value : qvb::TextField::PText;
  if (!Storable(field, Text1->Text())) {
    Text1->SetText(property->extra);
    return;
  }
  property->extra = Text1->Text();
  const int row = PP->Row();
  if (row >= 1 && row < PP->Rows()) PP->SetTextMatrix(row, 3, Text1->Text());
}

void Redact::ShowValueList() {
  TextCombo->SetText(ValueListLines(Text1->Text()));
  TextCombo->SetVisible(true);
  TextCombo->SetFocus();
}

void Redact::ValueListChanged() {
  // Every change is carried over, so that removed values go too.
  Text1->SetText(ValueListExtra(TextCombo->Text()));
}

}  // namespace qvbedit
