#include <map>
#include <memory>

#include "host_state.h"
#include "hostapi/tables.h"
#include "tables/condition.h"
#include "tables/database.h"
#include "tables/relation.h"

namespace dt {
namespace {

struct TableDatabase {
  tables::Database db;
  std::map<reference, tables::Relation*> relations;
};

// Tables live beside the document model: they belong to the library that opened them, not to a document.
struct TableRegistry {
  std::map<reference, std::unique_ptr<TableDatabase>> databases;
  tables::Relation* declaring = nullptr;
};

TableRegistry& Registry() {
  static TableRegistry registry;
  return registry;
}

TableDatabase* FindDb(reference db) {
  auto& dbs = Registry().databases;
  auto it = dbs.find(db);
  return it == dbs.end() ? nullptr : it->second.get();
}

tables::Relation* FindRelation(reference db, reference relation) {
  TableDatabase* d = FindDb(db);
  if (!d) return nullptr;
  auto it = d->relations.find(relation);
  return it == d->relations.end() ? nullptr : it->second;
}

void ForgetRelations(TableDatabase& d) {
  auto& declaring = Registry().declaring;
  for (auto& [r, rel] : d.relations) {
    if (declaring == rel) declaring = nullptr;
  }
  d.relations.clear();
}

}  // namespace

reference CreateDB(const std::string& kind) {
  if (kind != "TXT_DB") return 0;
  const reference ref = host::State::Get().NewRef();
  Registry().databases[ref] = std::make_unique<TableDatabase>();
  return ref;
}

bool DeleteDB(reference db) {
  TableDatabase* d = FindDb(db);
  if (!d) return false;
  ForgetRelations(*d);
  Registry().databases.erase(db);
  return true;
}

bool ConnectDB(reference db, const std::string& path) {
  TableDatabase* d = FindDb(db);
  if (!d) return false;
  ForgetRelations(*d);
  return d->db.Connect(path);
}

bool DisconnectDB(reference db) {
  TableDatabase* d = FindDb(db);
  if (!d || !d->db.Connected()) return false;
  d->db.Disconnect();
  return true;
}

reference Relation(reference db) {
  TableDatabase* d = FindDb(db);
  if (!d) return 0;
  tables::Relation* rel = d->db.NewRelation();
  if (!rel) return 0;
  const reference ref = host::State::Get().NewRef();
  d->relations[ref] = rel;
  Registry().declaring = rel;
  return ref;
}

bool RInt(const std::string& name, int bytes) {
  auto* rel = Registry().declaring;
  return rel && rel->AddInt(name, bytes);
}

bool RFloat(const std::string& name) {
  auto* rel = Registry().declaring;
  return rel && rel->AddReal(name, 4);
}

bool RDouble(const std::string& name) {
  auto* rel = Registry().declaring;
  return rel && rel->AddReal(name, 8);
}

bool RChar(const std::string& name, int length, int /*flags*/) {
  auto* rel = Registry().declaring;
  return rel && rel->AddText(name, length);
}

bool EndRelation() {
  auto& declaring = Registry().declaring;
  if (!declaring) return false;
  const bool ok = declaring->EndDeclaration();
  declaring = nullptr;
  return ok;
}

bool DoStatement(reference db, reference relation, const std::string& columns) {
  tables::Relation* rel = FindRelation(db, relation);
  if (!rel) return false;
  if (Registry().declaring == rel) Registry().declaring = nullptr;
  return rel->RunStatement(columns);
}

bool Condition(reference db, reference relation, const std::string& condition) {
  tables::Relation* rel = FindRelation(db, relation);
  return rel && rel->SetCondition(condition);
}

std::string ConditionNumber(double value) { return tables::FormatConditionNumber(value); }

std::string ConditionText(const std::string& value) { return tables::FormatConditionValue(value); }

int ReadRecord(reference db, reference relation, void* buffer) {
  tables::Relation* rel = FindRelation(db, relation);
  if (!rel || !buffer) return 0;
  return rel->Read(buffer);
}

int ReadRecord(reference db, reference relation, void* buffer, int size) {
  tables::Relation* rel = FindRelation(db, relation);
  if (!rel || !buffer || size < 0) return 0;
  return rel->Read(std::span<std::byte>(static_cast<std::byte*>(buffer), static_cast<std::size_t>(size)));
}

int RecordSize(reference db, reference relation) {
  tables::Relation* rel = FindRelation(db, relation);
  return rel ? static_cast<int>(rel->RecordSize()) : 0;
}

bool FreeStatement(reference db, reference relation, int /*flags*/) {
  TableDatabase* d = FindDb(db);
  if (!d) return false;
  auto it = d->relations.find(relation);
  if (it == d->relations.end()) return false;
  if (Registry().declaring == it->second) Registry().declaring = nullptr;
  d->db.ReleaseRelation(it->second);
  d->relations.erase(it);
  return true;
}

}  // namespace dt
