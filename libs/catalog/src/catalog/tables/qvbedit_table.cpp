#include "catalog/tables/catalog_tables.h"

namespace catalog {
namespace {

constexpr dt::LibraryMenuItem kQvbeditMenu[] = {
    {0, 1, "Редактор QVB"},
};

constexpr std::uint16_t kQvbeditToolbar[] = {1};

}  // namespace

// The editor plug-in has no catalogue and no sections: its one command starts the editor program.
const CatalogTable& QVBeditTable() {
  static const CatalogTable table{
      .deliverable = "QVBedit",
      .word = "",
      .title = "Редактор QVB",
      .commands = {},
      .settingsCommand = 0,
      .writesViewerSettings = false,
      .checksDocument = false,
      .startsEditor = true,
      .menu = kQvbeditMenu,
      .toolbar = kQvbeditToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
