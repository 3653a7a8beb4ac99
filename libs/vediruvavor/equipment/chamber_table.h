#pragma once

#include <string>
#include <unordered_set>

namespace vent::equip {

// The designations of the expansion chambers of the current database (list 22), read once: a grille
// dialog asks it for every row of a designation.
class ChamberTable {
 public:
  // Reads the list; without it no chamber exists.
  ChamberTable();
  bool Has(const std::string& designation) const { return designations_.count(designation) != 0; }
  bool Empty() const { return designations_.empty(); }
  // Whether the database has a chamber list at all.
  bool Listed() const { return listed_; }

 private:
  std::unordered_set<std::string> designations_;
  bool listed_ = false;
};

}  // namespace vent::equip
