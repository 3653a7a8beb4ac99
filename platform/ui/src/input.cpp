/*
 * Plays a person's mouse and keyboard on controls by raising the events in the order real input
 * would. Mouse actions move the pointer first, press under a LeftButton guard and release at the
 * same point. Keys go through PressKey(), which tries menu shortcuts, then the form's dialog keys,
 * then the focused control; TypeText() feeds it one character at a time. ParseKey() turns a
 * written key name into the values PressKey() takes. The shared leftDown flag lets handlers learn
 * through LeftButtonDown() whether the button is held.
 */
#include "ui/input.h"

#include <cctype>

#include "ui/application.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/pagecontrol.h"
#include "ui/panel.h"
#include "ui/radiogroup.h"
#include "utf8.h"

namespace ui::input {

namespace {

bool leftDown = false;

// Holds the flag for a scope, so an early return or an exception in a handler cannot leave the
// button down.
struct LeftButton {
  LeftButton() { leftDown = true; }
  ~LeftButton() { leftDown = false; }
};

// Containers do not take the focus when clicked; neither do up-downs.
bool TakesFocusOnClick(const TWinControl& control) {
  return dynamic_cast<const TForm*>(&control) == nullptr && dynamic_cast<const TPanel*>(&control) == nullptr &&
         dynamic_cast<const TGroupBox*>(&control) == nullptr && dynamic_cast<const TTabSheet*>(&control) == nullptr &&
         dynamic_cast<const TUpDown*>(&control) == nullptr && dynamic_cast<const TPageControl*>(&control) == nullptr;
}

// The key a character is typed with on a US layout (0 when it has none there).
WORD KeyOfChar(TChar c, TShiftState& shift) {
  // Letter keys carry the code of the capital: 'a' and 'A' both give 'A', and only the capital
  // adds Shift.
  if (c >= U'a' && c <= U'z') return static_cast<WORD>(c - U'a' + 'A');
  if (c >= U'A' && c <= U'Z') {
    shift << ssShift;
    return static_cast<WORD>(c);
  }
  if (c >= U'0' && c <= U'9') return static_cast<WORD>(c);
  switch (c) {
    case U' ':
      return VK_SPACE;
    case U'.':
      return VK_OEM_PERIOD;
    case U',':
      return VK_OEM_COMMA;
    case U'-':
      return VK_OEM_MINUS;
    case U'+':
      shift << ssShift;
      return VK_OEM_PLUS;
    case U'=':
      return VK_OEM_PLUS;
    default:
      return 0;
  }
}

}  // namespace

bool LeftButtonDown() { return leftDown; }

bool Focus(TWinControl& control) {
  TForm* form = control.ParentForm();
  // A control outside a form has nobody to hold its focus, so it is refused as one that cannot
  // take it.
  if (form == nullptr || !control.CanFocus()) return false;
  return form->SetFocusedControl(&control);
}

namespace {

// Moves the pointer for a click and answers its place in the control.
TPoint PointerTo(TControl& control, const TPoint* screenAt) {
  const TPoint origin = control.ScreenOrigin();
  // Without a given point the middle is used: a control 80 wide at screen 100 puts the pointer at
  // 140, which is 40 in the control.
  const TPoint at = screenAt != nullptr ? *screenAt : TPoint{origin.X + control.Width() / 2, origin.Y + control.Height() / 2};
  Mouse().SetCursorPos(at);
  return {at.X - origin.X, at.Y - origin.Y};
}

}  // namespace

// Returns false when the control should take the focus and cannot; by then the pointer has moved,
// but no button event has been raised.
bool Click(TControl& control, const TPoint* screenAt) {
  const TPoint local = PointerTo(control, screenAt);
  const int x = local.X;
  const int y = local.Y;
  control.MouseMove(TShiftState(), x, y);
  {
    LeftButton pressed;
    // The focus moves before MouseDown, so exit handlers of the old control run before the press
    // is seen.
    if (auto* win = dynamic_cast<TWinControl*>(&control); win != nullptr && TakesFocusOnClick(*win))
      if (!Focus(*win)) return false;
    control.MouseDown(mbLeft, TShiftState(ssLeft), x, y);
  }
  // The guard has ended, so a click handler finds the button up, though MouseUp is raised only
  // after it.
  control.UserClick();
  control.MouseUp(mbLeft, TShiftState(), x, y);
  return true;
}

bool DoubleClick(TControl& control, const TPoint* screenAt) {
  if (!Click(control, screenAt)) return false;
  // Worked out again because handlers of the first click may have moved or resized the control.
  const TPoint local = PointerTo(control, screenAt);
  const int x = local.X;
  const int y = local.Y;
  {
    LeftButton pressed;
    control.MouseDown(mbLeft, TShiftState(ssLeft) << ssDouble, x, y);
  }
  control.DblClick();
  control.MouseUp(mbLeft, TShiftState(), x, y);
  return true;
}

void PressKey(TForm& form, WORD key, TShiftState shift, TChar character) {
  // Chosen once for the key and its character, so both reach the same control; with no focused
  // control the form receives them.
  TWinControl* receiver = form.FocusedControl() != nullptr ? form.FocusedControl() : &form;
  // Off when the form is itself the receiver, or it would see each event twice.
  const bool preview = form.KeyPreview() && receiver != &form;
  if (key != 0) {
    // A menu shortcut runs its item and goes no further.
    if (form.Menu() != nullptr)
      if (TMenuItem* item = form.Menu()->FindShortCut(TShortCut{key, shift})) {
        item->Click();
        // Neither the character nor KeyUp follows a shortcut.
        return;
      }
    // A key the dialog uses gives no KeyDown or character here, only KeyUp, sent to whichever
    // control has the focus afterwards.
    if (form.DialogKey(key, shift)) {
      TWinControl* up = form.FocusedControl() != nullptr ? form.FocusedControl() : &form;
      WORD k = key;
      if (form.KeyPreview() && up != &form) form.KeyUp(k, shift);
      if (k != 0) up->KeyUp(k, shift);
      return;
    }
    WORD k = key;
    if (preview) form.KeyDown(k, shift);
    // Handlers take k by reference and may zero it, which stops the later stages: the form can
    // keep a key from the control, and the control from its default action.
    if (k != 0) {
      receiver->KeyDown(k, shift);
      if (k != 0) receiver->DefaultKeyDown(k, shift);
    }
  }
  // The character was made from the key before anyone saw the key: it reaches the same window even
  // when a handler zeroed the key or moved the focus.
  if (character != 0) {
    TChar c = character;
    if (preview) form.KeyPress(c);
    if (c != 0) {
      receiver->KeyPress(c);
      if (c != 0) receiver->DefaultChar(c);
    }
  }
  if (key != 0) {
    // Looked up anew: if KeyDown moved the focus, the release goes to the new control.
    TWinControl* up = form.FocusedControl() != nullptr ? form.FocusedControl() : &form;
    WORD k = key;
    if (form.KeyPreview() && up != &form) form.KeyUp(k, shift);
    if (k != 0) up->KeyUp(k, shift);
  }
}

void TypeText(TForm& form, std::string_view text) {
  for (TChar c : detail::Decode(text)) {
    TShiftState shift;
    const WORD key = KeyOfChar(c, shift);
    // A character without a key on the layout has key 0 and so raises only the character events.
    PressKey(form, key, shift, c);
  }
}

bool Choose(TControl& control, int index) {
  // Pages are chosen without a call to Focus() here, so this case comes before the general one.
  if (auto* pages = dynamic_cast<TPageControl*>(&control)) {
    if (index < 0 || index >= pages->PageCount()) return false;
    return pages->SelectPageByUser(pages->Pages(index));
  }
  auto* win = dynamic_cast<TWinControl*>(&control);
  if (win == nullptr) return false;
  // The focus moves before the index is checked, so a bad index returns false with the focus
  // already changed.
  if (!Focus(*win)) return false;
  if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
    if (index < 0 || index >= combo->Items().Count()) return false;
    combo->SelectByUser(index);
    return true;
  }
  if (auto* list = dynamic_cast<TListBox*>(&control)) {
    if (index < 0 || index >= list->Items().Count()) return false;
    list->SelectByUser(index);
    return true;
  }
  if (auto* group = dynamic_cast<TRadioGroup*>(&control)) {
    if (index < 0 || index >= group->Items().Count()) return false;
    group->SetItemIndex(index);
    return true;
  }
  return false;
}

