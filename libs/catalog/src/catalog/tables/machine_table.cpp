/*
 * Provides the Machine plug-in's table, with a single section that menu row 1 and button 1 lead
 * to.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

// Both the title and StrMachine are handed to the catalogue library when the command runs.
constexpr CatalogCommand kMachineCommands[] = {
    {1, "Строительные машины и механизмы", "StrMachine"},
};

constexpr dt::LibraryMenuItem kMachineMenu[] = {
    {0, 1, "Строительные машины и механизмы"},
};

constexpr std::uint16_t kMachineToolbar[] = {1};

}  // namespace

const CatalogTable& MachineTable() {
  // writesViewerSettings is false, so running the command leaves Catview.ini alone.
  static const CatalogTable table{
      .deliverable = "Machine",
      .word = "machine",
      .title = "Каталог: Строительные машины и механизмы",
      .commands = kMachineCommands,
      .settingsCommand = 0,
      .writesViewerSettings = false,
      .checksDocument = true,
      .startsEditor = false,
      .menu = kMachineMenu,
      .toolbar = kMachineToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
