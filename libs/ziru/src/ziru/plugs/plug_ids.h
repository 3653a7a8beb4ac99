/*
 * Fixes as compile-time constants the numbers by which plug code refers to its menus and strings,
 * two of which CPlug::GetMenuId returns according to the view.
 */
#pragma once

// String-table ids and context menus of the flange plugs.
namespace ziru::ids {

// Chosen for views 0, 1 and 14; the other views get kPlugContextOther.
inline constexpr int kPlugContextMain = 4922;
inline constexpr int kPlugContextOther = 4923;
inline constexpr int kPlugBoltCount = 4924;
inline constexpr int kPlugBolt = 4925;
inline constexpr int kPlugHole = 4926;
inline constexpr int kPlugD = 4927;
inline constexpr int kPlugD1 = 4928;
inline constexpr int kPlugD2 = 4929;
inline constexpr int kPlugD3 = 4930;
inline constexpr int kPlugD4 = 4931;
inline constexpr int kPlugD6 = 4932;
inline constexpr int kPlugD8 = 4933;
inline constexpr int kPlugB = 4934;
inline constexpr int kPlugB1 = 4935;
inline constexpr int kPlugB2 = 4936;
inline constexpr int kPlugH = 4937;
inline constexpr int kPlugD2Boss = 4938;
inline constexpr int kPlugH2 = 4939;
inline constexpr int kPlugR = 4940;
inline constexpr int kPlugH1 = 4941;
inline constexpr int kPlugR1 = 4942;
inline constexpr int kPlugB5 = 4943;
// Lies outside the unbroken run from 4922 to 4943, so the ids do not form one range.
inline constexpr int kPlugOstCaption = 5009;

}  // namespace ziru::ids
