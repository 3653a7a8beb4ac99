/*
 * Checking a button unchecks its siblings under the same parent, then raises Click; unchecking
 * raises none and goes no further.
 */
#include "ui/radiobutton.h"

namespace ui {

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  // The tab stop follows the check, so Tab lands on the checked button.
  SetTabStop(checked);
  Invalidate();
  if (!checked) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i)); sibling != nullptr && sibling != this)
        sibling->SetChecked(false);
  Click();
}

}  // namespace ui
