/*
 * Refills combo boxes from texts, integers or reals and selects the entry matching a current
 * value. Each function clears the box before it adds anything. The two numeric fillers add one
 * entry per value, in order and without skipping, so a value's position in the list serves as its
 * item index.
 */
#include "zavizadu/forms/combo_fill.h"

#include <cmath>
#include <cstdio>

#include "ui/combobox.h"

namespace zavizadu {

void FillComboBox(ui::TComboBox* combo, const std::vector<CTextValueItem>& items, const std::string& text, bool add,
                  bool skipDuplicates) {
  if (!combo) return;
  combo->Clear();
  for (const auto& item : items) {
    if (skipDuplicates && combo->Items().IndexOf(item.text) >= 0) continue;
    combo->Items().Add(item.text);
  }
  int index = combo->Items().IndexOf(text);
  if (index < 0 && add) index = combo->Items().Add(text);
  if (index >= 0) combo->SetItemIndex(index);
}

void FillIntCombo(ui::TComboBox* combo, const std::vector<std::int32_t>& values, std::int32_t current, bool add) {
  if (!combo) return;
  combo->Clear();
  int selected = -1;
  for (std::size_t i = 0; i < values.size(); ++i) {
    combo->Items().Add(std::to_string(values[i]));
    if (selected < 0 && values[i] == current) selected = static_cast<int>(i);
  }
  if (selected < 0 && add) selected = combo->Items().Add(std::to_string(current));
  if (selected >= 0) combo->SetItemIndex(selected);
  else combo->SetText(std::to_string(current));
}

int FillRealCombo(ui::TComboBox* combo, const std::vector<double>& values, double current, int decimals, bool trim) {
  if (!combo) return -1;
  combo->Clear();
  int selected = -1;
  for (std::size_t i = 0; i < values.size(); ++i) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 3 : decimals, values[i]);
    std::string text = buffer;
    // Only a text with a point is trimmed: 2.500 becomes 2.5 and 3.000 becomes 3, while 100
    // printed with zero decimals keeps its zeros.
    if (trim && text.find('.') != std::string::npos) {
      while (!text.empty() && text.back() == '0') text.pop_back();
      if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A later match replaces an earlier one, so of several values this close the last is selected,
    // whereas FillIntCombo keeps the first.
    if (std::fabs(values[i] - current) < 0.0001) selected = static_cast<int>(i);
    combo->Items().Add(text);
  }
  if (selected >= 0) combo->SetItemIndex(selected);
  return selected;
}

}  // namespace zavizadu
