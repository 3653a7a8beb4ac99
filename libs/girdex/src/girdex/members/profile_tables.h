#pragma once

#include <string>

#include "girdex/base/records.h"
#include "hostapi/types.h"

// The profile tables (8510.loa, 19772.loa, 8239.loa: host text tables) and the lookup of a member's
// row in them.
namespace girdex {

inline constexpr const char* kTableAngles = "8510.loa";
inline constexpr const char* kTableBent = "19772.loa";
inline constexpr const char* kTableBeams = "8239.loa";

// The table family of a sortament: 0 rolled angles, 1 bent profiles, 2 I-beams and channels, -1 none.
int TableFamily(int gost);
// The condition that selects the member's row, from its sortament and the sizes that are not 0.
std::string LookupCondition(const ProfileStruct& block);

// The three tables, open for one operation and closed with it.
class ProfileTables {
 public:
  ProfileTables() = default;
  ~ProfileTables();
  ProfileTables(const ProfileTables&) = delete;
  ProfileTables& operator=(const ProfileTables&) = delete;

  // Opens the three tables and runs their relations; false (with the message) on the first failure.
  bool Open();
  // Sets the condition of the block's family (when build is set) and reads the next matching row into
  // the block; false when none (the block keeps its values).
  bool ReadRow(ProfileStruct& block, bool build);

 private:
  dt::reference db_[3] = {};
  dt::reference relation_[3] = {};
};

// Opens the tables, reads the block's row and closes them.
bool LookupTable(ProfileStruct& block);

// The configuration's first-run member (a 40x40x3 angle) carries table values that are not that size's
// (area 1.52 cm², i 1.26 cm, 1.2 kg/m against the table's 2.35, 0.79, 1.85). A block that still holds
// them, size and values alike, takes the table's row for its size instead; any other block is left
// alone. The row is looked up once and kept. True when the block was changed.
bool MendFirstRunTableValues(ProfileStruct& block);

}  // namespace girdex
