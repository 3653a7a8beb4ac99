/*
 * Holds the Vatcat plug-in's table: two sections, each with one menu row and one button under the
 * same number.
 */
#include "catalog/tables/catalog_tables.h"

#include "catalog/model/resource_ids.h"

namespace catalog {
namespace {

constexpr CatalogCommand kVatcatCommands[] = {
    {1, "Элементы по функциональному признаку", "ElementsFunction"},
    {2, "Элементы по конструктивному признаку", "ElementsConstr"},
};

constexpr dt::LibraryMenuItem kVatcatMenu[] = {
    {0, 1, "Элементы по функциональному признаку"},
    {0, 2, "Элементы по конструктивному признаку"},
};

constexpr std::uint16_t kVatcatToolbar[] = {1, 2};

}  // namespace

const CatalogTable& VatcatTable() {
  // Viewer settings are written although settingsCommand is 0: command 1 or 2 first puts the word
  // vatcat into Catview.ini, then hands its section over.
  static const CatalogTable table{
      .deliverable = "Vatcat",
      .word = "vatcat",
      .title = "Каталог: Элементы химических производств",
      .commands = kVatcatCommands,
      .settingsCommand = 0,
      .writesViewerSettings = true,
      .checksDocument = true,
      .startsEditor = false,
      .menu = kVatcatMenu,
      .toolbar = kVatcatToolbar,
      .subToolbars = {}
  };
  return table;
}

}  // namespace catalog
