#pragma once

#include <span>

#include "catalog/model/catalog_table.h"

// The ten deliverables' tables, each in its own file.
namespace catalog {

const CatalogTable& PlantoraTable();
const CatalogTable& LumcatTable();
const CatalogTable& RebcatTable();
const CatalogTable& VatcatTable();
const CatalogTable& ProfcatTable();
const CatalogTable& MachineTable();
const CatalogTable& PowcatTable();
const CatalogTable& HydcatTable();
const CatalogTable& CtlcatTable();
const CatalogTable& QVBeditTable();

// All ten, in the order of the deliverables.
std::span<const CatalogTable* const> AllTables();

}  // namespace catalog
