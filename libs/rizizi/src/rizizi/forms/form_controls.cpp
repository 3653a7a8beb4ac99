/*
 * Small helpers shared by the forms: they create common controls, turn numbers into text, put
 * values into edits without waking the change handlers, and show warnings from the string
 * resources.
 */
#include "rizizi/forms/form_controls.h"

#include "rizizi/base/lib_strings.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

ui::TGroupBox* NewGroupBox(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                           int left, int top, int width, int height) {
  return ui::NewControl<ui::TGroupBox>(owner, parent, name, caption, {left, top, width, height});
}

// Takes a position only; width and height are passed on as 0.
ui::TCheckBox* NewCheckBox(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                           int left, int top) {
  return ui::NewCheckBox(owner, parent, name, caption, {left, top, 0, 0});
}

ui::TRadioButton* NewRadioButton(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                                 int left, int top) {
  return ui::NewRadioButton(owner, parent, name, caption, {left, top, 0, 0});
}

ui::TRadioGroup* NewRadioGroup(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption,
                               std::initializer_list<const char*> items, int left, int top, int width, int height) {
  return ui::NewRadioGroup(owner, parent, name, caption, items, {left, top, width, height});
}

std::string NumberText(double value) { return platform::FloatToStr(value); }

std::string FloatText(float value) {
  // Tries 6, 7 and 8 significant digits and keeps the first text that parses back to the same
  // float. 0.1f passes at 6; 16777216 needs 8, since 7 digits give 16777220. Nine digits are
  // enough for any finite float, so the fallback needs no check.
  for (int precision = 6; precision < 9; ++precision) {
    const std::string text = platform::FormatG(value, precision);
    double back = 0;
    if (platform::ParseDouble(text, back) && static_cast<float>(back) == value) return text;
  }
  return platform::FormatG(value, 9);
}

void ShowNumber(TDlg& form, ui::TControl* edit, double value) {
  // The guard needs a name: an unnamed one would be destroyed at once, before SetText runs.
  const auto quiet = form.updating.Hold();
  edit->SetText(NumberText(value));
}

// Meant for fields stored as float, where ShowNumber would format the widened double.
void ShowFloat(TDlg& form, ui::TControl* edit, float value) {
  const auto quiet = form.updating.Hold();
  edit->SetText(FloatText(value));
}

void WarnText(const std::string& text) {
  ui::Application().MessageBox(text, LoadLibString(ids::kErrorCaption), ui::MB_ICONWARNING);
}

void WarnById(int id) { WarnText(LoadLibString(id)); }

// Takes the id of the size's name, not the text; the message string must hold exactly one %s for
// it.
void WarnNotPositive(int nameId) {
  WarnText(platform::Sprintf(LoadLibString(ids::kSizeNotPositive).c_str(), LoadLibString(nameId)));
}

}  // namespace rizizi
