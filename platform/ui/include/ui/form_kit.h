#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/export.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/pagecontrol.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/types.h"

// Creating a form's controls in code: every form of every library builds its controls through these,
// so a control is always named, parented and placed in one order (name, parent, bounds, caption).
// The order matters: a control whose SetBounds adjusts the height (a numeric edit) sees its parent's
// font, and a caption set last fires its change event before any handler is bound.

namespace ui {

// Where a control sits in its parent's client area.
struct TPlace {
  int left = 0, top = 0, width = 0, height = 0;
};

// A component owned (and freed) by `owner`, with that name; an empty name leaves it unnamed, which
// scripts cannot address (labels nobody acts on).
template <class T>
T* NewComponent(TComponent* owner, std::string_view name) {
  auto* c = new T(owner);
  if (!name.empty()) c->SetName(std::string(name));
  return c;
}

// A control named, put into `parent` (none: left without one) and placed.
template <class T>
T* NewControl(TComponent* owner, TWinControl* parent, std::string_view name, TPlace place) {
  static_assert(std::is_base_of_v<TControl, T>);
  auto* c = NewComponent<T>(owner, name);
  if (parent != nullptr) c->SetParent(parent);
  c->SetBounds(place.left, place.top, place.width, place.height);
  return c;
}

// The same with a caption (a null caption leaves the control's own).
template <class T>
T* NewControl(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption, TPlace place) {
  auto* c = NewControl<T>(owner, parent, name, place);
  if (caption != nullptr) c->SetCaption(caption);
  return c;
}

// A push button that ends a modal run with `result` (mrNone: it does not).
UI_API TButton* NewButton(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption,
                          TPlace place, TModalResult result = mrNone);
// Texts beside their controls take their width from their caption, measured in the toolkit's font
// metrics, unless `place` gives one: a width of 0 sizes the control to its text (a label keeps
// following its caption: AutoSize), a height of 0 takes the kind's usual height (13 a line for a label,
// 17 for a check box or radio button).
UI_API TLabel* NewLabel(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption,
                        TPlace place);
UI_API TCheckBox* NewCheckBox(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption,
                              TPlace place);
UI_API TRadioButton* NewRadioButton(TComponent* owner, TWinControl* parent, std::string_view name,
                                    const char* caption, TPlace place);
// A page appended to a page control.
UI_API TTabSheet* NewTabSheet(TComponent* owner, TPageControl* pages, std::string_view name, const char* caption);
// A radio group with its items.
UI_API TRadioGroup* NewRadioGroup(TComponent* owner, TWinControl* parent, std::string_view name, const char* caption,
                                  std::initializer_list<const char*> items, TPlace place);
// A menu item appended to `menu` (a popup's Items(), or a submenu).
UI_API TMenuItem* NewMenuItem(TComponent* owner, TMenuItem& menu, std::string_view name, const char* caption);

}  // namespace ui
