/*
 * Matches numbers to combo items through their DoubleToStr text, falling back to numeric
 * comparison when no text is equal.
 */
#include "forms/combo_helpers.h"

#include <cmath>

#include "base/number_text.h"

namespace valvia {

bool SelectComboValue(ui::TComboBox& combo, double& value) {
  const int count = combo.Items().Count();
  if (count == 0) return false;
  const int exact = combo.Items().IndexOf(DoubleToStr(value));
  if (exact >= 0) {
    combo.SetItemIndex(exact);
    return true;
  }
  // With items 50, 80 and 100 and the value 70 the distances are 20, 10 and 30, so 80 is selected
  // and returned in value.
  constexpr double kFarAway = 1000000;
  int nearest = 0;
  double best = kFarAway;
  for (int i = 0; i < count; ++i) {
    const double distance = std::fabs(StrToDouble(combo.Items()[i]) - value);
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  combo.SetItemIndex(nearest);
  value = StrToDouble(combo.Items()[nearest]);
  return false;
}

bool SelectComboFloat(ui::TComboBox& combo, float& value) {
  // A float can't bind to the double reference, so the value goes through a local and is narrowed
  // back.
  double v = value;
  const bool exact = SelectComboValue(combo, v);
  value = static_cast<float>(v);
  return exact;
}

void SelectComboByText(ui::TComboBox& combo, const std::string& text) {
  const int index = combo.Items().IndexOf(text);
  combo.SetItemIndex(index >= 0 ? index : 0);
}

void InsertComboValue(ui::TComboBox& combo, double value) {
  const std::string text = DoubleToStr(value);
  if (combo.Items().IndexOf(text) >= 0) return;
  for (int i = 0; i < combo.Items().Count(); ++i) {
    // Inserting before the first larger item keeps the order: 80 goes between 50 and 100. This
    // relies on the list being ascending already.
    if (StrToDouble(combo.Items()[i]) > value) {
      combo.Items().Insert(i, text);
      return;
    }
  }
  combo.Items().Add(text);
}

}  // namespace valvia
