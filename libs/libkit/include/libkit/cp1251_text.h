#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Archive texts between UTF-8 and Windows-1251, quick for what it mostly holds (Latin and
// Cyrillic letters); any other character goes through the platform's full tables.

namespace libkit {

// Writes the code-page form of a text of Latin and Cyrillic letters to `out` (room for utf8.size()
// bytes) and answers its length; kNotQuick, with `out` spoilt, for any other character.
inline constexpr std::size_t kNotQuick = static_cast<std::size_t>(-1);
std::size_t EncodeCp1251(char* out, std::string_view utf8);
void AppendCp1251(std::string& out, std::string_view utf8);
void AppendFromCp1251(std::string& out, std::string_view cp1251);
// Writes the UTF-8 form of a code-page text of Latin and Cyrillic letters to `out` (room for twice
// its size) and answers its length; kNotQuick, with `out` spoilt, for any other character.
std::size_t DecodeCp1251(char* out, std::string_view cp1251);
// UTF-8 to UTF-16 units appended little-endian; an ill-formed byte becomes U+FFFD.
void AppendUtf16(std::string& out, std::string_view utf8);

}  // namespace libkit
