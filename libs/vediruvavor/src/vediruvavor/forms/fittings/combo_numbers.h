#pragma once

#include <vector>

#include "ui/application.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/form_kit.h"
#include "ui/label.h"
#include "ui/radiobutton.h"
#include "ui/speedbutton.h"
#include "ui/types.h"

// Size lists of the fitting dialogs: whole numbers gathered once each, then offered in ascending order.

namespace vent::fit {

// Appends the integer part of `value` unless the list holds it.
void AddOnce(std::vector<int>& list, double value);
// Fills the combo with the numbers in ascending order and selects `value`'s integer part, else the
// first item; `value` becomes the selected number. An empty list empties the combo, `value` stays.
void FillComboNumbers(const std::vector<int>& numbers, ui::TComboBox& combo, double& value);
// The number of the selected item; for an editable combo whose typed text is no item, the item
// nearest to that text. False when the combo has no items.
bool ChosenNumber(ui::TComboBox& combo, double& value);

}  // namespace vent::fit
