#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/export.h"

// The sections of a specification style (kind 7) of a style library (.lyt): a style lists them as
//   "sections": [{"name": "Трубы", "number": 5}, ...]
// in the order a specification shows them.

namespace dt {

struct SpcStyleSection {
  std::string name;  // UTF-8
  std::uint16_t number = 0;
};

// The style's sections in file order; false (and `sections` empty) when the library or the style is
// missing. A style without sections answers true and none.
DT_API bool GetSpcStyleSections(const std::string& styleLibrary, int style, std::vector<SpcStyleSection>& sections);

}  // namespace dt
