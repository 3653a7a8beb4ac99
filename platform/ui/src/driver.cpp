#include "ui/driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/beep.h"
#include "platform/files.h"

#include "ui/application.h"
#include "ui/driver_steps.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/wireframe.h"

namespace ui {

using nlohmann::json;

namespace {

// Steps any control takes when its kind has no handler of its own (the form's own steps: FindFormStep).
const char* const kAnyControlActions[] = {"click", "dblclick", "focus", "popup"};

std::string Describe(const TForm& form) { return form.ClassName() + " " + QuoteText(form.Caption()); }

std::string ResultName(TModalResult result) {
  const char* name = ButtonName(result);
  return *name != '\0' ? name : std::to_string(result);
}

bool IsAnswer(const json& step) { return step.contains("message") || step.contains("request"); }

std::string Brief(const json& step) {
  std::string text = step.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > 160) text = text.substr(0, 157) + "...";
  return text;
}

// A control of the form by component name (owned anywhere below the form, or placed on it).
TControl* FindByName(const TWinControl& parent, const std::string& name) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* c = parent.Controls(i);
    if (SameText(c->Name(), name)) return c;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TControl* found = FindByName(*w, name)) return found;
  }
  return nullptr;
}

TMenuItem* FindItem(TMenuItem& root, const std::string& nameOrCaption) {
  for (int i = 0; i < root.Count(); ++i) {
    TMenuItem* item = root.Items(i);
    if (SameText(item->Name(), nameOrCaption) || SameText(StripHotkey(item->Caption()), StripHotkey(nameOrCaption)))
      return item;
    if (TMenuItem* found = FindItem(*item, nameOrCaption)) return found;
  }
  return nullptr;
}

}  // namespace

Driver::Driver() = default;

Driver::~Driver() = default;

Driver& TheDriver() {
  static auto* driver = new Driver;  // lives as long as the process, as the application does
  // Every beep of the process goes to the trace (after whoever listened before).
  static const bool listening = [] {
    auto previous = std::make_shared<std::function<void()>>();
    *previous = platform::SetBeepListener([previous] {
      if (*previous) (*previous)();
      CurrentBackend().Beeped();
    });
    return true;
  }();
  (void)listening;
  return *driver;
}

void Driver::Reset() {
  queue_.clear();
  loaded_ = 0;
  failure_.clear();
  depth_ = 0;
  snapshotCount_ = 0;
  hostKeys_.clear();
}

void Driver::TakeHostKeys() {
  while (!queue_.empty() && queue_.front().body.is_object() && queue_.front().body.contains("hostkey")) {
    const Step step = queue_.front();
    queue_.pop_front();
    const json& key = step.body["hostkey"];
    if (key.is_string() && step.body.size() == 1) {
      Trace("host key " + key.get<std::string>() + " pressed");
      if (hostKeyPress_) hostKeyPress_(key.get<std::string>());
      continue;
    }
    if (!key.is_string() || !step.body.value("down", json(false)).is_boolean())
      Fail("step " + std::to_string(step.number) + ": a host key step is {\"hostkey\": \"ctrl\", \"down\": true}");
    const bool down = step.body.value("down", false);
    hostKeys_[key.get<std::string>()] = down;
    Trace("host key " + key.get<std::string>() + (down ? " down" : " up"));
  }
}

bool Driver::HostKeyDown(const std::string& key) {
  TakeHostKeys();
  const auto it = hostKeys_.find(key);
  return it != hostKeys_.end() && it->second;
}

void Driver::Load(const json& steps) {
  if (!steps.is_array()) throw DriverError("the steps must be a JSON array of objects");
  for (const json& step : steps) Push(step);
}

void Driver::Push(const json& step) {
  if (!step.is_object()) throw DriverError("step " + std::to_string(loaded_ + 1) + " is not an object: " + Brief(step));
  queue_.push_back(Step{step, ++loaded_});
}

void Driver::SetSnapshotFolder(const std::string& folder, bool everyForm) {
  snapshotFolder_ = folder;
  snapshotEveryForm_ = everyForm;
}

