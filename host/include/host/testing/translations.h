#pragma once

#include <string>

#include "hostapi/export.h"

// The host's text conversion table as a test sets it (ConvertLibText, ConvertLangWindow, and the
// automation root's replacement of library texts, its 74).
namespace host::testing {

DT_API void SetTranslation(const std::string& text, const std::string& translation);

}  // namespace host::testing
