#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/formwork/formwork_entry.h"

namespace zavizadu {

// A formwork without a height of its own (no side or front view, no usable height attribute).
inline constexpr int kDefaultFormworkHeight = 100;
// A stored height below 2 mm is no height: such a formwork is shown this high.
inline constexpr int kLowHeightReplacement = 111;

// Reads the entry's sizes: from the parameter block of the first view macro that has one (the whole
// record), else from the views' extents: length and width from the top view, the height from the side
// (else the front) view, else from the top view's height attribute.
void FillRecordFromViews(const appbase::DocumentDriver& document, CFormworkEntry& entry);

}  // namespace zavizadu
