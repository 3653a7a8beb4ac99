#pragma once

namespace zavizadu {

// One tip at a time over the element dialogs: a page the mouse moves on hides the own tip windows of
// the pages beside it.
void HideCoverPageTip();
void HideInsertModePageTip();

}  // namespace zavizadu
