#pragma once

#include <string>

#include "hostapi/export.h"

// The host's text conversion table as a test sets it (ConvertLibText, ConvertLangWindow).
namespace host::testing {

DT_API void SetTranslation(const std::string& text, const std::string& translation);

}  // namespace host::testing
