#pragma once

#include "hostapi/export.h"
#include "hostapi/records.h"

// The order in which a document's objects are drawn: what is drawn later covers what is drawn before.

namespace dt {

// The group's members go just beneath the object: drawn right before it, in their own order.
inline constexpr int kOrderBeneathObject = 3;

// Reorders a group's members relative to an object of the same list (the document, or a temporary
// group waiting to be stored). False for an unknown group, object or order code.
DT_API bool SetDrawingOrder(reference group, reference object, int order);

}  // namespace dt
