#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "host/automation/panel_form.h"
#include "host/automation/process_panel.h"

namespace host {

// The panel of a process while a cursor process of the document runs bound to it: shown as a form,
// it takes the script's panel steps between the cursor's steps.
//   {"panel": 3215, "value": 500}   a value typed or chosen in the control of that id (event 2)
//   {"panel": 3255, "click": true}  a click on the button of that id (event 3)
//   {"panel": "ok"} / "cancel" / "help"   the panel's own commands (event 1 with 1, 2 or 8); OK asks
//                                   the library whether the process may finish (event 4) and ends it
//                                   only when it may
class PanelSteps {
 public:
  enum Outcome { kNoStep, kDone, kFinished, kCancelled };
  explicit PanelSteps(ProcessHost& process);
  // Carries out the next step when it is a panel step.
  Outcome TakeStep();

 private:
  Outcome Command(const std::string& command);
  void Value(const std::shared_ptr<PanelControl>& control, const nlohmann::json& value, const std::string& where);
  void Click(const std::shared_ptr<PanelControl>& control, std::int32_t id, const std::string& where);
  ProcessHost& process_;
  PanelForm form_;
};

}  // namespace host
