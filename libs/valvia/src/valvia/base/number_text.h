#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace valvia {

// Numbers in lists, table conditions and the parameter grid are written "%g".
std::string DoubleToStr(double value);
// The number of a text whose decimal separator is "." or ","; 0 when the whole text is no number.
// Never depends on the process locale.
double StrToDouble(std::string_view text);
// Tidies the fraction of a number text: with no digit but "0" after the first "." (or nothing after
// it) the text is cut at the "."; otherwise, with `comma`, the "." becomes ",".
std::string CheckDecimelPart(std::string_view text, bool comma);

// Copies a UTF-8 text into a fixed buffer of `size` bytes of Windows-1251: cut at a character boundary
// to size - 1 bytes, terminated, the rest zero-filled.
void CopyFixed(char* buffer, std::size_t size, std::string_view text);
// Reads such a buffer back as UTF-8; it need not be terminated.
std::string ReadFixed(const char* buffer, std::size_t size);

}  // namespace valvia
