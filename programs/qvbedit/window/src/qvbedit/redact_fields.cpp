// The fields of the current tree row: record number, parent, database link, views and the object's
// type sizes. With no row current the fields store nothing; a field marks the catalogue modified when
// it changes what is stored.
#include <cmath>

#include "platform/codepage.h"
#include "qvb/limits.h"
#include "qvb/text_routines.h"
#include "qvb/texts.h"
#include "qvbedit/redact.h"
#include "qvbedit/text_lists.h"
#include "qvbedit/tree_table.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;
using qvb::kMaxObjects;

namespace {

// Eleven boxes, indexes 0 to 10, matching the check boxes that BuildStructurePage adds to V.
// ShowTreeRow uses the same index for V and for the row's views, so the two counts have to change
// together.
constexpr int kViewBoxes = 11;

// A number as the boxes read it: the leading number, rounded to the nearest integer.
int BoxNumber(std::string_view text) { return static_cast<int>(std::lround(qvb::LeadingNumber(text))); }

// The limits themselves are allowed. The number is compared before rounding, so with a lower limit
// of 1 the text "0.6" is outside, although BoxNumber would round it to 1.
bool OutsideRange(std::string_view text, double lower, double upper) {
  const double n = qvb::LeadingNumber(text);
  return n < lower || n > upper;
}

}  // namespace

// The two number boxes work in three steps: gaining focus remembers the number, a change stores it
// in the row at once, and losing focus checks it against the other rows and may put the remembered
// number back. TT1 and TT2 share rememberedNumber_, which works because one box has the focus at a
// time.
void Redact::BindFields() {
  TT1->GotFocus = [this](TObject*) { rememberedNumber_ = BoxNumber(TT1->Text()); };
  TT1->OnChange = [this](TObject*) { RecordNumberChanged(); };
  TT1->LostFocus = [this](TObject*) { RenumberTreeRow(); };
  TT2->GotFocus = [this](TObject*) { rememberedNumber_ = BoxNumber(TT2->Text()); };
  TT2->OnChange = [this](TObject*) { ParentNumberChanged(); };
  TT2->LostFocus = [this](TObject*) { CheckParentNumber(); };
  CTree->OnClick = [this](TObject*) { ChooseParent(); };
  TT3->OnChange = [this](TObject*) { DatabaseLinkChanged(); };
  TT3->LostFocus = [this](TObject*) { StoreDatabaseLink(); };
  TT3->OnClick = [this](TObject*) { ChooseDatabaseLink(); };
  V.ForEach([this](CheckBox& box, int index) {
    box.OnClick = [this](TObject*) { ShowHintUnlessRefreshing(kHintView); };
    // The index is captured by value because the handler runs long after ForEach has returned.
    box.LostFocus = [this, index](TObject*) { StoreView(index); };
  });
  ListTyp->OnClick = [this](TObject*) { ShowObjectTypeSize(false); };
  ListTyp->OnDblClick = [this](TObject*) { ShowObjectTypeSize(true); };
}

void Redact::PutNumber(TextBox& box, int number) { box.SetText(std::to_string(number)); }

