/*
 * Fills the tree of settings and ties each item to its record by two marks: the record's address
 * in the node's data and the record's kind in kinds_, keyed by the node. Insert makes an item and
 * hands it to Bind; the Add methods keep the returned handles in the records. UpdateTreeData goes
 * over the same records and binds again through those handles, so the tree has to be filled first.
 * Binding reads both marks back, and SectionCaption makes a heading from the kind and the texts of
 * the item and its ancestors.
 */
#include "utilnet/forms/settings/section_tree.h"

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"

namespace utilnet {

TreeItem SectionTree::Insert(TreeItem parent, const std::string& text, RecordKind kind, void* record) {
  ui::TTreeNode* node = tree_.Add(Node(parent), std::string(), text);
  const TreeItem item = Item(node);
  Bind(item, kind, record);
  return item;
}

// Writes both marks together and replaces earlier ones, so it serves new items and rebinding
// alike. A zero handle is skipped.
void SectionTree::Bind(TreeItem item, RecordKind kind, void* record) {
  ui::TTreeNode* node = Node(item);
  if (!node) return;
  node->SetData(reinterpret_cast<std::intptr_t>(record));
  kinds_[node] = kind;
}

// The root item and the sections all go in with parent 0: sections stand beside the root item, not
// below it, so a section's item has no parent text for its caption.
void SectionTree::AddToTree(CLibParam& root) {
  root.treeItem = Insert(0, LoadStr(ids::kSectionsRoot), RecordKind::kRoot, &root);
  for (CPart& part : root.parts) AddPart(part);
}

void SectionTree::AddPart(CPart& part) {
  CPartCommon& common = part.common;
  // The handle must be stored first, since the items below take it as their parent. This item and
  // its "common" child share one record and kind.
  common.treeItem = Insert(0, common.name, RecordKind::kPartCommon, &common);
  common.itemCommon = Insert(common.treeItem, LoadStr(ids::kItemCommon), RecordKind::kPartCommon, &common);
  part.libs.treeItem = Insert(common.treeItem, LoadStr(ids::kItemElementLibraries), RecordKind::kPartLibs, &part.libs);
  // Both this item and the next carry kPart and the same CPart, so a reader of the binding has to
  // tell them apart by their text.
  part.itemCurSystem = Insert(common.treeItem, LoadStr(ids::kCurrentSystem), RecordKind::kPart, &part);
  part.itemSystems = Insert(common.treeItem, LoadStr(ids::kItemSystems), RecordKind::kPart, &part);
  for (CSystemProp& system : part.systems) AddSystem(system, part.itemSystems);
}

void SectionTree::AddSystem(CSystemProp& system, TreeItem systemsItem) {
  CSysCommon& common = system.common;
  common.treeItem = Insert(systemsItem, common.name, RecordKind::kSysCommon, &common);
  common.itemCommon = Insert(common.treeItem, LoadStr(ids::kItemCommon), RecordKind::kSysCommon, &common);
  system.layers.treeItem = Insert(common.treeItem, LoadStr(ids::kItemLayers), RecordKind::kSysLayers, &system.layers);
  system.styles.treeItem =
      Insert(common.treeItem, LoadStr(ids::kItemLineStyles), RecordKind::kSysStyles, &system.styles);
}

// Has to cover each item the Add methods bind: one left out here would keep its record's old
// address after the array moved.
void SectionTree::UpdateTreeData(CLibParam& root) {
  Bind(root.treeItem, RecordKind::kRoot, &root);
  for (CPart& part : root.parts) UpdatePart(part);
}

void SectionTree::UpdatePart(CPart& part) {
  CPartCommon& common = part.common;
  Bind(common.treeItem, RecordKind::kPartCommon, &common);
  Bind(common.itemCommon, RecordKind::kPartCommon, &common);
  Bind(part.libs.treeItem, RecordKind::kPartLibs, &part.libs);
  Bind(part.itemCurSystem, RecordKind::kPart, &part);
  Bind(part.itemSystems, RecordKind::kPart, &part);
  for (CSystemProp& system : part.systems) UpdateSystem(*this, system);
}

void SectionTree::UpdateSystem(SectionTree& tree, CSystemProp& system) {
  tree.Bind(system.common.treeItem, RecordKind::kSysCommon, &system.common);
  tree.Bind(system.common.itemCommon, RecordKind::kSysCommon, &system.common);
  tree.Bind(system.layers.treeItem, RecordKind::kSysLayers, &system.layers);
  tree.Bind(system.styles.treeItem, RecordKind::kSysStyles, &system.styles);
}

void SectionTree::DeleteItem(TreeItem item) {
  ui::TTreeNode* node = Node(item);
  if (!node) return;
  std::vector<const ui::TTreeNode*> gone{node};
  // Walks by index because push_back may reallocate the vector. The whole subtree is gathered
  // before Delete, as the children can't be read once the nodes are gone.
  for (std::size_t i = 0; i < gone.size(); ++i)
    for (const ui::TTreeNode* child : gone[i]->Children()) gone.push_back(child);
  for (const ui::TTreeNode* dead : gone) kinds_.erase(dead);
  tree_.Delete(node);
}

std::optional<BoundRecord> SectionTree::Binding(const ui::TTreeNode* node) const {
  if (!node || node->Data() == 0) return std::nullopt;
  // Data without an entry in kinds_ counts as unbound, since the address can't be cast without its
  // kind.
  const auto found = kinds_.find(node);
  if (found == kinds_.end()) return std::nullopt;
  return BoundRecord{found->second, reinterpret_cast<void*>(node->Data())};
}

namespace {

std::string Join(const std::string& a, const std::string& b) { return a + " - " + b; }

}  // namespace

std::string SectionCaption(RecordKind kind, const std::string& j, const std::string& i, const std::string& h,
                           const std::string& g) {
  switch (kind) {
    case RecordKind::kRoot: return j;
    case RecordKind::kPartCommon: return i.empty() ? j : Join(i, j);
    case RecordKind::kPartLibs:
    case RecordKind::kPart: return Join(i, j);
    // For system "S" of section "A", the item has h = "A" and no g, giving "A - S". Its "common"
    // child has g = "A" and i = "S", giving "A - S - " and its own text; h, the systems item
    // between them, is left out.
    case RecordKind::kSysCommon: return g.empty() ? Join(h, j) : Join(Join(g, i), j);
    case RecordKind::kSysLayers:
    case RecordKind::kSysStyles: return Join(Join(g, i), j);
  }
  return j;
}

std::string SectionCaption(const SectionTree& tree, const ui::TTreeNode& node) {
  std::string texts[4];
  const ui::TTreeNode* at = &node;
  // Four texts reach from the deepest items (layers, styles) up to their section. Levels above the
  // top stay empty, which the empty() tests of the other overload count on.
  for (std::string& text : texts) {
    if (!at) break;
    text = at->Text();
    at = at->Parent();
  }
  const auto binding = tree.Binding(&node);
  return binding ? SectionCaption(binding->kind, texts[0], texts[1], texts[2], texts[3]) : std::string();
}

}  // namespace utilnet
