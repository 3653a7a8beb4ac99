#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "ziru/base/element.h"
#include "ziru/base/number_text.h"
#include "hostapi/tables.h"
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
  // One column of the list relation's rows under the condition ("%g" texts), each value once where
  // the rows repeat it (within `same`) one after another.
  template <class Row>
  std::vector<std::string> DistinctColumn(const std::string& condition, float Row::*column, double same) const {
    std::vector<std::string> out;
    if (db_ == 0 || !dt::Condition(db_, listRelation_, condition)) return out;
    Row row{};
    double last = 0;
    while (dt::ReadRecord(db_, listRelation_, &row, sizeof row) > 0) {
      if (std::fabs(row.*column - last) > same) out.push_back(DoubleToStr(row.*column));
      last = row.*column;
    }
    return out;
  }

  dt::reference db_ = 0;
  dt::reference rowRelation_ = 0;
  dt::reference listRelation_ = 0;
  bool ownsTables_ = false;
};

}  // namespace ziru
