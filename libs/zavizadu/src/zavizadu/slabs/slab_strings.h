#pragma once

#include <string>

namespace zavizadu {

// The slab layout's texts.
inline constexpr int kStrNone = 8069;
inline constexpr int kStrSlabGroup = 8061;
inline constexpr int kStrInfillStrip = 8067;
inline constexpr int kStrSlabWidths = 8071;
inline constexpr int kStrSlabCounts = 8072;
inline constexpr int kStrSlabDialog = 9046;
inline constexpr int kIconSlabDialog = 8028;
inline constexpr int kSlabHelpTopic = 1001;

// The slab layout's part of the string table; "" for an id it has not.
std::string SlabString(int id);

}  // namespace zavizadu
