#pragma once

#include <string>

#include "ui/combobox.h"

namespace symdoc {

// Fills the box with the standard scales of the host's menu file: menu 36 for the main series
// (setting "ScaleSeries" 1), menu 8 otherwise. A missing file or menu leaves the box empty.
void FillMenuItemCombo(ui::TComboBox* box);
// Selects the first item whose "a:b" is the scale within 0.0001; false when none is or without a box.
bool SelectComboByScale(double scale, ui::TComboBox* box);
// Selects the entry of that text; false when there is none (the selection stays).
bool SelectComboText(ui::TComboBox& box, const std::string& text);
// The scale of the active document's view of that number; 0 without one.
double ViewScaleOfNumber(int number);

}  // namespace symdoc
