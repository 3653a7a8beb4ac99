/*
 * Builds a part's choice lists by comparing table values as texts. Pressure comes first, then
 * diameter, because listing either can change the part's current value, and the thicknesses are
 * read from the row those two select.
 */
#include "manway/part/part_lists.h"

#include <algorithm>

#include "boltset/core/number_text.h"

namespace manway {
namespace {

bool Listed(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

double FirstValue(const std::vector<std::string>& list) {
  double value = 0;
  boltset::StrToFloatDot(list.front(), value);
  return value;
}

}  // namespace

std::string ValueText(double value) { return boltset::FloatToStrDot(value); }

void ListPressures(TThing& thing, std::vector<std::string>& list) {
  list.clear();
  for (const PartRow& row : thing.FRows) {
    const std::string text = ValueText(row.empty() ? 0.0 : row[0]);
    if (!Listed(list, text)) list.push_back(text);
  }
  // Text order puts "16" before "6", and the fallback pressure is the first in that order.
  std::sort(list.begin(), list.end());
  if (!list.empty() && !Listed(list, ValueText(thing.Pressure()))) thing.SetPressure(FirstValue(list));
}

void ListDiameters(TThing& thing, std::vector<std::string>& list, double pressure) {
  list.clear();
  for (const PartRow& row : thing.FRows) {
    if (row.size() < 3 || row[0] != pressure) continue;
    const double d = row[1] != 0 ? row[1] : row[2];
    if (d == 0) continue;
    const std::string text = ValueText(d);
    if (!Listed(list, text)) list.push_back(text);
  }
  // Picked before the sort, so the fallback is the first diameter in table order.
  if (!list.empty() && !Listed(list, ValueText(thing.Diameter()))) thing.Common().jointDiameter = FirstValue(list);
  std::sort(list.begin(), list.end());
}

void ListThicknesses(TThing& thing, std::vector<std::string>& list) {
  list.clear();
  const int first = thing.SizeRow();
  if (first < 0) return;
  const auto column = static_cast<std::size_t>(thing.Version() + 2);
  // Stops at the first row of another size, so the rows of one size must stand together; only
  // neighbouring repeats are dropped.
  for (std::size_t i = static_cast<std::size_t>(first); i < thing.FRows.size(); ++i) {
    const PartRow& row = thing.FRows[i];
    if (row.size() <= column || row[2] != thing.Diameter() || row[0] != thing.Pressure()) break;
    const std::string text = ValueText(row[column]);
    if (row[column] != 0 && (list.empty() || list.back() != text)) list.push_back(text);
  }
}

}  // namespace manway
