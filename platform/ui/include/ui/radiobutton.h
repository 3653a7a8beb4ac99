#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// Radio button; the radio buttons with one parent form a group.
//   SetChecked(true) on an unchecked button unchecks its siblings (they fire nothing) and fires its
//   OnClick. SetChecked(false) fires nothing. A checked button is the group's tab stop.
//   A person's click checks it (a click on a checked button does nothing).
class UI_API TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void UserClick() override { SetChecked(true); }
  std::string DisplayValue() const override { return checked_ ? "checked" : "unchecked"; }

 private:
  bool checked_ = false;
};

}  // namespace ui
