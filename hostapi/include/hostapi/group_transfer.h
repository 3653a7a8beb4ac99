#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// A group carried from one document into another: handed over in the first, taken in the second.

namespace dt {

inline constexpr int kTransferMove = 0;  // the objects leave the first document
inline constexpr int kTransferCopy = 1;  // the first document keeps them
// With this bit the objects' own attributes travel with them (a library that finds its objects by
// their attributes in the second document); without it they stay behind.
inline constexpr int kTransferAttributes = 2;

// Hands a group's objects (with their parts) over; one handing over waits at a time and a new one
// replaces it. False for no such group or an empty one.
DT_API bool HandOverGroup(reference group, int flags);
// Takes the objects handed over into the active document's current view as a new temporary group (store
// it with StoreTmpGroup to keep them); its reference, 0 when nothing waits or no document is active.
DT_API reference TakeOverGroup();
// The same, but the objects keep waiting for the next taking, as a clipboard keeps what was put on it
// until something else is; 0 when nothing waits or no document is active.
DT_API reference CopyHandedOver();

}  // namespace dt
