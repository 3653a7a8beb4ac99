#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sheetgrid/plate/hole_rows.h"

// The texts of the hole-coordinate report. Rows are written top row first and the holes of a row by
// growing x, both in the plate's own axes; coordinates are relative to the plate's centre in the
// document's axes.

namespace sheetgrid {

inline constexpr const char* kReportSection = "Координаты центров отверстий трубной решётки";

// Report by rows: one ini entry per row, "<label> ряд (<n>)" = " (X , Y )" for each hole.
std::vector<std::pair<std::string, std::string>> RowEntries(const HoleRows& rows);

struct NumberedReport {
  int numberMark = 0;  // 0 "№", 1 "N", 2 none
  int separator = 0;   // 0 blank, 1 comma, 2 none
  int notation = 0;    // 0 "00.00", 1 "00.000", 2 "X00.00", 3 "X00.000"
  bool writeZ = false;
  std::string zText;
};

// Report by hole number: the count of the holes listed, then one line per hole, each ended by CR LF.
std::string NumberedLines(const HoleRows& rows, const NumberedReport& settings);

}  // namespace sheetgrid
