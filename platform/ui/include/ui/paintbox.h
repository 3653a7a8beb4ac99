#pragma once

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// Paint box: its canvas is cleared and OnPaint runs whenever it is painted (when first shown, and
// after Invalidate at the next pass of the input loop, or at once by Repaint).
class UI_API TPaintBox : public TControl {
 public:
  explicit TPaintBox(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TCanvas& Canvas() { return canvas_; }
  TCanvas* GetCanvas() override { return &canvas_; }
  std::string DisplayValue() const override { return std::string(); }

  TNotifyEvent OnPaint;

 protected:
  void Paint() override;

 private:
  TCanvas canvas_;
};

}  // namespace ui
