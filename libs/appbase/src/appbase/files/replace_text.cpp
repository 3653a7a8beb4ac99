/*
 * Replaces substrings in place, left to right.
 */
#include "appbase/files/replace_text.h"

namespace appbase {

int ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return 0;
  int count = 0;
  // Resuming past the inserted text lets "a" become "aa" without looping forever.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
    ++count;
  }
  return count;
}

}  // namespace appbase
