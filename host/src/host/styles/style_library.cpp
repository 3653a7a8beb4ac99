/*
 * Converts the JSON styles of a library into Style records of one kind. Absent members take
 * defaults, while a member of the wrong type throws and empties the whole answer, not just its own
 * style.
 */
#include "host/styles/style_library.h"

#include "host/styles/style_file.h"

namespace host {

std::vector<Style> ReadStyles(const std::string& path, int kind) {
  std::vector<Style> out;
  try {
    const auto styles = StylesOfFile(path);
    for (const auto& s : *styles) {
      if (s.value("kind", 0) != kind) continue;
      Style style;
      style.kind = kind;
      style.number = s.value("number", 0);
      style.name = s.value("name", std::string());
      for (const auto& c : s.value("columns", nlohmann::json::array())) {
        SpcColumn column;
        column.type = c.value("type", 0);
        column.name = c.value("name", std::string());
        column.heading = c.value("heading", std::string());
        // Items have no default: an entry that is not a string throws.
        for (const auto& item : c.value("items", nlohmann::json::array())) column.items.push_back({item.get<std::string>(), true});
        style.columns.push_back(std::move(column));
      }
      out.push_back(std::move(style));
    }
  } catch (const nlohmann::json::exception&) {
    return {};  // a damaged library lists no styles
  }
  return out;
}

std::optional<Style> FindStyle(const std::string& path, int kind, int number) {
  // The list is this call's own copy, so the match can be moved out. Of styles sharing a number,
  // the first in the file wins.
  for (Style& s : ReadStyles(path, kind)) {
    if (s.number == number) return std::move(s);
  }
  return std::nullopt;
}

}  // namespace host
