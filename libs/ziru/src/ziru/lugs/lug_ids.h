#pragma once

// Strings of the support lugs GOST 26296-84.
namespace ziru::ids {

inline constexpr int kLugPadRange = 4972;
inline constexpr int kLugGridBaseWidth = 4973;
inline constexpr int kLugGridSupportWidth = 4974;
inline constexpr int kLugGridSupportHeight = 4975;
inline constexpr int kLugGridBevel = 4976;
inline constexpr int kLugGridWeld = 4977;

}  // namespace ziru::ids
