#include "host/model/registries.h"

#include "tables/database.h"
#include "tables/relation.h"

namespace host {

TableDatabase::TableDatabase() : db(std::make_unique<tables::Database>()) {}
TableDatabase::~TableDatabase() = default;

Registries::~Registries() = default;

void Registries::Clear() {
  arrays_.clear();
  iterators_.clear();
  lastIterator_ = {};
  lastFound_ = nullptr;
  declaring_ = nullptr;
  tables_.clear();
}

ArrayRef Registries::NewArray(int itemType, int itemSize) {
  const ArrayRef ref = refs_.New<ArrayRef>();
  arrays_[ref] = HostArray{itemType, itemSize, {}, nullptr, {}};
  return ref;
}

HostArray* Registries::FindArray(ArrayRef array) {
  auto it = arrays_.find(array);
  return it == arrays_.end() ? nullptr : &it->second;
}

TableRef Registries::NewTable() {
  const TableRef ref = refs_.New<TableRef>();
  tables_[ref] = std::make_unique<TableDatabase>();
  return ref;
}

TableDatabase* Registries::FindTable(TableRef table) {
  auto it = tables_.find(table);
  return it == tables_.end() ? nullptr : it->second.get();
}

bool Registries::DeleteTable(TableRef table) {
  TableDatabase* d = FindTable(table);
  if (!d) return false;
  ForgetRelations(*d);
  tables_.erase(table);
  return true;
}

RelationRef Registries::AddRelation(TableDatabase& db, tables::Relation* relation) {
  const RelationRef ref = refs_.New<RelationRef>();
  db.relations[ref] = relation;
  declaring_ = relation;
  return ref;
}

tables::Relation* Registries::FindRelation(TableRef table, RelationRef relation) {
  TableDatabase* d = FindTable(table);
  if (!d) return nullptr;
  auto it = d->relations.find(relation);
  return it == d->relations.end() ? nullptr : it->second;
}

bool Registries::FreeRelation(TableRef table, RelationRef relation) {
  TableDatabase* d = FindTable(table);
  if (!d) return false;
  auto it = d->relations.find(relation);
  if (it == d->relations.end()) return false;
  if (declaring_ == it->second) declaring_ = nullptr;
  d->db->ReleaseRelation(it->second);
  d->relations.erase(it);
  return true;
}

void Registries::ForgetRelations(TableDatabase& db) {
  for (auto& [r, rel] : db.relations) {
    if (declaring_ == rel) declaring_ = nullptr;
  }
  db.relations.clear();
}

}  // namespace host
