#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/formwork/formwork_entry.h"

namespace zavizadu {

// Draws view 0, 1 or 2 of the entry's record into the document (the preview's drawing): a group with
// the view's rectangle from (0, 0), in the thin or the normal line by the record's thin-lines flag, and
// a group of its four corner points; earlier groups of the view go first. Drawing the top view makes
// the record rectangular. The rectangle's reference for the top view, else 0.
dt::reference DrawFormworkView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view);

// Stretches the entry's drawn top view and its corner points to the record's length and width about
// the view's lower-left corner, through a local system of two scales (the document's 107, 37 on each,
// 108). False when the view is missing or has no extent.
bool StretchTopView(const appbase::DocumentDriver& document, CFormworkEntry& entry);

// The overall dimensions of a view of the record, drawn as one group at the origin: its width below it
// and its height to its right (the box's sizes for an outline), each at 15 mm of the sheet at the given
// scale. The group; 0 for a view without a size.
dt::reference DrawOverallDimensions(const appbase::DocumentDriver& document, const CFormworkRecord& record, int view,
                                    double scale);

}  // namespace zavizadu
