#pragma once

#include <string>
#include <vector>

#include "host/model/object.h"

namespace host {

// The running line of a text built from the items of lines (structures 29) given to the document's 13:
// an item's font flags name its kind (dt::automation::param::kItemKindMask), and the marks of a
// two-level group stay in the line so that it is laid out like a fraction between its neighbours.
class TextLevels {
 public:
  // An item's kind from its font's flags: kStackOpen, kStackLower, kStackClose or kStackNone (style
  // bits from 64 up leave a plain item).
  static int KindOfFlags(int flags);
  void Add(int kind, const std::string& text);
  bool Empty() const { return items_.empty(); }
  // The line gathered, every group left open closed at its end; empties the running line.
  std::vector<Item> Take();

 private:
  std::vector<Item> items_;
  int open_ = 0;  // groups opened and not yet closed
};

}  // namespace host
