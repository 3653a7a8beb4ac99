#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// Check box with an optional third (grayed) state.
//   SetChecked / SetState with a different state fires OnClick (Sender = the check box), as the VCL
//   does; the same state fires nothing.
//   A person's click toggles: unchecked -> checked -> (grayed when AllowGrayed) -> unchecked.
//   A push-like box (a dialog's BS_PUSHLIKE) shows as a button, pressed while checked.
class UI_API TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState state);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }
  bool PushLike() const { return pushLike_; }
  void SetPushLike(bool value) { pushLike_ = value; }
  // What a person's click does.
  void Toggle();
  void UserClick() override { Toggle(); }
  std::string DisplayValue() const override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  bool pushLike_ = false;
};

}  // namespace ui
