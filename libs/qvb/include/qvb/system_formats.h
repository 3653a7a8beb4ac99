#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace qvb {

// The number and date formats the editor writes, pinned once for every machine: decimal comma,
// dates dd.mm.yyyy, times H:mm:ss. Every reader of the system accepts them.

// A real as the system writes it: up to 15 significant digits, no trailing zeros, decimal comma.
std::string FormatReal(double value);

// The short date of a moment in local time: dd.mm.yyyy.
std::string FormatShortDate(platform::Clock::time_point moment);

// The time of a moment in local time: H:mm:ss.
std::string FormatTime(platform::Clock::time_point moment);

// Date and time of a moment in local time: dd.mm.yyyy H:mm:ss.
std::string FormatDateTime(platform::Clock::time_point moment);

// A date-time value (days since 30.12.1899, the fraction being the time of day) in the general
// form: "H:mm:ss" while under one day, "dd.mm.yyyy H:mm:ss" after. Rounded to whole seconds;
// a negative value counts as 0.
std::string FormatGeneralDateTime(double days);

// The inverse: "H:mm:ss", "H:mm", "dd.mm.yyyy" or "dd.mm.yyyy H:mm:ss" (one or two digits for
// day, month, hour). Nothing when the text is not one of these or names no real date or time.
std::optional<double> ParseGeneralDateTime(std::string_view text);

}  // namespace qvb