bool ClickUpDown(TUpDown& updown, TUDBtnType button) {
  const int x = updown.Width() / 2;
  // The upper arrow is btNext: at height 40 it is pressed at 10, the other at 30.
  const int y = button == btNext ? updown.Height() / 4 : updown.Height() * 3 / 4;
  updown.MouseMove(TShiftState(), x, y);
  {
    LeftButton pressed;
    updown.MouseDown(mbLeft, TShiftState(ssLeft), x, y);
  }
  updown.ClickArrow(button);
  updown.MouseUp(mbLeft, TShiftState(), x, y);
  return true;
}

bool HoldUpDown(TUpDown& updown, TUDBtnType button, int steps) {
  const int x = updown.Width() / 2;
  const int y = button == btNext ? updown.Height() / 4 : updown.Height() * 3 / 4;
  updown.MouseMove(TShiftState(), x, y);
  {
    LeftButton pressed;
    updown.MouseDown(mbLeft, TShiftState(ssLeft), x, y);
    // The steps run inside the guard, so handlers find the button held throughout, unlike in
    // ClickUpDown(); zero steps give just a press and release.
    for (int i = 0; i < steps; ++i) updown.ClickArrow(button);
  }
  updown.MouseUp(mbLeft, TShiftState(), x, y);
  return true;
}

