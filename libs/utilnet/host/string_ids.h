/*
 * Names the numbers under which the library's texts are looked up. The number is the key of the
 * table, so each must stay unique.
 */
#pragma once

// Numbers of the library's string table (string_table.cpp).

namespace utilnet::ids {

inline constexpr int kNoSheet = 304;  // the document check's message
inline constexpr int kSheetCaption = 500;
inline constexpr int kApplicationModule = 900;
// PostRebuild finds the library's entry in the host by this text, so it is more than a caption.
inline constexpr int kLibraryTitle = 11111;
inline constexpr int kToolbarCaption = 15088;
inline constexpr int kConditionInFloor = 15017;
inline constexpr int kConditionOnWall = 15018;
inline constexpr int kConditionUnderCeiling = 15020;
inline constexpr int kConditionOnTrestle = 15021;
inline constexpr int kLibraryPage = 15026;
inline constexpr int kSectionsPage = 15027;
inline constexpr int kSettingsFile = 15042;
// The table reaches the other three as kStateDesigned + 1 to + 3; the next number, 15334, is
// already taken.
inline constexpr int kStateDesigned = 15330;  // 15330..15333: the four line states
inline constexpr int kLineStyleFile = 15334;
inline constexpr int kCannotOpenLineStyles = 15336;
inline constexpr int kCannotAddStyle = 15337;
inline constexpr int kParamDn1 = 15340;
inline constexpr int kParamDisplayName = 15344;
inline constexpr int kSpecStyleFile = 15345;
inline constexpr int kElementFolder = 15346;
inline constexpr int kHelpFile = 15349;
inline constexpr int kHelpFolder = 15425;
inline constexpr int kNoCurrentSystem = 15450;

}  // namespace utilnet::ids
