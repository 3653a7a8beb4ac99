#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace roda {

struct LibrarySettings;

// The defaults file: the seven defaults records, the hatch names, the rebuild choices, the rebuild flags
// and the room dialog's place, in that order, without a version.
std::vector<std::uint8_t> WriteSettings(LibrarySettings& app);
// Reads what the data holds into the application; an item the data ends inside, and every item after
// it, keep their values. The number of items read whole (of 7 + 6).
int ReadSettings(LibrarySettings& app, const std::vector<std::uint8_t>& data);
inline constexpr int kSettingsItems = 13;

}  // namespace roda
