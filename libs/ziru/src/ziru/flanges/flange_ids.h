/*
 * Gives names to resource numbers: CFlngVess::KindName loads its text by one of the kFlangeName
 * ids, and GetMenuId returns one of the two context ids.
 */
#pragma once

// String-table ids of the vessel flange (names, standards, grid captions).
namespace ziru::ids {

inline constexpr int kFlangeName28759 = 4758;
inline constexpr int kFlangeName13620 = 4759;
inline constexpr int kFlangeName11 = 4760;
inline constexpr int kGost28759_3 = 4755;
inline constexpr int kGost28759_4 = 4756;
inline constexpr int kGost28759_2 = 4757;
inline constexpr int kFlngD1 = 4715;
inline constexpr int kFlngD2 = 4716;
inline constexpr int kFlngD3 = 4717;
inline constexpr int kFlngD4 = 4718;
inline constexpr int kFlngD6 = 4719;
inline constexpr int kFlngD7 = 4720;
inline constexpr int kFlngB = 4721;
inline constexpr int kFlngH = 4722;
inline constexpr int kFlngHole = 4723;
inline constexpr int kFlngBolt = 4724;
inline constexpr int kFlngBoltCount = 4725;
inline constexpr int kFlngMass = 4726;
// D5 lies outside the run that starts at kFlngD1, so an id can't be computed from the diameter's
// number: kFlngD1 + 4 is 4719, which is kFlngD6.
inline constexpr int kFlngD5 = 4729;
inline constexpr int kFlngA = 4730;
inline constexpr int kFlngA1 = 4731;
inline constexpr int kFlngGrooveH = 4733;
inline constexpr int kFlngR = 4734;
inline constexpr int kFlngNeckH = 4739;
inline constexpr int kFlngS = 4740;
inline constexpr int kFlngA13621 = 4741;
inline constexpr int kFlngOuterD = 4742;
inline constexpr int kFlangeContextMain = 4701;
inline constexpr int kFlangeContextOther = 4702;

}  // namespace ziru::ids
