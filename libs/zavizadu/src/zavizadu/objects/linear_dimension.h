#pragma once

#include <string>

#include "appbase/binding/host_binding.h"

namespace zavizadu {

// The reinforcement drawings' linear dimension: from (x1, y1) to (x2, y2), its line at the offset,
// the text in place of the measured value, the line style; flags a and b leave out the arrow at the
// first or the second point. The dimension; 0 when the host cannot make its record.
dt::reference AddLinearDimension(const appbase::DocumentDriver& document, bool flagA, bool flagB, double x1, double y1,
                                 double x2, double y2, double offset, const std::string& text, int style);
// The same with a value written "%.0f".
dt::reference AddLinearDimensionValue(const appbase::DocumentDriver& document, bool flagA, bool flagB, double x1,
                                      double y1, double x2, double y2, double offset, double value, int style);

}  // namespace zavizadu
