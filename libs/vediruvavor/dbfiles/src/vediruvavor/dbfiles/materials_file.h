#pragma once

#include <string>
#include <string_view>
#include <vector>

// The materials file Vediruvavor.mtr: entries that start with a separator line (one holding both "//"
// and ":-----"; the file's first line counts as one whatever it holds). Line 1 after it is the
// material number, 2 the name, 3-5 numbers, 6 on the sheet thicknesses. The splitter only cuts the
// entries; each reader keeps its own rules for what it takes of them.

namespace vent::files {

inline constexpr const char* kMaterialsFile = "Vediruvavor.mtr";
inline constexpr std::size_t kMaterialLineBytes = 254;
inline constexpr int kLastDuctMaterial = 100;  // above: casings, grilles and other materials

struct MaterialEntry {
  std::vector<std::string> lines;  // the lines after the separator, in order (index 0 = line 1)

  // Line n (1-based) or "" when the entry is shorter.
  const std::string& Line(std::size_t n) const;
  int Number() const;            // line 1 as an integer; 0 when it is no number
  const std::string& Name() const { return Line(2); }
  double Value(std::size_t n) const;  // line n as a real; 0 when it is no number
  std::vector<double> Thicknesses() const;  // lines 6 on that read as numbers
};

bool IsMaterialSeparator(std::string_view line);
std::vector<MaterialEntry> SplitMaterials(std::string_view text);

}  // namespace vent::files
