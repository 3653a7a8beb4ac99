/*
 * Gathers the addresses of the ten tables; the static array outlives the call, so the returned
 * span stays valid.
 */
#include "catalog/tables/catalog_tables.h"

namespace catalog {

std::span<const CatalogTable* const> AllTables() {
  static const CatalogTable* const tables[] = {
      &PlantoraTable(), &LumcatTable(), &RebcatTable(), &VatcatTable(), &ProfcatTable(),
      &MachineTable(), &PowcatTable(), &HydcatTable(), &CtlcatTable(), &QVBeditTable(),
  };
  return tables;
}

}  // namespace catalog
