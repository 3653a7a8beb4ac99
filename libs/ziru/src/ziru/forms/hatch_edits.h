#pragma once

#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "validedit/validedit.h"

namespace ziru {

// The hatch group the element dialogs share: "Параметры штриховки" with the angle (−360 to 360) and
// the step (0.01 to 100), both stepping by 0.1.
struct HatchEdits {
  ui::TGroupBox* group = nullptr;
  ui::TLabel* anglLabel = nullptr;
  valvia::TValidEdit* anglEdit = nullptr;
  ui::TLabel* stepLabel = nullptr;
  valvia::TValidEdit* stepEdit = nullptr;
};

HatchEdits NewHatchEdits(ui::TComponent* owner, ui::TWinControl* parent, ui::TPlace place);

}  // namespace ziru
