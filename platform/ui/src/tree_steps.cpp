// The steps of tree views: "node" (a person's click on a node, by its text, key or absolute number;
// "double": true double-clicks it), "expand" (a person opens the node named by "text", "key" or
// "index", else the selected one; "open": false closes it) and "label" (an in-place edit of the selected
// node's label, or its cancel).
#include "ui/driver_steps.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/treeview.h"

namespace ui {
namespace {

TTreeNode* NamedNode(TTreeView& tree, const StepContext& step) {
  if (step.Body().contains("index")) {
    const int index = step.Body()["index"].get<int>();
    TTreeNode* node = tree.Item(index);
    if (node == nullptr)
      step.Fail("\"" + step.Name() + "\" has no node number " + std::to_string(index) + " (" +
                std::to_string(tree.Count()) + " nodes)");
    return node;
  }
  const bool byKey = step.Body().contains("key");
  const std::string wanted = byKey ? step.Text("key") : step.Text("text");
  TTreeNode* node = byKey ? tree.FindByKey(wanted) : tree.FindByText(wanted);
  if (node == nullptr) {
    std::string list;
    int shown = 0;
    for (TTreeNode* n : tree.Nodes()) {
      if (shown++ == 12) {
        list += ", ...";
        break;
      }
      list += (list.empty() ? "" : ", ") + QuoteText(n->Text());
    }
    step.Fail("\"" + step.Name() + "\" has no node " + (byKey ? "with key " : "") + QuoteText(wanted) +
              " (nodes: " + list + ")");
  }
  return node;
}

void ClickNode(TTreeView& tree, const StepContext& step) {
  TTreeNode* node = NamedNode(tree, step);
  const bool twice = step.Body().value("double", false);
  step.Trace(std::string(twice ? "double-click node " : "node ") + step.Name() + " " + QuoteText(node->Text()));
  if (!input::Focus(tree)) step.Trace("  the focus stayed elsewhere");
  if (twice) tree.DoubleClickNode(node);
  else tree.ClickNode(node);
}

void ExpandNode(TTreeView& tree, const StepContext& step) {
  const bool named = step.Body().contains("index") || step.Body().contains("key") || step.Body().contains("text");
  TTreeNode* node = named ? NamedNode(tree, step) : tree.Selected();
  if (node == nullptr) step.Fail("\"" + step.Name() + "\" has no selected node to expand");
  const bool open = step.Body().value("open", true);
  step.Trace(std::string(open ? "expand " : "collapse ") + step.Name() + " " + QuoteText(node->Text()));
  if (!(open ? node->Expand() : node->Collapse())) step.Trace("  refused");
}

void EditLabel(TTreeView& tree, const StepContext& step) {
  const bool cancel = step.Body().value("cancel", false);
  const std::string text = cancel ? std::string() : step.Text("text");
  if (tree.Selected() == nullptr) step.Fail("\"" + step.Name() + "\" has no selected node to edit");
  step.Trace("label " + step.Name() + " " + (cancel ? std::string("cancelled") : QuoteText(text)));
  if (!tree.EditLabel(text, cancel)) step.Trace("  label edit refused");
}

const StepRegistration treeSteps{StepFor<TTreeView>("node", ClickNode), StepFor<TTreeView>("label", EditLabel),
                                 StepFor<TTreeView>("expand", ExpandNode)};

}  // namespace
}  // namespace ui
