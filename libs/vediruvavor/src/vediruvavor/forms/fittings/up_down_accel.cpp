#include "vediruvavor/forms/fittings/up_down_accel.h"

#include <cstdio>
#include <cstdlib>

namespace vent::fit {
namespace {

constexpr int kCounterLimit = 32766;
constexpr double kMargin = 0.0001;

}  // namespace

void CUpDownAccel::Attach(ui::TEdit* valueEdit, ui::TEdit* counterEdit, ui::TUpDown* upDown) {
  value_ = valueEdit;
  counter_ = counterEdit;
  upDown_ = upDown;
  counter_->SetVisible(false);
  counter_->SetTabStop(false);
  counter_->SetBounds(value_->Left(), value_->Top(), value_->Width(), value_->Height());
  counter_->SetEnabled(true);
  if (atRightEdge_) upDown_->SetBounds(value_->Left() + value_->Width(), counter_->Top(), upDown_->Width(), value_->Height());
  upDown_->SetIncrement(1);
  upDown_->SetMax(kCounterLimit);
  upDown_->SetMin(-kCounterLimit);
  if (associate_) upDown_->SetAssociate(counter_);
  ResetCounter();
  SetRange(false, 0, 1000000, 1, 1.0f);
}

void CUpDownAccel::SetRange(bool noAcceleration, int minimum, int maximum, short kept, float step) {
  noAcceleration_ = noAcceleration;
  minimum_ = minimum;
  maximum_ = maximum;
  kept_ = kept;
  step_ = step;
}

void CUpDownAccel::ResetCounter() {
  speed_ = 1;
  if (counter_ != nullptr) counter_->SetText("0");
}

void CUpDownAccel::OnCounterChange() {
  if (counter_ == nullptr || value_ == nullptr) return;
  const int count = std::atoi(counter_->Text().c_str());
  const int magnitude = std::abs(count);
  if (magnitude < 10) speed_ = 1;
  if (count == 0) return;  // the reset itself steps nothing
  const int sign = count > 0 ? 1 : -1;
  const float value = static_cast<float>(std::strtod(value_->Text().c_str(), nullptr) + sign * speed_ * step_);
  char text[32];
  if (value < minimum_ - kMargin) {
    std::snprintf(text, sizeof text, "%i", minimum_);
  } else if (value > maximum_ + kMargin) {
    std::snprintf(text, sizeof text, "%i", maximum_);
  } else {
    std::snprintf(text, sizeof text, "%i", static_cast<int>(value + 0.5f));
    if (!noAcceleration_) {
      if (magnitude > 24) {
        speed_ = 100;
      } else if (magnitude > 14) {
        speed_ = 10;
      } else if (magnitude > 10) {
        speed_ = 5;
      }
    }
  }
  value_->SetText(text);
}

}  // namespace vent::fit
