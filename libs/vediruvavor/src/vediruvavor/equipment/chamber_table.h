#pragma once

#include <string>
#include <unordered_set>

namespace vent::equip {

// The designations of the usable expansion chambers of the current database (list 22) for a flow
// kind, read once: the grille dialog asks it for every row of a designation.
class ChamberTable {
 public:
  explicit ChamberTable(int flowKind);
  bool Has(const std::string& designation) const { return designations_.count(designation) != 0; }
  // Whether the database has a chamber list at all.
  bool Listed() const { return listed_; }

 private:
  std::unordered_set<std::string> designations_;
  bool listed_ = false;
};

}  // namespace vent::equip
