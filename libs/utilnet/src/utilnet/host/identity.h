#pragma once

#include <cstdint>

// The library's identity to the host: menu and toolbar ids, command numbers, and the values of its
// identity exports.

namespace utilnet::cmd {

inline constexpr int kSegment = 2;
inline constexpr int kSettings = 3;
inline constexpr int kSpecification = 4;
inline constexpr int kEquipment = 5;
inline constexpr int kFittings = 6;
inline constexpr int kParts = 7;
inline constexpr int kOther = 8;
inline constexpr int kDivide = 10;
inline constexpr int kBreak = 11;
inline constexpr int kJoin = 12;
inline constexpr int kMerge = 13;
inline constexpr int kPositions = 21;
inline constexpr int kAnnotations = 22;
inline constexpr int kRebuild = 50;

}  // namespace utilnet::cmd

namespace utilnet::ids {

inline constexpr unsigned kLibraryMenu = 11111;
inline constexpr int kMainToolbar = 15088;
inline constexpr int kEditToolbar = 1011;          // opened by button 11
inline constexpr int kDocumentationToolbar = 1004;  // opened by button 4
inline constexpr unsigned kBitmapSize = 0x00C80000;  // 200 in the high 16 bits
inline constexpr int kFirstButtonBitmap = 1000;      // bitmap of command N: 1000 + N

}  // namespace utilnet::ids
