/*
 * Gives names to the numbers by which the code reaches menu commands, strings, dialogs, controls,
 * icons and help pages. The constants are inline, so many source files can include them and share
 * one definition. Numbers repeat between kinds and also between dialogs, so a control number can
 * be understood only with its dialog known. Some loops elsewhere run from a first to a last
 * constant and rely on the numbers between them being without gaps.
 */
#pragma once

// The library's numbers: commands, menu and toolbar, strings, dialogs and their controls.
namespace roda {

// Menu commands (the LIBRARYENTRY argument, the element kind of a macro object).
inline constexpr int kCmdRebuild = 1, kCmdStyles = 2, kCmdAxis = 3, kCmdConcentricAxis = 4, kCmdGrid = 5,
                     kCmdConcentricGrid = 6, kCmdWall = 7, kCmdColumn = 8, kCmdWindow = 9, kCmdDoor = 10,
                     kCmdStair = 11, kCmdRoom = 12, kCmdExtendWall = 13, kCmdJoinWalls = 14, kCmdBreakWall = 15,
                     kCmdTrimWall = 16, kCmdSettings = 17;

// The library as stored macros name it.
inline constexpr const char* kLibraryName = "Plandir\\Roda.dtw";

inline constexpr int kMenuId = 2;
// The same number also serves as kStrDisplayName and as the wall dialog's kRadFromFirstSide; the
// kinds do not disturb each other.
inline constexpr int kToolBarId = 1251;
inline constexpr int kNoToolBar = -1;

// Strings.
inline constexpr int kStrLibraryName = 2;
// Both ends count: CVoreApp::Init loads ids 4 to 20, which makes 17 hatch names. Moving an end
// changes the length of that list.
inline constexpr int kStrFirstHatch = 4, kStrLastHatch = 20;
// The extra id is not part of the run and is loaded separately after it, so it becomes the last
// door type.
inline constexpr int kStrFirstDoorType = 21, kStrLastDoorType = 34, kStrLastDoorTypeExtra = 153;
inline constexpr int kStrNoDocument = 36;
inline constexpr int kStrByPointAndLength = 58, kStrByPointLengthAngle = 59, kStrByTwoPoints = 60;
inline constexpr int kStrContinuous = 154, kStrRedefine = 51;
// The text for no markers is not next to the other three; 55 + 1 is already kStrMarkerDiameter.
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
// 1244 is also kChkCentred in the wall dialog, so a shared handler could not tell the two by
// number.
inline constexpr int kChkRebuildAfterPlacing = 1244, kChkRebuildAfterHotPoints = 1246,
                     kChkRebuildAfterWallEditing = 1247;

// The axis dialogs.
inline constexpr int kDlgAxis = 1001, kDlgConcentricAxis = 1002;
inline constexpr int kEdtAxisLabel = 1000;
inline constexpr int kCmbMarkerDiameter = 1084, kCmbTextHeight = 1104, kCmbInputType = 1066;
// As with the grid dialogs, the choice without markers breaks the run: 1085 to 1087, then 1217.
inline constexpr int kChkMarkerStart = 1085, kChkMarkerEnd = 1086, kChkMarkerBoth = 1087, kChkNoMarkers = 1217;
inline constexpr int kEdtAxisLength = 1012, kSpnAxisLength = 1067;  // straight axis
// 1012 is the length in the straight dialog and the opening in the concentric one. Code serving
// both has to check which dialog is open before it reads the field.
inline constexpr int kEdtRadius = 1016, kEdtOpening = 1012, kSpnOpening = 1089;  // concentric axis
inline constexpr int kPicDiameter = 1105, kPicTextHeight = 1106;
inline constexpr int kBtnHelp = 1207;
inline constexpr int kHelpAxis = 2001, kHelpConcentricAxis = 2002;
inline constexpr int kIconDialog = 1034;
inline constexpr int kIconMarkerStart = 1035, kIconMarkerEnd = 1036, kIconMarkerBoth = 1037, kIconNoMarkers = 1140;

}  // namespace roda

