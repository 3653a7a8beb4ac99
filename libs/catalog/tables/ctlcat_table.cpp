/*
 * Defines the Ctlcat plug-in's commands, menu and toolbar and joins them in one static table.
 */
#include "catalog_tables.h"

#include "framework/resource_ids.h"

namespace catalog {
namespace {

constexpr CatalogCommand kCtlcatCommands[] = {
    {1, "Элементы функциональных схем", "ElementsFunShem"},
    {2, "Контрольно-измерительные приборы и автоматика", "KIPiA"},
    {3, "Элементы коммутационных устройств", "ElementsKommUstr"},
};

// The middle number picks the command, so row 3 leads to section ElementsKommUstr.
constexpr dt::LibraryMenuItem kCtlcatMenu[] = {
    {0, 1, "Элементы функциональных схем"},
    {0, 2, "Контрольно-измерительные приборы и автоматика"},
    {0, 3, "Элементы коммутационных устройств"},
};

constexpr std::uint16_t kCtlcatToolbar[] = {1, 2, 3};

}  // namespace

const CatalogTable& CtlcatTable() {
  // Members are filled by position; two swapped bools would still compile and change what the
  // plug-in does.
  static const CatalogTable table{"Ctlcat", "ctlcat", "Каталог: Элементы автоматизации технологических процессов", kCtlcatCommands, 0, false, true, false, kCtlcatMenu, kCtlcatToolbar, {}};
  return table;
}

}  // namespace catalog
