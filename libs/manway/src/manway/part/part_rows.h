#pragma once

#include <string>
#include <vector>

// The rows of a part's standards table and the lookups over them. Column 0 is the pressure (0 in
// tables that do not depend on it), columns 1 and 2 the nominal diameter in two series (a row
// carries its diameter in column 1, or in column 2 when column 1 is 0). Comparisons are exact.

namespace manway {

using PartRow = std::vector<double>;
using PartRows = std::vector<PartRow>;

// The table file and its column count for a part id and version; false for a part without one.
bool PartTableOf(int id, int version, std::string& file, int& columns);

// First row whose column 0 is the pressure and whose column 1 or 2 (when not 0) is the diameter;
// with pressure 0 also a row whose column 0 is within 2 of the diameter. -1 when none.
int FindSizeRow(const PartRows& rows, double diameter, double pressure);
// First row whose column equals the value. -1 when none.
int FindRowByValue(const PartRows& rows, int column, double value);
// As FindSizeRow, the column also equal to the value in the first test (not in the pressure-0 one).
int FindSizeRowWith(const PartRows& rows, int column, double diameter, double pressure, double value);
// First row whose column 0 is the diameter and column 1 at least the length. -1 when none.
int FindRowByDiameterLength(const PartRows& rows, double diameter, double length);

// Reads a table of `columns` reals from the library's load folder into rows (emptied first);
// false, and the rows left as they were, when the table cannot be opened.
bool ReadPartRows(const std::string& file, int columns, PartRows& rows);

}  // namespace manway
