/*
 * Carries out script steps that press a key, choose a menu item, close the form, fill the
 * clipboard or take a snapshot. FindFormStep maps an action name to a handler, which reads its
 * arguments through the StepContext, checks them and then acts. A failed check goes to step.Fail,
 * and the code after it relies on that call not returning.
 */
#include <algorithm>
#include <filesystem>

#include "ui/application.h"
#include "ui/driver.h"
#include "ui/driver_steps.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/menu.h"

// The steps that belong to the form rather than to one of its controls.

namespace ui {

// The table is static, so the returned pointer stays valid; an action that is not in it gives
// null.
const Driver::FormStep* Driver::FindFormStep(const std::string& action) {
  static const FormStep kSteps[] = {
      {"key", &Driver::KeyStep},           {"close", &Driver::CloseStep},       {"clipboard", &Driver::ClipboardStep},
      {"snapshot", &Driver::SnapshotStep}, {"menu", &Driver::MenuStep},
  };
  const auto* found = std::ranges::find_if(kSteps, [&](const FormStep& s) { return action == s.action; });
  return found != std::end(kSteps) ? found : nullptr;
}

void Driver::KeyStep(const StepContext& step) {
  TForm& form = step.Form();
  const std::string keyName = step.Text("key");
  WORD key = 0;
  TShiftState shift;
  TChar character = 0;
  if (!input::ParseKey(keyName, key, shift, character)) step.Fail("unknown key " + QuoteText(keyName));
  if (step.Body().contains("to")) {
    const std::string name = step.Text("to");
    auto* win = dynamic_cast<TWinControl*>(&step.Reach(name));
    if (win == nullptr || !input::Focus(*win)) step.Fail("the focus cannot move into \"" + name + "\"");
  }
  // Read after the "to" move and traced before the key is pressed, since the key itself may move
  // the focus.
  TWinControl* target = form.FocusedControl();
  Trace("key " + keyName + (target != nullptr ? " at " + NameOf(*target) : ""));
  input::PressKey(form, key, shift, character);
}

void Driver::MenuStep(const StepContext& step) {
  TForm& form = step.Form();
  const std::string itemName = step.Text("menu");
  if (form.Menu() == nullptr) step.Fail("the form has no menu bar");
  TMenuItem* item = form.Menu()->FindItem(itemName);
  if (item == nullptr) step.Fail("the menu bar has no item " + QuoteText(itemName));
  if (!item->Reachable()) step.Fail("the menu item " + QuoteText(itemName) + " is hidden or disabled");
  if (item->Count() > 0) step.Fail("the menu item " + QuoteText(itemName) + " opens a submenu");
  std::string path = StripHotkey(item->Caption());
  // Stops below the topmost item, the one without a parent, so its caption stays out: "Save" under
  // "File" gives "File > Save".
  for (TMenuItem* p = item->Parent(); p != nullptr && p->Parent() != nullptr; p = p->Parent())
    path = StripHotkey(p->Caption()) + " > " + path;
  Trace("menu " + QuoteText(path));
  item->Click();
}

void Driver::CloseStep(const StepContext& step) {
  Trace("close");
  step.Form().Close();
}

void Driver::ClipboardStep(const StepContext& step) {
  Clipboard().SetAsText(step.Text("clipboard"));
  // Traces what the clipboard gives back, not the text of the step.
  Trace("clipboard " + QuoteText(Clipboard().AsText()));
}

void Driver::SnapshotStep(const StepContext& step) {
  const std::string name = step.Text("snapshot");
  const std::filesystem::path target(name);
  // Whole path parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
  const bool climbs = std::ranges::any_of(target, [](const std::filesystem::path& part) { return part == ".."; });
  // Where a backslash is no separator, "..\x" is a single part and would pass the ".." test, so
  // the raw name is searched for it as well.
  if (target.is_absolute() || climbs || name.find('\\') != std::string::npos)
    step.Fail("a snapshot is named by a relative path inside the output folder, not \"" + name + "\"");
  Snapshot(step.Form(), name);
}

}  // namespace ui
