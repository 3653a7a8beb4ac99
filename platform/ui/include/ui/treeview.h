#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/export.h"
#include "ui/toolbar.h"

namespace ui {

class TTreeView;

// Adding a node under a key no node has, or with a key another node has.
class UI_API ETreeViewError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One node of a tree view: its text, an optional key unique in the tree, bold and expanded marks and
// a number the form keeps with it.
class UI_API TTreeNode {
 public:
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  const std::string& Key() const { return key_; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  bool Expanded() const { return expanded_; }
  // Silent: no expand or collapse event (filling from code).
  void SetExpanded(bool expanded);
  // Expands or collapses as the control does it: OnExpanding/OnCollapsing may refuse, then
  // OnExpanded/OnCollapsed. A node without children only takes the mark. False when refused.
  bool Expand();
  bool Collapse();
  bool Toggle() { return expanded_ ? Collapse() : Expand(); }
  // The node's image and its state image (-1 none), as the tree's owner numbers them.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int index) { stateIndex_ = index; }
  // The image shown while the node is selected (-1: its image).
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index) { selectedIndex_ = index; }
  std::intptr_t Data() const { return data_; }
  void SetData(std::intptr_t data) { data_ = data; }
  TTreeNode* Parent() const { return parent_; }
  const std::vector<TTreeNode*>& Children() const { return children_; }
  // Depth below the root (a top node is 0).
  int Level() const;
  // The node's number among all nodes in display order, expanded or not (the first is 0).
  int AbsoluteIndex() const;
  bool HasChildren() const { return !children_.empty(); }
  TTreeView& TreeView() const { return tree_; }

 private:
  friend class TTreeView;
  TTreeNode(TTreeView& tree, TTreeNode* parent, std::string key, std::string text)
      : tree_(tree), parent_(parent), key_(std::move(key)), text_(std::move(text)) {}
  TTreeView& tree_;
  TTreeNode* parent_;
  std::string key_;
  std::string text_;
  bool bold_ = false;
  bool expanded_ = false;
  std::intptr_t data_ = 0;
  int imageIndex_ = -1;
  int stateIndex_ = -1;
  int selectedIndex_ = -1;
  std::vector<TTreeNode*> children_;
};

// A tree view: the one model of the VCL's TTreeView and the forms runtime's tree view.
//   Filling from code and SetSelected fire nothing.
//   A person's click on a node: OnMouseDown, the selection moves (OnChanging, then OnChange when it moved),
//   OnNodeClick, OnClick, OnMouseUp. Up and Down move the selection to the node shown above or below (OnChange); Left and
//   Right collapse and expand.
//   A person's double click on a node: the click, OnDblClick, then a node with children expands or
//   collapses (the expand events below). Enter is a key like any other (OnKeyDown, OnKeyUp).
//   Expanding or collapsing by a person (Left, Right, double click) or by Expand/Collapse fires
//   OnExpanding/OnExpanded or OnCollapsing/OnCollapsed; SetExpanded fires nothing.
//   In-place label edit by a person (EditLabel): OnEditing may refuse it; the new text goes through
//   OnEdited, which may change it, and becomes the node's text; a cancelled edit fires OnCancelEdit and
//   changes nothing. A read-only tree takes no label edit.
class UI_API TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  ~TTreeView() override;

  // A node as the last child of `parent` (nullptr: at the root). A key ("" none) must be unique:
  // ETreeViewError otherwise, and nothing is added.
  TTreeNode* Add(TTreeNode* parent, const std::string& key, const std::string& text);
  // The same under the node with the parent key ("" the root); ETreeViewError when no node has it.
  TTreeNode* AddUnder(const std::string& parentKey, const std::string& key, const std::string& text);
  // The node with the key; nullptr when none.
  TTreeNode* FindByKey(const std::string& key) const;
  // The first node with the text, in display order; nullptr when none.
  TTreeNode* FindByText(const std::string& text) const;
  // Every node in display order (parents before their children).
  std::vector<TTreeNode*> Nodes() const;
  int Count() const { return static_cast<int>(nodes_.size()); }
  // The node with that absolute number (display order); nullptr outside 0..Count()-1.
  TTreeNode* Item(int absoluteIndex) const;
  void Clear();
  // Removes the node with everything below it (a selection inside it goes); fires nothing.
  void Delete(TTreeNode* node);
  // The pictures the nodes' image numbers name (none by default).
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images) { images_ = images; }

  TTreeNode* Selected() const { return selected_; }
  void SetSelected(TTreeNode* node) { selected_ = node; Invalidate(); }
  // Moves the selection with the events of a person's move (OnChanging may refuse, then OnChange);
  // the MFC tree's SelectItem. False when refused.
  bool Select(TTreeNode* node) { return MoveSelection(node); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }

  // A person's click on a node (see above).
  void ClickNode(TTreeNode* node);
  // A person's double click on a node (see above).
  void DoubleClickNode(TTreeNode* node);
  // A person's in-place edit of the selected node's label: the text typed, or a cancel. False when
  // no edit could start.
  bool EditLabel(const std::string& text, bool cancel);

  // Before the selection moves to Node (nullptr: none); AllowChange false keeps it.
  std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)> OnChanging;
  std::function<void(TObject* Sender, TTreeNode* Node)> OnChange;
  // Every click on a node, moved or not (after OnChange, before OnClick).
  std::function<void(TObject* Sender, TTreeNode* Node)> OnNodeClick;
  std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowEdit)> OnEditing;
  std::function<void(TObject* Sender, TTreeNode* Node, std::string& S)> OnEdited;
  std::function<void(TObject* Sender, TTreeNode* Node)> OnCancelEdit;
  std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)> OnExpanding;
  std::function<void(TObject* Sender, TTreeNode* Node)> OnExpanded;
  std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowCollapse)> OnCollapsing;
  std::function<void(TObject* Sender, TTreeNode* Node)> OnCollapsed;

  unsigned WantKeys() const override { return wkArrows; }
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  std::string DisplayValue() const override;

 private:
  bool MoveSelection(TTreeNode* node);
  std::vector<std::unique_ptr<TTreeNode>> nodes_;
  std::vector<TTreeNode*> roots_;
  TTreeNode* selected_ = nullptr;
  bool readOnly_ = false;
  TImageList* images_ = nullptr;
};

}  // namespace ui
