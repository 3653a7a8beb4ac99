/*
 * Cuts the text of the materials file into entries and parses single lines of an entry on request.
 * SplitMaterials opens an entry at each separator and at the top of the text, gives the other
 * lines to the entry opened last, and drops entries that stayed empty. An entry keeps plain text
 * lines, and the accessors convert them at each call.
 */
#include "vediruvavor/dbfiles/materials_file.h"

#include <cstdlib>

#include "vediruvavor/dbfiles/database_files.h"

namespace vent::files {
namespace {

// Line returns a reference, so its empty result must be an object that outlives the call.
const std::string kNoLine;

bool ReadReal(const std::string& text, double& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  value = std::strtod(begin, &end);
  return end != begin;
}

}  // namespace

bool IsMaterialSeparator(std::string_view line) {
  return line.find("//") != std::string_view::npos && line.find(":-----") != std::string_view::npos;
}

const std::string& MaterialEntry::Line(std::size_t n) const {
  return n >= 1 && n <= lines.size() ? lines[n - 1] : kNoLine;
}

int MaterialEntry::Number() const { return std::atoi(Line(1).c_str()); }

double MaterialEntry::Value(std::size_t n) const {
  double value = 0;
  return ReadReal(Line(n), value) ? value : 0;
}

std::vector<double> MaterialEntry::Thicknesses() const {
  std::vector<double> values;
  for (std::size_t n = 6; n <= lines.size(); ++n) {
    double value = 0;
    if (ReadReal(lines[n - 1], value)) values.push_back(value);
  }
  return values;
}

std::vector<MaterialEntry> SplitMaterials(std::string_view text) {
  std::vector<MaterialEntry> entries;
  const std::vector<std::string> lines = SplitLines(text, kMaterialLineBytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 0 || IsMaterialSeparator(lines[i])) {
      // The top of the text opens an entry whatever it holds, so back() further down has an entry
      // to refer to.
      entries.emplace_back();
      // A first line that is already line 1 of an entry (no separator at the top) still counts.
      if (i == 0 && !IsMaterialSeparator(lines[i]) && std::atoi(lines[i].c_str()) > 0) entries.back().lines.push_back(lines[i]);
      continue;
    }
    entries.back().lines.push_back(lines[i]);
  }
  std::erase_if(entries, [](const MaterialEntry& e) { return e.lines.empty(); });
  return entries;
}

}  // namespace vent::files
