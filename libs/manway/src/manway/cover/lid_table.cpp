// The cover's table lookup: the diameters of its execution, the pressures of its diameter, then
// every size from the row of execution, diameter and pressure. Comparisons are exact.
#include <algorithm>
#include <cmath>

#include "boltset/core/number_text.h"
#include "boltset/core/standards_table.h"
#include "manway/cover/lid.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

constexpr int kLidColumns = 19;
constexpr double kSmallestDiameter = 6.0;  // below it a cover has no diameter yet

// Columns, numbered from 1 as the table's fields are.
double Field(const std::vector<double>& row, int number) { return row[static_cast<std::size_t>(number - 1)]; }

double ListValue(const std::string& text) {
  double v = 0;
  boltset::StrToFloatDot(text, v);
  return v;
}

// The number of bolt holes: the fraction dropped, kept within what the block holds (a table is
// outside input).
std::int16_t HoleCount(double value) {
  if (!(value >= 0)) return 0;
  return static_cast<std::int16_t>(std::min(std::trunc(value), 32767.0));
}

}  // namespace

std::int32_t TLid::Recalc() {
  LidPart& p = Part();
  TableFile = TableOf(p.Kind);
  const double execution = Execution();
  boltset::StandardsTable table;
  std::vector<double> row;
  if (table.Open(TableFile, kLidColumns)) {
    DyList.clear();
    while (table.Next(row)) {
      if (Field(row, 1) != execution) continue;
      // Only repeats that follow each other are left out.
      if (!DyList.empty() && ListValue(DyList.back()) == Field(row, 4)) continue;
      DyList.push_back(ValueText(Field(row, 4)));
    }
    table.Close();
  }
  if (p.Dy < kSmallestDiameter && !DyList.empty()) p.Dy = ListValue(DyList.front());
  if (table.Open(TableFile, kLidColumns)) {
    PyList.clear();
    while (table.Next(row)) {
      if (Field(row, 4) == p.Dy && Field(row, 1) == execution) PyList.push_back(ValueText(Field(row, 2)));
    }
    table.Close();
  }
  if (!PyList.empty() && std::find(PyList.begin(), PyList.end(), ValueText(p.Py)) == PyList.end())
    p.Py = ListValue(PyList.front());
  if (!table.Open(TableFile, kLidColumns)) return 0;
  while (table.Next(row)) {
    if (Field(row, 4) != p.Dy || Field(row, 2) != p.Py || Field(row, 1) != execution) continue;
    p.Py = Field(row, 2);
    p.Col3 = Field(row, 3);
    p.Dy = Field(row, 4);
    p.D = Field(row, 5);
    p.D1 = Field(row, 6);
    p.D2 = Field(row, 7);
    p.D3 = Field(row, 8);
    p.D4 = Field(row, 9);
    p.D5 = Field(row, 10);
    p.D6 = Field(row, 11);
    p.b1 = Field(row, 12);
    p.b2 = Field(row, 13);
    p.d = Field(row, 14);
    p.n = HoleCount(Field(row, 15));
    p.R = Field(row, 16);
    p.a = Field(row, 17);
    p.h = Field(row, 18);
    p.massa = Field(row, 19);
    break;
  }
  return 1;
}

}  // namespace manway
