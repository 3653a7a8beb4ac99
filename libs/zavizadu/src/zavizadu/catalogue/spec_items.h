#pragma once

#include <vector>

#include "zavizadu/base/arm_items.h"

namespace zavizadu {

// The bars of an element for its specification: bars of one class and diameter whose lengths differ
// by less than 1 mm are one position, their counts added.
class CSpecItemList {
 public:
  // Clears first when asked; a null item only clears. Any change marks the specification as not made.
  void Add(const CArmItem* item, bool clearFirst);
  const std::vector<CArmItem>& Items() const { return items_; }
  bool Done() const { return done_; }
  void SetDone() { done_ = true; }

 private:
  std::vector<CArmItem> items_;
  bool done_ = false;
};

inline constexpr double kSameBarLength = 1.0;

}  // namespace zavizadu
