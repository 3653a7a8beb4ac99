/*
 * Compile-time constants, fit for case labels, with one definition shared by every file that
 * includes them; a number is unique only within its own group, so the same value can name a
 * string, a toolbar or a control.
 */
#pragma once

// The library's numbers: commands, menu and toolbar, strings, dialogs and their controls.
namespace roda {

// Menu commands (the LIBRARYENTRY argument, the element kind of a macro object).
inline constexpr int kCmdRebuild = 1, kCmdStyles = 2, kCmdAxis = 3, kCmdConcentricAxis = 4, kCmdGrid = 5,
                     kCmdConcentricGrid = 6, kCmdWall = 7, kCmdColumn = 8, kCmdWindow = 9, kCmdDoor = 10,
                     kCmdStair = 11, kCmdRoom = 12, kCmdExtendWall = 13, kCmdJoinWalls = 14, kCmdBreakWall = 15,
                     kCmdTrimWall = 16, kCmdSettings = 17;

inline constexpr int kMenuId = 2;
inline constexpr int kToolBarId = 1251;
inline constexpr int kNoToolBar = -1;

// Strings.
inline constexpr int kStrLibraryName = 2;
// Both ends belong to the range: 4 to 20 is 17 strings.
inline constexpr int kStrFirstHatch = 4, kStrLastHatch = 20;
// 21 to 34 is a run of 14, but the extra one at 153 lies outside it, so adding an index to the
// first number does not reach it.
inline constexpr int kStrFirstDoorType = 21, kStrLastDoorType = 34, kStrLastDoorTypeExtra = 153;
inline constexpr int kStrNoDocument = 36;
inline constexpr int kStrByPointAndLength = 58, kStrByPointLengthAngle = 59, kStrByTwoPoints = 60;
inline constexpr int kStrContinuous = 154, kStrRedefine = 51;
// Only the first three are consecutive; the string for no markers is at 127, not 56, which is the
// marker diameter.
inline constexpr int kStrMarkerStart = 53, kStrMarkerEnd = 54, kStrMarkerBoth = 55, kStrNoMarkers = 127;
inline constexpr int kStrMarkerDiameter = 56, kStrFontSize = 57;
inline constexpr int kStrWriteDenied = 126;
inline constexpr int kStrEmptyStyleName = 37, kStrStyleExists = 38, kStrLastStyle = 39, kStrStyleMissing = 40;
inline constexpr int kStrWallKind = 41, kStrColumnKind = 42, kStrStairKind = 43;
inline constexpr int kStrDisplayName = 1251;

// Host results cleared after every entry.
inline constexpr int kResultToClearA = 10, kResultToClearB = 113;

// The settings dialog.
inline constexpr int kDlgSettings = 1166;
// The numbers are not a run: 1245 is left out, so these boxes cannot be walked by counting up from
// the first.
inline constexpr int kChkRebuildAfterPlacing = 1244, kChkRebuildAfterHotPoints = 1246,
                     kChkRebuildAfterWallEditing = 1247;

// The axis dialogs.
inline constexpr int kDlgAxis = 1001, kDlgConcentricAxis = 1002;
inline constexpr int kEdtAxisLabel = 1000;
inline constexpr int kCmbMarkerDiameter = 1084, kCmbTextHeight = 1104, kCmbInputType = 1066;
// As with the strings, the fourth choice stands apart from the run 1085 to 1087.
inline constexpr int kChkMarkerStart = 1085, kChkMarkerEnd = 1086, kChkMarkerBoth = 1087, kChkNoMarkers = 1217;
inline constexpr int kEdtAxisLength = 1012, kSpnAxisLength = 1067;  // straight axis
// 1012 is also kEdtAxisLength above: the same control number serves both dialogs with a different
// meaning, so code has to know which dialog it is in before using it.
inline constexpr int kEdtRadius = 1016, kEdtOpening = 1012, kSpnOpening = 1089;  // concentric axis
inline constexpr int kPicDiameter = 1105, kPicTextHeight = 1106;
inline constexpr int kBtnHelp = 1207;
// Each is its dialog's number plus 1000: 1001 gives 2001, 1002 gives 2002.
inline constexpr int kHelpAxis = 2001, kHelpConcentricAxis = 2002;
inline constexpr int kIconDialog = 1034;
inline constexpr int kIconMarkerStart = 1035, kIconMarkerEnd = 1036, kIconMarkerBoth = 1037, kIconNoMarkers = 1140;

}  // namespace roda