void Redact::ShowTreeRow() {
  qvb::TreeRow* shown = CurrentTreeRow();
  if (shown == nullptr) return;
  // A copy, so that the values shown below stay the same even if a change handler writes to the
  // row while the boxes are being filled.
  const qvb::TreeRow row = *shown;
  editor_.editValue = row.name;
  PutNumber(*TT1, row.record);
  PutNumber(*TT2, row.parent);
  CTree->SetItemIndex(-1);
  // Parent 0 means the row lies in the root, and CTree then stays without a selection. Another
  // value is the record number of the parent and not its slot, hence the search through the slots
  // in use.
  if (row.parent != 0) {
    int found = -1;
    for (int slot = 0; slot <= kMaxObjects && found < 0; ++slot)
      if (Model().tree[slot].InUse() && Model().tree[slot].record == row.parent) found = slot;
    if (found < 0) {
      MessageBox(kParentNotFound + std::to_string(row.parent) + kParentNotFoundEnd, qvb::kProgramTitle, MB_OK);
    } else {
      for (std::size_t i = 0; i < parentList_.size(); ++i)
        if (parentList_[i] == row.parent) CTree->SetItemIndex(static_cast<int>(i));
    }
  }
  TT3->SetText(std::to_string(row.link));
  // A link below 1, or one absent from databaseList, leaves position at 0, so the first database
  // is selected. The views frame still stays hidden for link 0, because its test looks at the link
  // as well.
  int position = 0;
  for (int i = 0; i < qvb::kDatabaseListSize && row.link >= 1; ++i)
    if (Model().databaseList[static_cast<std::size_t>(i)] == row.link) {
      position = i;
      break;
    }
  if (position < CData->ListCount()) CData->SetListIndex(position);
  FVid->SetVisible(CData->ListIndex() >= 0 && row.link > 0);

  // While this flag is set ShowHintUnlessRefreshing does nothing, so filling the view boxes cannot
  // replace the hint picture. It has to be cleared after the loop, or later clicks would show no
  // hints.
  Document().refresh = true;
  for (int i = 0; i < kViewBoxes; ++i) V(i).SetValue(0);
  const std::string firstWord = FirstWord(row.name);
  for (int k = 0; k < kViewBoxes; ++k) {
    const std::string& view = row.views[static_cast<std::size_t>(k)];
    if (view.empty()) continue;
    V(k).SetValue(1);
    // The last two characters are cut off and the rest must equal the first word of the row's
    // name: a view name of six characters is compared by its first four. The cut is made in code
    // points because a Cyrillic letter takes two bytes in UTF-8. A mismatch is reported, but the
    // box stays ticked and the row is not altered.
    const std::u32string chars = platform::Utf8ToCodePoints(view);
    const std::string stem = platform::CodePointsToUtf8(chars.substr(0, chars.size() >= 2 ? chars.size() - 2 : 0));
    if (stem != firstWord) MessageBox(kBadViewName + view, qvb::kProgramTitle, MB_OK);
  }
  Document().refresh = false;

  ListTyp->Clear();
  // Entry i of typeSizeList_ is the database row behind line i of ListTyp. ShowObjectTypeSize
  // depends on this pairing, so both are cleared and filled together.
  typeSizeList_.clear();
  const qvb::Database& db = Model().DatabaseAt(Document().selections.currentDatabase);
  const int objectNumber = ObjectNumber(row.name);
  // Column 0 holds the object number, and the first row where it is empty ends the table. The cast
  // cuts the fraction off instead of rounding, so "12.7" belongs to object 12.
  for (int r = 0; r < qvb::kMaxTypeSizes && !db.Value(r, 0).empty(); ++r) {
    if (static_cast<int>(qvb::LeadingNumber(db.Value(r, 0))) != objectNumber) continue;
    ListTyp->AddItem(db.Value(r, db.controlParam));
    typeSizeList_.push_back(r);
  }
  LTypO->SetCaption(kObjectTypeSizes + std::to_string(ListTyp->ListCount()) + kObjectTypeSizesEnd);
}

void Redact::RecordNumberChanged() {
  qvb::TreeRow* row = CurrentTreeRow();
  if (row == nullptr) return;
  if (OutsideRange(TT1->Text(), 1, kMaxObjects)) {
    qvb::CheckRange(TT1->Text(), 1, kMaxObjects, *this);
    TT1->SetText("1");
    return;
  }
  const int number = BoxNumber(TT1->Text());
  if (row->record == number) return;
  row->record = static_cast<std::int16_t>(number);
  Document().modified = true;
}

// Runs when the box loses focus, after RecordNumberChanged has already stored the number. Here the
// row also moves to the slot of that number: a row in slot 3 given number 7 goes to slot 7,
// provided no other row holds record 7 or sits in slot 7.
void Redact::RenumberTreeRow() {
  qvb::TreeRow* row = CurrentTreeRow();
  if (row == nullptr) return;
  const int current = CurrentRow();
  for (int slot = 0; slot <= kMaxObjects; ++slot) {
    const qvb::TreeRow& other = Model().tree[slot];
    // A slot another row occupies is taken as well, whatever record number it holds now.
    if (slot == current || !other.InUse() || (other.record != row->record && slot != row->record)) continue;
    MessageBox(kNumberTaken + other.name + "\r\n" + kNumberMustBeUnique, kAttentionError, MB_OK | MB_ICONWARNING);
    PutNumber(*TT1, rememberedNumber_);
    return;
  }
  const int number = BoxNumber(TT1->Text());
  if (number == rememberedNumber_ || number == current) return;
  MoveRowToSlot(Model(), current, number);
  Document().modified = true;
  Refresh(true);
  SetCurrentRow(0);
}

// Checks the range alone, with 0 allowed for the root. Whether the parent exists waits for
// CheckParentNumber, because typing 12 passes through 1, which may be no valid parent.
void Redact::ParentNumberChanged() {
  qvb::TreeRow* row = CurrentTreeRow();
  if (row == nullptr) return;
  if (OutsideRange(TT2->Text(), 0, kMaxObjects)) {
    qvb::CheckRange(TT2->Text(), 0, kMaxObjects, *this);
    TT2->SetText("0");
    return;
  }
  const int number = BoxNumber(TT2->Text());
  if (row->parent == number) return;
  row->parent = static_cast<std::int16_t>(number);
  Document().modified = true;
}

