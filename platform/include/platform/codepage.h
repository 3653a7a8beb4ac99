#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Strings live as UTF-8 in memory; Windows-1251 is what persisted and exchanged bytes hold.

// UTF-8 to Windows-1251. Characters with no place in the code page become '?'.
PLATFORM_API std::string ToCp1251(std::string_view utf8);

// Windows-1251 to UTF-8. Byte 0x98 (unassigned) becomes U+0098, as Windows maps it, so every byte
// comes back unchanged from ToCp1251: a file rewritten for one line keeps the bytes of the others.
PLATFORM_API std::string FromCp1251(std::string_view cp1251);

// UTF-8 to the OEM code page 866 of the Russian DOS tables (dBASE files). Characters with no place
// in it become '?'.
PLATFORM_API std::string ToCp866(std::string_view utf8);
// Code page 866 to UTF-8 (the letters and ASCII; other bytes become U+FFFD).
PLATFORM_API std::string FromCp866(std::string_view cp866);

// UTF-8 text cut so that its Windows-1251 form fits in maxBytes; never splits a character.
PLATFORM_API std::string TruncateUtf8ForCp1251(std::string_view utf8, std::size_t maxBytes);

// UTF-8 text cut to at most maxBytes of UTF-8 at a character boundary.
PLATFORM_API std::string TruncateUtf8(std::string_view utf8, std::size_t maxBytes);

// Characters of a UTF-8 text (every byte that does not continue a sequence): what a text's width,
// padding and cuts count, never its bytes.
PLATFORM_API std::size_t Utf8CharacterCount(std::string_view utf8);

// The first `count` characters of a UTF-8 text (all of it when it is shorter).
PLATFORM_API std::string_view Utf8FirstCharacters(std::string_view utf8, std::size_t count);

// Writes text as Windows-1251 into a fixed field of `size` bytes: cut to size - 1 bytes, zero-filled.
PLATFORM_API void PutFixedCp1251(char* field, std::size_t size, std::string_view utf8);

// Writes UTF-8 text as it is into a fixed field of `size` bytes: cut to size - 1 bytes on a character
// boundary, zero-filled.
PLATFORM_API void PutFixedUtf8(char* field, std::size_t size, std::string_view utf8);

// Reads a zero-terminated (or full-width) Windows-1251 field as UTF-8.
PLATFORM_API std::string GetFixedCp1251(const char* field, std::size_t size);

// UTF-8 to code points; a malformed byte becomes U+FFFD.
PLATFORM_API std::u32string Utf8ToCodePoints(std::string_view utf8);
PLATFORM_API std::string CodePointsToUtf8(std::u32string_view codePoints);
PLATFORM_API std::string CodePointToUtf8(char32_t codePoint);
// UTF-8 to the UTF-16 of wide interfaces (pairs for characters past U+FFFF), and back; a lone
// surrogate is passed on as its code point.
PLATFORM_API std::u16string ToWide(std::string_view utf8);
PLATFORM_API std::string FromWide(std::u16string_view wide);
// Lower case of one character (Latin, Cyrillic, Latin-1); others unchanged.
PLATFORM_API char32_t ToLowerCodePoint(char32_t codePoint);

// True when the text is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates (U+D800..U+DFFF), nothing above U+10FFFF.
PLATFORM_API bool IsValidUtf8(std::string_view text);

// Case mapping of the letters a Windows-1251 text can hold (Latin, Cyrillic) plus Latin-1;
// other characters pass unchanged. Serves file names and the case-insensitive names of ini files.
PLATFORM_API std::string ToUpperUtf8(std::string_view utf8);
PLATFORM_API std::string ToLowerUtf8(std::string_view utf8);

// Case-insensitive comparison with the mapping above: <0, 0 or >0 by the lower-cased code points.
PLATFORM_API int CompareNoCase(std::string_view a, std::string_view b);
PLATFORM_API bool EqualsNoCase(std::string_view a, std::string_view b);
// The text as that comparison sees it: two texts are equal without case exactly when their folds
// are equal, so a fold can key a hash index.
PLATFORM_API std::u32string FoldNoCase(std::string_view text);

}  // namespace platform