json Driver::PendingSteps() const {
  json out = json::array();
  for (const Step& s : queue_) out.push_back(s.body);
  return out;
}

std::string Driver::Indent() const { return std::string(static_cast<std::size_t>(std::max(0, depth_) * 2), ' '); }

void Driver::Trace(const std::string& line) {
  if (sink_) sink_(Indent() + line);
}

void Driver::Fail(const std::string& message) {
  if (failure_.empty()) failure_ = message;
  Trace("error: " + message);
  throw DriverError(message);
}

std::string Driver::Where(std::size_t number, const json& body, const TForm& form) const {
  return "step " + std::to_string(number) + " " + Brief(body) + ": form " + Describe(form);
}

void Driver::FormShown(TForm& form, bool modal) {
  Trace("form " + Describe(form) + (modal ? " shown" : " shown (modeless)"));
  if (watcher_) watcher_(form);
}

void Driver::FormHidden(TForm& form) {
  if (!form.Modal()) Trace("form " + form.ClassName() + " hidden");
}

void Driver::Beeped() { Trace("beep"); }

void Driver::Notice(const std::string& what) { Trace(what); }

void Driver::RunModal(TForm& form) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(depth_);
  form.PaintPendingControls();
  for (;;) {
    if (form.ModalDone()) break;
    if (Failed()) {
      Trace("form " + form.ClassName() + " cancelled: the run has failed");
      form.SetModalResult(mrCancel);
      if (!form.ModalDone()) form.SetModalResult(mrCancel);
      break;
    }
    TakeHostKeys();
    if (queue_.empty()) {
      if (strict_) Fail("the script ended while form " + Describe(form) + " is open (strict mode)");
      Trace("script ended: close box");
      form.Close();
      if (!form.ModalDone()) {
        Trace("form refused to close; cancelled");
        form.SetModalResult(mrCancel);
      }
      break;
    }
    const Step step = queue_.front();
    if (step.body.contains("message"))
      Fail(Where(step.number, step.body, form) + ": the step answers a message box, but no message box is shown");
    if (step.body.contains("request"))
      Fail(Where(step.number, step.body, form) + ": the step answers a request '" + step.body["request"].dump() +
           "', but the form waits for input");
    queue_.pop_front();
    ApplyStep(form, step);
    form.PaintPendingControls();
    Application().ProcessMessages();
  }
  if (snapshotEveryForm_ && form.Visible())
    Snapshot(form, std::to_string(++snapshotCount_) + "-" + form.ClassName() + ".png");
  --depth_;
  Trace("form " + form.ClassName() + " closed: " + ResultName(form.ModalResult()));
  ++depth_;
}

std::optional<json> Driver::TakeStepWith(const std::string& key) {
  TakeHostKeys();
  if (queue_.empty() || Failed() || !queue_.front().body.contains(key)) return std::nullopt;
  json body = std::move(queue_.front().body);
  queue_.pop_front();
  return body;
}

bool Driver::ApplyNextStep(TForm& form) {
  if (queue_.empty() || IsAnswer(queue_.front().body) || Failed()) return false;
  const Step step = queue_.front();
  queue_.pop_front();
  ApplyStep(form, step);
  form.PaintPendingControls();
  Application().ProcessMessages();
  return true;
}

void Driver::ApplyStep(TForm& form, const Step& step) {
  try {
    ApplyFormAction(form, step);
  } catch (const DriverError&) {
    throw;
  } catch (const std::exception& e) {
    // As the VCL application does with an exception out of an event handler: a message box shows it
    // and the form goes on.
    Trace(std::string("exception: ") + e.what());
    Application().ShowException(e);
  }
}