// A parent must be another row, must exist unless it is 0, and must not stand after the current
// row. With the current row in slot 5, a parent found in slot 8 is refused. A refusal shows its
// message, puts the remembered number back and returns false, as does having no current row.
bool Redact::CheckParentNumber() {
  qvb::TreeRow* row = CurrentTreeRow();
  if (row == nullptr) return false;
  const int parent = row->parent;
  const char* refusal = nullptr;
  if (parent == BoxNumber(TT1->Text())) {
    refusal = kParentIsSelf;
  } else {
    bool exists = false;
    for (int slot = 0; slot <= kMaxObjects && refusal == nullptr; ++slot) {
      const qvb::TreeRow& other = Model().tree[slot];
      if (!other.InUse() || other.record != parent) continue;
      exists = true;
      if (slot > CurrentRow()) refusal = kParentAfter;
    }
    if (refusal == nullptr && parent != 0 && !exists) refusal = kParentMissing;
  }
  if (refusal == nullptr) return true;
  MessageBox(refusal, qvb::kProgramTitle, MB_OK);
  PutNumber(*TT2, rememberedNumber_);
  return false;
}

void Redact::ChooseParent() {
  const int index = CTree->ListIndex();
  if (CurrentTreeRow() == nullptr || index < 0 || index >= static_cast<int>(parentList_.size())) return;
  // TT2 need not have had the focus here, so the number to fall back to is taken now. The new
  // number must be in the box before the check, which reads row->parent as stored by TT2's change
  // handler.
  rememberedNumber_ = BoxNumber(TT2->Text());
  PutNumber(*TT2, parentList_[static_cast<std::size_t>(index)]);
  CheckParentNumber();
}

void Redact::DatabaseLinkChanged() {
  const int number = BoxNumber(TT3->Text());
  const std::string normal = std::to_string(number);
  FVid->SetVisible(number > 0);
  // Rewrites the text in plain form, "007" becoming "7". The comparison ends the chain if SetText
  // raises another change. The link is not stored until StoreDatabaseLink runs on loss of focus.
  if (TT3->Text() != normal) TT3->SetText(normal);
}

void Redact::StoreDatabaseLink() {
  qvb::TreeRow* row = CurrentTreeRow();
  if (row == nullptr) return;
  if (OutsideRange(TT3->Text(), 0, qvb::kMaxDatabaseNumber)) {
    qvb::CheckRange(TT3->Text(), 0, qvb::kMaxDatabaseNumber, *this);
    TT3->SetText("0");
  }
  const int number = BoxNumber(TT3->Text());
  if ((number > 0 || TT3->Text() == "0") && row->link != number) {
    row->link = static_cast<std::int16_t>(number);
    Document().modified = true;
  }
}

void Redact::ChooseDatabaseLink() {
  qvb::TreeRow* row = CurrentTreeRow();
  const int index = TT3->ListIndex();
  if (row == nullptr || index < 0) return;
  Document().modified = true;
  // The position in TT3's list is used directly as an index into databaseList, so the two must
  // keep the same order.
  row->link = Model().databaseList[static_cast<std::size_t>(index)];
  FVid->SetVisible(true);
}

void Redact::StoreView(int index) {
  qvb::TreeRow* row = CurrentTreeRow();
  if (row == nullptr) return;
  std::string& view = row->views[static_cast<std::size_t>(index)];
  // An empty string means the view is absent; ShowTreeRow reads it back as a cleared box.
  const std::string stored = V(index).Value() == 1 ? ViewName(row->name, index) : std::string();
  if (view == stored) return;
  view = stored;
  Document().modified = true;
}

void Redact::ShowObjectTypeSize(bool open) {
  if (!open) ShowHintUnlessRefreshing(kHintTypeSize);
  const int index = ListTyp->ListIndex();
  // The link must belong to the database shown in CData. The underscore and the bracket make the
  // match exact: for link 12 the search is for "_12]", which finds neither "_112]" nor "_123]".
  if (CData->Text().find("_" + TT3->Text() + "]") == std::string::npos) return;
  if (open) {
    TabS->SetTab(kDataPage);
    return;
  }
  if (index < 0 || index >= static_cast<int>(typeSizeList_.size())) return;
  const int typeSize = typeSizeList_[static_cast<std::size_t>(index)];
  Document().selections.currentTypeSize = static_cast<std::int16_t>(typeSize);
  if (typeSize < CTyp->ListCount()) CTyp->SetListIndex(typeSize);
}

}  // namespace qvbedit
