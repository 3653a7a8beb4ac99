#pragma once

#include <initializer_list>
#include <string>

#include "rizizi/forms/base_dlg.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/types.h"

// Controls of the development forms as their pages lay them out.

namespace rizizi {

// The library's layout of the common controls (their usual sizes), made through the toolkit's kit.
ui::TGroupBox* NewGroupBox(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                           int left, int top, int width, int height);
ui::TCheckBox* NewCheckBox(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                           int left, int top);
ui::TRadioButton* NewRadioButton(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                                 int left, int top);
ui::TRadioGroup* NewRadioGroup(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                               std::initializer_list<const char*> items, int left, int top, int width, int height);

// A number as the forms show it.
std::string NumberText(double value);
// The shortest text that reads back as the same single-precision value (the stored fields are
// floats; their double expansion would show digits nobody typed).
std::string FloatText(float value);
// Puts a value into an edit without its change handler acting (the form's updating state is held).
void ShowNumber(TDlg& form, ui::TControl* edit, double value);
void ShowFloat(TDlg& form, ui::TControl* edit, float value);
// A warning box with the library's caption "Ошибка".
void WarnText(const std::string& text);
void WarnById(int id);
// "Значение размера %s должно быть положительным" with the name of a string id.
void WarnNotPositive(int nameId);

}  // namespace rizizi
