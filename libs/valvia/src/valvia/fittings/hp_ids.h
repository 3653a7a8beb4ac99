#pragma once

// Ids of the high-pressure fittings: context menus, grid captions and help contexts.

namespace valvia::ids {

inline constexpr int kTrasitionMenu = 6310;      // main views
inline constexpr int kTrasitionMenuSide = 6311;  // side views: no base-point popup
inline constexpr int kTrasitionColumnFirst = 6301;  // 6301-6309: its grid
inline constexpr int kBendsMenu = 5911;
inline constexpr int kO22793Menu = 5310;  // shared with the steep bend of the 1983 standard
inline constexpr int kAnglesMenu = 6210;
inline constexpr int kAnglesColumnFirst = 6201;  // 6201-6209: its grid

}  // namespace valvia::ids

namespace valvia::help {

inline constexpr int kO22793 = 151;
inline constexpr int kTrasition = 153;
inline constexpr int kBends = 154;
inline constexpr int kAngles = 155;

}  // namespace valvia::help
