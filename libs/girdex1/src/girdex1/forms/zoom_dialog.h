#pragma once

#include "ui/owl/controls.h"
#include "ui/owl/dialog.h"

namespace girdex1 {

// "Масштабирование": pans and scales the host's view while the dialog it was opened from stays
// usable (modeless). Its step is the configuration's zoomStep.
class ZoomDialog : public ui::owl::TDialog {
 public:
  explicit ZoomDialog(ui::owl::TWindow* parent);
  void SetupWindow() override;
  // Tells the owner (1025) while it still exists, then closes.
  void Destroy(int retValue) override;

  double CentreX() const { return x_; }
  double CentreY() const { return y_; }
  double Scale() const { return scale_; }

  // Handlers of the response table.
  void ZoomIn();
  void ZoomOut();
  void Left();
  void Right();
  void Down();
  void Up();
  void StepChanged();

 protected:
  void ConnectResponses() override;

 private:
  void Apply();

  ui::owl::TEdit* step_;
  double x_ = 0, y_ = 0, scale_ = 1;
  double x0_ = 0, y0_ = 0, scale0_ = 1;
};

}  // namespace girdex1
