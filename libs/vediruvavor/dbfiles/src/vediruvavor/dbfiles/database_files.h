#pragma once

#include <string>
#include <string_view>
#include <vector>

// Names and small text files of a ventilation database <base> (a folder and a name without extension).
// Files hold Windows-1251 text; these helpers work on the bytes and leave conversion to the callers.

namespace vent::files {

// ".l01" ... ".l09", ".l10" ... ".l30"; "" for a type outside 1..30.
std::string ListFileExtension(int type);
// <base> + the extension; "" for a type outside 1..30.
std::string ListFilePath(const std::string& base, int type);

// The project file (<base>.pbd): seven lines, each a 22-character caption field and the value from
// character 23 on. A shorter line has an empty value.
inline constexpr std::size_t kProjectCaptionWidth = 22;
inline constexpr std::size_t kProjectLines = 7;
std::string ProjectValue(std::string_view line);
// The values of the file's text (at most seven lines, each cut at 254 bytes; a bare LF is accepted).
std::vector<std::string> ProjectValues(std::string_view text);
// The maker's name shown in specifications: the first line's value, a single blank when it is empty.
std::string MakerName(std::string_view text);

// A picture name from a catalogue row that names no file: empty or one to five blanks.
bool IsEmptyPictureName(std::string_view name);
// Only a plain file name is looked up for a picture: no drive, no folder separator, no "..".
bool IsPlainPictureName(std::string_view name);

// Lines of a text as the readers take them: CR LF or LF ends, each line cut at `maxBytes`.
std::vector<std::string> SplitLines(std::string_view text, std::size_t maxBytes);

}  // namespace vent::files
