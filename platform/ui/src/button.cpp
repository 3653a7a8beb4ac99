#include "ui/button.h"

#include "ui/form.h"

namespace ui {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
  if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

}  // namespace ui
