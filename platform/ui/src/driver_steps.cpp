/*
 * Keeps the registry that links an action name and a kind of control to the handler that performs
 * the step. StepRegistration objects add entries when constructed and remove them when destroyed,
 * and FindStep looks up the handler for a given control. StepContext gives a handler its
 * arguments, the trace and a way to fail with the step named. The text helpers at the end serve
 * handlers and messages.
 */
#include "ui/driver_steps.h"

#include <algorithm>

#include "ui/component.h"
#include "ui/control.h"
#include "ui/driver.h"
#include "ui/menu.h"

namespace ui {

namespace {

struct Registered {
  int id = 0;
  std::string action;
  StepKindTest isKind;
  StepHandler handler;
};

// Lives as long as the process: kinds register from static objects of the toolkit and the libraries.
std::vector<Registered>& Registry() {
  // Created on first use, so static objects can register in any order of initialization. It is
  // never deleted, so their destructors can still unregister at exit.
  static auto* registry = new std::vector<Registered>;
  return *registry;
}

}  // namespace

StepContext::StepContext(Driver& driver, TForm& form, const nlohmann::json& body, std::size_t number,
                         std::string action, std::string name)
    : driver_(driver), form_(form), body_(body), number_(number), action_(std::move(action)), name_(std::move(name)) {}

// A missing key and a value that is no text both fail the step; an empty text is accepted.
std::string StepContext::Text(const char* key) const {
  if (!body_.contains(key) || !body_[key].is_string()) Fail(std::string("\"") + key + "\" must be a text");
  return body_[key].get<std::string>();
}

void StepContext::Fail(const std::string& why) const { driver_.Fail(driver_.Where(number_, body_, form_) + ": " + why); }

void StepContext::Trace(const std::string& line) const { driver_.Trace(line); }

TControl& StepContext::Reach(const std::string& name) const { return driver_.Reach(form_, number_, body_, name); }

// Ids start at 1 and are not reused, so a stale id given to UnregisterStep removes nothing.
int RegisterStep(const std::string& action, StepKindTest isKind, StepHandler handler) {
  static int lastId = 0;
  Registry().push_back({++lastId, action, std::move(isKind), std::move(handler)});
  return lastId;
}

void UnregisterStep(int id) {
  std::erase_if(Registry(), [id](const Registered& r) { return r.id == id; });
}

// Searches from the newest entry back, so a later registration overrides an earlier one that
// accepts the same control. The pointer leads into the vector and must not be kept across a
// registration or removal.
const StepHandler* FindStep(const std::string& action, const TControl& control) {
  const auto& registry = Registry();
  for (auto it = registry.rbegin(); it != registry.rend(); ++it)
    if (it->action == action && it->isKind(control)) return &it->handler;
  return nullptr;
}

// Tells whether the action is registered for some kind of control, whichever control the step
// names.
bool IsControlStep(const std::string& action) {
  return std::ranges::any_of(Registry(), [&](const Registered& r) { return r.action == action; });
}

StepRegistration::StepRegistration(std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) ids_.push_back(RegisterStep(e.action, e.isKind, e.handler));
}

StepRegistration::~StepRegistration() {
  for (int id : ids_) UnregisterStep(id);
}

// Quoting as JSON turns a line break into \n, which keeps a traced text on one line.
std::string QuoteText(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NameOf(const TControl& control) { return control.Name().empty() ? control.ClassName() : control.Name(); }

// "index" counts from 0 and wins over "item"; with three items 0..2 are valid.
int ChosenItem(const StepContext& step, const std::vector<std::string>& items) {
  const nlohmann::json& body = step.Body();
  if (body.contains("index")) {
    if (!IsWholeInt(body["index"])) step.Fail("\"index\" must be a whole number");
    const int index = body["index"].get<int>();
    if (index < 0 || index >= static_cast<int>(items.size()))
      step.Fail("\"" + step.Name() + "\" has no item " + std::to_string(index) + " (it has " +
                std::to_string(items.size()) + ")");
    return index;
  }
  const std::string item = step.Text("item");
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == item || StripHotkey(items[i]) == item) return static_cast<int>(i);
  std::string list;
  for (std::size_t i = 0; i < items.size() && i < 12; ++i) list += (i ? ", " : "") + QuoteText(items[i]);
  if (items.size() > 12) list += ", ...";
  step.Fail("\"" + step.Name() + "\" has no item " + QuoteText(item) + " (items: " + list + ")");
}

}  // namespace ui
