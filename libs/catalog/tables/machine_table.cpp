/*
 * Builds the Machine plug-in's table around one section, StrMachine.
 */
#include "catalog_tables.h"

#include "framework/resource_ids.h"

namespace catalog {
namespace {

constexpr CatalogCommand kMachineCommands[] = {
    {1, "Строительные машины и механизмы", "StrMachine"},
};

constexpr dt::LibraryMenuItem kMachineMenu[] = {
    {0, 1, "Строительные машины и механизмы"},
};

constexpr std::uint16_t kMachineToolbar[] = {1};

}  // namespace

const CatalogTable& MachineTable() {
  // Of the three bools only the second, the document check, is set; the empty braces mean that no
  // button opens a further list.
  static const CatalogTable table{"Machine", "machine", "Каталог: Строительные машины и механизмы", kMachineCommands, 0, false, true, false, kMachineMenu, kMachineToolbar, {}};
  return table;
}

}  // namespace catalog
