#pragma once

#include <string>
#include <vector>

namespace host {

// Kinds of the items of a text line given to the document's 13 (the low bits of the item font's 5).
inline constexpr int kLevelItemLiteral = 0, kLevelItemOpen = 1, kLevelItemLower = 2, kLevelItemClose = 3;

// The running line of a text built from items: a two-level group sets its lower level one line below
// its upper level (a nested group below that), so the levels stand one above the other.
class TextLevels {
 public:
  // An item's kind from its font's flags; style bits (64 and up) leave a literal.
  static int KindOfFlags(int flags);
  void Add(int kind, const std::string& text);
  bool Empty() const { return rows_.empty(); }
  // The rows gathered, the upper first; empties the running line.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> rows_;
  std::vector<bool> lower_;  // per open group: on its lower level
};

}  // namespace host
