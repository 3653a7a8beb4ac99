#pragma once

#include <string>

#include "hostapi/export.h"

// The host's number prompt: a "text" request whose answer is read as a number. A text that is no
// number, or one outside [low, high], is refused and the prompt asked again.

namespace dt {

// True with `value` set when a number was given; false (value unchanged) when the user cancelled.
DT_API bool ReadDouble(const std::string& prompt, double& value, double low, double high);

}  // namespace dt
