/*
 * Turns a text such as "3, 1 3" into the zero-based indexes {2, 0, 2}, keeping order and
 * duplicates; a blank text gives an empty list, and one bad entry refuses the whole text.
 */
#include "tables/statement.h"

namespace tables {
namespace {

// Far beyond any table; keeps a mistyped number from meaning a huge column.
constexpr std::uint32_t kMaxColumn = 100000;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::vector<std::uint32_t>> ParseColumnList(std::string_view text, std::string* error) {
  std::vector<std::uint32_t> columns;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    std::uint32_t value = 0;
    bool number = true;
    while (i < text.size() && !IsSeparator(text[i])) {
      const char c = text[i++];
      // The limit is tested before each further digit, so value never passes 1000009 and cannot
      // wrap; the rest of the entry is still consumed for the message.
      if (c < '0' || c > '9' || value > kMaxColumn) {
        number = false;
      } else {
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
      }
    }
    if (!number || value == 0 || value > kMaxColumn) {
      if (error)
        *error = "bad column number \"" + std::string(text.substr(start, i - start)) + "\"";
      return std::nullopt;
    }
    columns.push_back(value - 1);
  }
  return columns;
}

}  // namespace tables
