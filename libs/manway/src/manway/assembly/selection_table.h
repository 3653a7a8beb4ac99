#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The selection table of an assembly kind: per column (from column 2 on) the range of variants it
// serves and its pressure, and per diameter row the nominal bore Dy (column 0, 0 when the row gives
// Dv only), the inner diameter Dv (column 1) and a nonzero mark in the columns that have the diameter.
// On file: records 1 and 2 the lowest and highest variant per column, 3 and 4 ignored, 5 the
// pressures, then the diameter rows.

namespace manway {

class TMemTable {
 public:
  struct Bounds {
    std::int32_t maximum = 0;
    std::int32_t minimum = 0;
  };

  void SetColumns(int count);
  int Columns() const { return static_cast<int>(bounds.size()); }
  // Reads the table from the library's load folder (last = the last column's index); 1 when read,
  // else -1 and the table as it was.
  int Load(const std::string& file, int last);

  // The variants served, as text, sorted as text.
  void ListVariants(std::vector<std::string>& list) const;
  // The pressures of the columns serving the variant, in column order, each once.
  void ListPressures(int variant, std::vector<std::string>& list) const;
  // The diameters of the first column serving the variant at the pressure; Dy, or Dv where Dy is 0.
  void ListDiameters(int variant, std::vector<std::string>& list, double pressure) const;
  // True when the diameter is first met as an inner diameter Dv (before any row giving it as Dy).
  bool IsSecondDiameter(double diameter) const;

  std::vector<Bounds> bounds;
  std::vector<double> pressures;
  std::vector<std::vector<std::int32_t>> diameters;

 private:
  bool Serves(int column, int variant) const;
};

}  // namespace manway
