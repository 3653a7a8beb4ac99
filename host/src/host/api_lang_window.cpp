/*
 * Translates the captions of a window and of everything nested in it. ConvertLangWindow handles
 * the window itself, then ConvertAll walks the children depth first, and both leave the choice of
 * what may change to ConvertCaption.
 */
#include "hostapi/host.h"
#include "hostapi/lang_window.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/listbox.h"
#include "ui/pagecontrol.h"

namespace dt {
namespace {

// Captions are converted; texts a person edits or picks are not.
bool HoldsAPersonsText(const ui::TControl& control) {
  return dynamic_cast<const ui::TEdit*>(&control) != nullptr || dynamic_cast<const ui::TComboBox*>(&control) != nullptr ||
         dynamic_cast<const ui::TListBox*>(&control) != nullptr ||
         dynamic_cast<const ui::TPageControl*>(&control) != nullptr;
}

void ConvertCaption(ui::TControl& control) {
  if (control.Caption().empty() || HoldsAPersonsText(control)) return;
  std::string out;
  // Only a text found in the table is set, cut to fit 255 bytes and the terminator.
  if (ConvertLibText(control.Caption(), out, 256)) control.SetCaption(out);
}

void ConvertAll(ui::TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    ui::TControl* child = parent.Controls(i);
    ConvertCaption(*child);
    // The descent does not depend on the caption, so children of a skipped control are still
    // visited.
    if (auto* inner = dynamic_cast<ui::TWinControl*>(child)) ConvertAll(*inner);
  }
}

}  // namespace

void ConvertLangWindow(ui::TWinControl& window) {
  ConvertCaption(window);
  ConvertAll(window);
}

}  // namespace dt
