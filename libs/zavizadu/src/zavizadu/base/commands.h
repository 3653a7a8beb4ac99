#pragma once

#include <cstdint>

namespace zavizadu {

// The library's command numbers.
inline constexpr unsigned kCmdBarCatalogue = 100;
inline constexpr unsigned kCmdMesh = 101;
inline constexpr unsigned kCmdCage = 102;
inline constexpr unsigned kCmdFormwork = 103;
inline constexpr unsigned kCmdSettings = 105;
inline constexpr unsigned kCmdPartsCatalogue = 106;
inline constexpr unsigned kCmdOpening = 108;
inline constexpr unsigned kCmdDistribution = 109;
inline constexpr unsigned kCmdSlabs = 110;
inline constexpr unsigned kCmdLintels = 111;
inline constexpr unsigned kCmdBar = 112;

// The menu resource, the toolbar list and the list of toolbars.
inline constexpr unsigned kMenuId = 9001;
inline constexpr int kToolbarId = 3001;
inline constexpr int kToolbarListId = 2001;
inline constexpr std::uint16_t kToolbarSeparator = 0;
inline constexpr std::uint16_t kToolbarEnd = 65535;

// LibToolBarId: -1 for index 0 or a set flag, else the toolbar list.
int ToolbarIdFor(int index, int flag);

}  // namespace zavizadu
