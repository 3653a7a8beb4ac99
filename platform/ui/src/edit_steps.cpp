// The "type" step of the controls that take typing: edits and editable combo boxes.
#include "ui/combobox.h"
#include "ui/driver_steps.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/input.h"
#include "utf8.h"

namespace ui {
namespace {

// Typing goes key by key through the control's events, each of which may look at the whole text: a
// step types at most this many characters, so a script cannot make a run crawl.
constexpr std::size_t kMaxTypedCharacters = 4096;

// The focus moves into the control, its text is selected (or the caret goes to its end), the
// characters are typed as keystrokes, then Tab leaves it unless the step says "leave": false.
void TypeInto(TWinControl& control, const StepContext& step, const std::function<void(bool append)>& select) {
  TForm& form = step.Form();
  const std::string& name = step.Name();
  const std::string typed = step.Text("text");
  if (const std::size_t length = detail::Decode(typed).size(); length > kMaxTypedCharacters)
    step.Fail("\"type\" types at most " + std::to_string(kMaxTypedCharacters) + " characters into \"" + name +
              "\" (the text has " + std::to_string(length) + ")");
  if (!input::Focus(control)) {
    TWinControl* holder = form.FocusedControl();
    step.Fail("the focus cannot move into \"" + name + "\"" +
              (holder != nullptr ? " (it stays in \"" + NameOf(*holder) + "\")" : ""));
  }
  step.Trace("type " + name + " " + QuoteText(typed));
  select(step.Body().value("append", false));
  // Typing nothing over the selection deletes it.
  if (typed.empty()) input::PressKey(form, VK_BACK, TShiftState(), 8);
  input::TypeText(form, typed);
  if (control.Text() != typed) step.Trace("  " + name + " holds " + QuoteText(control.Text()));
  if (step.Body().value("leave", true) && form.FocusedControl() == &control && !form.ModalResult()) {
    input::PressKey(form, VK_TAB, TShiftState(), 0);
    if (form.FocusedControl() == &control) step.Trace("  focus stayed in " + name);
  }
}

void TypeIntoEdit(TEdit& edit, const StepContext& step) {
  TypeInto(edit, step, [&](bool append) {
    if (append) edit.SetSelStart(1 << 30);
    else edit.SelectAll();
  });
}

void TypeIntoCombo(TComboBox& combo, const StepContext& step) {
  if (combo.Style() == csDropDownList)
    step.Fail("cannot type into \"" + step.Name() + "\" (" + combo.ClassName() + "; use choose)");
  TypeInto(combo, step, [&](bool append) {
    if (!append) combo.SelectAll();
  });
}

const StepRegistration editSteps{StepFor<TEdit>("type", TypeIntoEdit), StepFor<TComboBox>("type", TypeIntoCombo)};

}  // namespace
}  // namespace ui
