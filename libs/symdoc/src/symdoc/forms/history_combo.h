#pragma once

#include <string>

#include "ui/combobox.h"

namespace symdoc {

// The text histories of the reference dialogs: stored as texts each closed by '$' (a part not closed
// is dropped).
void FillHistory(ui::TComboBox& box, const std::string& stored);
std::string StoredHistory(const ui::TComboBox& box);
// Leaving the box: an emptied text drops the last one from the list, a new text joins it; the last
// text becomes the box's.
void LeaveHistory(ui::TComboBox& box, std::string& last);
// A chosen entry becomes the last text.
void ChooseHistory(const ui::TComboBox& box, std::string& last);

}  // namespace symdoc