void Hover(TControl& control, int x, int y) { control.MouseMove(TShiftState(), x, y); }

// With a null control no mouse events are raised and the menu opens at 0, 0. The popup component
// is set before Popup(), so that handlers run by it can already read it.
void PopupAndClick(TControl* control, TPopupMenu& menu, TMenuItem& item) {
  int x = 0;
  int y = 0;
  if (control != nullptr) {
    x = control->Width() / 2;
    y = control->Height() / 2;
    control->MouseMove(TShiftState(), x, y);
    control->MouseDown(mbRight, TShiftState(ssRight), x, y);
    control->MouseUp(mbRight, TShiftState(), x, y);
  }
  menu.SetPopupComponent(control);
  menu.Popup(x, y);
  item.Click();
}

// Prefixes may come in any order and letter case. A false result can leave shift and key changed,
// so they count only on true.
bool ParseKey(std::string_view name, WORD& key, TShiftState& shift, TChar& character) {
  shift = TShiftState();
  key = 0;
  character = 0;
  for (;;) {
    auto starts = [&](std::string_view prefix) {
      // Something must follow the prefix: in "Ctrl++" the last plus is the key itself, and a bare
      // "Ctrl+" is no prefix and fails.
      return name.size() > prefix.size() && SameText(name.substr(0, prefix.size()), prefix);
    };
    if (starts("Ctrl+")) {
      shift << ssCtrl;
      name.remove_prefix(5);
    } else if (starts("Shift+")) {
      shift << ssShift;
      name.remove_prefix(6);
    } else if (starts("Alt+")) {
      shift << ssAlt;
      name.remove_prefix(4);
    } else {
      break;
    }
  }
  struct Named {
    const char* name;
    WORD key;
    TChar character;
  };
  static const Named named[] = {
      {"Enter", VK_RETURN, 13},  {"Return", VK_RETURN, 13}, {"Esc", VK_ESCAPE, 27},     {"Escape", VK_ESCAPE, 27},
      {"Tab", VK_TAB, 0},        {"Backspace", VK_BACK, 8}, {"Space", VK_SPACE, U' '},  {"Up", VK_UP, 0},
      {"Down", VK_DOWN, 0},      {"Left", VK_LEFT, 0},      {"Right", VK_RIGHT, 0},     {"Home", VK_HOME, 0},
      {"End", VK_END, 0},        {"PageUp", VK_PRIOR, 0},   {"PageDown", VK_NEXT, 0},   {"Insert", VK_INSERT, 0},
      {"Delete", VK_DELETE, 0},  {"Del", VK_DELETE, 0},     {"F1", VK_F1, 0},           {"F2", VK_F2, 0},
      {"F3", VK_F3, 0},          {"F4", VK_F4, 0},          {"F5", VK_F5, 0},           {"F6", VK_F6, 0},
      {"F7", VK_F7, 0},          {"F8", VK_F8, 0},          {"F9", VK_F9, 0},           {"F10", VK_F10, 0},
      {"F11", VK_F11, 0},        {"F12", VK_F12, 0}};
  for (const Named& n : named)
    if (SameText(name, n.name)) {
      key = n.key;
      // With Ctrl or Alt held a named key types nothing, so Ctrl+Enter has character 0 instead of
      // 13.
      character = shift.Contains(ssCtrl) || shift.Contains(ssAlt) ? 0 : n.character;
      return true;
    }
  const std::u32string chars = detail::Decode(name);
  // What is left must be a single character, counted after decoding, so a letter of several bytes
  // passes.
  if (chars.size() != 1) return false;
  TChar c = chars[0];
  TShiftState implied;
  key = KeyOfChar(c, implied);
  // A capital after Ctrl or Alt is just how the key is written: "Ctrl+V" does not hold Shift,
  // while "V" alone does.
  if (c >= U'A' && c <= U'Z' && !shift.Contains(ssShift) && (shift.Contains(ssCtrl) || shift.Contains(ssAlt)))
    implied = TShiftState();
  if (implied.Contains(ssShift)) shift << ssShift;
  if (shift.Contains(ssCtrl)) {
    // Ctrl with a letter types its control character (Ctrl+V is 22).
    const TChar upper = c >= U'a' && c <= U'z' ? c - 32 : c;
    // 'V' is the 22nd letter, hence 22; a digit or sign with Ctrl gives 0.
    character = upper >= U'A' && upper <= U'Z' ? upper - U'A' + 1 : 0;
  } else if (shift.Contains(ssAlt)) {
    character = 0;
  } else {
    // "Shift+a" types 'A'; other characters stay as written, so "Shift+1" types '1'.
    character = shift.Contains(ssShift) && c >= U'a' && c <= U'z' ? c - 32 : c;
  }
  return true;
}

}  // namespace ui::input