namespace {

// Child dialogs of one form may repeat ids: the control a person sees answers, else the first.
TControl* ShownById(const TWinControl& form, int id) {
  std::vector<const TWinControl*> open{&form};
  for (std::size_t i = 0; i < open.size(); ++i)
    for (int c = 0; c < open[i]->ControlCount(); ++c) {
      TControl* control = open[i]->Controls(c);
      if (!control->Visible()) continue;
      if (auto* sheet = dynamic_cast<const TTabSheet*>(control);
          sheet != nullptr && sheet->PageControl() != nullptr && sheet->PageControl()->ActivePage() != sheet)
        continue;
      if (control->Id() == id) return control;
      if (auto* win = dynamic_cast<const TWinControl*>(control)) open.push_back(win);
    }
  return form.FindControlById(id);
}

}  // namespace

TControl& Driver::Reach(TForm& form, std::size_t number, const json& body, const std::string& name) {
  TControl* control = nullptr;
  if (!name.empty() && name[0] == '#') {
    // "#A/#B": control B of the shown child dialog A (child dialogs of one form repeat ids).
    const TWinControl* within = &form;
    std::string rest = name;
    for (std::size_t slash; (slash = rest.find("/#")) != std::string::npos; rest = rest.substr(slash + 1)) {
      int outer = 0;
      try {
        outer = std::stoi(rest.substr(1, slash - 1));
      } catch (const std::exception&) {
        Fail(Where(number, body, form) + ": \"" + name + "\" is no control id");
      }
      within = dynamic_cast<TWinControl*>(ShownById(*within, outer));
      if (within == nullptr) Fail(Where(number, body, form) + ": no control \"" + name + "\"");
    }
    int id = 0;
    try {
      id = std::stoi(rest.substr(1));
    } catch (const std::exception&) {
      Fail(Where(number, body, form) + ": \"" + name + "\" is no control id");
    }
    control = ShownById(*within, id);
  } else if (SameText(form.Name(), name)) {
    control = &form;  // steps such as "hover" may name the form itself
  } else if (const std::size_t dot = name.find('.'); dot != std::string::npos) {
    // "Frame.Control": a control of a frame (frames of one kind name their controls alike).
    TComponent* owner = form.FindComponentDeep(name.substr(0, dot));
    if (owner != nullptr) control = dynamic_cast<TControl*>(owner->FindComponentDeep(name.substr(dot + 1)));
  } else {
    control = dynamic_cast<TControl*>(form.FindComponentDeep(name));
    if (control == nullptr || control->ParentForm() != &form) control = FindByName(form, name);
  }
  if (control == nullptr || control->ParentForm() != &form) Fail(Where(number, body, form) + ": no control \"" + name + "\"");
  // Hidden: the control or a container it sits in, or a page whose tab is hidden.
  std::vector<TTabSheet*> pagesToOpen;
  for (TControl* c = control; c != nullptr && c != &form; c = c->Parent()) {
    if (!c->Visible())
      Fail(Where(number, body, form) + ": control \"" + name + "\" is hidden" +
           (c != control ? " (its container \"" + NameOf(*c) + "\" is hidden)" : ""));
    if (auto* sheet = dynamic_cast<TTabSheet*>(c); sheet != nullptr && sheet->PageControl() != nullptr &&
                                                   sheet->PageControl()->ActivePage() != sheet) {
      if (!sheet->TabVisible() || !sheet->TabEnabled())
        Fail(Where(number, body, form) + ": control \"" + name + "\" is on page \"" + NameOf(*sheet) +
             "\", whose tab is " + (sheet->TabVisible() ? "disabled" : "hidden"));
      pagesToOpen.insert(pagesToOpen.begin(), sheet);
    }
  }
  if (!control->EffectiveEnabled()) Fail(Where(number, body, form) + ": control \"" + name + "\" is disabled");
  // A person clicks the page's tab first.
  for (TTabSheet* sheet : pagesToOpen) {
    TPageControl* pages = sheet->PageControl();
    Trace("choose " + NameOf(*pages) + " " + QuoteText(sheet->Caption()) + " (to reach " + name + ")");
    if (!input::Choose(*pages, sheet->PageIndex()))
      Fail(Where(number, body, form) + ": the page \"" + NameOf(*sheet) + "\" of control \"" + name + "\" could not be opened");
  }
  return *control;
}

