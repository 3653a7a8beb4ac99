/*
 * Turns the text of a materials list into entries and splits "class:object" references.
 * ParseMaterials cuts each line with Fields and converts its figures with Number; a line that
 * fails a check is dropped whole and reading goes on with the next.
 */
#include "stockref/materials_file.h"

#include <sstream>

#include "platform/numtext.h"

namespace stockref {
namespace {

// Empty fields are kept, so "a||b" gives three. Dropping '\r' matters for CRLF text, since getline
// cuts only at '\n'.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  for (char c : line) {
    if (c == '|') {
      out.push_back(field);
      field.clear();
    } else if (c != '\r') {
      field.push_back(c);
    }
  }
  out.push_back(field);
  return out;
}

// An empty field counts as 0, so a line may leave out its density or thickness; only a text that
// does not parse fails.
bool Number(const std::string& text, double& out) {
  if (text.empty()) {
    out = 0;
    return true;
  }
  return platform::ParseDouble(text, out);
}

}  // namespace

std::vector<MaterialEntry> ParseMaterials(const std::string& text) {
  std::vector<MaterialEntry> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = Fields(line);
    if (f.size() < 5 || f[0].empty() || f[1].empty()) continue;
    MaterialEntry e;
    e.classId = f[0];
    e.objectId = f[1];
    e.name = f[2];
    e.standard = f[3];
    if (!Number(f[4], e.density)) continue;
    if (f.size() > 5 && !Number(f[5], e.thickness)) continue;
    if (f.size() > 6) e.designation = f[6];
    out.push_back(std::move(e));
  }
  return out;
}

std::optional<std::pair<std::string, std::string>> SplitReference(const std::string& location) {
  const auto colon = location.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return std::make_pair(location.substr(0, colon), location.substr(colon + 1));
}

}  // namespace stockref
