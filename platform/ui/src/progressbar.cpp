/*
 * Keeps the position within the range: SetRange raises a maximum below the minimum, as std::clamp
 * needs ordered limits, then clamps the old position again.
 */
#include "ui/progressbar.h"

#include <algorithm>

namespace ui {

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 150, 17); }

void TProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  SetPosition(position_);
}

void TProgressBar::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  Invalidate();
}

std::string TProgressBar::DisplayValue() const {
  return std::to_string(position_) + " of " + std::to_string(min_) + ".." + std::to_string(max_);
}

}  // namespace ui
