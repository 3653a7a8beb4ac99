/*
 * Gives the Hydcat plug-in its two sections and the menu and toolbar that lead to them.
 */
#include "catalog_tables.h"

#include "framework/resource_ids.h"

namespace catalog {
namespace {

constexpr CatalogCommand kHydcatCommands[] = {
    {1, "Элементы санитарно-технических систем", "Santeh"},
    {2, "Оборудование энергетическое", "EnergEquip"},
};

constexpr dt::LibraryMenuItem kHydcatMenu[] = {
    {0, 1, "Элементы санитарно-технических систем"},
    {0, 2, "Оборудование энергетическое"},
};

// Each number must have its entry in kHydcatCommands.
constexpr std::uint16_t kHydcatToolbar[] = {1, 2};

}  // namespace

const CatalogTable& HydcatTable() {
  // The 0 means no settings command, so both commands are sections.
  static const CatalogTable table{"Hydcat", "hydcat", "Каталог: Элементы систем водоснабжения и канализации", kHydcatCommands, 0, false, true, false, kHydcatMenu, kHydcatToolbar, {}};
  return table;
}

}  // namespace catalog
