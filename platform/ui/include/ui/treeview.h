#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

class TTreeView;

// A node of a tree view: its text, a number the form keeps with it (a command, an index) and its
// children.
class UI_API TTreeNode {
 public:
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  std::intptr_t Data() const { return data_; }
  void SetData(std::intptr_t data) { data_ = data; }
  TTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int index) const { return children_.at(static_cast<std::size_t>(index)).get(); }
  // Position among all nodes of the tree, in display order (parents before their children).
  int AbsoluteIndex() const;

 private:
  friend class TTreeNodes;
  TTreeView* tree_ = nullptr;
  TTreeNode* parent_ = nullptr;
  std::string text_;
  std::intptr_t data_ = 0;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

// The nodes of a tree view. Item(i) walks them in display order.
class UI_API TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView& tree) : tree_(tree) {}
  // A node at the end of the top level (parent nullptr) or of a parent's children.
  TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, std::intptr_t data);
  TTreeNode* AddObject(const std::string& text, std::intptr_t data) { return AddChildObject(nullptr, text, data); }
  int Count() const;
  TTreeNode* Item(int absoluteIndex) const;
  void Clear();
  const std::vector<std::unique_ptr<TTreeNode>>& Roots() const { return roots_; }

 private:
  TTreeView& tree_;
  std::vector<std::unique_ptr<TTreeNode>> roots_;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;

// Tree view. Selecting a node, from code or by a person's click, fires OnChange with the node (as the
// VCL's TVN_SELCHANGED does); clearing the nodes selects none and fires OnChange with none.
class UI_API TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* AOwner);
  ~TTreeView() override;
  TTreeNodes& Items() { return items_; }
  const TTreeNodes& Items() const { return items_; }
  TTreeNode* Selected() const { return selected_; }
  void SetSelected(TTreeNode* node);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  bool ShowButtons() const { return showButtons_; }
  void SetShowButtons(bool value) { showButtons_ = value; }
  bool ShowRoot() const { return showRoot_; }
  void SetShowRoot(bool value) { showRoot_ = value; }
  bool ShowLines() const { return showLines_; }
  void SetShowLines(bool value) { showLines_ = value; }
  // A person's click on a node.
  void SelectByUser(TTreeNode* node);

  TTVChangedEvent OnChange;

  unsigned WantKeys() const override { return wkArrows; }
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  std::string DisplayValue() const override;

  // Internal: the nodes are going.
  void NodesCleared();

 private:
  TTreeNodes items_;
  TTreeNode* selected_ = nullptr;
  bool readOnly_ = false;
  bool showButtons_ = true;
  bool showRoot_ = true;
  bool showLines_ = true;
};

}  // namespace ui
