#include "ui/driver.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/beep.h"

#include "ui/application.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/updown.h"
#include "ui/wireframe.h"

namespace ui {

using nlohmann::json;

namespace {

const char* const kActions[] = {"type",  "click",  "dblclick", "focus", "check",     "choose",
                                "key",   "updown", "popup",    "close", "clipboard", "snapshot"};

std::string Quote(const std::string& text) { return json(text).dump(-1, ' ', false, json::error_handler_t::replace); }

std::string Describe(const TForm& form) { return form.ClassName() + " " + Quote(form.Caption()); }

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

std::string NameOf(const TControl& control) {
  return control.Name().empty() ? control.ClassName() : control.Name();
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

std::string Driver::Where(const Step& step, const TForm& form) const {
  return "step " + std::to_string(step.number) + " " + Brief(step.body) + ": form " + Describe(form);
}

void Driver::FormShown(TForm& form, bool modal) {
  Trace("form " + Describe(form) + (modal ? " shown" : " shown (modeless)"));
}

void Driver::FormHidden(TForm& form) {
  if (!form.Modal()) Trace("form " + form.ClassName() + " hidden");
}

void Driver::Beeped() { Trace("beep"); }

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
      Fail(Where(step, form) + ": the step answers a message box, but no message box is shown");
    if (step.body.contains("request"))
      Fail(Where(step, form) + ": the step answers a request '" + step.body["request"].dump() +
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
    MessageRequest request;
    request.text = e.what();
    request.caption = Application().Title();
    request.icon = "error";
    request.buttons = {IDOK};
    request.defaultButton = IDOK;
    ShowMessage(request);
  }
}

TControl& Driver::Reach(TForm& form, const Step& step, const std::string& name) {
  TControl* control = nullptr;
  if (!name.empty() && name[0] == '#') {
    int id = 0;
    try {
      id = std::stoi(name.substr(1));
    } catch (const std::exception&) {
      Fail(Where(step, form) + ": \"" + name + "\" is no control id");
    }
    control = form.FindControlById(id);
  } else {
    control = dynamic_cast<TControl*>(form.FindComponentDeep(name));
    if (control == nullptr || control->ParentForm() != &form) control = FindByName(form, name);
  }
  if (control == nullptr || control->ParentForm() != &form) Fail(Where(step, form) + ": no control \"" + name + "\"");
  // Hidden: the control or a container it sits in, or a page whose tab is hidden.
  std::vector<TTabSheet*> pagesToOpen;
  for (TControl* c = control; c != nullptr && c != &form; c = c->Parent()) {
    if (!c->Visible())
      Fail(Where(step, form) + ": control \"" + name + "\" is hidden" +
           (c != control ? " (its container \"" + NameOf(*c) + "\" is hidden)" : ""));
    if (auto* sheet = dynamic_cast<TTabSheet*>(c); sheet != nullptr && sheet->PageControl() != nullptr &&
                                                   sheet->PageControl()->ActivePage() != sheet) {
      if (!sheet->TabVisible())
        Fail(Where(step, form) + ": control \"" + name + "\" is on page \"" + NameOf(*sheet) +
             "\", whose tab is hidden");
      pagesToOpen.insert(pagesToOpen.begin(), sheet);
    }
  }
  if (!control->EffectiveEnabled()) Fail(Where(step, form) + ": control \"" + name + "\" is disabled");
  // A person clicks the page's tab first.
  for (TTabSheet* sheet : pagesToOpen) {
    TPageControl* pages = sheet->PageControl();
    Trace("choose " + NameOf(*pages) + " " + Quote(sheet->Caption()) + " (to reach " + name + ")");
    if (!input::Choose(*pages, sheet->PageIndex()))
      Fail(Where(step, form) + ": the page \"" + NameOf(*sheet) + "\" of control \"" + name + "\" could not be opened");
  }
  return *control;
}

void Driver::Snapshot(TForm& form, const std::string& path) {
  std::filesystem::path target(path);
  if (target.is_relative() && !snapshotFolder_.empty()) target = std::filesystem::path(snapshotFolder_) / target;
  form.PaintPendingControls();
  if (WriteWireframePng(form, target.string())) Trace("snapshot " + target.string());
  else Trace("snapshot " + target.string() + " failed");
}

void Driver::ApplyFormAction(TForm& form, const Step& step) {
  const json& body = step.body;
  if (body.contains("form")) {
    const json& expected = body["form"];
    const std::string wanted = expected.is_string() ? expected.get<std::string>() : expected.dump();
    if (!SameText(wanted, form.ClassName()) && !SameText(wanted, form.Name()) && wanted != form.Caption())
      Fail(Where(step, form) + ": the step is for form \"" + wanted + "\"");
  }
  std::string action;
  for (const char* a : kActions)
    if (body.contains(a)) {
      if (!action.empty()) Fail(Where(step, form) + ": the step holds two actions, \"" + action + "\" and \"" + a + "\"");
      action = a;
    }
  if (action.empty()) {
    if (body.contains("form")) {
      Trace("form " + form.ClassName() + " as expected");
      return;
    }
    Fail(Where(step, form) + ": the step holds no known action");
  }
  auto text = [&](const char* key) -> std::string {
    if (!body.contains(key) || !body[key].is_string()) Fail(Where(step, form) + ": \"" + key + "\" must be a text");
    return body[key].get<std::string>();
  };

  if (action == "type") {
    const std::string name = text("type");
    const std::string typed = text("text");
    TControl& control = Reach(form, step, name);
    auto* edit = dynamic_cast<TEdit*>(&control);
    auto* combo = dynamic_cast<TComboBox*>(&control);
    if (edit == nullptr && (combo == nullptr || combo->Style() == csDropDownList))
      Fail(Where(step, form) + ": cannot type into \"" + name + "\" (" + control.ClassName() +
           (combo != nullptr ? "; use choose" : "") + ")");
    auto& win = static_cast<TWinControl&>(control);
    if (!input::Focus(win)) {
      TWinControl* holder = form.FocusedControl();
      Fail(Where(step, form) + ": the focus cannot move into \"" + name + "\"" +
           (holder != nullptr ? " (it stays in \"" + NameOf(*holder) + "\")" : ""));
    }
    Trace("type " + name + " " + Quote(typed));
    if (!body.value("append", false)) {
      if (edit != nullptr) edit->SelectAll();
      else combo->SelectAll();
    } else if (edit != nullptr) {
      edit->SetSelStart(1 << 30);
    }
    // Typing nothing over the selection deletes it.
    if (typed.empty()) input::PressKey(form, VK_BACK, TShiftState(), 8);
    input::TypeText(form, typed);
    if (control.Text() != typed) Trace("  " + name + " holds " + Quote(control.Text()));
    if (body.value("leave", true) && form.FocusedControl() == &win && !form.ModalResult()) {
      input::PressKey(form, VK_TAB, TShiftState(), 0);
      if (form.FocusedControl() == &win) Trace("  focus stayed in " + name);
    }
  } else if (action == "click" || action == "dblclick") {
    const std::string name = text(action.c_str());
    TControl& control = Reach(form, step, name);
    Trace(action + " " + name);
    if (!(action == "click" ? input::Click(control) : input::DoubleClick(control))) {
      TWinControl* holder = form.FocusedControl();
      Trace("  " + action + " lost: the focus stayed in " + (holder != nullptr ? NameOf(*holder) : "the form"));
    }
  } else if (action == "focus") {
    const std::string name = text("focus");
    auto* win = dynamic_cast<TWinControl*>(&Reach(form, step, name));
    if (win == nullptr) Fail(Where(step, form) + ": \"" + name + "\" cannot take the focus");
    Trace("focus " + name);
    if (!input::Focus(*win)) {
      TWinControl* holder = form.FocusedControl();
      Trace("  focus refused: it stayed in " + (holder != nullptr ? NameOf(*holder) : std::string("the form")));
    }
  } else if (action == "check") {
    const std::string name = text("check");
    TControl& control = Reach(form, step, name);
    const json value = body.value("value", json(true));
    if (auto* box = dynamic_cast<TCheckBox*>(&control)) {
      TCheckBoxState wanted = cbUnchecked;
      if (value.is_boolean()) wanted = value.get<bool>() ? cbChecked : cbUnchecked;
      else if (value == "grayed" && box->AllowGrayed()) wanted = cbGrayed;
      else Fail(Where(step, form) + ": \"" + name + "\" cannot take the state " + value.dump());
      Trace("check " + name + " " + value.dump());
      for (int i = 0; i < 3 && box->State() != wanted; ++i)
        if (!input::Click(*box)) break;
      if (box->State() != wanted) Trace("  " + name + " is " + box->DisplayValue());
    } else if (auto* radio = dynamic_cast<TRadioButton*>(&control)) {
      if (value != json(true)) Fail(Where(step, form) + ": a radio button \"" + name + "\" can only be checked");
      Trace("check " + name + " true");
      if (!radio->Checked()) input::Click(*radio);
      if (!radio->Checked()) Trace("  " + name + " is unchecked");
    } else {
      Fail(Where(step, form) + ": \"" + name + "\" is no check box or radio button (" + control.ClassName() + ")");
    }
  } else if (action == "choose") {
    const std::string name = text("choose");
    TControl& control = Reach(form, step, name);
    std::vector<std::string> items;
    if (auto* combo = dynamic_cast<TComboBox*>(&control))
      for (int i = 0; i < combo->Items().Count(); ++i) items.push_back(combo->Items()[i]);
    else if (auto* list = dynamic_cast<TListBox*>(&control))
      for (int i = 0; i < list->Items().Count(); ++i) items.push_back(list->Items()[i]);
    else if (auto* group = dynamic_cast<TRadioGroup*>(&control))
      for (int i = 0; i < group->Items().Count(); ++i) items.push_back(group->Items()[i]);
    else if (auto* pages = dynamic_cast<TPageControl*>(&control))
      for (int i = 0; i < pages->PageCount(); ++i) items.push_back(pages->Pages(i)->Caption());
    else
      Fail(Where(step, form) + ": cannot choose in \"" + name + "\" (" + control.ClassName() + ")");
    int index = -1;
    if (body.contains("index")) {
      if (!body["index"].is_number_integer()) Fail(Where(step, form) + ": \"index\" must be a whole number");
      index = body["index"].get<int>();
      if (index < 0 || index >= static_cast<int>(items.size()))
        Fail(Where(step, form) + ": \"" + name + "\" has no item " + std::to_string(index) + " (it has " +
             std::to_string(items.size()) + ")");
    } else {
      const std::string item = text("item");
      for (std::size_t i = 0; i < items.size() && index < 0; ++i)
        if (items[i] == item || StripHotkey(items[i]) == item) index = static_cast<int>(i);
      if (index < 0) {
        std::string list;
        for (std::size_t i = 0; i < items.size() && i < 12; ++i) list += (i ? ", " : "") + Quote(items[i]);
        if (items.size() > 12) list += ", ...";
        Fail(Where(step, form) + ": \"" + name + "\" has no item " + Quote(item) + " (items: " + list + ")");
      }
    }
    if (auto* pages = dynamic_cast<TPageControl*>(&control); pages != nullptr && !pages->Pages(index)->TabVisible())
      Fail(Where(step, form) + ": the tab of page " + Quote(items[static_cast<std::size_t>(index)]) + " is hidden");
    Trace("choose " + name + " " + Quote(items[static_cast<std::size_t>(index)]));
    if (!input::Choose(control, index)) Trace("  choose refused");
  } else if (action == "key") {
    const std::string keyName = text("key");
    WORD key = 0;
    TShiftState shift;
    TChar character = 0;
    if (!input::ParseKey(keyName, key, shift, character)) Fail(Where(step, form) + ": unknown key " + Quote(keyName));
    if (body.contains("to")) {
      const std::string name = text("to");
      auto* win = dynamic_cast<TWinControl*>(&Reach(form, step, name));
      if (win == nullptr || !input::Focus(*win)) Fail(Where(step, form) + ": the focus cannot move into \"" + name + "\"");
    }
    TWinControl* target = form.FocusedControl();
    Trace("key " + keyName + (target != nullptr ? " at " + NameOf(*target) : ""));
    input::PressKey(form, key, shift, character);
  } else if (action == "updown") {
    const std::string name = text("updown");
    auto* updown = dynamic_cast<TUpDown*>(&Reach(form, step, name));
    if (updown == nullptr) Fail(Where(step, form) + ": \"" + name + "\" is no up-down");
    const std::string button = body.value("button", std::string("up"));
    if (button != "up" && button != "down") Fail(Where(step, form) + ": \"button\" must be \"up\" or \"down\"");
    Trace("updown " + name + " " + button);
    input::ClickUpDown(*updown, button == "up" ? btNext : btPrev);
  } else if (action == "popup") {
    const std::string name = text("popup");
    const std::string itemName = text("item");
    TControl& control = Reach(form, step, name);
    TPopupMenu* menu = control.PopupMenu();
    if (body.contains("menu")) menu = dynamic_cast<TPopupMenu*>(form.FindComponentDeep(text("menu")));
    if (menu == nullptr) Fail(Where(step, form) + ": \"" + name + "\" has no popup menu");
    TMenuItem* item = FindItem(menu->Items(), itemName);
    if (item == nullptr) Fail(Where(step, form) + ": the popup menu \"" + menu->Name() + "\" has no item " + Quote(itemName));
    for (TMenuItem* i = item; i != nullptr; i = i->Parent()) {
      if (!i->Visible()) Fail(Where(step, form) + ": the menu item " + Quote(itemName) + " is hidden");
      if (!i->Enabled()) Fail(Where(step, form) + ": the menu item " + Quote(itemName) + " is disabled");
    }
    Trace("popup " + name + " " + Quote(StripHotkey(item->Caption())));
    input::PopupAndClick(&control, *menu, *item);
  } else if (action == "close") {
    Trace("close");
    form.Close();
  } else if (action == "clipboard") {
    Clipboard().SetAsText(text("clipboard"));
    Trace("clipboard " + Quote(Clipboard().AsText()));
  } else if (action == "snapshot") {
    Snapshot(form, text("snapshot"));
  }
}

int Driver::ShowMessage(const MessageRequest& request) {
  std::string buttons;
  for (int id : request.buttons) {
    if (!buttons.empty()) buttons += '/';
    buttons += ButtonName(id);
  }
  const std::string label = Quote(request.text) + " caption " + Quote(request.caption) +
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
      Fail(where + ": the box has no button " + Quote(answer));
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

json Driver::TakeRequestAnswer(std::string kind, json defaultAnswer, std::string prompt) {
  const std::string label = kind + " " + Quote(prompt);
  if (Failed()) {
    Trace("request " + label + " -> " + defaultAnswer.dump() + " (the run has failed)");
    return defaultAnswer;
  }
  if (!queue_.empty()) {
    const Step& front = queue_.front();
    if (front.body.contains("request") && front.body["request"] == kind) {
      const Step step = front;
      queue_.pop_front();
      json answer;
      if (step.body.value("cancel", false)) answer = nullptr;
      else if (step.body.contains("value")) answer = step.body["value"];
      else Fail("step " + std::to_string(step.number) + " " + Brief(step.body) + ": a request answer needs \"value\" or \"cancel\"");
      Trace("request " + label + " -> " + (answer.is_null() ? std::string("cancel") : answer.dump()));
      return answer;
    }
  }
  if (strict_)
    Fail("request " + label + " is not answered by the script (strict mode)" +
         (queue_.empty() ? std::string() : "; the next step is " + Brief(queue_.front().body)));
  Trace("request " + label + " -> " + (defaultAnswer.is_null() ? std::string("cancel") : defaultAnswer.dump()) +
        " (default)");
  return defaultAnswer;
}

}  // namespace ui
