/*
 * Holds a tree whose nodes are owned by one flat list, nodes_, in the order they were added, while
 * roots_ and children_ hold plain pointers that give the shape. Absolute numbers come from a fresh
 * walk of that shape, so adding or deleting a node can renumber others. Adding and deleting must
 * keep the owning list, the child lists and selected_ in step. Clicks, keys and label edits pass
 * through events whose allow flag can refuse them; the plain setters change the node and repaint
 * without asking.
 */
#include "ui/treeview.h"

#include <algorithm>

namespace ui {

void TTreeNode::SetText(const std::string& text) {
  text_ = text;
  tree_.Invalidate();
}

void TTreeNode::SetBold(bool bold) {
  bold_ = bold;
  tree_.Invalidate();
}

void TTreeNode::SetExpanded(bool expanded) {
  expanded_ = expanded;
  tree_.Invalidate();
}

// True means the node is open at the end, also when it already was; false means OnExpanding
// refused. A node without children takes the flag but raises no events.
bool TTreeNode::Expand() {
  if (expanded_) return true;
  if (!children_.empty()) {
    bool allow = true;
    if (tree_.OnExpanding) tree_.OnExpanding(&tree_, this, allow);
    if (!allow) return false;
  }
  SetExpanded(true);
  if (!children_.empty() && tree_.OnExpanded) tree_.OnExpanded(&tree_, this);
  return true;
}

bool TTreeNode::Collapse() {
  if (!expanded_) return true;
  if (!children_.empty()) {
    bool allow = true;
    if (tree_.OnCollapsing) tree_.OnCollapsing(&tree_, this, allow);
    if (!allow) return false;
  }
  SetExpanded(false);
  if (!children_.empty() && tree_.OnCollapsed) tree_.OnCollapsed(&tree_, this);
  return true;
}

// Builds the whole node list and searches it at each call, so calling it for every node of a big
// tree takes quadratic time.
int TTreeNode::AbsoluteIndex() const {
  const std::vector<TTreeNode*> all = tree_.Nodes();
  const auto at = std::find(all.begin(), all.end(), this);
  return at == all.end() ? -1 : static_cast<int>(at - all.begin());
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = parent_; p != nullptr; p = p->parent_) ++level;
  return level;
}

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
}

TTreeView::~TTreeView() = default;

TTreeNode* TTreeView::Add(TTreeNode* parent, const std::string& key, const std::string& text) {
  // Checked before anything is stored, so a repeated key leaves the tree unchanged. Empty keys may
  // repeat.
  if (!key.empty() && FindByKey(key) != nullptr) throw ETreeViewError("Ключ в коллекции не уникален: " + key);
  nodes_.push_back(std::unique_ptr<TTreeNode>(new TTreeNode(*this, parent, key, text)));
  TTreeNode* node = nodes_.back().get();
  (parent != nullptr ? parent->children_ : roots_).push_back(node);
  Invalidate();
  return node;
}

// An empty parent key adds a root; a key that no node has throws.
TTreeNode* TTreeView::AddUnder(const std::string& parentKey, const std::string& key, const std::string& text) {
  TTreeNode* parent = nullptr;
  if (!parentKey.empty()) {
    parent = FindByKey(parentKey);
    if (parent == nullptr) throw ETreeViewError("Элемент не найден: " + parentKey);
  }
  return Add(parent, key, text);
}

TTreeNode* TTreeView::FindByKey(const std::string& key) const {
  if (key.empty()) return nullptr;
  for (const auto& node : nodes_)
    if (node->key_ == key) return node.get();
  return nullptr;
}

// Texts may repeat; the first match from the top of the tree wins, collapsed branches included.
TTreeNode* TTreeView::FindByText(const std::string& text) const {
  for (TTreeNode* node : Nodes())
    if (node->text_ == text) return node;
  return nullptr;
}

std::vector<TTreeNode*> TTreeView::Nodes() const {
  std::vector<TTreeNode*> out;
  out.reserve(nodes_.size());
  // Siblings go on the stack in reverse, so the first is popped first and each node comes before
  // its children. Roots A (with children B and C) and D give A, B, C, D.
  std::vector<TTreeNode*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    TTreeNode* node = stack.back();
    stack.pop_back();
    out.push_back(node);
    stack.insert(stack.end(), node->children_.rbegin(), node->children_.rend());
  }
  return out;
}

TTreeNode* TTreeView::Item(int absoluteIndex) const {
  if (absoluteIndex < 0 || absoluteIndex >= Count()) return nullptr;
  return Nodes()[static_cast<std::size_t>(absoluteIndex)];
}

