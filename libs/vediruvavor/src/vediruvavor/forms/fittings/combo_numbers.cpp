/*
 * Gathers table sizes as whole numbers, shows them in a combo box and reads the choice back.
 */
#include "vediruvavor/forms/fittings/combo_numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "vediruvavor/dialogs/dlg.h"

namespace vent::fit {

void AddOnce(std::vector<int>& list, double value) {
  const int n = static_cast<int>(value);
  if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
}

// `value` is rewritten to the selected number: 450 against 200 and 300 becomes 200. Callers must
// therefore recheck whatever they derived from the old value.
void FillComboNumbers(const std::vector<int>& numbers, ui::TComboBox& combo, double& value) {
  combo.Items().Clear();
  if (numbers.empty()) return;
  std::vector<int> sorted = numbers;
  std::stable_sort(sorted.begin(), sorted.end());
  // Sorting by the control would compare text and could put "1000" before "200", breaking the
  // index set below.
  combo.SetSorted(false);
  for (int n : sorted) combo.Items().Add(std::to_string(n));
  const auto it = std::find(sorted.begin(), sorted.end(), static_cast<int>(value));
  const int index = it == sorted.end() ? 0 : static_cast<int>(it - sorted.begin());
  combo.SetItemIndex(index);
  value = sorted[static_cast<std::size_t>(index)];
}

bool ChosenNumber(ui::TComboBox& combo, double& value) {
  const int count = combo.Items().Count();
  if (count == 0) return false;
  int index = combo.ItemIndex();
  if (index < 0) {
    const double typed = dialogs::TextToNumber(combo.Text());
    index = 0;
    // The strict comparison leaves a tie with the earlier item. Typing 140 against 125 and 160
    // selects 125, at distance 15 rather than 20.
    for (int i = 1; i < count; ++i) {
      if (std::fabs(dialogs::TextToNumber(combo.Items()[i]) - typed) <
          std::fabs(dialogs::TextToNumber(combo.Items()[index]) - typed))
        index = i;
    }
    combo.SetItemIndex(index);
  }
  value = dialogs::TextToNumber(combo.Items()[index]);
  return true;
}

}  // namespace vent::fit
