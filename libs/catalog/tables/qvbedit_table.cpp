#include "catalog_tables.h"

namespace catalog {
namespace {

constexpr dt::LibraryMenuItem kQvbeditMenu[] = {
    {0, 1, "Редактор QVB"},
};

constexpr std::uint16_t kQvbeditToolbar[] = {1};

}  // namespace

// The editor plug-in has no catalogue and no sections: its one command starts the editor program.
const CatalogTable& QVBeditTable() {
  static const CatalogTable table{"QVBedit", "", "Редактор QVB", {}, 0, false, false, true, kQvbeditMenu,
                                  kQvbeditToolbar, {}};
  return table;
}

}  // namespace catalog
