#pragma once

#include "base/element.h"
#include "hostapi/types.h"

namespace ziru {

// An element whose sizes come from one text table: a database with a list relation and a row
// relation. The element that opens them owns them; a working copy queries the same ones.
class CTableElement : public CElement {
 public:
  ~CTableElement() override;

  void CloseTables() final;

 protected:
  // Closes what is open, makes the text database and connects the table (found in the load
  // folders, else by its own name). False when either step fails.
  bool ConnectTable(const char* file);
  // Queries the other element's tables; a copy never closes what it did not open.
  void ShareTables(const CTableElement& other);

  dt::reference db_ = 0;
  dt::reference rowRelation_ = 0;
  dt::reference listRelation_ = 0;
  bool ownsTables_ = false;
};

}  // namespace ziru
