/*
 * Describes the Ctlcat plug-in as data: three catalogue sections, each with a menu row and a
 * toolbar button tied to it by the command number. CtlcatTable hands out the one static table.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

// Number, title and section: command 2 stands for section KIPiA. The number must agree with the
// menu and the toolbar.
constexpr CatalogCommand kCtlcatCommands[] = {
    {1, "Элементы функциональных схем", "ElementsFunShem"},
    {2, "Контрольно-измерительные приборы и автоматика", "KIPiA"},
    {3, "Элементы коммутационных устройств", "ElementsKommUstr"},
};

constexpr dt::LibraryMenuItem kCtlcatMenu[] = {
    {0, 1, "Элементы функциональных схем"},
    {0, 2, "Контрольно-измерительные приборы и автоматика"},
    {0, 3, "Элементы коммутационных устройств"},
};

constexpr std::uint16_t kCtlcatToolbar[] = {1, 2, 3};

}  // namespace

const CatalogTable& CtlcatTable() {
  static const CatalogTable table{
      .deliverable = "Ctlcat",
      .word = "ctlcat",
      .title = "Каталог: Элементы автоматизации технологических процессов",
      .commands = kCtlcatCommands,
      .settingsCommand = 0,
      .writesViewerSettings = false,
      .checksDocument = true,
      .startsEditor = false,
      .menu = kCtlcatMenu,
      .toolbar = kCtlcatToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
