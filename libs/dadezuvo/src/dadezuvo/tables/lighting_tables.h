#pragma once

#include <string>
#include <vector>

namespace dadezuvo {

// One labelled set of ceiling, wall and floor reflectances of the reflectance combo.
struct ReflectanceSet {
  std::string label;
  double ceiling = 0;
  double wall = 0;
  double floor = 0;
};

// One row of the utilization-factor table: a curve type at three reflectances and a room index.
struct UseFactorRow {
  std::string curve;
  double ceiling = 0;
  double wall = 0;
  double floor = 0;
  double roomIndex = 0;
  double eta = 0;
};

// The engineering tables of the lighting calculation, read from the library's parameter file. A file
// that is missing or holds none of the sections leaves every list empty.
struct LightingTables {
  std::vector<ReflectanceSet> reflectances;
  std::vector<UseFactorRow> useFactors;
  std::vector<std::string> reserveFactors;
  std::vector<std::string> irregularityFactors;
  std::vector<std::string> lightLevels;

  // Reads the five sections in file order; false when the file cannot be opened.
  bool Load(const std::string& path);
};

inline constexpr const char* kReflectionSection = "[REFLECTION_FACTOR]";
inline constexpr const char* kUseFactorSection = "[USE_FACTOR]";
inline constexpr const char* kReserveSection = "[RESERVE_FACTOR]";
inline constexpr const char* kIrregularitySection = "[IRREGULARITY_FACTOR]";
inline constexpr const char* kLightLevelSection = "[LIGHT_LEVEL]";
inline constexpr const char* kParameterFile = "Sys\\Dadezuvo.prm";

}  // namespace dadezuvo
