#pragma once

#include <string>

#include "ui/combobox.h"

namespace valvia {

// Selects the item written as the value ("%g") and answers true; otherwise, in a list that has items,
// the numerically nearest one (the first of equally near ones; an item 1000000 or more away never
// wins), whose number becomes the value, and answers false. Selecting fires nothing.
bool SelectComboValue(ui::TComboBox& combo, double& value);
bool SelectComboFloat(ui::TComboBox& combo, float& value);
// Selects the item equal to the text, else item 0.
void SelectComboByText(ui::TComboBox& combo, const std::string& text);
// Adds the value's "%g" text in ascending numeric order unless the list holds it.
void InsertComboValue(ui::TComboBox& combo, double value);

}  // namespace valvia
