#pragma once

// Ids of the flanges, plugs, gaskets and reducers: context menus, grid captions and help contexts.

namespace valvia::ids {

inline constexpr int kPlugMenu = 5020;        // the plug of the 1983 standard
inline constexpr int kPlug01Menu = 6620;      // the plug of the 2001 standard
inline constexpr int kReducerMenuConc = 4707;     // 4707 (4708 in the right view): concentric, 1983
inline constexpr int kReducerMenuEccSide = 4709;  // eccentric, 1983, right view
inline constexpr int kReducerMenuEcc = 4710;      // eccentric, 1983
inline constexpr int kReducer01MenuConc = 6707;   // 6707 (6708 in the right view): concentric, 2001
inline constexpr int kReducer01MenuEccSide = 6709;  // kept among the menus, not used
inline constexpr int kReducer01MenuEcc = 6710;
inline constexpr int kProkMenu = 5620;        // the gasket; 5621 in the top view
inline constexpr int kProkMenuTop = 5621;
inline constexpr int kFlngPlugMenu = 5820;
inline constexpr int kFpiMenu = 6114;
inline constexpr int kFlangeMenu = 5501;
inline constexpr int kOtvodMenu = 5310;        // the steep bend of the 1983 standard
inline constexpr int kOtvodColumnFirst = 5301;  // 5301-5306: its grid
inline constexpr int kOtvod01Menu = 6410;         // the steep bend of type 3D
inline constexpr int kOtvod01ColumnFirst = 6401;  // 6402-6408: its grid
inline constexpr int kProkColumnFirst = 5601;   // 5601-5605: the gasket's grid
inline constexpr int kProkVersionFirst = 5606;  // 5606-5611: the version labels

}  // namespace valvia::ids

namespace valvia::help {

inline constexpr int kPlug = 90;
inline constexpr int kReducerConc = 60;
inline constexpr int kReducerEcc = 145;
inline constexpr int kProk = 149;
inline constexpr int kFlngPlug = 150;
inline constexpr int kFpi = 152;
inline constexpr int kFlange820 = 10;
inline constexpr int kFlange821 = 20;
inline constexpr int kFlange822 = 30;
inline constexpr int kOtvod = 40;

}  // namespace valvia::help
