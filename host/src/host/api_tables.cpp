/*
 * Gives libraries access to text tables through numeric references. A database is created and
 * connected, a relation is opened on it and its fields are declared one by one, then a statement
 * selects columns, a condition may narrow the records, and reads fill the caller's buffer. The
 * registries resolve the references and hold the one relation being declared; an unknown reference
 * yields false or 0.
 */
#include "host/api_model.h"
#include "hostapi/tables.h"
#include "tables/condition.h"
#include "tables/database.h"
#include "tables/relation.h"

// Tables live in the host's registries: they belong to the library that opened them, not to a document.

namespace dt {
namespace {

host::TableDatabase* FindDb(reference db) { return api::Registries().FindTable(api::TableRef(db)); }

tables::Relation* FindRelation(reference db, reference relation) {
  return api::Registries().FindRelation(api::TableRef(db), api::RelationRef(relation));
}

// The field calls take no reference and act on this relation, so they fail when no declaration is
// in progress.
tables::Relation* Declaring() { return api::Registries().Declaring(); }

}  // namespace

reference CreateDB(const std::string& kind) {
  // This is the only kind accepted, and case matters.
  if (kind != "TXT_DB") return 0;
  return api::Registries().NewTable().value();
}

bool DeleteDB(reference db) { return api::Registries().DeleteTable(api::TableRef(db)); }

bool ConnectDB(reference db, const std::string& path) {
  host::TableDatabase* d = FindDb(db);
  if (!d) return false;
  // Relations are forgotten before connecting, so their references are gone even if Connect then
  // fails.
  api::Registries().ForgetRelations(*d);
  return d->db->Connect(path);
}

bool DisconnectDB(reference db) {
  host::TableDatabase* d = FindDb(db);
  if (!d || !d->db->Connected()) return false;
  d->db->Disconnect();
  return true;
}

reference Relation(reference db) {
  host::TableDatabase* d = FindDb(db);
  if (!d) return 0;
  tables::Relation* rel = d->db->NewRelation();
  if (!rel) return 0;
  return api::Registries().AddRelation(*d, rel).value();
}

bool RInt(const std::string& name, int bytes) {
  auto* rel = Declaring();
  return rel && rel->AddInt(name, bytes);
}

bool RFloat(const std::string& name) {
  auto* rel = Declaring();
  // RFloat declares a real of 4 bytes and RDouble one of 8, so the caller's record must use the
  // matching type.
  return rel && rel->AddReal(name, 4);
}

bool RDouble(const std::string& name) {
  auto* rel = Declaring();
  return rel && rel->AddReal(name, 8);
}

bool RChar(const std::string& name, int length, int /*flags*/) {
  auto* rel = Declaring();
  return rel && rel->AddText(name, length);
}

bool EndRelation() {
  tables::Relation* declaring = Declaring();
  if (!declaring) return false;
  const bool ok = declaring->EndDeclaration();
  // The declaration is closed even when EndDeclaration reports failure, so later field calls
  // cannot add to this relation.
  api::Registries().EndDeclaring();
  return ok;
}

bool DoStatement(reference db, reference relation, const std::string& columns) {
  tables::Relation* rel = FindRelation(db, relation);
  if (!rel) return false;
  // Running a statement on the relation still being declared ends its declaration too; another
  // relation's declaration stays open.
  if (Declaring() == rel) api::Registries().EndDeclaring();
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
  // No length is passed on, so the buffer must have room for all that Read writes. The overload
  // with a size hands Read the bounds.
  return rel->Read(buffer);
}

int ReadRecord(reference db, reference relation, void* buffer, int size) {
  tables::Relation* rel = FindRelation(db, relation);
  // A negative size would turn into a huge one in the cast below.
  if (!rel || !buffer || size < 0) return 0;
  return rel->Read(std::span<std::byte>(static_cast<std::byte*>(buffer), static_cast<std::size_t>(size)));
}

int RecordSize(reference db, reference relation) {
  tables::Relation* rel = FindRelation(db, relation);
  return rel ? static_cast<int>(rel->RecordSize()) : 0;
}

bool RecordHadFault(reference db, reference relation) {
  tables::Relation* rel = FindRelation(db, relation);
  // False also covers an unknown relation, so it does not prove that a record was read.
  return rel && rel->LastFault().has_value();
}

bool FreeStatement(reference db, reference relation, int /*flags*/) {
  return api::Registries().FreeRelation(api::TableRef(db), api::RelationRef(relation));
}

}  // namespace dt
