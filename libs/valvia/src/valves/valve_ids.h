#pragma once

// The valves' numbers: context menus, string-table ids and help topics.

namespace valvia::ids {

inline constexpr int kLatchMenu = 5101;     // the gate valve, with the direction
inline constexpr int kLatchTopMenu = 5102;  // its top views: no direction
inline constexpr int kLatchColumnFirst = 5101;  // 5101-5114: the gate valve's grid

}  // namespace valvia::ids

namespace valvia::help {

inline constexpr int kLatch = 70;

}  // namespace valvia::help
