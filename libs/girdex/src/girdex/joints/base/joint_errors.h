#pragma once

#include <string>
#include <vector>

// The errors a joint collects while it checks its formation conditions and holes; the error-list
// dialog shows them.
namespace girdex {

class JointErrors {
 public:
  // A missing number is passed as -1. Texts with two numbers are formatted only when both are
  // positive, with one only when it is; any other mix gives an empty line.
  void Add(int id, int a = -1, int b = -1);
  // A finding already in words (a member's stability check gives its own texts).
  void AddText(const std::string& text) { lines_.push_back(text); }
  void Clear() { lines_.clear(); }
  bool Empty() const { return lines_.empty(); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The text of a string-table entry filled with the numbers as above.
std::string FormatJointError(const std::string& pattern, int a, int b);

}  // namespace girdex
