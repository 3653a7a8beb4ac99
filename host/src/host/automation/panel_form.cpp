/*
 * Builds a modeless form from a process panel, with one tab sheet for each visible page and the
 * page's controls stacked from top to bottom. AddPanelControls returns the height a page needs,
 * and the constructor sizes the form to the tallest one. The widgets take copies of the values, so
 * a later change in the model appears only through ShowValue, which finds the widget by the name
 * made from the control's id.
 */
#include "host/automation/panel_form.h"

#include <algorithm>
#include <string>

#include "platform/numtext.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/label.h"
#include "ui/pagecontrol.h"
#include "ui/panel.h"

namespace host {
namespace {

constexpr int kWidth = 260;
constexpr int kMargin = 8;
constexpr int kRow = 24;
// Leaves a margin on both sides of the page control and again inside the sheet: 260 - 32 = 228.
constexpr int kInner = kWidth - 4 * kMargin;

// A variant that holds none of these three types gives an empty text.
std::string PanelVariantText(const dt::app7::Variant& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&value)) return platform::FormatG(*d);
  if (const auto* t = std::get_if<std::string>(&value)) return *t;
  return {};
}

// The builder and ShowValue must both take names from here, or a value set later would not find
// its widget.
std::string PanelControlName(const PanelControl& control) { return "Control" + std::to_string(control.id); }

// The controls of a page one under the other; the height they take.
int AddPanelControls(ui::TForm& form, ui::TTabSheet& sheet, const PanelPage& page) {
  // Position of the next control. It starts at the margin, so a page without controls still
  // returns 8.
  int top = kMargin;
  for (const auto& control : page.controls) {
    const PanelControl& c = *control;
    if (c.kind == dt::app7::kControlSeparator) {
      auto* line = ui::NewControl<ui::TPanel>(&form, &sheet, "", {kMargin, top + 4, kInner, 2});
      line->SetBevelOuter(ui::bvLowered);
      top += 12;
    } else if (c.kind == dt::app7::kControlNumberEdit || c.kind == dt::app7::kControlTextEdit ||
               c.kind == dt::app7::kControlIntEdit) {
      ui::NewLabel(&form, &sheet, "", c.caption.c_str(), {kMargin, top, kInner, 0});
      auto* edit = ui::NewControl<ui::TEdit>(&form, &sheet, PanelControlName(c), {kMargin, top + 16, kInner, 21});
      edit->SetText(PanelVariantText(c.value));
      // A control that takes no input stays enabled but read-only; the enabled state is a separate
      // flag.
      edit->SetReadOnly(!c.input);
      edit->SetEnabled(c.enabled);
      // Label offset, row and gap: the next control starts 16 + 24 + 4 = 44 lower.
      top += 16 + kRow + 4;
    } else if (c.kind == dt::app7::kControlCheckBox) {
      auto* box = ui::NewControl<ui::TCheckBox>(&form, &sheet, PanelControlName(c), c.caption.c_str(),
                                                {kMargin, top, kInner, kRow});
      // Ticked only when the value's text is exactly "1"; an empty value leaves the box clear.
      box->SetChecked(PanelVariantText(c.value) == "1");
      box->SetEnabled(c.enabled);
      top += kRow + 4;
    } else if (c.kind == dt::app7::kControlPreview) {
      auto* picture = ui::NewControl<ui::TPanel>(&form, &sheet, PanelControlName(c), {kMargin, top, kInner, 80});
      picture->SetBevelOuter(ui::bvLowered);
      top += 80 + 4;
    } else if (c.kind == dt::app7::kControlValueList || c.kind == dt::app7::kControlListBox ||
               c.kind == dt::app7::kControlComboBox) {
      ui::NewLabel(&form, &sheet, "", c.caption.c_str(), {kMargin, top, kInner, 0});
      auto* box = ui::NewControl<ui::TComboBox>(&form, &sheet, PanelControlName(c), {kMargin, top + 16, kInner, 21});
      for (const auto& value : c.values) box->Items().Add(PanelVariantText(value));
      // The current value is set as text, not by its place in the list.
      box->SetText(PanelVariantText(c.value));
      box->SetEnabled(c.enabled);
      top += 16 + kRow + 4;
    } else if (c.kind == dt::app7::kControlButtons) {
      // The group gets no widget of its own. Each button has its own row and is named by its own
      // id.
      for (const PanelButton& b : c.buttons) {
        auto* button = ui::NewButton(&form, &sheet, "Button" + std::to_string(b.id), b.text.c_str(),
                                     {kMargin, top, kInner, kRow});
        // Disabling the group disables all its buttons, whatever their own flags say.
        button->SetEnabled(c.enabled && b.enabled);
        top += kRow + 4;
      }
    }
  }
  return top;
}

}  // namespace

PanelForm::PanelForm(const ProcessPanel& panel) : form_(std::make_unique<ui::TForm>(nullptr)) {
  ui::TForm& form = *form_;
  form.SetName("PropertyPanel");
  form.SetCaption(panel.caption);
  // The height of 100 is provisional; the real one is set after the pages have been measured.
  auto* pages = ui::NewControl<ui::TPageControl>(&form, &form, "Pages", {kMargin, kMargin, kWidth - 2 * kMargin, 100});
  int height = 0;
  ui::TTabSheet* active = nullptr;
  for (const auto& page : panel.pages) {
    // A hidden page gets no sheet, so its controls have no widgets in this form.
    if (!page->visible) continue;
    auto* sheet = ui::NewTabSheet(&form, pages, "", page->caption.c_str());
    // The sheets share one area, so the tallest page decides.
    height = std::max(height, AddPanelControls(form, *sheet, *page));
    // If several visible pages are marked active, the first of them is shown.
    if (page->active && !active) active = sheet;
  }
  pages->SetBounds(kMargin, kMargin, kWidth - 2 * kMargin, height + 40);
  if (active) pages->SetActivePage(active);
  form.SetClientWidth(kWidth);
  // With a tallest page of 36 the page control is 76 high and the client area 76 + 16 = 92.
  form.SetClientHeight(height + 40 + 2 * kMargin);
  form.Show();
}

PanelForm::~PanelForm() { form_->Hide(); }

void PanelForm::ShowValue(const PanelControl& control) {
  ui::TComponent* shown = form_->FindComponent(PanelControlName(control));
  // A dynamic_cast that does not fit, or is given null, yields null, so a widget of another type
  // is left alone.
  if (auto* box = dynamic_cast<ui::TComboBox*>(shown)) box->SetText(PanelVariantText(control.value));
  if (auto* edit = dynamic_cast<ui::TEdit*>(shown)) edit->SetText(PanelVariantText(control.value));
  if (auto* check = dynamic_cast<ui::TCheckBox*>(shown)) check->SetChecked(PanelVariantText(control.value) == "1");
}

}  // namespace host
