#pragma once

#include <string>

#include "valvia/base/lib_files.h"
#include "valvia/element/record_element.h"
#include "hostapi/tables.h"

namespace valvia {

// What the valves share: their record and one text table of the library's folders, which the
// element opens and closes itself.
template <class Params>
class TValveElement : public TRecordElement<Params> {
 public:
  ~TValveElement() override { CloseTable(); }

  void CloseTable() {
    if (db_) dt::DeleteDB(db_);
    db_ = rel_ = 0;
  }
  dt::reference Db() const { return db_; }
  dt::reference Relation() const { return rel_; }

 protected:
  // Makes the text database and connects the table; the caller lays out its relation.
  bool ConnectTable(const std::string& file) {
    db_ = dt::CreateDB("TXT_DB");
    return ConnectLoaFile(db_, file);
  }

  dt::reference db_ = 0;
  dt::reference rel_ = 0;
};

}  // namespace valvia
