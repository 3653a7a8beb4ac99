#pragma once

#include <map>
#include <optional>
#include <string>

#include "utilnet/settings/lib_param.h"
#include "ui/treeview.h"

// The tree of the section page: one item per record of the settings tree, each bound to its record
// (the item's data is the record's address), the records keeping the handles of their items. Arrays
// of sections and systems move their elements when they change, so the list pane binds every item
// again after it adds, copies or deletes one (UpdateTreeData).

namespace utilnet {

enum class RecordKind { kRoot, kPartCommon, kPartLibs, kPart, kSysCommon, kSysLayers, kSysStyles };

struct BoundRecord {
  RecordKind kind = RecordKind::kRoot;
  void* record = nullptr;
};

class SectionTree {
 public:
  explicit SectionTree(ui::TTreeView& tree) : tree_(tree) {}

  // "Разделы Систем" with every section under it (CLibParam::AddToTree).
  void AddToTree(CLibParam& root);
  // One section with its systems, as the last top-level item (CPart::AddToTree).
  void AddPart(CPart& part);
  // One system under the "Системы" item of its section (CSystemProp::AddToTree).
  void AddSystem(CSystemProp& system, TreeItem systemsItem);
  // Every item bound again to the current address of its record.
  void UpdateTreeData(CLibParam& root);
  // Removes an item with everything below it.
  void DeleteItem(TreeItem item);

  // The record an item shows; none for an item without data.
  std::optional<BoundRecord> Binding(const ui::TTreeNode* node) const;
  static ui::TTreeNode* Node(TreeItem item) { return reinterpret_cast<ui::TTreeNode*>(item); }
  static TreeItem Item(const ui::TTreeNode* node) { return reinterpret_cast<TreeItem>(node); }
  ui::TTreeView& Tree() { return tree_; }

 private:
  // CTreeCtrlEx::InsertItemWithData: the last child of the parent (top level without one).
  TreeItem Insert(TreeItem parent, const std::string& text, RecordKind kind, void* record);
  void Bind(TreeItem item, RecordKind kind, void* record);
  void UpdatePart(CPart& part);
  static void UpdateSystem(SectionTree& tree, CSystemProp& system);
  ui::TTreeView& tree_;
  std::map<const ui::TTreeNode*, RecordKind> kinds_;  // what each bound item shows
};

// The caption above the pane of the section page, from the texts of the item (J), its parent (I),
// grandparent (H) and great-grandparent (G), absent ones empty; "A - B" joins with " - ".
std::string SectionCaption(RecordKind kind, const std::string& j, const std::string& i, const std::string& h,
                           const std::string& g);
std::string SectionCaption(const SectionTree& tree, const ui::TTreeNode& node);

}  // namespace utilnet
