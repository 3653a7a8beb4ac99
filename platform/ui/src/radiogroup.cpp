#include "ui/radiogroup.h"

namespace ui {

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 185, 105);
  // Fewer items keep the index on the last one, as the VCL's group does.
  items_.OnChange = [this](int) {
    if (itemIndex_ >= items_.Count()) itemIndex_ = items_.Count() - 1;
    Invalidate();
  };
}

TRect TRadioGroup::ClientRect() const { return Rect(2, Font().CharHeight() + 2, Width() - 2, Height() - 2); }

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1) index = -1;
  if (index >= items_.Count()) index = items_.Count() - 1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Invalidate();
  if (index >= 0) Click();
}

std::string TRadioGroup::DisplayValue() const { return itemIndex_ >= 0 ? items_[itemIndex_] : std::string(); }

}  // namespace ui
