#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stockref {

// One object of the stand-in's materials file.
struct MaterialEntry {
  std::string classId;   // material, sortament, sortamentex
  std::string objectId;
  std::string name;
  std::string standard;
  double density = 0;    // kg/m3
  double thickness = 0;  // m; 0 when the object has no thickness size
  std::string designation;
};

// Reads "class|id|name|standard|density|thickness|designation" lines ('#' starts a comment); lines
// with fewer than five fields or an unreadable number are skipped.
std::vector<MaterialEntry> ParseMaterials(const std::string& text);

// "class:object" split at the first ':'; nothing without one.
std::optional<std::pair<std::string, std::string>> SplitReference(const std::string& location);

}  // namespace stockref
