#pragma once

#include <string_view>

#include "qvb/split_lines.h"

namespace qvb::detail {

// SplitLines over UTF-8 (utf8 = true) or over the bytes of Windows-1251, where lines, comments
// and names stay in that code page.
QvbLines SplitLinesIn(std::string_view text, bool utf8);

// Between in a line of either kind, positions counted in characters.
std::string_view LineBetween(std::string_view line, int& start, std::string_view left,
                             std::string_view right, int& cursor, bool utf8);

// The leading number of a text as an int (halves to even, held to the int range).
int LeadingInt(std::string_view text);

}  // namespace qvb::detail
