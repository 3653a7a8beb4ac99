#pragma once

#include <string>
#include <vector>

#include "hostapi/export.h"
#include "host/model/object.h"

namespace host::render {

// The shown text of a dimension as items (symbols kept as symbols): the user's items after the
// diameter sign when asked, or the prefix items, then the sign when asked and the measured value with
// `precision` decimals ("%.1f", trailing zeros kept; angles get a degree sign), then the suffix items. The host adds no "R": the
// libraries send it.
DT_API std::vector<Item> DimensionItems(const DimensionData& dim, int precision);
// The same as one text, symbols as their characters.
DT_API std::string DimensionText(const DimensionData& dim, int precision);
// A value with a fixed number of decimals, independent of the locale; never "-0.0".
DT_API std::string FormatFixed(double value, int precision);

}  // namespace host::render
