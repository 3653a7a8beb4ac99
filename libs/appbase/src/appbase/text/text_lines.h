#pragma once

#include <optional>
#include <string>
#include <vector>

namespace appbase {

// The lines of a text file in the Windows Cyrillic code page, as UTF-8, read whole however long: a line
// feed ends a line and a carriage return before it is dropped (text mode); the last line may lack its
// line feed. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Line classes of the text table format.
inline constexpr int kCommentLine = -1;
inline constexpr int kBlockStart = -2;
inline constexpr int kBlockEnd = -3;
inline constexpr int kDataLine = 1;

// The class of a line by plain substring tests on the raw line.
int ClassifyLine(const std::string& line);
// Empty or blanks only.
bool IsBlankLine(const std::string& line);
// Its first characters other than blanks are "//".
bool IsSlashComment(const std::string& line);
inline bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace appbase
