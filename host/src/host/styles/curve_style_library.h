#pragma once

#include <string>
#include <vector>

#include "host/model/document.h"

// Curve-style libraries (.lcs, hostapi/curve_styles.h): the styles of a file, in file order, with
// their library number, name, width and dashes (the document number is left 0). Empty when the file
// is missing or damaged; a style whose width or dashes are not positive numbers is left out.

namespace host {

std::vector<CurveStyle> ReadCurveStyles(const std::string& path);

}  // namespace host
