#pragma once

#include "ui/export.h"
#include "ui/paintbox.h"

namespace ui::mfc {

// A colour swatch in a static's place: one rectangle over the whole client area, filled with the
// colour and drawn with a one-pixel black pen. The caller invalidates it after SetColor.
class UI_API CColoredShape : public TPaintBox {
 public:
  explicit CColoredShape(TComponent* owner);
  static constexpr TColor kInitialColour = 0x800000;  // RGB(0, 0, 128)
  void SetColor(TColor colour) { colour_ = colour; }
  TColor Color() const { return colour_; }
  const TRect& PaintedRect() const { return painted_; }

 protected:
  void Paint() override;

 private:
  TColor colour_ = kInitialColour;
  TRect painted_{};
};

}  // namespace ui::mfc
