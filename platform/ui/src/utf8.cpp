/*
 * Passes text conversion and case folding straight on to the platform's code page functions, which
 * hold the rules.
 */
#include "utf8.h"

#include "platform/codepage.h"

namespace ui::detail {

std::u32string Decode(std::string_view utf8) { return platform::Utf8ToCodePoints(utf8); }

std::string Encode(char32_t c) { return platform::CodePointToUtf8(c); }

std::string Encode(std::u32string_view text) { return platform::CodePointsToUtf8(text); }

char32_t FoldCase(char32_t c) { return platform::ToLowerCodePoint(c); }

}  // namespace ui::detail
