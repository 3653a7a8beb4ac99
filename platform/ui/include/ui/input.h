#pragma once

#include <string>
#include <string_view>

#include "ui/export.h"
#include "ui/types.h"
#include "ui/updown.h"

namespace ui {

class TControl;
class TWinControl;
class TForm;
class TPopupMenu;
class TMenuItem;

// What a person's input does to the form model, whoever delivers it (the driver, or a back end with
// windows).
namespace input {

// True while a click is pressing the left mouse button (GetKeyState of VK_LBUTTON).
UI_API bool LeftButtonDown();

// Tabbing or clicking into a control: the focus moves there. False when it stayed where it was.
UI_API bool Focus(TWinControl& control);
// A left click: the mouse moves over the control (OnMouseMove), a focusable control takes the focus
// (a control that keeps the focus swallows the click: false), OnMouseDown, what the click does
// (a button clicks, a check box toggles, a radio button checks, a speed button goes down), OnMouseUp.
// The pointer moves to `screenAt` (pixels on the screen) when given, else to the control's middle;
// the mouse events get the pointer's place in the control.
UI_API bool Click(TControl& control, const TPoint* screenAt = nullptr);
// A double click: the click, then OnDblClick.
UI_API bool DoubleClick(TControl& control, const TPoint* screenAt = nullptr);
// A keystroke at the focused control of the form (or the form itself): dialog keys, KeyPreview,
// OnKeyDown, the window's own handling, the character through OnKeyPress, OnKeyUp.
UI_API void PressKey(TForm& form, WORD key, TShiftState shift, TChar character);
// Keystrokes for each character of a UTF-8 text.
UI_API void TypeText(TForm& form, std::string_view text);
// Chooses an item of a combo box, list box or radio group, or a page of a page control, by a
// person's click (the focus moves to the control first). False when refused.
UI_API bool Choose(TControl& control, int index);
UI_API bool ClickUpDown(TUpDown& updown, TUDBtnType button);
// Holding an arrow: one mouse down, `steps` steps of the arrow (auto-repeat), one mouse up.
UI_API bool HoldUpDown(TUpDown& updown, TUDBtnType button, int steps);
// The mouse moves over the control to (x, y) in its client area (OnMouseMove); no button is down.
UI_API void Hover(TControl& control, int x, int y);
// Right click on the control, then a click on the menu item.
UI_API void PopupAndClick(TControl* control, TPopupMenu& menu, TMenuItem& item);

// Key names of scripts: "Enter", "Esc", "Tab", "F1".."F12", "Up", "Down", "Left", "Right", "Home",
// "End", "PageUp", "PageDown", "Insert", "Delete", "Backspace", "Space", one character ("a", "5",
// "."), each with optional "Ctrl+", "Shift+", "Alt+" in front. False when the name is not known.
UI_API bool ParseKey(std::string_view name, WORD& key, TShiftState& shift, TChar& character);

}  // namespace input
}  // namespace ui
