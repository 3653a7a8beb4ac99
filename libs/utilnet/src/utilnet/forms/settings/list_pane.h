#pragma once

#include <functional>
#include <string>
#include <vector>

#include "utilnet/settings/lib_param.h"
#include "utilnet/settings/tree_editing.h"
#include "utilnet/forms/settings/section_tree.h"

// The list of the section page's list pane: the sections of the root or the systems of one section,
// with adding, copying and deleting into the model and the tree. Every change moves records, so the
// panes are told to forget theirs (none writes into a deleted or moved record) and the tree is bound
// again.

namespace utilnet {

class ListPane {
 public:
  static constexpr int kSectionImage = 1, kSystemImage = 2;
  static constexpr int kHelpSections = 1003, kHelpSystems = 1007;

  ListPane(CLibParam& root, SectionTree& tree, std::function<void()> recordsMoved)
      : root_(root), tree_(tree), recordsMoved_(std::move(recordsMoved)) {}

  void ShowSections();
  void ShowSystems(CPart& part);
  bool ListsSections() const { return part_ == nullptr; }
  const std::vector<std::string>& Rows() const { return rows_; }
  int HelpTopic() const { return ListsSections() ? kHelpSections : kHelpSystems; }
  // The caption of the name prompt: "Название раздела" or "Название системы".
  std::string NamePrompt() const;

  // False when nothing changed; a taken name (letter case ignored) says 15041.
  bool Add(const std::string& name);
  bool Copy(int row, const std::string& name);
  // Asks "Удалить Раздел <name>?" (or "Систему") with the host's yes/no question first.
  bool Delete(int row);
  std::string DeleteQuestion(const std::string& name) const;

 private:
  bool Refused(ListEdit result) const;
  void Changed();
  CLibParam& root_;
  SectionTree& tree_;
  std::function<void()> recordsMoved_;
  CPart* part_ = nullptr;  // the section whose systems are listed; none: the sections
  std::vector<std::string> rows_;
};

}  // namespace utilnet
