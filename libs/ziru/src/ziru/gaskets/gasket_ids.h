/*
 * Numbers the gasket's resources: 4950 to 4965 for texts, 4966 and 4967 for context menus, without
 * gaps or repeats.
 */
#pragma once

// String-table ids and context menus of the vessel gasket.
namespace ziru::ids {

// GetMenuId picks this menu for views 0, 1 and 14, and the next for view 4, where CanBase refuses
// base point 1.
inline constexpr int kGasketContextMain = 4966;
inline constexpr int kGasketContextLeft = 4967;
inline constexpr int kGasketD1 = 4950;
inline constexpr int kGasketD2 = 4951;
inline constexpr int kGasketS = 4952;
inline constexpr int kGasketRingD1 = 4953;
inline constexpr int kGasketRingB = 4954;
inline constexpr int kGasketRingS = 4955;
inline constexpr int kGasketRingC = 4956;
inline constexpr int kGasketRingR = 4957;
inline constexpr int kGasketB = 4958;
inline constexpr int kGasketB1 = 4959;
inline constexpr int kGasketUse = 4960;
inline constexpr int kGasketUse6Other = 4961;
inline constexpr int kGasketUse6For3 = 4962;
inline constexpr int kGasketUse6Isp2 = 4963;
inline constexpr int kGasketUse7 = 4964;
inline constexpr int kGasketUse8 = 4965;

}  // namespace ziru::ids
