/*
 * Gives the style dialogs, the organizer and the styles command named constants for their string,
 * dialog, help, control and icon numbers. A number is unique only within its own kind and dialog,
 * so values recur: 1131 is the depth edit, the riser edit and the locked icon, and 1026 is the
 * total thickness, the column width and the stair width.
 */
#pragma once

#include "roda/base/ids.h"

// The numbers of the style dialogs, the organizer and the styles command.
namespace roda {

// Strings.
inline constexpr int kStrDefaultHatchNames = 52;
inline constexpr int kStrNosing = 69, kStrNoNosing = 70, kStrFloorLevel = 71, kStrBelowFloor = 72;
inline constexpr int kStrFromDocument = 94, kStrToCommonFile = 95, kStrNewStyleName = 96, kStrCopy = 97,
                     kStrToDocument = 98, kStrFromCommonFile = 99;
inline constexpr int kStrHatchNames = 101, kStrFillColour = 102, kStrRoundColumn = 103, kStrSquareColumn = 104;
inline constexpr int kStrNewLayer = 114, kStrDeleteLayer = 115, kStrLayerUp = 116, kStrLayerDown = 117;
inline constexpr int kStrStylesCaption = 124, kStrOrganizerCaption = 125;
inline constexpr int kStrOutOfRange = 61722, kStrPaceMax = 61723, kStrPaceMin = 61724;
// A literal text, unlike the string numbers above: it does not pass through LibText, so the host
// cannot replace it.
inline constexpr const char* kUnknownStyleName = "Unknown";

// Dialogs and help contexts.
inline constexpr int kDlgStyles = 1014, kDlgOrganizer = 1015, kDlgInString = 1016, kDlgWallStyle = 1017,
                     kDlgPoleStyle = 1038, kDlgHatchNames = 1070, kDlgLadderStyle = 1123;
inline constexpr int kHelpColumnStyle = 2006, kHelpHatchNames = 2007, kHelpWallStyle = 2009,
                     kHelpLadderStyle = 2013, kHelpStyles = 2014, kHelpOrganizer = 2015;

// Controls the style dialogs share.
// (the preview 1036, the style list 1040 and its four buttons are in base/ids.h)
inline constexpr int kEdtStyleName = 1054, kChkAddToFile = 1055;
// 1167 is also kBtnDefaultNames in the hatch names dialog, so a handler for it must belong to one
// dialog and not be shared.
inline constexpr int kCmbHatch = 1165, kBtnHatchNames = 1166, kBtnFillColour = 1167;
inline constexpr int kEdtHatchStep = 1034, kEdtHatchAngle = 1035, kSpnHatchStep = 1063, kSpnHatchAngle = 1064;

// The styles dialog and the organizer.
inline constexpr int kCmbStyleKind = 1130;
inline constexpr int kLstDocumentStyles = 1045, kLstCommonStyles = 1046, kBtnCopyStyle = 1047,
                     kBtnRenameStyle = 1049, kStaLeftLabel = 1050, kStaRightLabel = 1051;

// The text input.
inline constexpr int kStaPrompt = 1052, kEdtAnswer = 1053;

// The hatch names.
inline constexpr int kLvwHatchNames = 1163, kBtnDefaultNames = 1167;

// The wall style.
inline constexpr int kLstLayers = 1056, kBtnNewLayer = 1057, kBtnDeleteLayer = 1058, kBtnLayerUp = 1059,
                     kBtnLayerDown = 1060, kCmbLayerThickness = 1249, kStaTotalThickness = 1026;
inline constexpr int kIconHatchNames = 1097, kIconFillColour = 1101, kIconNewLayer = 1030;

// The column style.
inline constexpr int kEdtDepth = 1131, kSpnDepth = 1132, kEdtWidth = 1026, kSpnWidth = 1065;
inline constexpr int kChkRoundColumn = 1133, kChkSquareColumn = 1086;
// The same values as kEdtAnswer and kEdtStyleName; icons and controls are numbered apart, so they
// do not clash.
inline constexpr int kIconRoundColumn = 1053, kIconSquareColumn = 1054;

// The stair style.
inline constexpr int kEdtRise = 1188, kEdtRun = 1190, kEdtFlightLength = 1012, kEdtSteps = 1013,
                     kEdtUpperLanding = 1014, kEdtLowerLanding = 1016, kEdtStairWidth = 1026, kEdtPaceMin = 1192,
                     kEdtPaceMax = 1194, kEdtPace = 1196, kEdtTread = 1198, kEdtRiser = 1131, kEdtJointA = 1202,
                     kEdtJointB = 1203, kEdtJointC = 1204;
// The run has a gap at 1211, so a lock cannot be reached by counting on from kLckRise.
inline constexpr int kLckRise = 1209, kLckRun = 1210, kLckSteps = 1212, kLckTread = 1213, kLckRiser = 1214;
// In both pairs the second box is the first plus 64: 1136 and 1200, 1137 and 1201.
inline constexpr int kChkNosing = 1136, kChkNoNosing = 1200, kChkFloorLevel = 1137, kChkBelowFloor = 1201;
inline constexpr int kBtnRollback = 1215;
inline constexpr int kIconLocked = 1131, kIconUnlocked = 1132;
// The nosing pair runs backwards here (1115, 1114) while its strings run forwards (69, 70); match
// them by name, not by offset.
inline constexpr int kIconNosing = 1115, kIconNoNosing = 1114, kIconFloorLevel = 1116, kIconBelowFloor = 1117;

}  // namespace roda
