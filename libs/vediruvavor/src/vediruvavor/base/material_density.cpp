#include "vediruvavor/base/material_density.h"

#include <string>

#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/dbfiles/materials_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vent {
namespace {

constexpr std::size_t kDensityLine = 5;

}  // namespace

float DuctMaterialDensity(int number) {
  if (number > files::kLastDuctMaterial) return 0;
  std::string path = files::kMaterialsFile;
  std::string bytes;
  if (!FindFile(path) || !platform::ReadFile(platform::NormalizePath(path), bytes)) return 0;
  for (const files::MaterialEntry& entry : files::SplitMaterials(bytes)) {
    if (entry.Number() > files::kLastDuctMaterial) continue;
    if (entry.Number() == number) return static_cast<float>(entry.Value(kDensityLine));
  }
  return 0;
}

}  // namespace vent
