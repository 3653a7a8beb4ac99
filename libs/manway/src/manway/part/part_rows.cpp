/*
 * Finds and reads the standards table of a part and looks up rows in it. A part id and version
 * first select a file name and column count, which then go to the reader to fill the rows; the
 * lookups work on those rows and return an index, or -1. They scan in file order and stop at the
 * first match, so the order of rows in a table matters.
 */
#include "manway/part/part_rows.h"

#include <cmath>

#include "boltset/core/standards_table.h"

namespace manway {
namespace {

struct TableOfPart {
  int id;
  int version;  // 0: any version
  const char* file;
  int columns;
};

// The first fitting row wins, so a version 0 row placed ahead of numbered versions of the same id
// would hide them. An id listed only with numbered versions has no table for any other: 1016 with
// version 3 finds nothing.
constexpr TableOfPart kPartTables[] = {
    {1001, 0, "_2001_22.loa", 13},   {1002, 0, "_2001_23.loa", 5},    {1003, 0, "_2001_28.loa", 10},
    {1004, 0, "_2001_24.loa", 16},   {1005, 0, "_2001_26_4.loa", 10}, {1006, 0, "_2001_26_6.loa", 10},
    {1007, 0, "_2001_32.loa", 5},    {1008, 0, "_2001_33.loa", 6},    {1010, 0, "_2001_30.loa", 11},
    {1011, 0, "shplnt.loa", 4},      {1012, 0, "_2002_33.loa", 11},   {1014, 0, "_2002_46_1.loa", 8},
    {1015, 0, "28759_2.loa", 13},    {1016, 1, "28759_6_1.loa", 5},   {1016, 2, "28759_6_2.loa", 5},
    {1017, 0, "3033.loa", 12},       {1018, 1, "_2010_1.loa", 11},    {1018, 2, "_2010_2.loa", 11},
    {1019, 0, "_2004_Patr.loa", 6},  {1020, 0, "28759_3.loa", 17},    {1021, 0, "28759_4.loa", 15},
    {1022, 0, "28759_8.loa", 8},     {1023, 1, "_2004_64.loa", 16},   {1023, 2, "_2004_64_2.loa", 16},
    {1024, 1, "_15180_A.loa", 4},    {1024, 2, "_15180_B.loa", 4},    {1025, 1, "_2004_70_1.loa", 12},
    {1025, 2, "_2004_70_2.loa", 15}, {1026, 0, "_2004HR.loa", 5},     {1027, 0, "_2004HR.loa", 5},
    {1028, 0, "17475.loa", 13},      {1033, 0, "_2013_9.loa", 3},     {1034, 1, "_2013_217_1.loa", 7},
    {1034, 2, "_2013_217_2.loa", 7}, {1034, 3, "_2013_217_3.loa", 7}, {1037, 0, "_2013_234_2.loa", 4},
    {1038, 0, "_2013_234_5.loa", 4}, {1039, 0, "_2013_249.loa", 8},
};

// The limit itself is excluded: for diameter 400 a row with 398.5 in column 0 matches, one with
// 398 does not.
constexpr double kPressureFreeReach = 2.0;  // pressure-free tables carry the diameter in column 0

// A column beyond the end of the row reads as 0, so lookups need no length check of their own.
double At(const PartRow& row, std::size_t column) { return column < row.size() ? row[column] : 0.0; }

// A 0 in the table means "no diameter in this series", so a requested diameter of 0 matches no
// row.
bool DiameterMatches(const PartRow& row, double diameter) {
  return (At(row, 1) != 0 && At(row, 1) == diameter) || (At(row, 2) != 0 && At(row, 2) == diameter);
}

}  // namespace

// On false, file and columns keep the values the caller gave them.
bool PartTableOf(int id, int version, std::string& file, int& columns) {
  for (const auto& t : kPartTables) {
    if (t.id == id && (t.version == 0 || t.version == version)) {
      file = t.file;
      columns = t.columns;
      return true;
    }
  }
  return false;
}

// Column -1 switches off the extra value test, so the 0.0 passed as value is not compared.
int FindSizeRow(const PartRows& rows, double diameter, double pressure) {
  return FindSizeRowWith(rows, -1, diameter, pressure, 0.0);
}

// Since a missing column reads as 0, searching for 0 also matches a row that is too short to have
// the column.
int FindRowByValue(const PartRows& rows, int column, double value) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (At(rows[i], static_cast<std::size_t>(column)) == value) return static_cast<int>(i);
  }
  return -1;
}

int FindSizeRowWith(const PartRows& rows, int column, double diameter, double pressure, double value) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PartRow& row = rows[i];
    const bool valueMatches = column < 0 || At(row, static_cast<std::size_t>(column)) == value;
    if (At(row, 0) == pressure && DiameterMatches(row, diameter) && valueMatches) return static_cast<int>(i);
    // Column 0 is read here as a diameter, not a pressure. The first row within reach is taken,
    // not the nearest: with rows 399 and 400, diameter 400 gives the 399 row.
    if (pressure == 0 && std::fabs(At(row, 0) - diameter) < kPressureFreeReach) return static_cast<int>(i);
  }
  return -1;
}

// This yields the next longer standard size only while the lengths of one diameter ascend in the
// table: with 50, 60, 80 a length of 55 gives the 60 row.
int FindRowByDiameterLength(const PartRows& rows, double diameter, double length) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (At(rows[i], 0) == diameter && At(rows[i], 1) >= length) return static_cast<int>(i);
  }
  return -1;
}

bool ReadPartRows(const std::string& file, int columns, PartRows& rows) {
  boltset::StandardsTable table;
  if (!table.Open(file, columns)) return false;
  // Cleared only after the table has opened, so that a failed open keeps the earlier rows.
  rows.clear();
  PartRow row;
  while (table.Next(row)) {
    // Gives the stored rows one common width; a shorter row is filled up with zeros.
    row.resize(static_cast<std::size_t>(columns));
    rows.push_back(row);
  }
  return true;
}

}  // namespace manway
