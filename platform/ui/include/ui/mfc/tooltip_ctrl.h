#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/export.h"

namespace ui::mfc {

// The system's tooltip control of a dialog: tools (a control and its text), activated once, and the
// mouse moves relayed to it. The text of the tool under the pointer is the one shown; the headless
// screen shows nothing, so the shown text is recorded for steps and tests.
class UI_API CToolTipCtrl {
 public:
  explicit CToolTipCtrl(TWinControl& parent) : parent_(parent) {}

  void AddTool(TControl* control, const std::string& text);
  void Activate(bool active) { active_ = active; }
  bool Active() const { return active_; }
  // A mouse move over `over` (nullptr: over no tool).
  void RelayEvent(const TControl* over);
  const std::string& ShownText() const { return shown_; }
  std::string ToolText(const TControl* control) const;
  TWinControl& Parent() const { return parent_; }

 private:
  struct Tool {
    const TControl* control;
    std::string text;
  };
  TWinControl& parent_;
  std::vector<Tool> tools_;
  bool active_ = false;
  std::string shown_;
};

}  // namespace ui::mfc
