#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// Push button. Click sets the parent form's ModalResult to the button's ModalResult first, then runs
// OnClick, so a handler can set the form's ModalResult back to mrNone to keep the form open.
// Default: Enter clicks it while the focus is not on another button. Cancel: Esc clicks it.
class UI_API TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  void Click() override;
  std::string DisplayValue() const override { return std::string(); }

 private:
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace ui
