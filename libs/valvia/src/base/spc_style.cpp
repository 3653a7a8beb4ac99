/*
 * Finds the specification column whose title equals the library's name-column string, under the
 * configured style or the default one. Falls back to column 5 when the titles cannot be read or
 * none matches.
 */
#include "base/spc_style.h"

#include <string>
#include <vector>

#include "base/host_services.h"
#include "base/lib_strings.h"
#include "base/library_config.h"
#include "base/resource_ids.h"

namespace valvia {

int GetSpcNameColumn() {
  constexpr int kUsualColumn = 5;
  const LibraryConfig* config = CurrentConfig();
  std::string library;
  int style = 0;
  if (config != nullptr && !config->defaultStyle) {
    library = config->styleLibrary;
    style = static_cast<int>(config->styleNumber);
  }
  std::vector<std::string> titles;
  if (!Services().StyleColumnTitles(library, style, titles)) return kUsualColumn;
  const std::string name = LoadLibStr(ids::kNameColumnTitle);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // Columns count from 1: a match at index 2 returns 3.
    if (titles[i] == name) return static_cast<int>(i) + 1;
  }
  return kUsualColumn;
}

}  // namespace valvia
