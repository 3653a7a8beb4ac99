#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// A frame: a container of controls built by its own class and placed on forms like a control. The
// frame owns its controls, so two frames of one kind name theirs alike; a script reaches one as
// "FrameName.ControlName".
class UI_API TFrame : public TWinControl {
 public:
  explicit TFrame(TComponent* AOwner);
  // A frame draws nothing of its own: its controls show where it stands.
  void DrawWireframe(const WirePaint&) override {}
  std::string DisplayValue() const override { return std::string(); }
};

}  // namespace ui
