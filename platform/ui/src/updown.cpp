/*
 * Keeps a number within a range, steps it by arrow clicks and mirrors it as text in an associated
 * control. An arrow click first reads that control, so typing there becomes the starting point of
 * the step, and SetPosition then writes the result back.
 */
#include "ui/updown.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui {

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 16, 24); }

std::string TUpDown::PositionText() const {
  // Widened before negation, since the lowest int has no positive int. A comma goes wherever a
  // multiple of three digits remains: 1234567 gives 1,234,567.
  std::string digits = std::to_string(position_ < 0 ? -static_cast<long long>(position_) : position_);
  std::string text = position_ < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (thousands_ && i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

void TUpDown::SetPosition(int position) {
  // The bounds may be given in either order.
  position_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
  Invalidate();
  if (associate_ != nullptr) associate_->SetText(PositionText());
}

void TUpDown::SetAssociate(TWinControl* control) {
  associate_ = control;
  if (control != nullptr) control->SetText(PositionText());
}

void TUpDown::TakeAssociateText() {
  if (associate_ == nullptr) return;
  std::string digits;
  for (char c : associate_->Text())
    if (c != ',' && c != ' ') digits.push_back(c);
  if (digits.empty()) return;
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(digits, &used);
  } catch (const std::exception&) {
    return;
  }
  // Text with anything after the number is ignored: "12a" uses 2 of 3 characters.
  if (used != digits.size()) return;
  position_ = static_cast<int>(std::clamp<long long>(value, std::min(min_, max_), std::max(min_, max_)));
}

void TUpDown::ClickArrow(TUDBtnType button) {
  TakeAssociateText();
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return;
  const int lo = std::min(min_, max_);
  const int hi = std::max(min_, max_);
  // Summed in long long so that a step near the int limits cannot overflow. From 9 in the range 0
  // to 10, a step of 3 gives 12, which becomes 0 with wrapping and 10 without.
  long long next = static_cast<long long>(position_) + (button == btNext ? increment_ : -increment_);
  if (next > hi) next = wrap_ ? lo : hi;
  if (next < lo) next = wrap_ ? hi : lo;
  SetPosition(static_cast<int>(next));
  if (OnClick) OnClick(this, button);
}

std::string TUpDown::DisplayValue() const { return std::to_string(position_); }

}  // namespace ui
