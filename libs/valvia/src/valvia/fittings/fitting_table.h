#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace valvia {

// One standards table of a fitting: its text database and the relations declared over it. Deleting the
// last owner deletes the database; an element's clone may share it.
class FittingTable {
 public:
  FittingTable() = default;
  ~FittingTable();
  FittingTable(const FittingTable&) = delete;
  FittingTable& operator=(const FittingTable&) = delete;

  // Creates the database and connects the file (beside the library, else in Load\).
  bool Connect(const std::string& file);
  // A new relation: `declare` declares its columns, then the statement runs. 0 on any failure.
  dt::reference AddRelation(const std::function<void()>& declare, const std::string& statement = "");
  dt::reference Db() const { return db_; }

 private:
  dt::reference db_ = 0;
};

// Runs the relation's statement again (an empty list also drops the condition).
bool ResetRelation(dt::reference db, dt::reference rel, const std::string& statement = "");
// Sets a condition; false when the host refuses it.
bool SetCondition(dt::reference db, dt::reference rel, const std::string& condition);
// Reads the next whole row of `size` bytes; rows with a missing or unreadable cell are skipped, never
// taken as zeros.
bool ReadRow(dt::reference db, dt::reference rel, void* row, int size);
// Every whole row under a condition (an empty condition: the relation's statement again, all rows).
std::vector<std::vector<unsigned char>> ReadRows(dt::reference db, dt::reference rel, const std::string& condition,
                                                 int size, const std::string& statement = "");
// The same for rows of reals only.
std::vector<std::vector<float>> ReadRealRows(dt::reference db, dt::reference rel, const std::string& condition,
                                             int columns, const std::string& statement = "");

}  // namespace valvia
