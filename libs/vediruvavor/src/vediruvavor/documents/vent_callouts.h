#pragma once

#include <optional>

#include "vediruvavor/documents/scheme_settings.h"
#include "vediruvavor/documents/scheme_shift.h"
#include "vediruvavor/elements/elem_records.h"
#include "hostapi/records.h"

namespace vent {

enum CalloutMode : int { kCalloutOnPlan = 0, kCalloutOnScheme = 1 };

// A callout of one element: a leader from the element to a shelf with two lines (the size or name,
// the air flow; the second possibly empty). On a plan it starts at the axis point with its shelf at
// 45 degrees; on a scheme at the axis point's projection, or, when made from the cursor on a straight
// duct, at the duct's point nearest the cursor, with its shelf at 75 degrees, shifted as the scheme
// was. Answers the host's callout, 0 when the type takes none or a needed point is missing.
dt::reference DrawCallout(const SchemeSettings& settings, const SchemeShift& shift, int type, const CElemData& r,
                          int mode, bool fromCursor, std::optional<dt::MathPoint> cursor);

}  // namespace vent
