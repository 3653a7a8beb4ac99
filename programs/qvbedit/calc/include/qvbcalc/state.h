#pragma once

#include <array>
#include <string>
#include <vector>

#include "qvb/text_routines.h"
#include "qvbcalc/line_file.h"
#include "qvbcalc/variables.h"

namespace qvbcalc {

inline constexpr int kListPositions = 101;  // names and values lists: positions 0..100

// The calculator's state for the program's run, shared by both value boxes.
struct CalcState {
  VariablesTable variables;
  // Program-wide working state of one evaluation, emptied by every evaluation.
  std::array<std::string, kListPositions> names;
  std::array<std::string, kListPositions> values;
  int listCount = 0;
  int target = 0;      // assignment target, a variables-table row (0: none)
  std::string result;  // the calculator result
  qvb::ArgCursor cursor;  // where the argument walk stands (0: no further argument)

  std::vector<std::string> history;  // typed texts that the calculator changed
  int historyCursor = 0;             // 0..history.size()

  LineFile lineFile;
  std::string defaultKey = "qvb";  // the scrambler's key when a command gives none
};

}  // namespace qvbcalc
