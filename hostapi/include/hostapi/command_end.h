#pragma once

#include <string>

#include "hostapi/export.h"

namespace dt {

// The host's Yes/No question (Yes, No and Cancel buttons): 1 yes, 0 no, -1 cancelled.
DT_API int YesNo(const std::string& text);
// Tells the host that a library command has ended; the host settles its drawing (traced).
DT_API void EndCommand();

}  // namespace dt
