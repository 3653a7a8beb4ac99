#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qvb {

class UiPort;

// The routines that the reader, the writer, the dialogs and the calculator share. Texts are
// UTF-8; positions are 1-based and count characters, never bytes.

// Where Between found its right delimiter (0: none). The command interpreter owns one and passes
// its value back as the start of the next call to walk through a command's arguments.
struct ArgCursor {
  std::int32_t value = 0;
};

// The token between two delimiters.
// start == 0 (first-word mode): from the first non-blank character up to `right`; empty when
// `right` does not follow. start stays at the token's first character; cursor = position of
// `right` or 0.
// start != 0 (delimited mode): seeks `left` from start (at most 1001 positions, never the last
// character), skips a run of it, and takes the text up to `right` (the rest of the text when
// `right` is missing, cursor 0). In the not-found exits the cursor is left alone and start keeps
// where the search stopped. start is written before the cursor, so passing cursor.value as start
// leaves the cursor's value in it.
std::string Between(std::string_view text, std::int32_t& start, std::string_view left,
                    std::string_view right, ArgCursor& cursor);

// Every occurrence of `searched` replaced; the search resumes at the inserted replacement, so
// Replace("abb", "ab", "a") is "a". Arguments that would never end (empty `searched`, or a
// replacement that holds it) give the text unchanged.
std::string Replace(std::string_view text, std::string_view searched, std::string_view replacement);

// Every character of Windows-1251 code `from` turned into the character of code `to` (equal
// codes: the text unchanged).
std::string ReplaceChar(std::string_view text, unsigned char from, unsigned char to);

// The whole file, one Windows-1251 byte per character, as UTF-8; nothing when it cannot be read.
std::optional<std::string> ReadFile(std::string_view path);

// Warns through the UI port when the leading number of `value` (four decimal places) lies
// outside lower..upper: "Значение должно быть в пределах от A до B !" under "Внимание!".
// A number too large for the fixed-point form gives no message.
void CheckRange(std::string_view value, double lower, double upper, UiPort& ui);

// The leading decimal number of a text (blanks skipped, sign, digits with one point, exponent);
// 0 when there is none. Never fails.
double LeadingNumber(std::string_view text);

}  // namespace qvb
