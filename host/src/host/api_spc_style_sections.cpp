/*
 * Lists the named, numbered sections of one specification style, read from the JSON form of a
 * style library.
 */
#include <limits>

#include "hostapi/spc_style_sections.h"
#include "host/styles/style_file.h"
#include "host/styles/style_library.h"

namespace dt {

bool GetSpcStyleSections(const std::string& styleLibrary, int style, std::vector<SpcStyleSection>& sections) {
  sections.clear();
  try {
    const auto styles = host::StylesOfFile(styleLibrary);
    for (const auto& s : *styles) {
      // Defaults of 0 let entries lacking a kind or number be compared instead of throwing.
      if (s.value("kind", 0) != host::kSpecificationStyleKind || s.value("number", 0) != style) continue;
      for (const auto& section : s.value("sections", nlohmann::json::array())) {
        const int number = section.value("number", 0);
        if (number < 0 || number > std::numeric_limits<std::uint16_t>::max()) continue;  // no 16-bit number
        sections.push_back({section.value("name", std::string()), static_cast<std::uint16_t>(number)});
      }
      // The first match ends the search, so a style without sections gives true and an empty list.
      return true;
    }
  } catch (const nlohmann::json::exception&) {
    sections.clear();  // a damaged library has no such style
  }
  return false;
}

}  // namespace dt
