#pragma once

#include <array>
#include <string>
#include <vector>

#include "vediruvavor/estimate/estimate_groups.h"

namespace vent::estimate {

// One row: equal keys of a group are merged and their quantities summed.
struct Row {
  std::string key;      // what merges items; with the material prefix in the non-typical groups
  std::string written;  // the key as the file shows it
  double quantity = 0;  // kept as a number: sums are never read back from text
  bool whole = true;    // every item so far was a whole piece
  int items = 0;
  std::string value;    // the value text of the first item
};

// The rows of one estimate file, by group, in the order of their first item.
class EstimateList {
 public:
  // Merges one item. A whole quantity counts pieces; any other is an area. '#' and '*' in the key
  // become blanks: they would split the file's fields and end its records.
  void Accumulate(int group, const std::string& key, double quantity, bool whole, const std::string& value,
                  const std::string& prefix = {});
  void Clear();
  bool Empty() const;
  const std::vector<Row>& Rows(int group) const { return groups_.at(static_cast<std::size_t>(group)); }

  // The file's lines (without line breaks): the first line, then per group holding rows its heading
  // (shared by the round and by the rectangular duct groups) and its rows, all numbered.
  std::vector<std::string> Lines() const;
  // The file as the estimate program reads it: Windows-1251 lines ending in CR LF.
  std::string FileBytes() const;

 private:
  std::array<std::vector<Row>, kGroupCount> groups_;
};

// A row's quantity as the file shows it: a single piece as a plain number, anything else with three
// decimals under the regional separators.
std::string QuantityText(const Row& row);

// Blanks in place of the file's separators.
std::string WithoutSeparators(std::string text);

}  // namespace vent::estimate
