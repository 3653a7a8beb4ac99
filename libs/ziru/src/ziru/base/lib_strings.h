#pragma once

#include <string>
#include <string_view>

namespace ziru {

// The library's string table: the text of an id, UTF-8, empty when the table has none.
const std::string& StringTableText(int id);

// The text of an id through the host's text translation (at most 255 bytes); the untranslated text
// when the translation fails.
std::string LoadLibStr(int id);

// A format string of the table through the translation, taken only when it has exactly the same
// conversions as the table's own ("%s", "%i"...); otherwise the table's own, so a translation can
// never make a format read arguments it was not given.
std::string LoadLibFormat(int id);

// The conversions of a printf format in order ("%i отв. " gives "i"; "%%" is no conversion).
std::string FormatConversions(std::string_view format);

// The library's message box: the text of the id, the library title as caption.
int MessageById(int id, unsigned flags);

inline constexpr unsigned kIconError = 0x10;
inline constexpr unsigned kIconWarning = 0x30;
inline constexpr unsigned kIconInformation = 0x40;

}  // namespace ziru
