// The object tree: the main window's refresh, the row commands and the selection of a row.
#include "qvbedit/program_files.h"
#include "qvb/limits.h"
#include "qvb/texts.h"
#include "qvbedit/redact.h"
#include "qvbedit/text_lists.h"
#include "qvbedit/tree_table.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"
#include "qvbedit/window_texts.h"
#include "qvbedit/znach.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;
using qvb::kMaxObjects;

namespace {

// Key codes 37 to 42 (the arrows among them) released in the tree select a row.
constexpr WORD kFirstSelectKey = 37, kLastSelectKey = 42;

std::string NodeKey(int record) { return "k" + std::to_string(record); }

int RecordOfKey(const std::string& key) { return key.size() > 1 ? std::stoi(key.substr(1)) : 0; }

}  // namespace

void Redact::SetCurrentRow(int slot) { Document().selections.currentTreeRow = static_cast<std::int16_t>(slot); }

qvb::TreeRow* Redact::CurrentTreeRow() {
  const int slot = CurrentRow();
  return slot > 0 && slot <= kMaxObjects ? &Model().tree[slot] : nullptr;
}

void Redact::BindTree() {
  Tree->OnClick = [this](TObject*) { SelectTreeRow(); };
  Tree->OnKeyUp = [this](TObject*, WORD& key, TShiftState) {
    if (key >= kFirstSelectKey && key <= kLastSelectKey) SelectTreeRow();
  };
  Tree->LostFocus = [this](TObject*) { SelectTreeRow(); };
  Tree->OnDblClick = [this](TObject*) { RenameTreeRow(); };
  Tree->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key != VK_F2) return;
    editor_.keyboardEdit = true;
    RenameTreeRow();
  };
  Tree->AfterLabelEdit = [this](int& cancel, const std::optional<std::string>& text) { TreeLabelEdited(cancel, text); };
  AddTree->OnClick = [this](TObject*) { AddTreeRow(); };
  CopyTree->OnClick = [this](TObject*) { CopyTreeRow(); };
  DelTree->OnClick = [this](TObject*) { DeleteTreeRow(); };
  Command2->OnClick = [this](TObject*) { MoveTreeRowUp(); };
  Command3->OnClick = [this](TObject*) { MoveTreeRowDown(); };
}

void Redact::EnableRowButtons() {
  const bool several = ObjectCount(Model()) > 1;
  for (CommandButton* b : {Command2, Command3, DelTree}) b->SetEnabled(several);
}

void Redact::DisableRowButtons() {
  for (CommandButton* b : {Command2, Command3, DelTree, CopyTree}) b->SetEnabled(false);
}

void Redact::BuildParentList() {
  CTree->Clear();
  parentList_.clear();
  CTree->AddItem(kRootEntry);
  parentList_.push_back(0);
  for (int slot = 1; slot <= kMaxObjects; ++slot) {
    const qvb::TreeRow& row = Model().tree[slot];
    if (!row.InUse()) continue;
    CTree->AddItem(row.name);
    parentList_.push_back(row.record);
  }
}

void Redact::Refresh(bool full) {
  qvb::DocumentState& doc = Document();
  doc.refresh = true;
  const int typeSize = doc.selections.currentTypeSize;
  const int group = doc.selections.currentGroup;
  const int specification = doc.selections.currentSpecification;
  ShowDatabase();
  if (full) {
    BuildParentList();
    Tree->Clear();
    int count = 0;
    for (int slot = 1; slot <= kMaxObjects; ++slot) {
      qvb::TreeRow& row = Model().tree[slot];
      if (!row.InUse()) continue;
      ++count;
      if (!NameIsValid(row.name)) {
        const std::string renamed = RepairedName(row.record, row.name);
        MessageBox(std::string(kBadNameStart) + "'" + row.name + "'" + kBadNameMiddle + "\r\n" + kBadNameAdvice +
                       "\r\n" + kBadNameRenamed + renamed + "'.",
                   qvb::kWarningTitle, MB_OK | MB_ICONWARNING);
        row.name = renamed;
      }
      const std::string key = NodeKey(row.record);
      if (row.parent == 0) {
        Tree->AddNode("", key, row.name)->SetExpanded(true);
        continue;
      }
      // A parent that is not in the tree (a later or a missing row) puts the node at the root.
      try {
        Tree->AddNode(NodeKey(row.parent), key, row.name);
      } catch (const ETreeViewError&) {
        try {
          Tree->AddNode("", key, row.name);
        } catch (const ETreeViewError&) {
        }
      }
    }
    EnableRowButtons();
    Label1->SetCaption(kTreeLabel + std::to_string(count) + ")");
  }
  TT3->Clear();
  for (int i = 0; i < qvb::kDatabaseListSize && Model().databaseList[static_cast<std::size_t>(i)] != 0; ++i)
    TT3->AddItem(std::to_string(Model().databaseList[static_cast<std::size_t>(i)]));
  // Selecting the remembered places again shows them (their click handlers run).
  if (typeSize >= 0 && typeSize < CTyp->ListCount()) CTyp->SetListIndex(typeSize);
  if (group >= 0 && group < CGr->ListCount()) CGr->SetListIndex(group);
  if (specification >= 0 && specification < CSp->ListCount()) CSp->SetListIndex(specification);
  ReadLists();
  if (TTreeNode* node = Tree->FindByKey(NodeKey(CurrentRow()))) node->SetBold(true);
  doc.refresh = false;
}

