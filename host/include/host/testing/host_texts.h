#pragma once

#include <string>

#include "hostapi/export.h"

namespace host::testing {

// The host's replacement of a library text (automation call 74), as a session script's "texts" gives it;
// an empty replacement removes the entry.
DT_API void SetHostText(const std::string& libraryText, const std::string& hostText);

}  // namespace host::testing
