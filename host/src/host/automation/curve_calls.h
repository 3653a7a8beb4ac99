#pragma once

#include <vector>

#include "hostapi/automation_params.h"
#include "hostapi/records.h"

// The automation calls about curve objects and lent line styles: crossings of two objects, the curve
// test, and the line-style descriptor (structure 77) of a curve-style library.

namespace host {

// Points where two objects cross, in order along the first; an infinite line counts as a curve.
int ObjectCrossings(dt::reference first, dt::reference second, std::vector<dt::MathPoint>& points);
// True for a segment, arc, circle, curve, polyline or infinite line, with its first point.
bool IsCurveObject(dt::reference object, double& x, double& y);
// 0 when the descriptor's library holds its style, else 1.
int CheckCurveStyle(const dt::automation::IParamStruct& descriptor);
// The document number of the descriptor's style, lent to the active document; 0 when it cannot be.
int AttachCurveStyle(const dt::automation::IParamStruct& descriptor);

}  // namespace host
