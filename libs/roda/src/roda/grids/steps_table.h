#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "roda/elements/axis_records.h"

namespace roda {

// The two cell texts of a step-grid row: column 1 and column 2.
using StepRowTexts = std::pair<std::string, std::string>;

// The step grid's number rule: the leading number of the text, the rest ignored, within the range;
// a value of 0 only from the text "0" itself.
bool PassesNumberRule(const std::string& text, double min, double max);

// The check of one cell as it is left (row from 1): the warning that refuses it, none when it passes.
// The axis table holds distances and names, the runs table steps and counts.
std::optional<std::string> CheckStepCell(bool axisTable, int row, int col, const std::string& text);

// The step table from all rows of the axis table: positions are the running sums of the distances,
// names taken from column 2; rows without a distance are skipped, and no distance at all leaves the
// table as it was.
void RebuildAxisTable(const std::vector<StepRowTexts>& rows, std::vector<CMeshStep>& table);
// The step table from the runs: entry 0 stays, each run adds its count of entries a step apart. A
// total past the table's limit answers the warning and leaves `table` untouched.
std::optional<std::string> RebuildRunsTable(const std::vector<StepRowTexts>& rows, std::vector<CMeshStep>& table);

// The runs of equal neighbouring steps of a table, in table order: (step, count). A table of fewer
// than two rows is one run (0, 0).
std::vector<std::pair<double, int>> RunsOf(const std::vector<CMeshStep>& table);
// A step as the grids show it: up to 13 significant digits, a point as the separator.
std::string StepText(double step);

}  // namespace roda
