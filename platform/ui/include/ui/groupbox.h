#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// Frame with a caption around its child controls.
class UI_API TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TRect ClientRect() const override;
  std::string DisplayValue() const override { return std::string(); }
};

}  // namespace ui
