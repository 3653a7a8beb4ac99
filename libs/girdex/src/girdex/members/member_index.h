#pragma once

#include <initializer_list>

#include "hostapi/types.h"

// Finding a member's objects by the id its attributes hold. One walk of the active document's
// attributes of a key builds an index by id, which later lookups read; an answer is checked against
// the document before it is given, and a lookup the index cannot answer walks again, so the index
// never answers what the document no longer holds (lists over N members cost N, not N squared).
namespace girdex {

// The first object of the first of `types` (in that order of preference) whose first attribute of
// the key holds `id`, in the order the document keeps the attributes; 0 when none.
dt::reference FindOwnerById(double key, double id, std::initializer_list<int> types);

}  // namespace girdex
