#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvbedit {

// The lines of "IDBase.txt": each trimmed, comments ("!") skipped, up to and with the first empty
// line. A missing or unreadable file gives none.
std::vector<std::string> ReadIdentifierList(std::string_view path);
// The identifier of an entry: the text between "<" and ">", "" when it has none.
std::string IdentifierOf(std::string_view entry);

// At most this many entries of the specification word list are kept.
inline constexpr int kSpecWordEntries = 3001;
// The lines of "specification.txt", each trimmed, up to and with the first line that is empty as
// read. A missing file gives none.
std::vector<std::string> ReadSpecificationWords(std::string_view path);

// The lines of a text (CR LF or LF).
std::vector<std::string> SplitTextLines(std::string_view text);
std::string Trim(std::string_view text);

}  // namespace qvbedit
