/*
 * Connects the event slots of controls to a dialog's dispatch function, and sets check marks
 * without raising a click. HookNotifications finds the control by id and wraps whatever handler
 * its slot already holds, so hooks stack up instead of replacing each other. A notification the
 * control cannot send is refused with EComponentError. Hooking the same code twice therefore
 * dispatches it twice.
 */
#include "ui/message_map.h"

#include <algorithm>
#include <utility>

#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/listbox.h"
#include "ui/radiobutton.h"

namespace ui {
namespace {

// Runs the control's own handler first, then the dispatch.
TNotifyEvent Chained(TNotifyEvent before, std::function<void()> after) {
  // Both callables are moved into the closure, which then takes the place of the old handler in
  // the same slot.
  return [before = std::move(before), after = std::move(after)](TObject* sender) {
    if (before) before(sender);
    after();
  };
}

bool Has(const std::vector<TNotify>& codes, TNotify code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// It never returns, so the code after a null check that calls it may use the pointer.
[[noreturn]] void Refuse(int id, TControl& control, TNotify code) {
  throw EComponentError("элемент управления " + std::to_string(id) + " (" + control.ClassName() +
                        ") не посылает уведомления " +
                        NotifyName(code));
}

}  // namespace

const char* NotifyName(TNotify code) {
  switch (code) {
    case TNotify::Clicked:
      return "Clicked";
    case TNotify::DoubleClicked:
      return "DoubleClicked";
    case TNotify::Change:
      return "Change";
    case TNotify::SelChange:
      return "SelChange";
    case TNotify::SetFocus:
      return "SetFocus";
    case TNotify::KillFocus:
      return "KillFocus";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

void HookNotifications(TWinControl& dialog, int id, const std::vector<TNotify>& codes,
                       const std::function<void(int id, TNotify code)>& dispatch) {
  TControl* control = dialog.FindControlById(id);
  if (control == nullptr)
    throw EComponentError("карта сообщений называет элемент управления " + std::to_string(id) + ", которого нет в " +
                          dialog.ClassName());
  // Copies dispatch, id and code into the handler, because the handler outlives this call and its
  // reference parameters.
  auto send = [dispatch, id](TNotify code) { return [dispatch, id, code] { dispatch(id, code); }; };
  auto* edit = dynamic_cast<TEdit*>(control);
  auto* combo = dynamic_cast<TComboBox*>(control);
  auto* list = dynamic_cast<TListBox*>(control);
  auto* window = dynamic_cast<TWinControl*>(control);

  for (TNotify code : codes) {
    switch (code) {
      case TNotify::Clicked:
        // A list box's OnClick slot serves SelChange below, so Clicked is refused for it, as it is
        // for edits and combo boxes.
        if (list != nullptr || edit != nullptr || combo != nullptr) Refuse(id, *control, code);
        control->OnClick = Chained(std::move(control->OnClick), send(code));
        break;
      case TNotify::DoubleClicked:
        control->OnDblClick = Chained(std::move(control->OnDblClick), send(code));
        break;
      case TNotify::Change:
        if (edit != nullptr) {
          edit->OnChange = Chained(std::move(edit->OnChange), send(code));
        } else if (combo != nullptr) {
          combo->OnChange = Chained(std::move(combo->OnChange), send(code));
        } else {
          Refuse(id, *control, code);
        }
        break;
      // One code, two slots: a combo box reports a choice through OnSelect, a list box through
      // OnClick.
      case TNotify::SelChange:
        if (combo != nullptr) {
          combo->OnSelect = Chained(std::move(combo->OnSelect), send(code));
        } else if (list != nullptr) {
          list->OnClick = Chained(std::move(list->OnClick), send(code));
        } else {
          Refuse(id, *control, code);
        }
        break;
      case TNotify::SetFocus:
        // Focus events exist only on windowed controls; a plain TControl has no OnEnter or OnExit
        // to hook.
        if (window == nullptr) Refuse(id, *control, code);
        window->OnEnter = Chained(std::move(window->OnEnter), send(code));
        break;
      case TNotify::KillFocus:
        if (window == nullptr) Refuse(id, *control, code);
        window->OnExit = Chained(std::move(window->OnExit), send(code));
        break;
    }
  }
  // A person's choice in a combo box reaches OnChange when OnSelect is empty: the choice is no edit.
  if (combo != nullptr && Has(codes, TNotify::Change) && !combo->OnSelect) combo->OnSelect = [](TObject*) {};
}

void SetCheckQuietly(TControl& button, bool checked) {
  // Takes OnClick out for the length of the call and puts it back in the destructor, so the
  // handler also returns when the EComponentError below is thrown. A handler assigned to the
  // button in the meantime would be overwritten.
  struct Muted {
    TControl& control;
    TNotifyEvent saved;
    ~Muted() { control.OnClick = std::move(saved); }
  } muted{button, std::exchange(button.OnClick, nullptr)};
  if (auto* box = dynamic_cast<TCheckBox*>(&button)) {
    box->SetChecked(checked);
  } else if (auto* radio = dynamic_cast<TRadioButton*>(&button)) {
    radio->SetChecked(checked);
  } else {
    throw EComponentError("У " + button.ClassName() + " нет состояния отметки");
  }
}

}  // namespace ui
