/*
 * Supplies the Lumcat plug-in's data: commands 1 to 4 stand for sections, while 5 is the settings
 * command and has a menu row and a button but no section.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

constexpr CatalogCommand kLumcatCommands[] = {
    {1, "Щиты, шкафы", "BOARD"},
    {2, "Осветительные приборы", "LAMP"},
    {3, "Электроустановочные изделия", "EQUEPMENT"},
    {4, "Условные графические обозначения", "MARK"},
};

constexpr dt::LibraryMenuItem kLumcatMenu[] = {
    {0, 1, "Щиты, шкафы"},
    {0, 2, "Осветительные приборы"},
    {0, 3, "Электроустановочные изделия"},
    {0, 4, "Условные графические обозначения"},
    {0, 5, "Настройка каталога баз"},
};

// The 0 is no command; it stands between the section buttons and settings button 5.
constexpr std::uint16_t kLumcatToolbar[] = {1, 2, 3, 4, 0, 5};

}  // namespace

const CatalogTable& LumcatTable() {
  // With checksDocument false the range comes first: 0 and 6 do nothing, and 2 without a document
  // shows message 3005.
  static const CatalogTable table{
      .deliverable = "Lumcat",
      .word = "lumcat",
      .title = "Каталог: Элементы систем электроосвещения",
      .commands = kLumcatCommands,
      .settingsCommand = 5,
      .writesViewerSettings = true,
      .checksDocument = false,
      .startsEditor = false,
      .menu = kLumcatMenu,
      .toolbar = kLumcatToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
