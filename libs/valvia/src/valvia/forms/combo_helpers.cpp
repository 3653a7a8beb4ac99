/*
 * Fills drop-down lists with numbers written as text and selects the entry for a given value. The
 * DoubleToStr text is the key throughout: duplicates and exact matches are found by it, and
 * numeric distance or order matters only afterwards. The two table fillers set a condition, read
 * record by record and then adjust the current value to what was listed.
 */
#include "valvia/forms/combo_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "valvia/base/number_text.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {

bool SelectComboValue(ui::TComboBox& combo, double& value) {
  const int count = combo.Items().Count();
  // An empty list leaves both `value` and the selection untouched.
  if (count == 0) return false;
  const int exact = combo.Items().IndexOf(DoubleToStr(value));
  if (exact >= 0) {
    combo.SetItemIndex(exact);
    return true;
  }
  // If no item is nearer than this, `nearest` stays 0 and item 0 is selected.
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
  double v = value;
  const bool exact = SelectComboValue(combo, v);
  value = static_cast<float>(v);
  return exact;
}

void SelectComboByText(ui::TComboBox& combo, const std::string& text) {
  const int index = combo.Items().IndexOf(text);
  combo.SetItemIndex(index >= 0 ? index : 0);
}

// Expects the list to be ascending already, as it stops at the first larger item: 80 goes into 50,
// 100 at index 1.
void InsertComboValue(ui::TComboBox& combo, double value) {
  const std::string text = DoubleToStr(value);
  if (combo.Items().IndexOf(text) >= 0) return;
  for (int i = 0; i < combo.Items().Count(); ++i) {
    if (StrToDouble(combo.Items()[i]) > value) {
      combo.Items().Insert(i, text);
      return;
    }
  }
  combo.Items().Add(text);
}

int FillComboFromTable(dt::reference db, dt::reference relation, float value, float& current, ui::TComboBox& combo,
                       bool byFormat2, const char* format1, const char* format2) {
  // The formats are the library's own; the value is written as a number.
  const std::string condition = platform::Sprintf(byFormat2 ? format2 : format1, static_cast<double>(value));
  if (!dt::Condition(db, relation, condition)) return 0;
  combo.Items().Clear();
  float minimum = 3000, maximum = 0;
  bool equal = false;
  const int size = dt::RecordSize(db, relation);
  // The extra float's room keeps the copy of the first field inside the buffer even when the size
  // is reported as 0 or less.
  std::vector<unsigned char> record(static_cast<std::size_t>(size > 0 ? size : 0) + sizeof(float));
  while (dt::ReadRecord(db, relation, record.data(), static_cast<int>(record.size())) > 0) {
    float number = 0;
    std::memcpy(&number, record.data(), sizeof number);
    const std::string text = DoubleToStr(number);
    if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
    minimum = std::min(minimum, number);
    maximum = std::max(maximum, number);
    if (std::fabs(number - current) < 0.0001f) equal = true;
  }
  // Unlike SelectComboValue, this does not look for the nearest: with 10, 20 and 40 listed, 25
  // becomes 10. The second branch is reached only when some record equals the current value within
  // the tolerance.
  if (current < minimum || !equal) current = minimum;
  else if (current > maximum) current = maximum;
  const int index = combo.Items().IndexOf(DoubleToStr(current));
  combo.SetItemIndex(index);
  return 1;
}

float FillComboFromRecords(ui::TComboBox& combo, dt::reference db, dt::reference relation, const std::string& condition,
                           std::size_t rowBytes, std::size_t offset, float current) {
  // Cleared before the query, so a refused condition leaves an empty list and `current` is
  // returned unchanged. The caller must keep `offset` plus the size of a float within `rowBytes`.
  combo.Items().Clear();
  const bool queried = condition.empty() ? dt::DoStatement(db, relation, "") : dt::Condition(db, relation, condition);
  if (queried) {
    DistinctItems items(combo.Items());
    std::vector<std::uint8_t> row(rowBytes);
    while (dt::ReadRecord(db, relation, row.data(), static_cast<int>(rowBytes)) == static_cast<int>(rowBytes)) {
      float v = 0;
      std::memcpy(&v, row.data() + offset, sizeof v);
      items.Add(DoubleToStr(v));
    }
  }
  SelectComboFloat(combo, current);
  return current;
}

}  // namespace valvia
