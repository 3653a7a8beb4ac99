/*
 * Opens an element's text database and tracks through ownsTables_ whether this object must delete
 * it, so copies can borrow the handles.
 */
#include "ziru/base/table_element.h"

#include <string>

#include "ziru/base/library_files.h"
#include "hostapi/tables.h"

namespace ziru {

CTableElement::~CTableElement() { CloseTables(); }

void CTableElement::CloseTables() {
  if (ownsTables_ && db_ != 0) dt::DeleteDB(db_);
  db_ = rowRelation_ = listRelation_ = 0;
  ownsTables_ = false;
}

bool CTableElement::ConnectTable(const char* file) {
  CloseTables();
  db_ = dt::CreateDB("TXT_DB");
  if (db_ == 0) return false;
  // Set before connecting, so that CloseTables still deletes a database whose connection failed.
  ownsTables_ = true;
  const std::string path = FindLoadFile(file);
  return dt::ConnectDB(db_, path.empty() ? std::string(file) : path);
}

void CTableElement::ShareTables(const CTableElement& other) {
  const bool same = db_ == other.db_;
  db_ = other.db_;
  rowRelation_ = other.rowRelation_;
  listRelation_ = other.listRelation_;
  // Ownership stays only when both already held the same database; handles taken from another
  // element are borrowed.
  ownsTables_ = ownsTables_ && same;
}

}  // namespace ziru
