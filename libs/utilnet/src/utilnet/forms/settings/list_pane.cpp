/*
 * Edits the list of sections, or of one section's systems, and keeps three things in step: the
 * records, the names shown and the settings tree. A null part_ selects sections, otherwise the
 * systems of that part are edited. Each operation changes the records and the tree, then the row
 * names, and ends in Changed.
 */
#include "utilnet/forms/settings/list_pane.h"

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/command_end.h"
#include "utilnet/settings/tree_editing.h"
#include "ui/messagebox.h"

namespace utilnet {

void ListPane::ShowSections() {
  part_ = nullptr;
  rows_ = SectionNames(root_);
}

void ListPane::ShowSystems(CPart& part) {
  // Only the address is kept, so the part must stay in place while its systems are listed.
  part_ = &part;
  rows_ = SystemNames(part);
}

std::string ListPane::NamePrompt() const {
  return LoadStr(ListsSections() ? ids::kPromptSectionName : ids::kPromptSystemName);
}

// Only a taken name brings up a message; other failures are refused silently.
bool ListPane::Refused(ListEdit result) const {
  if (result == ListEdit::kNameTaken) LibMessageId(ids::kNameExists, ui::MB_ICONERROR);
  return result != ListEdit::kDone;
}

void ListPane::Changed() {
  // The callback runs before the tree is refreshed, and may be left unset.
  if (recordsMoved_) recordsMoved_();
  tree_.UpdateTreeData(root_);
}

bool ListPane::Add(const std::string& name) {
  if (part_ == nullptr) {
    if (Refused(AddSection(root_, name))) return false;
    // Takes the last record as the new one, so AddSection has to append; the name pushed onto
    // rows_ then lands at the same index.
    tree_.AddPart(root_.parts.back());
  } else {
    if (Refused(AddSystem(*part_, name))) return false;
    tree_.AddSystem(part_->systems.back(), part_->itemSystems);
  }
  rows_.push_back(name);
  Changed();
  return true;
}

bool ListPane::Copy(int row, const std::string& name) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  // The source is found by its name, not by its row number.
  const std::string source = rows_[static_cast<std::size_t>(row)];
  if (part_ == nullptr) {
    if (Refused(CopySection(root_, source, name))) return false;
    tree_.AddPart(root_.parts.back());
  } else {
    if (Refused(CopySystem(*part_, source, name))) return false;
    tree_.AddSystem(part_->systems.back(), part_->itemSystems);
  }
  rows_.push_back(name);
  Changed();
  return true;
}

std::string ListPane::DeleteQuestion(const std::string& name) const {
  return LoadStr(ids::kWordDelete) + " " + LoadStr(ListsSections() ? ids::kWordSection : ids::kWordSystem) + " " +
         name + "?";
}

bool ListPane::Delete(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  const std::string name = rows_[static_cast<std::size_t>(row)];
  const int index = part_ == nullptr ? root_.FindPartIndex(name) : part_->FindSystem(name);
  if (index < 0) return false;
  // Asked after the record is found and before anything is touched, so a refusal changes nothing.
  if (dt::YesNo(DeleteQuestion(name)) != 1) return false;
  const auto at = static_cast<std::size_t>(index);
  if (part_ == nullptr) {
    // The tree item goes first, as its handle is stored in the record about to be deleted.
    tree_.DeleteItem(root_.parts[at].common.treeItem);
    DeleteSection(root_, name);
  } else {
    tree_.DeleteItem(part_->systems[at].common.treeItem);
    DeleteSystem(*part_, name);
  }
  // Uses the record's index, which relies on rows_ having the order of the records.
  rows_.erase(rows_.begin() + index);
  Changed();
  return true;
}

}  // namespace utilnet
