/*
 * Holds a position clamped to a range. Scroll turns a scroll code into a target, tells OnScroll
 * and then moves, while OnChange is raised only when the clamped position differs from the old
 * one.
 */
#include "ui/scrollbar.h"

#include <algorithm>
#include <string>

namespace ui {

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 121, 16);
}

void TScrollBar::SetKind(TScrollBarKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  // Width and height are swapped to turn the bar: 121 by 16 becomes 16 by 121.
  SetBounds(Left(), Top(), Height(), Width());
}

void TScrollBar::SetParams(int position, int min, int max) {
  // A maximum below the minimum is taken as the minimum, so the range is never empty.
  min_ = min;
  max_ = std::max(min, max);
  const int clamped = std::clamp(position, min_, max_);
  if (clamped == position_) return;
  position_ = clamped;
  Invalidate();
  if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode code, int position) {
  int wanted = position_;
  switch (code) {
    case scLineUp: wanted -= smallChange_; break;
    case scLineDown: wanted += smallChange_; break;
    case scPageUp: wanted -= largeChange_; break;
    case scPageDown: wanted += largeChange_; break;
    case scTop: wanted = min_; break;
    case scBottom: wanted = max_; break;
    case scPosition:
    case scTrack: wanted = position; break;
    case scEndScroll: break;
  }
  wanted = std::clamp(wanted, min_, max_);
  // OnScroll runs before the position is stored. It also runs for scEndScroll, where the target is
  // the present position.
  if (OnScroll) OnScroll(this, code, wanted);
  SetPosition(wanted);
}

std::string TScrollBar::DisplayValue() const { return std::to_string(position_); }

}  // namespace ui
