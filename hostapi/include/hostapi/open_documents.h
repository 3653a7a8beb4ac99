#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The open documents of one kind, the host's version and its request to show a document.

namespace dt {

inline constexpr int kGraphicDocuments = 0;        // sheets and fragments
inline constexpr int kSpecificationDocuments = 1;  // specifications (.hsp)

// The open documents of a kind in the order they were opened, hidden ones included.
DT_API std::vector<reference> OpenDocuments(int kind);
// The host's version number, as the first value of its version query gives it.
DT_API int HostVersion();
// The host's request to show the active document (2: show it after a library built it); nothing is on
// a screen here, so the request is traced; false without an active document.
DT_API bool ShowDocument(int request);

}  // namespace dt
