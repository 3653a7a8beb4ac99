/*
 * Keeps a number and its rounded text in step; limits, arrows and direct setting all pass through
 * SetValue.
 */
#include "ui/spinedit.h"

#include <algorithm>

#include "platform/numtext.h"

namespace ui {

TSpinEdit::TSpinEdit(TComponent* AOwner) : TWinControl(AOwner) { SetTextSilently("0"); }

// Limits apply only when min is below max, so 0 and 0 leave the value unbounded.
double TSpinEdit::Clamp(double value) const { return min_ < max_ ? std::clamp(value, min_, max_) : value; }

void TSpinEdit::SetLimits(double min, double max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void TSpinEdit::SetValue(double value) {
  value_ = Clamp(value);
  const std::string text = platform::FloatToStr(platform::RoundHalfAway(value_, decimals_));
  // A change too small to show, such as 1.2 to 1.3 with no decimals, is stored without OnChange.
  if (text == Text()) return;
  SetTextSilently(text);
  Invalidate();
  if (OnChange) OnChange(this);
}

void TSpinEdit::ClickArrow(bool up) {
  if (!Enabled()) return;
  SetValue(value_ + (up ? increment_ : -increment_));
}

}  // namespace ui
