/*
 * Finds the first forbidden piece of text in a field's input, with a list of forbidden pieces per
 * kind of field; an empty result means that none occurs.
 */
#include "qvb/check_text.h"

#include <initializer_list>

namespace qvb {

std::string_view CheckText(TextField field, std::string_view text) {
  // The earliest position wins, not the list order: for a Cell, "a|b[" gives "|". The result views
  // a literal, so it outlives the call.
  auto first = [text](std::initializer_list<std::string_view> forbidden) -> std::string_view {
    std::size_t best = std::string_view::npos;
    std::string_view found;
    for (std::string_view f : forbidden) {
      const std::size_t at = text.find(f);
      if (at < best) {
        best = at;
        found = f;
      }
    }
    return found;
  };
  switch (field) {
    case TextField::Value:
    case TextField::Name:
      return first({"\""});
    case TextField::RowName:
      return first({"#", "DATA_"});
    case TextField::PText:
      return first({"]"});
    case TextField::Cell:
      return first({"[", "]", "|"});
    case TextField::SingleWord:
      return first({" "});
  }
  return {};
}

}  // namespace qvb
