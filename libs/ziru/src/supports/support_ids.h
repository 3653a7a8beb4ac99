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
