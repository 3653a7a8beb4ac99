#pragma once

#include <string>

#include "hostapi/types.h"

// A joint that redraws takes its marks off its members' lines and writes them again. While a
// rewrite is open the marks taken off are only set aside: no reader sees them, and a mark written
// again on the same line under the same keys is written over one of them, so a joint edited without
// a change leaves its members' lines as they were. The ones left aside go when the rewrite ends.
namespace girdex {

class MarkRewrite {
 public:
  MarkRewrite();
  ~MarkRewrite();
  MarkRewrite(const MarkRewrite&) = delete;
  MarkRewrite& operator=(const MarkRewrite&) = delete;
};

// Whether the attribute is a mark set aside by the open rewrite (readers pass over it).
bool MarkSetAside(dt::reference attribute);
// Takes the joint's mark off its line: set aside while a rewrite is open, else deleted.
bool TakeOffMark(dt::reference owner, dt::reference attribute);
// Writes a joint's mark (request keys, the kind) on a marking line: over a mark set aside on that
// line under the same keys when there is one, else as a new attribute.
// Writes the row over a mark of the type set aside on the owner; false when there is none.
bool RewriteAsideMark(dt::reference owner, double key, const void* row, int size);
dt::reference WriteJointMark(dt::reference line, int kind, double key, const std::string& library, const void* row,
                             int size);

}  // namespace girdex
