#include "findings.h"

#include <sstream>

namespace road {

std::string Shown(const Findings& findings, std::size_t most) {
  std::ostringstream out;
  std::size_t shown = 0;
  for (const Finding& f : findings) {
    if (shown++ == most) {
      out << "    ... and " << findings.size() - most << " more\n";
      break;
    }
    out << "  " << f.check << ", " << f.object << ", " << f.what << ":\n" << f.text;
  }
  return out.str();
}

}  // namespace road
