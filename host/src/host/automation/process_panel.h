#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/application7.h"

// The property panel of an API-7 process as the host keeps it: what the library built through the
// panel's interfaces (application7.h), shown while a cursor process of the document runs bound to the
// process (document 216) and driven there by the script's panel steps.

namespace host {

struct PanelButton {
  std::int32_t id = 0;
  dt::app7::Variant picture;
  bool checked = false;
  bool enabled = true;
  std::string text;
};

struct PanelControl {
  std::int32_t kind = 0;
  std::int32_t id = 0;
  std::string caption, hint, tip;
  bool enabled = true;
  bool input = true;
  std::int32_t number = 0;
  std::int32_t style = 0;
  std::int32_t object = 0;
  dt::app7::Variant value;
  dt::app7::Variant minimum, maximum;  // none: no range
  std::vector<dt::app7::Variant> values;
  std::vector<PanelButton> buttons;
  dt::app7::Variant module;
  std::int32_t firstFlag = 0, firstNumber = 0, secondFlag = 0, secondNumber = 0;  // edit fields
  std::int32_t shown = 0;                                                         // a preview's object
  int redraws = 0;
};

struct PanelPage {
  std::string caption;
  bool visible = true;
  bool active = false;
  std::vector<std::shared_ptr<PanelControl>> controls;
};

struct ProcessPanel {
  std::string caption;
  std::int32_t layout = 0;
  bool visible = true;
  std::int32_t setting18 = 0;
  std::vector<std::shared_ptr<PanelPage>> pages;

  // The control of that id, else the button group holding a button of that id; null when none.
  std::shared_ptr<PanelControl> Find(std::int32_t id) const;
};

// The host's side of a process: its panel and the sinks advised on it.
class ProcessHost {
 public:
  virtual ~ProcessHost() = default;
  virtual ProcessPanel& Panel() = 0;
  // Sends an event to every sink in order of advice; true when every sink answered true (and when
  // there is none). A sink's failed call counts as a false answer.
  virtual bool Fire(std::int32_t dispid, const std::vector<dt::app7::EventArgument>& arguments) = 0;
  // A control's COM object, with one reference for the caller.
  virtual dt::com::IUnknown* ControlObject(const std::shared_ptr<PanelControl>& control) = 0;
};

// The host side of a process object a library hands back (null for any other object).
ProcessHost* ProcessHostOf(dt::com::IUnknown* process);

// A new process object (slot 15 of the application) with one reference for the caller.
dt::app7::IProcess* NewProcess7();

}  // namespace host
