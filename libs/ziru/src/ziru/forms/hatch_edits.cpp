/*
 * Builds the hatch group with its two rows of label and edit, sets the input ranges and returns
 * plain pointers to the controls; values and handlers are left to the caller.
 */
#include "ziru/forms/hatch_edits.h"

namespace ziru {

HatchEdits NewHatchEdits(ui::TComponent* owner, ui::TWinControl* parent, ui::TPlace place) {
  HatchEdits h;
  h.group = ui::NewControl<ui::TGroupBox>(owner, parent, "attrGroup", "Параметры штриховки", place);
  h.anglLabel = ui::NewControl<ui::TLabel>(owner, h.group, "anglLabel", "Угол, гр", {8, 24, 60, 13});
  h.anglEdit = ui::NewControl<valvia::TValidEdit>(owner, h.group, "anglEdit", {80, 20, 80, 21});
  h.stepLabel = ui::NewControl<ui::TLabel>(owner, h.group, "stepLabel", "Шаг, мм", {8, 52, 60, 13});
  h.stepEdit = ui::NewControl<valvia::TValidEdit>(owner, h.group, "stepEdit", {80, 48, 80, 21});
  h.anglEdit->SetMinValue(-360);
  h.anglEdit->SetMaxValue(360);
  h.anglEdit->SetIncrement(0.1);
  // The minimum is above zero, so a step of 0 is out of range while an angle of 0 is in range.
  h.stepEdit->SetMinValue(0.01);
  h.stepEdit->SetMaxValue(100);
  h.stepEdit->SetIncrement(0.1);
  return h;
}

}  // namespace ziru
