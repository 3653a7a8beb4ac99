/*
 * Buttons under one parent that share a nonzero group index act as a group in which pressing one
 * releases the others. Group 0 buttons only click.
 */
#include "ui/speedbutton.h"

namespace ui {

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 23, 22); }

void TSpeedButton::SetDown(bool down) {
  if (down == down_) return;
  if (down && groupIndex_ != 0 && Parent() != nullptr)
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
          other != nullptr && other != this && other->groupIndex_ == groupIndex_) {
        // The field is written directly, so the others are released without going through SetDown.
        other->down_ = false;
        other->Invalidate();
      }
  down_ = down;
  Invalidate();
}

void TSpeedButton::Press() {
  if (groupIndex_ != 0) {
    if (!down_) SetDown(true);
    else if (allowAllUp_) SetDown(false);
  }
  Click();
}

std::string TSpeedButton::DisplayValue() const { return down_ ? "down" : std::string(); }

}  // namespace ui
