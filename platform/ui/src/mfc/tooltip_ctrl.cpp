/*
 * Keeps one hint text per control, replacing it when the control is added again. A relayed event
 * shows the text of the control under the pointer, or none while inactive.
 */
#include "ui/mfc/tooltip_ctrl.h"

namespace ui::mfc {

void CToolTipCtrl::AddTool(TControl* control, const std::string& text) {
  if (control == nullptr) return;
  for (Tool& tool : tools_)
    if (tool.control == control) {
      tool.text = text;
      return;
    }
  tools_.push_back({control, text});
}

std::string CToolTipCtrl::ToolText(const TControl* control) const {
  for (const Tool& tool : tools_)
    if (tool.control == control) return tool.text;
  return std::string();
}

void CToolTipCtrl::RelayEvent(const TControl* over) { shown_ = active_ ? ToolText(over) : std::string(); }

}  // namespace ui::mfc
