#pragma once

#include "hostapi/automation_params.h"
#include "hostapi/types.h"

// What the automation root's 2D document does beyond a single 2D API call: selection by rectangle,
// copies by transform, new documents and views from parameter structures. Each works on the document
// given, made active for the call.

namespace host {

bool SelectByRectangle(dt::reference document, dt::reference group, int kind, double x1, double y1, double x2,
                       double y2);
dt::reference CopyByTransform(dt::reference document, const dt::automation::IParamStruct& transform);
// A new document from a structure 35; 0 when the structure is no document structure or creation fails.
dt::reference CreateDocumentFrom(const dt::automation::IParamStruct& document);
int FreeViewNumber(dt::reference document);
bool NewViewFrom(dt::reference document, const dt::automation::IParamStruct& view, int& number);

// Selection kinds of the automation document's 67.
inline constexpr int kSelectInside = 1;

}  // namespace host