namespace {

// The texts a snapshot drew, beside its picture (`<picture>.texts`), so that a run can be checked for
// what a person reads in it: every run with its place, width, the control that drew it and the
// characters the font had no glyph for.
json DrawnTexts(const TForm& form, const std::vector<DrawnText>& texts) {
  const auto tenth = [](double v) { return std::round(v * 10) / 10; };
  json runs = json::array();
  for (const DrawnText& t : texts)
    runs.push_back({{"text", t.text}, {"x", tenth(t.x)}, {"y", tenth(t.y)}, {"width", tenth(t.width)},
                    {"control", t.control}, {"missing", t.missingGlyphs},
                    {"box", {tenth(t.left), tenth(t.top), tenth(t.right), tenth(t.bottom)}}});
  return {{"form", form.ClassName()}, {"texts", runs}};
}

}  // namespace

void Driver::Snapshot(TForm& form, const std::string& path) {
  std::filesystem::path target(path);
  if (target.is_relative() && !snapshotFolder_.empty()) target = std::filesystem::path(snapshotFolder_) / target;
  form.PaintPendingControls();
  std::vector<DrawnText> texts;
  if (WriteWireframePng(form, target.string(), &texts) &&
      platform::WriteFileAtomic(target.string() + ".texts", DrawnTexts(form, texts).dump(1) + "\n"))
    Trace("snapshot " + target.string());
  else
    Trace("snapshot " + target.string() + " failed");
}

void Driver::ApplyFormAction(TForm& form, const Step& step) {
  const json& body = step.body;
  if (body.contains("form")) {
    const json& expected = body["form"];
    const std::string wanted = expected.is_string() ? expected.get<std::string>() : expected.dump();
    if (!SameText(wanted, form.ClassName()) && !SameText(wanted, form.Name()) && wanted != form.Caption())
      Fail(Where(step.number, body, form) + ": the step is for form \"" + wanted + "\"");
  }
  const std::string action = StepAction(form, step);
  if (action.empty()) {
    if (body.contains("form")) {
      Trace("form " + form.ClassName() + " as expected");
      return;
    }
    Fail(Where(step.number, body, form) + ": the step holds no known action");
  }
  const StepContext context(*this, form, body, step.number, action, std::string());
  if (const FormStep* formStep = FindFormStep(action)) (this->*formStep->apply)(context);
  else ApplyControlAction(context);
}

std::string Driver::StepAction(const TForm& form, const Step& step) {
  std::string action;
  for (const auto& [key, value] : step.body.items()) {
    const bool known = FindFormStep(key) != nullptr ||
                       std::ranges::find(kAnyControlActions, key) != std::end(kAnyControlActions) ||
                       IsControlStep(key);
    if (!known) continue;
    // "hold" with a number is the up-down step's count of steps, not the hold action.
    if (key == "hold" && !value.is_string()) continue;
    if (!action.empty())
      Fail(Where(step.number, step.body, form) + ": the step holds two actions, \"" + action + "\" and \"" + key + "\"");
    action = key;
  }
  return action;
}

// A step on a control: its kind's handler answers, else what any control does.
void Driver::ApplyControlAction(const StepContext& step) {
  const std::string name = step.Text(step.Action().c_str());
  TControl& control = step.Reach(name);
  // "at": [x, y] puts the mouse pointer there (screen pixels) for the step.
  const json& body = step.Body();
  if (body.contains("at")) {
    const json& at = body["at"];
    if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
      step.Fail("\"at\" must be [x, y] in pixels");
    Mouse().SetCursorPos({at[0].get<int>(), at[1].get<int>()});
  }
  const StepContext onControl(*this, step.Form(), body, step.number_, step.Action(), name);
  if (const StepHandler* handler = FindStep(step.Action(), control)) (*handler)(control, onControl);
  else ApplyToAnyControl(control, onControl);
}

