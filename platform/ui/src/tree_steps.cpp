// The steps of tree views: "node" (a person's click on a node, by its text or key) and "label" (an
// in-place edit of the selected node's label, or its cancel).
#include "ui/driver_steps.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/treeview.h"

namespace ui {
namespace {

void ClickNode(TTreeView& tree, const StepContext& step) {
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
  step.Trace("node " + step.Name() + " " + QuoteText(node->Text()));
  if (!input::Focus(tree)) step.Trace("  the focus stayed elsewhere");
  tree.ClickNode(node);
}

void EditLabel(TTreeView& tree, const StepContext& step) {
  const bool cancel = step.Body().value("cancel", false);
  const std::string text = cancel ? std::string() : step.Text("text");
  if (tree.Selected() == nullptr) step.Fail("\"" + step.Name() + "\" has no selected node to edit");
  step.Trace("label " + step.Name() + " " + (cancel ? std::string("cancelled") : QuoteText(text)));
  if (!tree.EditLabel(text, cancel)) step.Trace("  label edit refused");
}

const StepRegistration treeSteps{StepFor<TTreeView>("node", ClickNode), StepFor<TTreeView>("label", EditLabel)};

}  // namespace
}  // namespace ui
