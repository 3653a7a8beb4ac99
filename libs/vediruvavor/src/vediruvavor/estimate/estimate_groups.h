#pragma once

#include <string>

namespace vent::estimate {

// The rows of the estimate file fall into sixteen groups under fixed classification codes.
inline constexpr int kGroupCount = 16;
inline constexpr int kFans = 0;
inline constexpr int kIsolators = 1;
inline constexpr int kInserts = 2;
inline constexpr int kFirstRoundDuct = 3;
inline constexpr int kRoundDuctOther = 6;  // non-typical material
inline constexpr int kFirstRectDuct = 7;
inline constexpr int kRectDuctOther = 10;  // non-typical material
inline constexpr int kDampers = 11;
inline constexpr int kDiffusers = 12;
inline constexpr int kGrilles = 13;
inline constexpr int kSilencers = 14;

struct Group {
  const char* code;
  const char* heading;  // the heading line's title, up to its closing "*"
  const char* unit;
  const char* extra;    // the extra text of every row
};

const Group& GroupOf(int group);

// Round groups 3-6 share one heading, and so do rectangular groups 7-10: the group whose heading
// stands for this one.
int HeadingGroup(int group);

// The duct group of a material id: 1, 2 and 15, then 3, then 13 are the typical materials.
int DuctGroup(int materialId, bool rectangular);

// Rows of the non-typical groups keep their materials apart by a prefix of three characters: the id
// and "0", and a second "0" below 10 ("700" for 7, "120" for 12). Removed when the row is written.
std::string MaterialPrefix(int materialId);
bool HasMaterialPrefix(int group);

}  // namespace vent::estimate
