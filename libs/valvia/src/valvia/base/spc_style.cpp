#include "valvia/base/spc_style.h"

#include <string>
#include <vector>

#include "valvia/base/host_services.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/library_config.h"
#include "valvia/base/resource_ids.h"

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
  // The host's value calls name a column by its type: the matching column's type is the answer.
  std::vector<dt::SpcStyleColumn> columns;
  if (!Services().StyleColumns(library, style, columns)) return kUsualColumn;
  const std::string name = LoadLibStr(ids::kNameColumnTitle);
  for (const dt::SpcStyleColumn& column : columns) {
    if (column.title == name) return column.type;
  }
  return kUsualColumn;
}

}  // namespace valvia
