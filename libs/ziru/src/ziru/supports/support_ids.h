/*
 * Numbers the supports' texts and context menus in one shared range, so a new id must avoid both
 * kinds. String ids are keys into the map that SupportStrings returns; the menu ids have no text
 * there and are compared in SupportContextMenu, which picks the items.
 */
#pragma once

#include <map>
#include <string>

// Ids of the supports' strings and menus, and their texts.

namespace ziru::ids {

inline constexpr int kSupportContextMenu = 4822;
inline constexpr int kSupportSpcFormat = 4820;
inline constexpr int kSupportGridDesignation = 4823;
inline constexpr int kSupportGridLength = 4824;
inline constexpr int kSupportGridHeight = 4825;
inline constexpr int kSupportGridWidth = 4826;
// The saddle texts up to kSaddleSheet, apart from the two hole counts, are formats with one %s;
// the slotted one differs by an added "-01".
inline constexpr int kSaddle427 = 4827;
inline constexpr int kSaddle427Slotted = 4828;
inline constexpr int kFourHoles = 4829;
inline constexpr int kTwoHoles = 4830;
inline constexpr int kSaddle428 = 4831;
inline constexpr int kSaddleSheet = 4832;
inline constexpr int kSaddleSheetName = 4833;
inline constexpr int kSupportName = 4834;
inline constexpr int kSaddleName427 = 4883;
inline constexpr int kSaddleName428 = 4884;
inline constexpr int kTwoThreaded = 4894;
inline constexpr int kFourThreaded = 4895;
inline constexpr int kOst2091 = 4919;
inline constexpr int kOst2091Sheet1 = 4920;
inline constexpr int kOst2091Sheet23 = 4921;

}  // namespace ziru::ids

namespace ziru {

// The supports' entries of the library's string table.
const std::map<int, std::string>& SupportStrings();

}  // namespace ziru

namespace ziru::ids {

// The view menus offer a second base point, "Точка 2", which the turned ones leave out. The
// support pair adds two layout views, the lug pair a view from above.
inline constexpr int kSupportViewMenu = 4845;
inline constexpr int kSupportTurnedMenu = 4891;
inline constexpr int kLugViewMenu = 4854;
inline constexpr int kLugTurnedMenu = 4890;
// This format and the two lug formats take one %g, so the argument must be a double; an int there
// is undefined behaviour.
inline constexpr int kSupport338 = 4835;
inline constexpr int kLug438 = 4846;
inline constexpr int kLug439 = 4847;
inline constexpr int kLugName = 4848;
inline constexpr int kOverlayName = 4849;
// The overlay formats take two %g values, and the v2 ones put "-01" before the "-XX". %g drops
// trailing zeros, so 8.0 prints as 8 and 2.5 as 2.5.
inline constexpr int kOverlay440 = 4850;
inline constexpr int kOverlay440v2 = 4851;
inline constexpr int kOverlay441 = 4852;
inline constexpr int kOverlay441v2 = 4853;
inline constexpr int kThreeHoles = 4885;
inline constexpr int kGridBaseThick = 4836;
inline constexpr int kGridRibThick = 4837;
inline constexpr int kGridRibGap = 4838;
inline constexpr int kGridRibLength = 4840;
inline constexpr int kGridHoleD = 4841;
inline constexpr int kGridThreadD = 4842;
inline constexpr int kGridHoleOffset = 4843;
inline constexpr int kGridThreadOffset = 4844;
inline constexpr int kGridLugLength = 4855;
inline constexpr int kGridLugHeight = 4856;
inline constexpr int kGridLugWidth = 4857;
inline constexpr int kGridSheetHeight = 4858;
inline constexpr int kGridSheetWidth = 4859;
inline constexpr int kGridSheetMass = 4860;
inline constexpr int kGridLugMass = 4861;
inline constexpr int kGridSheetHoleOffset = 4862;
// Outside the run of the other ids, and SupportStrings has no entry for it: a lookup there must
// allow for a miss.
inline constexpr int kGridMass = 4809;

}  // namespace ziru::ids
