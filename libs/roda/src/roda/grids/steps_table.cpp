/*
 * Checks the cells of the step grid and turns its rows into a table of running positions and back.
 * CheckStepCell judges one cell at a time, while the two rebuild functions take the whole set of
 * rows and recompute positions from 0. RunsOf goes the other way, grouping neighbouring
 * differences into (step, count) pairs, and StepText prints a step. Number texts are read by their
 * leading number, so the rebuilds read a cell the way the check does.
 */
#include "roda/grids/steps_table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "roda/base/grid_ids.h"
#include "roda/base/strings.h"
#include "roda/elements/element_data.h"

namespace roda {
namespace {

// These limits are repeated as text in CheckStepCell's warnings, so both must change together.
constexpr double kMaxStep = 10000000.0;
constexpr int kMaxCount = 100;
constexpr int kStepColumn = 1, kCountColumn = 2;
constexpr double kRunTolerance = 0.0005;

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string RangeText(int id, const char* min, const char* max) {
  std::string text = LibText(id);
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"%1", min}, {"%2", max}}) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  }
  return text;
}

double LeadingReal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
long LeadingWhole(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace

bool PassesNumberRule(const std::string& text, double min, double max) {
  const double value = LeadingReal(text);
  // Written as a negated range test so that a NaN, which strtod can read from text, is refused
  // too.
  if (!(value >= min && value <= max)) return false;
  // Text without a leading number also reads as 0, so 0 counts only when spelt "0": "abc" and
  // "0.0" are refused.
  return value != 0.0 || text == "0";
}

std::optional<std::string> CheckStepCell(bool axisTable, int row, int col, const std::string& edited) {
  const std::string text = TrimBlanks(edited);
  if (text.empty()) return std::nullopt;
  if (!axisTable && col == kCountColumn) {
    const long n = LeadingWhole(text);
    if (n < 0 || n > kMaxCount || (n == 0 && text != "0")) return RangeText(kStrWholeInRange, "0", "100");
    return std::nullopt;
  }
  if (col != kStepColumn) return std::nullopt;  // names are free
  if (!PassesNumberRule(text, 0, kMaxStep)) return RangeText(kStrRealInRange, "0", "10000000");
  if (axisTable && row == 1 && LeadingReal(text) != 0.0) return LibText(kStrStartNotZero);
  return std::nullopt;
}

void RebuildAxisTable(const std::vector<StepRowTexts>& rows, std::vector<CMeshStep>& table) {
  double position = 0;
  std::size_t count = 0;
  for (const auto& [distance, name] : rows) {
    if (TrimBlanks(distance).empty()) continue;
    // Distances 0, 3000 and 4500 give positions 0, 3000 and 7500.
    position += LeadingReal(distance);
    if (table.size() <= count) table.resize(count + 1);
    table[count].Set(name, position);
    ++count;
  }
  if (count != 0) table.resize(count);
}

std::optional<std::string> RebuildRunsTable(const std::vector<StepRowTexts>& rows, std::vector<CMeshStep>& table) {
  // Worked on a copy: a run refused by the limit leaves the table as last accepted.
  std::vector<CMeshStep> copy = table;
  if (copy.empty()) copy.resize(1);
  double position = 0;
  std::size_t next = 1;
  for (const auto& [stepText, countText] : rows) {
    if (TrimBlanks(stepText).empty() || TrimBlanks(countText).empty()) continue;
    const long n = LeadingWhole(countText);
    if (n <= 0) continue;
    const std::size_t end = next + static_cast<std::size_t>(n);
    // end is the table size with entry 0 included; testing it before the resize keeps a huge count
    // from allocating.
    if (end > static_cast<std::size_t>(CCoordMeshData::kMaxSteps)) return LibText(kStrTooManySteps);
    if (copy.size() < end) copy.resize(end);
    const double step = LeadingReal(stepText);
    // Runs (3000, 2) and (1500, 1) fill entries 1 to 3 with 3000, 6000 and 7500.
    for (std::size_t i = next; i < end; ++i) {
      position += step;
      copy[i].step = position;
    }
    next = end;
  }
  copy.resize(next);
  table = std::move(copy);
  return std::nullopt;
}

std::vector<std::pair<double, int>> RunsOf(const std::vector<CMeshStep>& table) {
  if (table.size() < 2) return {{0.0, 0}};
  std::vector<std::pair<double, int>> runs;
  // The loop's first pass compares this difference with itself, which raises the count from 0 to
  // 1. Positions 0, 3000, 6000, 7500 give (3000, 2) and (1500, 1).
  double s = table[1].step - table[0].step;
  int n = 0;
  for (std::size_t i = 1; i < table.size(); ++i) {
    const double d = table[i].step - table[i - 1].step;
    if (std::fabs(s - d) < kRunTolerance) {
      ++n;
    } else {
      runs.emplace_back(s, n);
      s = d;
      n = 1;
    }
  }
  runs.emplace_back(s, n);
  return runs;
}

std::string StepText(double step) {
  char text[40];
  // Thirteen digits hide the rounding left by summing doubles: 0.1 + 0.2 shows as 0.3.
  std::snprintf(text, sizeof text, "%.13g", step);
  return text;
}

}  // namespace roda
