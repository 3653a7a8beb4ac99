#pragma once

#include <cstring>
#include <string>

#include "hostapi/tables.h"
#include "hostapi/types.h"

namespace vent {

// Reads a list file through the host's text-table database into packed records of type Record:
// `declare` declares Record's fields in order, `statement` names the file's columns that fill them,
// and `take` receives every row read whole. False when the file cannot be opened or the statement
// fails; the rows read until then have been taken.
template <class Record, class Declare, class Take>
bool ReadTextRows(const std::string& listFile, const char* statement, Declare declare, Take take) {
  const dt::reference db = dt::CreateDB("TXT_DB");
  if (db == 0) return false;
  bool ok = dt::ConnectDB(db, listFile);
  if (ok) {
    const dt::reference rel = dt::Relation(db);
    declare();
    dt::EndRelation();
    ok = dt::DoStatement(db, rel, statement);
    Record r{};
    while (ok && dt::ReadRecord(db, rel, &r, sizeof r) == static_cast<int>(sizeof r)) {
      take(r);
      std::memset(&r, 0, sizeof r);
    }
    dt::FreeStatement(db, rel, 0);
    dt::DisconnectDB(db);
  }
  dt::DeleteDB(db);
  return ok;
}

}  // namespace vent
