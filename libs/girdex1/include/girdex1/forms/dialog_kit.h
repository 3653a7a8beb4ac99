#pragma once

#include <string>

#include "girdex1/exports.h"
#include "ui/form_kit.h"
#include "ui/owl/controls.h"
#include "ui/owl/dialog.h"

// The controls of the dialogs of both libraries, made by id through the form kit: unnamed, addressed
// as "#id".
namespace girdex1::kit {

// A control just made, given its id.
template <class T>
T* WithId(T* control, int id) {
  control->SetId(id);
  return control;
}

template <class T>
T* IdControl(ui::TWinControl* owner, ui::TWinControl* parent, int id, const char* caption, ui::TPlace place) {
  return WithId(ui::NewControl<T>(owner, parent, "", caption, place), id);
}

inline ui::TLabel* Label(ui::TWinControl* owner, ui::TWinControl* parent, const char* caption, ui::TPlace place,
                         int id = -1) {
  ui::TLabel* l = ui::NewLabel(owner, parent, "", caption, place);
  if (id != -1) l->SetId(id);
  return l;
}

inline ui::owl::TEdit* Edit(ui::TWinControl* owner, ui::TWinControl* parent, int id, ui::TPlace place,
                            int textLimit = 0) {
  auto* e = new ui::owl::TEdit(owner, textLimit);
  e->SetParent(parent);
  e->SetBounds(place.left, place.top, place.width, place.height);
  e->SetId(id);
  return e;
}

inline ui::TCheckBox* Check(ui::TWinControl* owner, ui::TWinControl* parent, int id, const char* caption,
                            ui::TPlace place) {
  return WithId(ui::NewCheckBox(owner, parent, "", caption, place), id);
}

inline ui::TRadioButton* Radio(ui::TWinControl* owner, ui::TWinControl* parent, int id, const char* caption,
                               ui::TPlace place) {
  return WithId(ui::NewRadioButton(owner, parent, "", caption, place), id);
}

inline ui::TButton* Button(ui::TWinControl* owner, ui::TWinControl* parent, int id, const char* caption,
                           ui::TPlace place) {
  return WithId(ui::NewButton(owner, parent, "", caption, place), id);
}

// OK, Cancel and Help in a row from (left, top); OK is the default button.
GIRDEX1_API void OkCancelHelp(ui::TWinControl* owner, int left, int top);

// A number as the lattice dialogs show it: printed with the format, then trailing zeros (and a point
// left alone) removed: 12.5 and 100, never 12.500000 or 100.000000.
GIRDEX1_API std::string TrimNumber(const char* format, double value);

// The number in an edit, 0 when it holds none.
GIRDEX1_API double EditNumber(const ui::TEdit& edit);
GIRDEX1_API int EditWhole(const ui::TEdit& edit);

}  // namespace girdex1::kit
