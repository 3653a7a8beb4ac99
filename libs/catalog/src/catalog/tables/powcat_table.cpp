/*
 * Fixes what the Powcat plug-in offers: three sections, reachable by the same numbers from menu
 * and toolbar, and no settings command.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

// Command 2 hands over its title and section RelZasch, with sys\powcat.ini built from the table's
// word.
constexpr CatalogCommand kPowcatCommands[] = {
    {1, "Элементы электротехнических устройств", "ElUstr"},
    {2, "Релейная защита", "RelZasch"},
    {3, "Сигналы систем", "SignalSys"},
};

constexpr dt::LibraryMenuItem kPowcatMenu[] = {
    {0, 1, "Элементы электротехнических устройств"},
    {0, 2, "Релейная защита"},
    {0, 3, "Сигналы систем"},
};

// A new section needs its number here as well, or it gets no button.
constexpr std::uint16_t kPowcatToolbar[] = {1, 2, 3};

}  // namespace

const CatalogTable& PowcatTable() {
  static const CatalogTable table{
      .deliverable = "Powcat",
      .word = "powcat",
      .title = "Каталог: Элементы систем электроснабжения",
      .commands = kPowcatCommands,
      .settingsCommand = 0,
      .writesViewerSettings = false,
      .checksDocument = true,
      .startsEditor = false,
      .menu = kPowcatMenu,
      .toolbar = kPowcatToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