// What a person does to any control: click it, double-click it, click into it, or right-click it and
// pick an item of its menu.
void Driver::ApplyToAnyControl(TControl& control, const StepContext& step) {
  TForm& form = step.Form();
  const std::string& action = step.Action();
  const std::string& name = step.Name();
  if (action == "click" || action == "dblclick") {
    Trace(action + " " + name);
    const TPoint pointer = Mouse().CursorPos();
    const TPoint* at = step.Body().contains("at") ? &pointer : nullptr;
    if (!(action == "click" ? input::Click(control, at) : input::DoubleClick(control, at))) {
      TWinControl* holder = form.FocusedControl();
      Trace("  " + action + " lost: the focus stayed in " + (holder != nullptr ? NameOf(*holder) : "the form"));
    }
  } else if (action == "focus") {
    auto* win = dynamic_cast<TWinControl*>(&control);
    if (win == nullptr) step.Fail("\"" + name + "\" cannot take the focus");
    Trace("focus " + name);
    if (!input::Focus(*win)) {
      TWinControl* holder = form.FocusedControl();
      Trace("  focus refused: it stayed in " + (holder != nullptr ? NameOf(*holder) : std::string("the form")));
    }
  } else if (action == "popup") {
    const std::string itemName = step.Text("item");
    TPopupMenu* menu = control.PopupMenu();
    if (step.Body().contains("menu")) menu = dynamic_cast<TPopupMenu*>(form.FindComponentDeep(step.Text("menu")));
    if (menu == nullptr) step.Fail("\"" + name + "\" has no popup menu");
    TMenuItem* item = FindItem(menu->Items(), itemName);
    if (item == nullptr) step.Fail("the popup menu \"" + menu->Name() + "\" has no item " + QuoteText(itemName));
    for (TMenuItem* i = item; i != nullptr; i = i->Parent()) {
      if (!i->Visible()) step.Fail("the menu item " + QuoteText(itemName) + " is hidden");
      if (!i->Enabled()) step.Fail("the menu item " + QuoteText(itemName) + " is disabled");
    }
    Trace("popup " + name + " " + QuoteText(StripHotkey(item->Caption())));
    input::PopupAndClick(&control, *menu, *item);
  } else {
    step.Fail("\"" + name + "\" (" + control.ClassName() + ") takes no \"" + action + "\" step");
  }
}

int Driver::ShowMessage(const MessageRequest& request) {
  std::string buttons;
  for (int id : request.buttons) {
    if (!buttons.empty()) buttons += '/';
    buttons += ButtonName(id);
  }
  const std::string label = QuoteText(request.text) + " caption " + QuoteText(request.caption) +
                            (request.icon.empty() ? "" : " [" + request.icon + "]") + " " + buttons;
  if (Failed()) {
    Trace("message " + label + " -> " + ButtonName(request.defaultButton) + " (the run has failed)");
    return request.defaultButton;
  }
  if (!queue_.empty() && queue_.front().body.contains("message")) {
    const Step step = queue_.front();
    queue_.pop_front();
    const json& body = step.body;
    std::string answer;
    if (body.contains("button") && body["button"].is_string()) answer = body["button"].get<std::string>();
    else if (body["message"].is_string()) answer = body["message"].get<std::string>();
    const std::string where = "step " + std::to_string(step.number) + " " + Brief(body) + ": message " + label;
    const int id = ButtonId(answer);
    if (id == 0 || std::find(request.buttons.begin(), request.buttons.end(), id) == request.buttons.end())
      Fail(where + ": the box has no button " + QuoteText(answer));
    if (body.contains("text") &&
        (!body["text"].is_string() || request.text.find(body["text"].get<std::string>()) == std::string::npos))
      Fail(where + ": the text does not hold " + body["text"].dump());
    Trace("message " + label + " -> " + ButtonName(id));
    return id;
  }
  if (strict_)
    Fail("message " + label + " is not answered by the script (strict mode)" +
         (queue_.empty() ? std::string() : "; the next step is " + Brief(queue_.front().body)));
  Trace("message " + label + " -> " + ButtonName(request.defaultButton) + " (default)");
  return request.defaultButton;
}

}  // namespace ui
