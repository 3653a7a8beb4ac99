#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace valvia::detail {

// Reads the number at the start of a text the way the C library does in the "C" locale (leading
// blanks, sign, digits with "." and an exponent; no hex, no inf or nan), whatever the process locale.
// Returns false when no number starts the text; `used` is the count of characters read.
bool ReadNumberPrefix(std::string_view text, double& value, std::size_t& used);

// printf "%g" in the "C" locale; minus zero is written "0".
std::string FormatG(double value);

}  // namespace valvia::detail
