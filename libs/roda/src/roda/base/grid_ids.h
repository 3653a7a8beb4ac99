/*
 * Names the strings, dialogs, controls and icons of the axis-grid dialogs by number. It builds on
 * ids.h and shares its namespace, so a new name must not repeat one from there. A number has
 * meaning only together with its kind: 1125 is both the control kChkRightReverse and the icon
 * kIconAutoWidth.
 */
#pragma once

#include "roda/base/ids.h"

// The numbers of the axis-grid dialogs and their step grids.
namespace roda {

// Strings.
inline constexpr int kStrCyrillicAlphabet = 76, kStrLatinAlphabet = 77;
inline constexpr int kStrAutoLength = 78, kStrAxisView = 79, kStrRunsView = 80;
inline constexpr int kStrIndentFromTransverse = 81, kStrIndentFromLongitudinal = 82;
// The Latin letters stand apart at 105; counting on from the Cyrillic 84 would reach
// kStrClearLabels at 85.
inline constexpr int kStrNumbers = 83, kStrCyrillicLetters = 84, kStrLatinLetters = 105, kStrClearLabels = 85;
inline constexpr int kStrAxisNames = 87, kStrStepY = 88, kStrStepCount = 89, kStrStepX = 90;
inline constexpr int kStrAutoOpening = 91, kStrAngleStep = 92, kStrRadiusStep = 93;
inline constexpr int kStrStartNotZero = 119, kStrTooManySteps = 120;
inline constexpr int kStrShowLongitudinal = 128, kStrShowTransverse = 129, kStrReverseNumbering = 130;
inline constexpr int kStrStartSymbol = 131, kStrFillTable = 132, kStrMarkerGap = 133, kStrMarkerBreak = 134;
inline constexpr int kStrWholeInRange = 61714, kStrRealInRange = 61715;

// Dialogs and help contexts.
inline constexpr int kDlgMesh = 1036, kDlgConcentricMesh = 1037;
inline constexpr int kHelpMesh = 2003, kHelpConcentricMesh = 2004;

// Controls of one half: left (longitudinal axes) and right (transverse axes).
inline constexpr int kGrdLeftSteps = 1094, kGrdRightSteps = 1106;
// The distance from a left control to its right twin changes from pair to pair: 20 here, 12 for
// the step grids, 2 for the reverse boxes. Each twin has to be named, not calculated.
inline constexpr int kCmbLeftKind = 1095, kCmbRightKind = 1115;
inline constexpr int kCmbLeftStart = 1221, kCmbRightStart = 1222;
inline constexpr int kChkLeftReverse = 1123, kChkRightReverse = 1125;
inline constexpr int kBtnLeftApply = 1223, kBtnRightApply = 1224;
inline constexpr int kChkLeftAxisView = 1096, kChkRightAxisView = 1116;
inline constexpr int kChkLeftRunsView = 1097, kChkRightRunsView = 1117;
// Here the left control has the higher number, the reverse of the neighbouring pairs.
inline constexpr int kChkLeftAutoLength = 1119, kChkRightAutoLength = 1118;
inline constexpr int kEdtLeftLength = 1099, kSpnLeftLength = 1103, kEdtRightLength = 1108, kSpnRightLength = 1109;
inline constexpr int kEdtLeftIndent = 1104, kSpnLeftIndent = 1105, kEdtRightIndent = 1113, kSpnRightIndent = 1114;
inline constexpr int kPicLeftIndent = 1126, kPicRightIndent = 1127;
// Start, end and both are consecutive, but the fourth choice is not: 1100 + 3 is kSpnLeftLength,
// and on the right 1110 + 3 is kEdtRightIndent. A marker mode of 3 therefore cannot be added to
// the first number.
inline constexpr int kChkLeftMarkerStart = 1100, kChkLeftMarkerEnd = 1101, kChkLeftMarkerBoth = 1102,
                     kChkLeftNoMarkers = 1219;
inline constexpr int kChkRightMarkerStart = 1110, kChkRightMarkerEnd = 1111, kChkRightMarkerBoth = 1112,
                     kChkRightNoMarkers = 1220;
inline constexpr int kChkShowLongitudinal = 1107, kChkShowTransverse = 1121;
// Shared settings.
inline constexpr int kPicMeshDiameter = 1122, kCmbMeshDiameter = 1098;
inline constexpr int kPicMeshHeight = 1124, kCmbMeshHeight = 1120;
inline constexpr int kPicMarkerGap = 1128, kEdtMarkerGap = 1225, kSpnMarkerGap = 1227;
inline constexpr int kPicMarkerBreak = 1129, kEdtMarkerBreak = 1226, kSpnMarkerBreak = 1228;
// Texts and frames of the layout that no code addresses.
inline constexpr int kStcLongitudinal = 1074, kStcTransverse = 1075, kStcLeftTable = 1076, kStcRightTable = 1077,
                     kStcLeftDisplay = 1078, kStcRightDisplay = 1079;

// Icons.
inline constexpr int kIconReverse = 1142, kIconAxisView = 1041, kIconRunsView = 1042;
// The width icon lies outside the run 1039 to 1045 that holds the others of this group, and the
// left indent comes after the right one.
inline constexpr int kIconAutoLength = 1043, kIconAutoWidth = 1125, kIconShowLongitudinal = 1039,
                     kIconShowTransverse = 1040, kIconIndentLeft = 1045, kIconIndentRight = 1044;
// These six fill 1046 to 1051 without a gap, though not in the order written here.
inline constexpr int kIconAutoRadius = 1050, kIconAutoOpening = 1051, kIconShowRadial = 1046, kIconShowArcs = 1047,
                     kIconIndentRadial = 1048, kIconIndentArcs = 1049;
inline constexpr int kIconMeshDiameter = 1038, kIconMeshHeight = 1052, kIconMarkerGap = 1144, kIconMarkerBreak = 1145;

}  // namespace roda
