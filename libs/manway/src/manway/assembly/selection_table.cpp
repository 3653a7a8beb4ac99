/*
 * Loads a table of variant ranges, pressures and diameters, then lists the choices it offers. A
 * variant admits the columns whose range holds it, a pressure picks one of these, and the nonzero
 * marks of that column pick the diameter rows. Until the table is filled, the lists come out
 * empty.
 */
#include "manway/assembly/selection_table.h"

#include <algorithm>
#include <cmath>

#include "manway/part/part_rows.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

constexpr std::size_t kFirstDataColumn = 2;
constexpr std::size_t kHeaderRecords = 5;  // bounds (2), two ignored, the pressures

std::int32_t Whole(double v) { return static_cast<std::int32_t>(std::trunc(v)); }

void AddOnce(std::vector<std::string>& list, const std::string& text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

}  // namespace

void TMemTable::SetColumns(int count) {
  const auto n = static_cast<std::size_t>(std::max(0, count));
  bounds.assign(n, Bounds{});
  pressures.assign(n, 0.0);
  diameters.clear();
}

// Reading goes into a local first, so a failed read leaves the old table untouched. Header records
// that the file lacks keep the zeros from SetColumns.
int TMemTable::Load(const std::string& file, int last) {
  PartRows rows;
  if (last < 0 || !ReadPartRows(file, last + 1, rows)) return -1;
  const auto n = static_cast<std::size_t>(last + 1);
  SetColumns(last + 1);
  for (std::size_t c = 0; c < n; ++c) {
    if (rows.size() > 0) bounds[c].minimum = Whole(rows[0][c]);
    if (rows.size() > 1) bounds[c].maximum = Whole(rows[1][c]);
    if (rows.size() > 4) pressures[c] = rows[4][c];
  }
  for (std::size_t r = kHeaderRecords; r < rows.size(); ++r) {
    std::vector<std::int32_t> row(n);
    for (std::size_t c = 0; c < n; ++c) row[c] = Whole(rows[r][c]);
    diameters.push_back(std::move(row));
  }
  return 1;
}

bool TMemTable::Serves(int column, int variant) const {
  const Bounds& b = bounds[static_cast<std::size_t>(column)];
  return b.minimum <= variant && variant <= b.maximum;
}

void TMemTable::ListVariants(std::vector<std::string>& list) const {
  list.clear();
  for (std::size_t c = kFirstDataColumn; c < bounds.size(); ++c) {
    AddOnce(list, std::to_string(bounds[c].minimum));
    AddOnce(list, std::to_string(bounds[c].maximum));
  }
  // Text order puts 10 before 2.
  std::sort(list.begin(), list.end());
}

void TMemTable::ListPressures(int variant, std::vector<std::string>& list) const {
  list.clear();
  for (std::size_t c = kFirstDataColumn; c < bounds.size(); ++c)
    if (Serves(static_cast<int>(c), variant)) AddOnce(list, ValueText(pressures[c]));
}

void TMemTable::ListDiameters(int variant, std::vector<std::string>& list, double pressure) const {
  list.clear();
  // Column 0 can stand for "none found" because data columns start at 2. The pressure is compared
  // exactly, without tolerance.
  std::size_t column = 0;
  for (std::size_t c = kFirstDataColumn; c < bounds.size() && column == 0; ++c)
    if (Serves(static_cast<int>(c), variant) && pressures[c] == pressure) column = c;
  if (column == 0) return;
  for (const auto& row : diameters) {
    if (row[column] == 0) continue;
    // A marked row starting 0, 273 is listed as 273, one starting 250, 273 as 250.
    list.push_back(std::to_string(row[0] != 0 ? row[0] : row[1]));
  }
}

// Row order decides: with rows 300, 273 and then 273, 250, the diameter 273 is met as Dv first and
// gives true.
bool TMemTable::IsSecondDiameter(double diameter) const {
  for (const auto& row : diameters) {
    if (row[0] == diameter) return false;
    if (row[1] == diameter) return true;
  }
  return false;
}

}  // namespace manway
