#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_line.h"
#include "dadezuvo/grouplines/cable_rows.h"

namespace dadezuvo {

// The needed cores of a run: its four conductor counts.
inline int RunCores(const CCableRunRecord& run) { return run.l + run.n + run.pe + run.switched; }

// What the assignment gives: per run the data row it took (-1 none), the rows in matching order and
// the core counts no ticked cable offers (sorted, each once).
struct CCableAssignment {
  std::vector<int> runRows;
  std::vector<int> matchedRows;
  std::vector<int> missingCores;
  bool Ok() const { return missingCores.empty(); }
};

// Each run takes the first ticked row whose cores match and whose cable record is found (`findRecord`
// of the row index and run; a failing row lets the search go on). Runs get the level, flag and name; a
// matched run's vertical count and length restart.
CCableAssignment AssignCableRows(std::vector<CCableRunRecord>& runs, const CGroupCables& cables, bool secondFlag,
                                 double level, const std::string& name,
                                 const std::function<bool(int row, CCableRunRecord& run)>& findRecord);

// The message for core counts no cable offers: "... с 2, 4 жилами." ("жилой" for a single count of 1).
std::string MissingCoresMessage(const std::vector<int>& sortedCores);

// A run's cable length in metres: factor * (run length mm * 0.001 + 2 * additional * drops).
double CableRunLengthM(double runLengthMm, int drops, double additionalM, double factor);
std::string CableLengthText(double metres);  // "%.2f"

}  // namespace dadezuvo
