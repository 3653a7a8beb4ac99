#pragma once

#include "ui/component.h"
#include "ui/export.h"
#include "ui/types.h"

namespace ui {

// The system's colour choice. Execute asks the back end, starting on Color; true and Color set to
// the colour chosen, false (Color kept) when cancelled.
class UI_API TColorDialog : public TComponent {
 public:
  explicit TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  bool Execute();

 private:
  TColor color_ = clBlack;
};

}  // namespace ui
