#pragma once

#include <string>

#include "ui/export.h"
#include "ui/listbox.h"

namespace ui::mfc {

// The list box messages the MFC dialogs send. Texts compare without regard to case, as the system's
// list does; a search starts after the item given (-1: from the top) and wraps round.
// LB_FINDSTRINGEXACT: the item whose whole text matches; -1 when none.
UI_API int FindStringExact(const TListBox& list, int startAfter, const std::string& text);
// LB_SELECTSTRING: selects the first item that begins with the prefix; its index, -1 when none.
UI_API int SelectString(TListBox& list, int startAfter, const std::string& prefix);

// The mouse captured by a control while a person drags: moves and the release go to it, wherever the
// pointer is (SetCapture, ReleaseCapture, GetCapture).
UI_API void SetCapture(TControl* control);
UI_API void ReleaseCapture();
UI_API TControl* GetCapture();

}  // namespace ui::mfc
