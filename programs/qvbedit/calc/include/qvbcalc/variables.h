#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvbcalc {

struct Variable {
  std::string name;  // exact, letter case matters
  std::string type;  // type code, "" unknown
  std::string value;
  std::string spare;  // not used by the calculator; moves with its row
};

// The calculator's variables for the program's run. Row 0 is never used (index 0: no variable);
// the used rows are 1, 2, ... up to the first row with an empty name, and exactly one empty row
// follows them.
class VariablesTable {
 public:
  VariablesTable();

  // The row of a name, 0 when there is none.
  int Find(std::string_view name) const;
  // The row of a name, created (empty value and type) at the end when missing. An empty name
  // names no variable: 0.
  int Lookup(std::string_view name);

  // Row 0 and rows past the end read as the empty row.
  const Variable& Row(int index) const;
  // Sets a used row's value and type; does nothing for row 0 or past the end.
  void Set(int index, std::string value, std::string type);
  void SetType(int index, std::string type);

  // Number of used rows (the empty row after them is row Count() + 1).
  int Count() const { return static_cast<int>(rows_.size()) - 2; }

  // Removes a used row; the rows below move up with all their columns.
  void Remove(int index);
  // Back to the two empty rows the program starts with.
  void Reset();
  // Removes every variable whose name begins with "_".
  void RemoveUnderscored();

 private:
  std::vector<Variable> rows_;
};

}  // namespace qvbcalc
