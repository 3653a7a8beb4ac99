/*
 * Answers lookups on a plug-in's constant table: its last menu id, its file name and the command
 * behind an id.
 */
#include "catalog/model/catalog_table.h"

#include <string>

namespace catalog {

int CatalogTable::LastMenuId() const {
  if (settingsCommand != 0) return settingsCommand;
  return commands.empty() ? 0 : commands.back().id;
}

std::string CatalogTable::FileName() const { return std::string(word) + ".dtw"; }

const CatalogCommand* CatalogTable::Command(int id) const {
  // The first match wins, and the pointer refers to the table's own entry, not a copy.
  for (const auto& c : commands) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

}  // namespace catalog
