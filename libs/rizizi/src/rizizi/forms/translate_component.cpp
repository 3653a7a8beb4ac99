#include "hostapi/host.h"
#include "rizizi/base/lib_texts.h"
#include "ui/control.h"
#include "ui/menu.h"

namespace rizizi {
namespace {

// The host's conversion of one text; the text stays when the host has none.
bool Convert(const std::string& text, std::string& out) { return !text.empty() && dt::ConvertLibText(text, out, 255); }

void TranslateMenuItem(ui::TMenuItem& item) {
  std::string out;
  if (Convert(item.Caption(), out)) item.SetCaption(out);
  for (int i = 0; i < item.Count(); ++i) TranslateMenuItem(*item.Items(i));
}

}  // namespace

void TranslateComponent(ui::TComponent* component) {
  if (!component) return;
  if (auto* control = dynamic_cast<ui::TControl*>(component)) {
    std::string out;
    if (Convert(control->Hint(), out)) control->SetHint(out);
    // A caption set from code fires what the control's kind fires, as the forms expect.
    if (Convert(control->Caption(), out)) control->SetCaption(out);
  } else if (auto* popup = dynamic_cast<ui::TPopupMenu*>(component)) {
    TranslateMenuItem(popup->Items());
  }
  for (int i = 0; i < component->ComponentCount(); ++i) TranslateComponent(component->Components(i));
}

}  // namespace rizizi
