#pragma once

#include <cstdint>
#include <vector>

namespace symdoc {

class CElement;
class CExternalElement;

// Empties the view of a detail-element reference and fills it again (only while the view is wanted and
// linked). From outside (`outsideRebuild`) it works in `document` and fills the view there. With
// `marker` only the view's marker is replaced. The current view, layer and layer states come back.
void RePlaceDetailView(CExternalElement& reference, std::int32_t document, bool marker);

// Set by the dialog of an edited reference whose view must be re-placed; the dispatcher takes it.
bool& ViewReplacePending();
// The dispatcher's last step for commands 5 and 12: re-places the edited reference's view when asked.
void ReplaceEditedView(CElement& symbol, bool edited);

// Copies the host made of detail and fragment references: each is an element of its own, so the view
// its source made stays the source's; a copy names no view (none until it is given one of its own).
// Other objects are left alone.
void DetachCopiedViews(const std::vector<std::int32_t>& copies);

// The dtobject library's refresh of a detail-element reference: 1 when it was read and re-placed.
int RebuildExView(std::int32_t object, std::int32_t document, std::int32_t document2);

}  // namespace symdoc
