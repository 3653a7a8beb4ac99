#include "ui/treeview.h"

#include <algorithm>

#include "ui/driver_steps.h"
#include "ui/input.h"

namespace ui {
namespace {

void Collect(const TTreeNode& node, std::vector<TTreeNode*>& out) {
  for (int i = 0; i < node.Count(); ++i) {
    out.push_back(node.Item(i));
    Collect(*node.Item(i), out);
  }
}

std::vector<TTreeNode*> InOrder(const TTreeNodes& nodes) {
  std::vector<TTreeNode*> out;
  for (const auto& root : nodes.Roots()) {
    out.push_back(root.get());
    Collect(*root, out);
  }
  return out;
}

}  // namespace

int TTreeNode::AbsoluteIndex() const {
  if (tree_ == nullptr) return -1;
  const auto all = InOrder(tree_->Items());
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == this) return static_cast<int>(i);
  }
  return -1;
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text, std::intptr_t data) {
  auto node = std::make_unique<TTreeNode>();
  node->tree_ = &tree_;
  node->parent_ = parent;
  node->text_ = text;
  node->data_ = data;
  TTreeNode* added = node.get();
  (parent ? parent->children_ : roots_).push_back(std::move(node));
  return added;
}

int TTreeNodes::Count() const { return static_cast<int>(InOrder(*this).size()); }

TTreeNode* TTreeNodes::Item(int absoluteIndex) const {
  const auto all = InOrder(*this);
  return absoluteIndex >= 0 && absoluteIndex < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(absoluteIndex)]
                                                                             : nullptr;
}

void TTreeNodes::Clear() {
  tree_.NodesCleared();
  roots_.clear();
}

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner), items_(*this) {
  SetTabStop(true);
  SetColor(clWindow);
}

TTreeView::~TTreeView() { OnChange = nullptr; }

void TTreeView::SetSelected(TTreeNode* node) {
  if (node == selected_) return;
  selected_ = node;
  if (OnChange) OnChange(this, node);
}

void TTreeView::SelectByUser(TTreeNode* node) { SetSelected(node); }

void TTreeView::NodesCleared() { SetSelected(nullptr); }

void TTreeView::DefaultKeyDown(WORD key, TShiftState shift) {
  const auto all = InOrder(items_);
  if (all.empty() || (key != VK_UP && key != VK_DOWN)) {
    TWinControl::DefaultKeyDown(key, shift);
    return;
  }
  int at = selected_ ? selected_->AbsoluteIndex() : -1;
  at = key == VK_DOWN ? std::min(at + 1, static_cast<int>(all.size()) - 1) : std::max(at - 1, 0);
  SelectByUser(all[static_cast<std::size_t>(at)]);
}

std::string TTreeView::DisplayValue() const { return selected_ ? selected_->Text() : std::string(); }

namespace {

// {"choose": "pTreeView", "item": "node text"} or "index": a person's click on the node.
void ChooseNode(TTreeView& tree, const StepContext& step) {
  const auto all = InOrder(tree.Items());
  std::vector<std::string> texts;
  for (const TTreeNode* n : all) texts.push_back(n->Text());
  const int index = ChosenItem(step, texts);
  step.Trace("choose " + step.Name() + " " + QuoteText(texts[static_cast<std::size_t>(index)]));
  if (!input::Focus(tree)) {
    step.Trace("  choose refused");
    return;
  }
  tree.SelectByUser(all[static_cast<std::size_t>(index)]);
}

const StepRegistration treeSteps{StepFor<TTreeView>("choose", ChooseNode)};

}  // namespace

}  // namespace ui
