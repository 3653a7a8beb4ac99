/*
 * Numbers the context menus and the size titles of the lifting devices, so that code refers to
 * them by name. Pivot13716::GetMenuId chooses among the four menu ids by the device type and, for
 * a trunnion, by the view.
 */
#pragma once

// Context menus and grid titles of the lifting devices.
namespace ziru::ids {

inline constexpr int kTrunnionMenu = 4811;
// Returned for a trunnion in view 4; its other views share kTrunnionMenu.
inline constexpr int kTrunnionLeftMenu = 4892;
inline constexpr int kStampedHookMenu = 4893;
// Serves welded hooks and lugs alike, since GetMenuId singles out just the stamped hook.
inline constexpr int kHookMenu = 4864;
// Grid titles.
inline constexpr int kTrunnionHp = 4812;
inline constexpr int kTrunnionDp = 4813;
inline constexpr int kTrunnionSp = 4814;
inline constexpr int kTrunnionDk = 4815;
inline constexpr int kTrunnionDo = 4816;
inline constexpr int kTrunnionSk = 4817;
inline constexpr int kTrunnionDz = 4818;
inline constexpr int kTrunnionSz = 4819;
inline constexpr int kLugHoleDiameter = 4841;
inline constexpr int kLugHeight = 4863;
inline constexpr int kHookLength = 4865;
inline constexpr int kHookWidth = 4866;
inline constexpr int kHookThickness = 4867;
inline constexpr int kHookFixLength = 4868;
inline constexpr int kHookChamfer = 4869;
inline constexpr int kHookBend = 4870;
inline constexpr int kPlateLength = 4871;
inline constexpr int kPlateWidth = 4872;
inline constexpr int kPlateThickness = 4873;
inline constexpr int kHookFixHeight = 4874;
inline constexpr int kHookBendWidth = 4875;
inline constexpr int kHookRounding = 4876;
inline constexpr int kHookHeight = 4877;
inline constexpr int kBracketRounding = 4878;
inline constexpr int kLugLength = 4879;
inline constexpr int kLugThickness = 4880;
inline constexpr int kLugRounding = 4881;
inline constexpr int kLugHoleHeight = 4882;


}  // namespace ziru::ids
