#pragma once

#include <string>
#include <string_view>

namespace ui::detail {

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t c);
// Lower case of Latin and Cyrillic letters (including Ё); other characters unchanged.
char32_t FoldCase(char32_t c);

}  // namespace ui::detail
