#pragma once

#include <string>
#include <string_view>

namespace qvbcalc {

// Character codes of the Windows Cyrillic code page, character by character. Byte 0x98, which
// the code page leaves unassigned, stands for U+0098 so that every code 0-255 goes and comes back.

// The code of a character, -1 when the code page has no place for it.
int CodeOf(char32_t c);
// The character of a code 0-255.
char32_t CharOf(int code);

// Case mapping of the code page: letters with a pair inside it; every other character unchanged.
std::u32string UpperCp1251(std::u32string_view text);
std::u32string LowerCp1251(std::u32string_view text);

std::u32string U32(std::string_view utf8);
std::string U8(std::u32string_view text);

// UTF-8 to Windows-1251 bytes; false when a character has no place.
bool ToBytes(std::string_view utf8, std::string& bytes);
std::string FromBytes(std::string_view bytes);

}  // namespace qvbcalc
