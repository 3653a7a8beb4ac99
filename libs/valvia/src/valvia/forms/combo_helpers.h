#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>

#include "hostapi/types.h"
#include "ui/combobox.h"

namespace valvia {

// Adds texts to a list once each, in the order first met. The texts already added are remembered, so
// that filling from a table of many rows does not search the list for each row.
class DistinctItems {
 public:
  explicit DistinctItems(ui::TStrings& items) : items_(items) {
    for (int i = 0; i < items.Count(); ++i) seen_.insert(items[i]);
  }
  void Add(const std::string& text) {
    if (seen_.insert(text).second) items_.Add(text);
  }

 private:
  ui::TStrings& items_;
  std::unordered_set<std::string> seen_;
};

// Selects the item written as the value ("%g") and answers true; otherwise, in a list that has items,
// the numerically nearest one (the first of equally near ones; an item 1000000 or more away never
// wins), whose number becomes the value, and answers false. Selecting fires nothing.
bool SelectComboValue(ui::TComboBox& combo, double& value);
bool SelectComboFloat(ui::TComboBox& combo, float& value);
// Selects the item equal to the text, else item 0.
void SelectComboByText(ui::TComboBox& combo, const std::string& text);
// Adds the value's "%g" text in ascending numeric order unless the list holds it.
void InsertComboValue(ui::TComboBox& combo, double value);
// Fills the list with the distinct "%g" texts of the real at `offset` of each record (`rowBytes`
// long) the table gives under the condition (every record for an empty one), in record order, and
// selects the current value or the nearest one; answers the value selected.
float FillComboFromRecords(ui::TComboBox& combo, dt::reference db, dt::reference relation, const std::string& condition,
                           std::size_t rowBytes, std::size_t offset, float current);
// Fills the list from a table: the condition is `format2` (with `byFormat2`) or `format1` written with
// the value; each record's first field (a number) is listed once, in record order. The current value
// then moves into the listed range (to the smallest when no record equals it within 0.0001) and its
// item is selected. 0 when the host refuses the condition (the list is left), else 1.
int FillComboFromTable(dt::reference db, dt::reference relation, float value, float& current, ui::TComboBox& combo,
                       bool byFormat2, const char* format1, const char* format2);

}  // namespace valvia
