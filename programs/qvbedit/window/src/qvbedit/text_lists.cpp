/*
 * Reads the two word lists and supplies the small text helpers they share. Both readers load the
 * whole file, split it into lines and stop after an empty line, which stays in the result as its
 * last entry.
 */
#include "qvbedit/text_lists.h"

#include "qvb/text_routines.h"

namespace qvbedit {

// Only blanks are removed; tabs and other white space stay.
std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// A line break at the very end adds no empty line: "a", CR LF, LF, "b", LF gives "a", "" and "b".
std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> ReadIdentifierList(std::string_view path) {
  std::vector<std::string> entries;
  const auto text = qvb::ReadFile(path);
  if (!text) return entries;
  for (const std::string& raw : SplitTextLines(*text)) {
    const std::string line = Trim(raw);
    // Tested after trimming, so an indented "!" also starts a comment.
    if (!line.empty() && line[0] == '!') continue;
    entries.push_back(line);
    if (line.empty()) break;
  }
  return entries;
}

std::string IdentifierOf(std::string_view entry) {
  const std::size_t open = entry.find('<');
  if (open == std::string_view::npos) return {};
  const std::size_t close = entry.find('>', open + 1);
  if (close == std::string_view::npos) return {};
  return std::string(entry.substr(open + 1, close - open - 1));
}

std::vector<std::string> ReadSpecificationWords(std::string_view path) {
  std::vector<std::string> words;
  const auto text = qvb::ReadFile(path);
  if (!text) return words;
  for (const std::string& line : SplitTextLines(*text)) {
    if (static_cast<int>(words.size()) == kSpecWordEntries) break;
    words.push_back(Trim(line));
    // Tests the untrimmed line: one made of blanks is stored as an empty entry, but reading goes
    // on.
    if (line.empty()) break;
  }
  return words;
}

}  // namespace qvbedit
