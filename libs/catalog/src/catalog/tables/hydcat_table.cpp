/*
 * Holds the fixed description of the Hydcat plug-in, whose two sections share their command
 * numbers with the menu and the toolbar.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

constexpr CatalogCommand kHydcatCommands[] = {
    {1, "Элементы санитарно-технических систем", "Santeh"},
    {2, "Оборудование энергетическое", "EnergEquip"},
};

// Titles repeat those of the commands, so a renamed section has to be changed in both arrays.
constexpr dt::LibraryMenuItem kHydcatMenu[] = {
    {0, 1, "Элементы санитарно-технических систем"},
    {0, 2, "Оборудование энергетическое"},
};

constexpr std::uint16_t kHydcatToolbar[] = {1, 2};

}  // namespace

const CatalogTable& HydcatTable() {
  // One object for the whole run, so the returned reference stays valid.
  static const CatalogTable table{
      .deliverable = "Hydcat",
      .word = "hydcat",
      .title = "Каталог: Элементы систем водоснабжения и канализации",
      .commands = kHydcatCommands,
      .settingsCommand = 0,
      .writesViewerSettings = false,
      .checksDocument = true,
      .startsEditor = false,
      .menu = kHydcatMenu,
      .toolbar = kHydcatToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
