/*
 * Keeps fitting dimensions in the host's text databases and reads them back as raw rows. A
 * FittingTable owns one database: Connect must come first, then each AddRelation declares a column
 * layout over the file. The free functions take the database and relation handles, run a statement
 * or condition to choose the rows, then step through them, so the position within a relation is
 * shared by all its readers.
 */
#include "valvia/fittings/fitting_table.h"

#include <cstring>

#include "valvia/base/lib_files.h"
#include "hostapi/tables.h"

namespace valvia {

FittingTable::~FittingTable() {
  if (db_) dt::DeleteDB(db_);
}

bool FittingTable::Connect(const std::string& file) {
  if (!db_) db_ = dt::CreateDB("TXT_DB");
  return db_ != 0 && ConnectLoaFile(db_, file);
}

// The declare callback runs between Relation and EndRelation, because its column calls carry no
// handle and apply to the relation then open. A zero result also covers a table that was not
// connected.
dt::reference FittingTable::AddRelation(const std::function<void()>& declare, const std::string& statement) {
  if (!db_) return 0;
  const dt::reference rel = dt::Relation(db_);
  if (!rel) return 0;
  declare();
  if (!dt::EndRelation()) return 0;
  return dt::DoStatement(db_, rel, statement) ? rel : 0;
}

bool ResetRelation(dt::reference db, dt::reference rel, const std::string& statement) {
  return dt::DoStatement(db, rel, statement);
}

bool SetCondition(dt::reference db, dt::reference rel, const std::string& condition) {
  return dt::Condition(db, rel, condition);
}

bool ReadRow(dt::reference db, dt::reference rel, void* row, int size) {
  // Rows land in a scratch buffer first, so the caller's row keeps its old content when the rows
  // run out or a faulty one is skipped.
  std::vector<unsigned char> buffer(static_cast<std::size_t>(size));
  for (;;) {
    if (dt::ReadRecord(db, rel, buffer.data(), size) != size) return false;
    if (dt::RecordHadFault(db, rel)) continue;
    std::memcpy(row, buffer.data(), buffer.size());
    return true;
  }
}

std::vector<std::vector<unsigned char>> ReadRows(dt::reference db, dt::reference rel, const std::string& condition,
                                                 int size, const std::string& statement) {
  std::vector<std::vector<unsigned char>> out;
  const bool ready = condition.empty() ? dt::DoStatement(db, rel, statement) : dt::Condition(db, rel, condition);
  if (!ready) return out;
  std::vector<unsigned char> row(static_cast<std::size_t>(size));
  while (ReadRow(db, rel, row.data(), size)) out.push_back(row);
  return out;
}

std::vector<std::vector<float>> ReadRealRows(dt::reference db, dt::reference rel, const std::string& condition,
                                             int columns, const std::string& statement) {
  std::vector<std::vector<float>> out;
  // Fourteen columns, for instance, ask for rows of 56 bytes, which then copy straight into
  // fourteen floats.
  for (const auto& bytes : ReadRows(db, rel, condition, columns * static_cast<int>(sizeof(float)), statement)) {
    std::vector<float> row(static_cast<std::size_t>(columns));
    std::memcpy(row.data(), bytes.data(), bytes.size());
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace valvia
