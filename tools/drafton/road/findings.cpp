#include "findings.h"

#include <sstream>

namespace road {

std::string Precisely(const Finding& f) {
  if (!f.how.empty()) return f.how;
  std::istringstream lines(f.text);
  std::string line, joined;
  while (std::getline(lines, line)) {
    line.erase(0, line.find_first_not_of(' '));
    if (!line.empty()) joined += (joined.empty() ? "" : "; ") + line;
  }
  return joined;
}

std::string Shown(const Findings& findings, std::size_t most) {
  std::ostringstream out;
  std::size_t shown = 0;
  for (const Finding& f : findings) {
    if (shown++ == most) {
      out << "    ... and " << findings.size() - most << " more\n";
      break;
    }
    out << "  " << f.check << ", " << f.object << ", " << f.what << ":\n" << f.text;
    if (!f.how.empty()) out << "    precisely: " << f.how << "\n";
  }
  return out.str();
}

}  // namespace road
