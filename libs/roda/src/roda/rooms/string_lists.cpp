/*
 * Cuts a string at a separator into the caller's list, dropping whatever the list held before.
 */
#include "roda/rooms/string_lists.h"

namespace roda {

void SplitKeepEmpty(const std::string& text, std::vector<std::string>& list, char separator) {
  list.clear();
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    list.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

void SplitSkipEmpty(const std::string& text, std::vector<std::string>& list, char separator) {
  list.clear();
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t at = text.find(separator, from);
    if (at == std::string::npos) at = text.size();
    if (at > from) list.push_back(text.substr(from, at - from));
    // When no separator is left, at equals the text's size, so from becomes size + 1 and ends the
    // loop.
    from = at + 1;
  }
}

}  // namespace roda