void Redact::ReadLists() {
  editor_.specificationWords = ReadSpecificationWords(ProgramFile(kSpecWordsFile));
  ComboID->Clear();
  for (const std::string& entry : ReadIdentifierList(ProgramFile(kIdListFile))) ComboID->AddItem(entry);
  for (int i = 0; i < ComboID->ListCount(); ++i)
    if (IdentifierOf(ComboID->Items()[i]) == Model().databaseId) {
      ComboID->SetItemIndex(i);
      break;
    }
}

void Redact::SelectTreeRow() {
  TTreeNode* selected = Tree->Selected();
  const int record = selected != nullptr ? RecordOfKey(selected->Key()) : -1;
  for (int slot = 0; slot <= kMaxObjects; ++slot) {
    const qvb::TreeRow& row = Model().tree[slot];
    if (!row.InUse()) continue;
    TTreeNode* node = Tree->FindByKey(NodeKey(row.record));
    if (node != nullptr) node->SetBold(false);
    if (row.record == record) {
      if (node != nullptr) node->SetBold(true);
      SetCurrentRow(slot);
    }
  }
  EnableRowButtons();
  CopyTree->SetEnabled(true);
  BuildParentList();
  ShowTreeRow();
  ShowHint(kHintTree);
}

void Redact::RenameTreeRow() {
  qvb::TreeRow* row = CurrentTreeRow();
  if (row == nullptr) return;
  Document().modified = true;
  editor_.editValue = row->name;
  const std::string value = EditOneValue(editor_, Document());
  if (value.empty()) return;
  // A name that the file could not hold is refused; the row keeps its name.
  if (!Storable(qvb::TextField::RowName, value)) return;
  Model().tree[CurrentRow()].name = value;
  Refresh(true);
}

void Redact::TreeLabelEdited(int&, const std::optional<std::string>& text) {
  qvb::TreeRow* row = CurrentTreeRow();
  if (!text || row == nullptr) return;
  row->name = *text;
  Document().modified = true;
}

void Redact::AddTreeRow() {
  ShowHint(kHintTree);
  Document().modified = true;
  const auto slot = AddRow(Model(), CurrentRow());
  if (!slot) {
    MessageBox(kTableFull, qvb::kProgramTitle, MB_OK);
    return;
  }
  SetCurrentRow(*slot);
  Document().selections.currentTypeSize = 0;
  editor_.keyboardEdit = true;
  editor_.editValue.clear();
  RenameTreeRow();
  if (editor_.editValue.empty()) {
    // Cancelled: the new slot is free again.
    Model().tree[*slot] = qvb::TreeRow{};
    SetCurrentRow(*slot - 1);
  }
  DisableRowButtons();
}

void Redact::CopyTreeRow() {
  ShowHint(kHintTree);
  Document().modified = true;
  const auto slot = CopyRow(Model(), CurrentRow());
  if (!slot) return;
  SetCurrentRow(*slot);
  Refresh(true);
  DisableRowButtons();
}

void Redact::DeleteTreeRow() {
  ShowHint(kHintTree);
  Document().modified = true;
  const int current = CurrentRow();
  if (current <= 1 && ObjectCount(Model()) <= 1) {
    MessageBox(kCannotDelete, qvb::kProgramTitle, MB_OK);
    return;
  }
  if (CurrentTreeRow() == nullptr || !CurrentTreeRow()->InUse()) return;
  DeleteRow(Model(), current);
  SetCurrentRow(0);
  Refresh(true);
  DisableRowButtons();
}

void Redact::MoveTreeRowUp() {
  ShowHintUnlessRefreshing(kHintTree);
  Document().modified = true;
  if (!MoveRowUp(Model(), CurrentRow())) return;
  Refresh(true);
  DisableRowButtons();
}

void Redact::MoveTreeRowDown() {
  ShowHintUnlessRefreshing(kHintTree);
  Document().modified = true;
  // The highest row has no row above it: nothing moves.
  if (!MoveRowDown(Model(), CurrentRow())) return;
  Refresh(true);
  DisableRowButtons();
}

}  // namespace qvbedit
