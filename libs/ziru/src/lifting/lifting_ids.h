#pragma once

// Context menus of the lifting devices.
namespace ziru::ids {

inline constexpr int kTrunnionMenu = 4811;
inline constexpr int kTrunnionLeftMenu = 4892;
inline constexpr int kStampedHookMenu = 4893;
inline constexpr int kHookMenu = 4864;

}  // namespace ziru::ids
