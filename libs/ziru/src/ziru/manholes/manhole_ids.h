#pragma once

// Context menus, strings and help of the manholes.
namespace ziru::ids {

inline constexpr int kManholeMainMenu = 4821;
inline constexpr int kManholeTopMenu = 4889;
inline constexpr int kManholeGridHeight = 4886;
inline constexpr int kManholeGridDiameter = 4887;
inline constexpr int kManholeGridWidth = 4888;

}  // namespace ziru::ids