void TTreeView::Clear() {
  // The plain pointers are dropped before the nodes they point to are freed. No selection event is
  // raised.
  selected_ = nullptr;
  roots_.clear();
  nodes_.clear();
  Invalidate();
}

void TTreeView::Delete(TTreeNode* node) {
  if (node == nullptr) return;
  std::vector<TTreeNode*> gone{node};
  // The list grows while it is walked, until it holds the whole branch. It is indexed because an
  // insertion can move its storage.
  for (std::size_t i = 0; i < gone.size(); ++i)
    gone.insert(gone.end(), gone[i]->children_.begin(), gone[i]->children_.end());
  // Only the top node needs unlinking; the lists below it go away with their nodes.
  auto& siblings = node->parent_ != nullptr ? node->parent_->children_ : roots_;
  std::erase(siblings, node);
  for (TTreeNode* dead : gone)
    if (dead == selected_) selected_ = nullptr;
  std::erase_if(nodes_, [&](const std::unique_ptr<TTreeNode>& owned) {
    return std::find(gone.begin(), gone.end(), owned.get()) != gone.end();
  });
  Invalidate();
}

// Selecting the node already selected succeeds without events. Otherwise OnChanging may refuse,
// and OnChange runs once selected_ is set.
bool TTreeView::MoveSelection(TTreeNode* node) {
  if (node == selected_) return true;
  bool allow = true;
  if (OnChanging) OnChanging(this, node, allow);
  if (!allow) return false;
  selected_ = node;
  Invalidate();
  if (OnChange) OnChange(this, node);
  return true;
}

// Handlers see the order of a real click: button down, selection, node click, click, button up.
// The point is the middle of the control, not the node's row. OnNodeClick runs even when the
// selection was refused.
void TTreeView::ClickNode(TTreeNode* node) {
  const int x = Width() / 2;
  const int y = Height() / 2;
  MouseDown(mbLeft, TShiftState(ssLeft), x, y);
  MoveSelection(node);
  if (OnNodeClick) OnNodeClick(this, node);
  Click();
  MouseUp(mbLeft, TShiftState(), x, y);
}

void TTreeView::DoubleClickNode(TTreeNode* node) {
  ClickNode(node);
  DblClick();
  // The handler may have cleared the tree.
  if (std::any_of(nodes_.begin(), nodes_.end(), [node](const auto& n) { return n.get() == node; }) &&
      node->HasChildren())
    node->Toggle();
}

// False means no selection, a read-only tree or a refusal by OnEditing. A cancelled edit gives
// true and leaves the text alone; otherwise the node takes whatever s holds after OnEdited.
bool TTreeView::EditLabel(const std::string& text, bool cancel) {
  TTreeNode* node = selected_;
  if (node == nullptr || readOnly_) return false;
  bool allow = true;
  if (OnEditing) OnEditing(this, node, allow);
  if (!allow) return false;
  if (cancel) {
    if (OnCancelEdit) OnCancelEdit(this, node);
    return true;
  }
  std::string s = text;
  if (OnEdited) OnEdited(this, node, s);
  // The handler may have cleared the tree.
  if (std::any_of(nodes_.begin(), nodes_.end(), [node](const auto& n) { return n.get() == node; })) node->SetText(s);
  return true;
}

void TTreeView::DefaultKeyDown(WORD key, TShiftState) {
  const std::vector<TTreeNode*> all = Nodes();
  // Only the nodes a person sees: every parent expanded.
  std::vector<TTreeNode*> shown;
  for (TTreeNode* node : all) {
    bool visible = true;
    // One collapsed ancestor at any height hides the node, so the climb stops at the first.
    for (TTreeNode* p = node->Parent(); p != nullptr && visible; p = p->Parent()) visible = p->Expanded();
    if (visible) shown.push_back(node);
  }
  if (shown.empty()) return;
  // With no selection, or one hidden in a collapsed branch, this is the end, and up and down both
  // go to the first shown node. At either edge of the list the selection stays put.
  const auto at = std::find(shown.begin(), shown.end(), selected_);
  switch (key) {
    case VK_UP:
      if (at == shown.end()) MoveSelection(shown.front());
      else if (at != shown.begin()) MoveSelection(*(at - 1));
      break;
    case VK_DOWN:
      if (at == shown.end()) MoveSelection(shown.front());
      else if (at + 1 != shown.end()) MoveSelection(*(at + 1));
      break;
    case VK_LEFT:
      if (selected_ != nullptr) selected_->Collapse();
      break;
    case VK_RIGHT:
      if (selected_ != nullptr) selected_->Expand();
      break;
    default:
      break;
  }
}

std::string TTreeView::DisplayValue() const { return selected_ != nullptr ? selected_->Text() : std::string(); }

}  // namespace ui
