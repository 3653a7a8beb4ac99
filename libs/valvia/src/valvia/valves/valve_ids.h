#pragma once

// The valves' numbers: context menus, string-table ids and help topics.

namespace valvia::ids {

inline constexpr int kLatchMenu = 5101;     // the gate valve, with the direction
inline constexpr int kLatchTopMenu = 5102;  // its top views: no direction
inline constexpr int kLatchColumnFirst = 5101;  // 5101-5114: the gate valve's grid
inline constexpr int kValveMenu = 5201;     // the shut-off valve
inline constexpr int kValveTopMenu = 5202;  // its top views: no direction
inline constexpr int kValveColumnFirst = 5202;  // 5202-5208: the shut-off valve's grid
inline constexpr int kSwitchMenu = 5401;     // the switching device's main view
inline constexpr int kSwitchTopMenu = 5402;  // its top view
inline constexpr int kSwitchColumnFirst = 5404;  // 5404-5419: the switching device's grid
inline constexpr int kCockMenu = 4950;  // the ball valve
inline constexpr int kKopMenu = 5701;   // the check valve
inline constexpr int kKopColumnFirst = 5703;  // 5703-5705: the check valve's grid
inline constexpr int kKppMenu = 6801;       // the safety valve's main views
inline constexpr int kKppOtherMenu = 6802;  // its other views: no direction
inline constexpr int kKppColumnFirst = 6804;  // 6804-6810: the safety valve's grid

}  // namespace valvia::ids

namespace valvia::help {

inline constexpr int kLatch = 70;
inline constexpr int kValve = 50;
inline constexpr int kSwitch = 80;
inline constexpr int kCock = 140;
inline constexpr int kKop = 156;
inline constexpr int kKpp = 157;

}  // namespace valvia::help
