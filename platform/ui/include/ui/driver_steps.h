#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ui/export.h"

namespace ui {

// A whole number of a script that fits an int: 4294967299 is not 3, and 1e30 is no whole number.
inline bool IsWholeInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= 2147483647u;
  if (v.is_number_integer()) return v.get<std::int64_t>() >= -2147483648LL && v.get<std::int64_t>() <= 2147483647LL;
  return false;
}

class Driver;
class TForm;
class TControl;

// One script step being applied to a control, as the handler of the control's kind sees it.
class UI_API StepContext {
 public:
  TForm& Form() const { return form_; }
  const nlohmann::json& Body() const { return body_; }
  const std::string& Action() const { return action_; }
  // The control as the step names it ("pEdit_D", "#1001").
  const std::string& Name() const { return name_; }
  // The text under a key of the step; the step fails when it is missing or no text.
  std::string Text(const char* key) const;
  // Fails the step (DriverError), naming the step and the form before the reason.
  [[noreturn]] void Fail(const std::string& why) const;
  void Trace(const std::string& line) const;
  // Another control of the form, reached as the driver reaches the step's own (pages opened first).
  TControl& Reach(const std::string& name) const;

 private:
  friend class Driver;
  StepContext(Driver& driver, TForm& form, const nlohmann::json& body, std::size_t number, std::string action,
              std::string name);
  Driver& driver_;
  TForm& form_;
  const nlohmann::json& body_;
  std::size_t number_;
  std::string action_;
  std::string name_;
};

using StepHandler = std::function<void(TControl& control, const StepContext& step)>;
using StepKindTest = std::function<bool(const TControl& control)>;

// What a step action ({"<action>": "<control>", ...}) does to a control of a kind. Each control kind
// registers the steps it answers, in its own file; the driver knows no kind. Among the handlers of an
// action whose kind matches the control, the one registered last answers, so a kind derived from
// another can answer an action its own way. "click", "dblclick", "focus" and "popup" act on any
// control as a person would when no handler of its kind answers them; "key", "close", "clipboard"
// and "snapshot" belong to the form and take no handler.
// Returns an id for UnregisterStep.
UI_API int RegisterStep(const std::string& action, StepKindTest isKind, StepHandler handler);
UI_API void UnregisterStep(int id);

// The handler that answers an action for a control; nullptr when none does.
UI_API const StepHandler* FindStep(const std::string& action, const TControl& control);
// True when some control kind answers the action.
UI_API bool IsControlStep(const std::string& action);

// The steps of one control kind for as long as the object lives: a static object in the kind's file,
// or a local one in a test.
//   const ui::StepRegistration gridSteps{{"cell", CellStep<TStringGrid>}};
class UI_API StepRegistration {
 public:
  struct Entry {
    std::string action;
    StepKindTest isKind;
    StepHandler handler;
  };
  StepRegistration(std::initializer_list<Entry> entries);
  ~StepRegistration();
  StepRegistration(const StepRegistration&) = delete;
  StepRegistration& operator=(const StepRegistration&) = delete;

 private:
  std::vector<int> ids_;
};

// An entry of a StepRegistration for a control class.
template <class Kind>
StepRegistration::Entry StepFor(std::string action, std::function<void(Kind&, const StepContext&)> handler) {
  // Cast through a pointer: at -O2 GCC 12 takes the cast's own null test of `&c` for a comparison of ours.
  return {std::move(action), [](const TControl& c) { const TControl* p = &c; return dynamic_cast<const Kind*>(p) != nullptr; },
          [handler = std::move(handler)](TControl& c, const StepContext& step) { handler(dynamic_cast<Kind&>(c), step); }};
}

// Helpers the handlers share.
// A text in double quotes as the trace writes it.
UI_API std::string QuoteText(const std::string& text);
// A control's component name, else its class name.
UI_API std::string NameOf(const TControl& control);
// The item a "choose" step picks among these ("item": text or hotkey-free text, or "index"); fails the
// step with the items listed when there is no such item.
UI_API int ChosenItem(const StepContext& step, const std::vector<std::string>& items);

}  // namespace ui
