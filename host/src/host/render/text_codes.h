#pragma once

#include <string>

#include "hostapi/export.h"

namespace host::render {

// A text may start with the host's text code "&2" (libraries put it before their dimension
// labels): the code stays in the document and is not drawn, nor the one blank after it.
DT_API std::string WithoutLeadingCode(const std::string& text);

}  // namespace host::render
