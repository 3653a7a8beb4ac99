#pragma once

#include <cstdint>
#include <string_view>

namespace tables {

// Strict, locale-independent number texts of cells and condition values: the whole text (blanks
// around allowed) must be one decimal number with '.' as separator, optional sign and exponent.
// Infinities, NaN and values outside the type's range are refused.
bool ParseF64(std::string_view text, double& out);
// Parsed straight at single precision, so a value rounds exactly as a f32 field stores it.
bool ParseF32(std::string_view text, float& out);
// An integral value within [min, max]; "50", "50.0" and "5e1" are all 50, "50.5" is refused.
bool ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out);

}  // namespace tables