namespace roda {

// Walls, columns and the rebuild: strings.
inline constexpr int kStrRebuildAfterPlacingTip = 48, kStrAnchorPoint = 49;
inline constexpr int kStrDrawFully = 61, kStrStairSectionOutline = 62, kStrStairSection = 63, kStrStairSide = 64;
inline constexpr int kStrThinOutline = 66, kStrNoHatch = 100;
inline constexpr int kStrShowBaseLine = 107, kStrHideBaseLine = 108, kStrOnlyBaseLine = 109, kStrOutlineOnly = 110;
inline constexpr int kStrApplyWalls = 111, kStrApplyColumns = 112, kStrApplyStairs = 113;
inline constexpr int kStrWrongStyle = 118;

// Controls the wall, column and rebuild dialogs share.
inline constexpr int kChkShowBaseLine = 1070, kChkHideBaseLine = 1071, kChkOnlyBaseLine = 1072;
inline constexpr int kChkDrawFully = 1061, kChkNoHatch = 1062, kChkOutlineOnly = 1063;
inline constexpr int kChkColumnHatched = 1138, kChkColumnPlain = 1139;
inline constexpr int kChkThinOutline = 1128, kChkRebuildAfter = 1033;
inline constexpr int kLstStyles = 1040, kPicPreview = 1036;
inline constexpr int kBtnCreateStyle = 1042, kBtnEditStyle = 1023, kBtnDeleteStyle = 1022, kBtnOrganizer = 1041;
inline constexpr int kIconThinOutline = 1127, kIconRebuildAfter = 1126;

// The rebuild dialog.
inline constexpr int kDlgRebuild = 1008;
inline constexpr int kChkApplyWalls = 1203, kChkApplyColumns = 1204, kChkApplyStairs = 1205;
inline constexpr int kChkWallThin = 1206, kChkColumnThin = 1130, kChkStairThin = 1131;
// The first three views are consecutive, but the side view is 1064, so a view cannot be found by
// adding to 1172.
inline constexpr int kChkStairFull = 1172, kChkStairSectionOutline = 1173, kChkStairSection = 1174, kChkStairSide = 1064;
inline constexpr int kHelpRebuild = 2016;

// The wall dialog.
inline constexpr int kDlgWall = 1007;
inline constexpr int kCmbBaseOffset = 1248, kCmbWallLength = 1249, kStcThickness = 1026;
// The second side has the lower number, so a range over the two radio buttons starts at
// kRadFromSecondSide.
inline constexpr int kChkCentred = 1244, kRadFromFirstSide = 1251, kRadFromSecondSide = 1250, kPicMeasureSide = 1252;
inline constexpr int kIconFirstSide = 1023, kIconSecondSide = 1168;
inline constexpr int kHelpWall = 2008;

// The column dialog.
inline constexpr int kDlgColumn = 1054;
inline constexpr int kEdtColumnMark = 1134, kPicAnchor = 1137;
// The run skips 1066: anchor 3 is 1065 and anchor 4 is 1067. A formula such as 1062 + n holds up
// to anchor 3 and is one short from anchor 4 on.
inline constexpr int kChkAnchor1 = 1063, kChkAnchor2 = 1064, kChkAnchor3 = 1065, kChkAnchor4 = 1067, kChkAnchor5 = 1068,
                     kChkAnchor6 = 1069, kChkAnchor7 = 1070, kChkAnchor8 = 1071, kChkAnchor9 = 1072;
// Plain comes before hatched here, while the matching check boxes have hatched first, at 1138.
inline constexpr int kIconColumnHatched = 1057, kIconColumnPlain = 1056, kIconAnchor = 1055;
inline constexpr int kHelpColumn = 2005;

}  // namespace roda

namespace roda {

// Windows and doors: strings.
inline constexpr int kStrFlipQuarter = 44, kStrFlipDoor = 45, kStrLeftDoor = 46, kStrRightDoor = 47;
inline constexpr int kStrCreateAutomatically = 50, kStrFlipWindow = 106;
inline constexpr int kStrOrdinaryGlazing = 155, kStrDoubleGlazing = 156, kStrTripleGlazing = 157;

// The window and door dialogs.
inline constexpr int kDlgWindow = 1058, kDlgDoor = 1059;
inline constexpr int kEdtOpeningMark = 1134;
inline constexpr int kCmbOpeningWidth = 1253, kCmbOpeningDepth = 1254, kCmbQuarter1 = 1255, kCmbQuarter2 = 1256,
                     kCmbQuarterDepth = 1257;
// Each label is its combo box plus 3: 1255 and 1258, 1256 and 1259, 1257 and 1260.
inline constexpr int kStcQuarter1 = 1258, kStcQuarter2 = 1259, kStcQuarterDepth = 1260;
inline constexpr int kChkQuarter = 1202, kChkFlipQuarter = 1155, kChkFlipDoor = 1159;
inline constexpr int kCmbGlazing = 1070, kCmbDoorType = 1160;
inline constexpr int kChkLeftDoor = 1153, kChkRightDoor = 1154, kChkThreshold1 = 1156, kChkThreshold2 = 1157;
inline constexpr int kEdtSidePanel1 = 1149, kSpnSidePanel1 = 1150, kEdtSidePanel2 = 1151, kSpnSidePanel2 = 1152;
// The icons run against their check boxes: left is 1153 and right 1154 there, but right is 1066
// and left 1067 here. The two thresholds are swapped in the same way, so icons must be paired with
// controls by name.
inline constexpr int kIconFlipQuarter = 1068, kIconFlipDoor = 1063, kIconThreshold2 = 1064, kIconThreshold1 = 1065,
                     kIconRightDoor = 1066, kIconLeftDoor = 1067;
inline constexpr int kHelpWindow = 2010, kHelpDoor = 2011;

}  // namespace roda

namespace roda {

// The stair dialog.
inline constexpr int kDlgStair = 1071;
inline constexpr int kChkStairAnchor2 = 1201;
// The numbers do not follow the order of the names: joint C at 1185 lies between A at 1184 and B
// at 1186, and the landings are 1179 and 1017.
inline constexpr int kStcStairRise = 1175, kStcStairRun = 1176, kStcStairFlight = 1016, kStcStairSteps = 1181,
                     kStcStairLanding1 = 1179, kStcStairLanding2 = 1017, kStcStairWidth = 1177,
                     kStcStairRuleMin = 1018, kStcStairRuleMax = 1183, kStcStairPace = 1182, kStcStairTread = 1180,
                     kStcStairRiser = 1019, kStcStairJointA = 1184, kStcStairJointB = 1186, kStcStairJointC = 1185;
inline constexpr int kStrMirrored = 65;
inline constexpr int kIconStairMirror = 1124;
inline constexpr int kHelpStair = 2012;

}  // namespace roda
