/*
 * Drives a tree view straight from code, with its form never shown, and checks which events fire
 * and in what order. The fixture builds two roots, one of them with a child, and its handlers
 * append to one log string, so a test compares a whole sequence in a single check. A test that
 * wants a fresh sequence clears the log first; gtest builds a new fixture for each test, so no
 * state carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/form.h"
#include "ui/treeview.h"

namespace ui {
namespace {

class TreeEvents : public ::testing::Test {
 protected:
  // The tree is created with the form as its owner, so form has to stay declared before tree:
  // members are initialised in declaration order.
  TreeEvents() : tree(*new TTreeView(&form)) {
    tree.SetParent(&form);
    group = tree.Add(nullptr, "", "group");
    leaf = tree.Add(group, "", "leaf");
    other = tree.Add(nullptr, "", "other");
    tree.OnExpanding = [this](TObject*, TTreeNode* n, bool& allow) {
      log += "expanding " + n->Text() + ";";
      // The entry is logged before the answer is given, so a refused expansion still leaves
      // "expanding" in the log, without "expanded".
      allow = allowExpand;
    };
    tree.OnExpanded = [this](TObject*, TTreeNode* n) { log += "expanded " + n->Text() + ";"; };
    tree.OnCollapsing = [this](TObject*, TTreeNode* n, bool&) { log += "collapsing " + n->Text() + ";"; };
    tree.OnCollapsed = [this](TObject*, TTreeNode* n) { log += "collapsed " + n->Text() + ";"; };
    tree.OnChange = [this](TObject*, TTreeNode* n) { log += "change " + n->Text() + ";"; };
    tree.OnDblClick = [this](TObject*) { log += "dblclick;"; };
  }
  TForm form{nullptr};
  TTreeView& tree;
  TTreeNode *group, *leaf, *other;
  std::string log;
  bool allowExpand = true;
};

// Numbers run depth first: the child of the collapsed group takes 1 and pushes the second root to
// 2. Numbers outside the tree give null.
TEST_F(TreeEvents, AbsoluteNumbersFollowDisplayOrderExpandedOrNot) {
  EXPECT_EQ(group->AbsoluteIndex(), 0);
  EXPECT_EQ(leaf->AbsoluteIndex(), 1);
  EXPECT_EQ(other->AbsoluteIndex(), 2);
  EXPECT_EQ(tree.Item(2), other);
  EXPECT_EQ(tree.Item(3), nullptr);
  EXPECT_EQ(tree.Item(-1), nullptr);
}

TEST_F(TreeEvents, ExpandAndCollapseFireTheirEventsButSetExpandedDoesNot) {
  group->SetExpanded(true);
  group->SetExpanded(false);
  EXPECT_EQ(log, "");
  EXPECT_TRUE(group->Expand());
  EXPECT_TRUE(group->Collapse());
  EXPECT_EQ(log, "expanding group;expanded group;collapsing group;collapsed group;");
  log.clear();
  allowExpand = false;
  EXPECT_FALSE(group->Expand());
  EXPECT_FALSE(group->Expanded());
  EXPECT_EQ(log, "expanding group;");
}

TEST_F(TreeEvents, DoubleClickSelectsThenTogglesANodeWithChildren) {
  tree.DoubleClickNode(group);
  // Selection comes first, then the double click, then the toggle. A node without children stops
  // after the click.
  EXPECT_EQ(log, "change group;dblclick;expanding group;expanded group;");
  log.clear();
  tree.DoubleClickNode(other);
  EXPECT_EQ(log, "change other;dblclick;");
}

TEST_F(TreeEvents, ArrowKeysExpandAndCollapseThroughTheEvents) {
  // Selecting from code leaves no "change" in the log, and the keys need a selected node to act
  // on.
  tree.SetSelected(group);
  tree.DefaultKeyDown(VK_RIGHT, TShiftState());
  tree.DefaultKeyDown(VK_LEFT, TShiftState());
  EXPECT_EQ(log, "expanding group;expanded group;collapsing group;collapsed group;");
}

TEST_F(TreeEvents, SelectAsksBeforeMovingAndDeleteTakesTheWholeBranch) {
  bool allow = false;
  // allow is captured by reference, so changing the variable below changes the handler's next
  // answer.
  tree.OnChanging = [&](TObject*, TTreeNode* n, bool& allowChange) {
    log += "changing " + n->Text() + ";";
    allowChange = allow;
  };
  EXPECT_FALSE(tree.Select(leaf));
  EXPECT_EQ(tree.Selected(), nullptr);
  allow = true;
  EXPECT_TRUE(tree.Select(leaf));
  EXPECT_EQ(log, "changing leaf;changing leaf;change leaf;");
  // The selected leaf goes with its parent, which clears the selection and leaves one node of
  // three.
  tree.Delete(group);
  EXPECT_EQ(tree.Selected(), nullptr);
  EXPECT_EQ(tree.Count(), 1);
  EXPECT_EQ(tree.Item(0), other);
  EXPECT_EQ(tree.FindByText("leaf"), nullptr);
}

}  // namespace
}  // namespace ui
