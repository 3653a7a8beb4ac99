#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvb {

// The accumulated editing time under [ID] BASE_LINE: the general date-time text of the duration
// with every character moved up by a fixed offset, so the value is not read at a glance.
inline constexpr int kBaseLineOffset = 5;

std::string ScrambleEditingTime(double days);

// The editing time of a BASE_LINE text; nothing when it does not convert.
std::optional<double> UnscrambleEditingTime(std::string_view text);

}  // namespace qvb
