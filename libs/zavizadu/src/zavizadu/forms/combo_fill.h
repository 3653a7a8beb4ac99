#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class TComboBox;
}

namespace zavizadu {

// One entry of a text list with its value.
struct CTextValueItem {
  std::string text;
  int value = 0;
};

// Fills the box with the items' texts (a text already listed skipped when asked) and selects the given
// text: appended first when it is missing and the add flag is set. Nothing for no box.
void FillComboBox(ui::TComboBox* combo, const std::vector<CTextValueItem>& items, const std::string& text, bool add,
                  bool skipDuplicates);
// Fills the box with the "%i" texts of the values and selects the current one; when it is missing it
// is appended and selected with the add flag, else it becomes the box's edit text. Nothing for no box.
void FillIntCombo(ui::TComboBox* combo, const std::vector<std::int32_t>& values, std::int32_t current, bool add);
// Fills the box with the values ("%.3f" for negative decimals, else that many; trailing zeros and a
// bare point trimmed when asked) and selects the one within 0.0001 of the current value; its index,
// -1 when none.
int FillRealCombo(ui::TComboBox* combo, const std::vector<double>& values, double current, int decimals, bool trim);

}  // namespace zavizadu
