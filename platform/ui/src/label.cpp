#include "ui/label.h"

namespace ui {

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 32, 13); }

}  // namespace ui
