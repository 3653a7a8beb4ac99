/*
 * Collects the numbers and names by which the library refers to its commands, strings, dialogs,
 * controls, pictures, help topics and document attributes. A value means nothing without its kind:
 * 146 is the string kStrRhomb and also the bitmap kBmpMarkerEe. Control numbers are reused from
 * dialog to dialog, so they must be read together with the dialog they belong to. Command codes
 * and attribute keys are also kept in saved documents, so changing one cuts the link to what was
 * stored under it.
 */
#pragma once

// The library's numbers: commands, menu and toolbar, strings.
namespace symdoc {

// Menu commands (the LIBRARYENTRY argument, the type code of a stored symbol).
inline constexpr int kCmdNoteLineMsk = 1, kCmdStyleOrganizer = 3, kCmdRebuild = 4, kCmdExternalElement = 5,
                     kCmdSectionEe = 6, kCmdMarkerEe = 8, kCmdChangeMarker = 10, kCmdCutLine = 11,
                     kCmdFragment = 12, kCmdDimensionChain = 13, kCmdAddChainPoints = 14, kCmdCombLine = 15,
                     kCmdChainLine = 16, kCmdIncline = 17, kCmdUniMarker = 18, kCmdSection = 20,
                     kCmdObjectMarker = 24, kCmdLevelMarks = 31, kCmdAlignByPoints = 32, kCmdAlignByArrows = 33;
// The current command before the first entry.
inline constexpr int kNoCommand = -1;

// Unsigned, while the toolbar and command numbers are signed, so comparing it with one of them
// mixes signedness.
inline constexpr unsigned kMenuId = 3000;
// The edit box kEdtSizeA and several others also have the value 3001, so a search for the bare
// number finds more than the toolbar.
inline constexpr int kToolBarId = 3001;
// Negative so that it cannot equal a real toolbar number; kNoCommand uses the same value for
// commands.
inline constexpr int kNoToolBar = -1;

// Strings.
inline constexpr int kStrNoHelpFile = 6, kStrCaption = 7, kStrNoDocument = 99, kStrNotADrawing = 57345;
inline constexpr int kStrRange = 112;
// String 142 is a prompt, while icon 142 is kIconAuto: the text and the picture of one choice do
// not share a number. The automatic choice has string 44 and icon 142.
inline constexpr int kStrMarkerBasePoint = 142, kStrLeaderPoint = 35, kStrInsertionPoint = 36, kStrHide = 43,
                     kStrAuto = 44, kStrChangeReference = 60;
// These follow straight on from kStrOmLeader, kStrOmLine and kStrOmParallel further down, so
// strings 164 to 169 are all taken by the object marker.
inline constexpr int kStrObjectMarkerPick = 167, kStrObjectMarkerShelf = 168, kStrObjectMarkerDirection = 169;
// Strings 59 to 72 are all in use, but spread over several groups of this header. Before giving a
// new string a number, search the whole header and not just the group it belongs to.
inline constexpr int kStrManyLeaders = 63, kStrFixAngle = 64, kStrShelfStart = 65, kStrLeaderTarget = 66;
// The run ends at 83 with no room after it: 84 to 86 belong to the style and fragment strings.
inline constexpr int kStrCutFirstPoint = 80, kStrCutSecondPoint = 81, kStrCutDepth = 82, kStrCutSide = 83;

// Strings of the dimension chain, the chain and the comb leaders.
inline constexpr int kStrChainNeedsLink = 108, kStrChainExtension = 113, kStrChainBaseLine = 116, kStrChainPick = 117,
                     kStrChainPoint = 118, kStrChainLeaderElement = 138, kStrChainLeaderShelf = 139,
                     kStrChainLeaderTarget = 140, kStrCombTooLong = 125, kStrCombElement = 294, kStrCombSpine = 295, kStrCombTarget = 296;
// Strings of the detail-element reference.
inline constexpr int kStrEeRefViewName = 39, kStrEeRefCentre = 51, kStrEeRefSize = 52, kStrEeRefShelf = 53,
                     kStrEeRefView = 54, kStrEeRefEmptyRegion = 58;
// Strings of the detail-element reference in a section.
inline constexpr int kStrSeInsertion = 55, kStrSePosition = 56, kStrSeShelf = 57;
// The style of the temporary points the chain and comb inputs leave.
inline constexpr int kInputPointStyle = 7;

// The library's title: its name and the signature of every stored symbol.
inline constexpr const char* kLibraryTitle = "Библиотека Симдок-обозначений";
// A bare file name without a folder, unlike kHelpFile, which carries its subfolder.
inline constexpr const char* kModuleFile = "Symdoc.dtw";

// Strings of the dialogs.
inline constexpr int kStrNormalToElement = 5, kStrSettingsFile = 37, kStrFontSample = 49, kStrCutStraight = 72,
                     kStrCutFixedStep = 74, kStrCutCurved = 75, kStrCutCylindrical = 76, kStrCutShowArea = 77,
                     kStrParameters = 10010;

// Dialogs and their controls.
inline constexpr int kDlgFont = 149, kDlgCutLine = 184, kDlgCutLineSettings = 193;
// kBtnHelp and kBtnColour are both 3, so code must know which dialog a press came from. Using both
// as cases of one switch would not compile.
inline constexpr int kBtnHelp = 3, kBtnSettingsHelp = 1029, kBtnColour = 3;
// 1118 is the fixed-step box here and kChkAutoSize in the group below, so a state saved or tested
// by number alone would mix the two up.
inline constexpr int kChkCutStraight = 1116, kChkCutFixedStep = 1118, kChkCutCurved = 1119, kChkCutCylindrical = 1120,
                     kChkCutNormal = 1011, kChkCutShowArea = 1012, kBtnCutSettings = 1099, kPicCutDialog = 1182,
                     kCmbLayer = 1013;
// A spin's number cannot be worked out from its edit box by one offset: A is 3001 and 3018 (17
// apart), B is 3002 and 3017 (15), C and D are 16 apart. Pair them by name.
inline constexpr int kEdtSizeA = 3001, kEdtSizeB = 3002, kEdtSizeC = 3003, kEdtSizeD = 3004, kSpnSizeA = 3018,
                     kSpnSizeB = 3017, kSpnSizeC = 3019, kSpnSizeD = 3020, kChkAutoSize = 1118, kChkUseDefault = 1117,
                     kPicCutSettings = 1180;
inline constexpr int kCmbFontFace = 1083, kCmbFontHeight = 1085, kCmbFontNarrowing = 1086, kChkFontItalic = 1087,
                     kChkFontBold = 1088, kChkFontUnderline = 1089, kPicFontSample = 1081;

inline constexpr int kDlgCatMessage = 164;
// The answers are not numbered in their order: No is 1102 and lies between Yes at 1101 and Yes to
// all at 1104. Compare for equality, since a range from Yes to Yes to all would take in No.
inline constexpr int kTxtCatMessage = 1105, kBtnCatYes = 1101, kBtnCatYesToAll = 1104, kBtnCatNo = 1102,
                     kBtnCatCancel = 1106;
inline constexpr int kDlgMarkerEe = 145, kDlgMarkerEeSettings = 159;
// Several of these numbers return in the external-element dialog with another role: 1063 to 1066
// serve the sheet here and the lower text there. Code copied between the two dialogs must change
// the names as well.
inline constexpr int kCmbEeDesignation = 1079, kChkEeHideDesignation = 1054, kEdtEeNumber = 1057, kSpnEeNumber = 1058,
                     kEdtEeSheet = 1065, kSpnEeSheet = 1066, kChkEeHideSheet = 1063, kChkEeAutoSheet = 1064,
                     kPicEe = 1053, kPicEePreview = 1081, kBtnEeSettings = 1099, kBtnEeHelp = 1029;
// Gap and diameter take the numbers of sizes A and D of the break-line settings, spins included,
// so the offsets again differ: 17 for the gap and 16 for the diameter.
inline constexpr int kEdtEeGap = 3001, kSpnEeGap = 3018, kEdtEeDiameter = 3004, kSpnEeDiameter = 3020,
                     kBtnEeFont = 3006, kPicEeSettings = 1182;
// Icon 129 is also kIconUndo, so replacing that picture changes the style dialog's undo button as
// well.
inline constexpr int kIconHide = 129, kIconAuto = 142, kBmpMarkerEe = 146, kBmpMarkerEeSettings = 165;
// The settings topic comes right after the topic of its main dialog, an order the other main and
// settings pairs in this header keep too.
inline constexpr int kHelpMarkerEe = 2014, kHelpMarkerEeSettings = 2015;
inline constexpr int kDlgExternalElement = 132, kDlgEeRefSettings = 158;
inline constexpr int kPicErPreview = 1053, kChkErHideDesignation = 1054, kCmbErDesignation = 1079, kEdtErNumber = 1057,
                     kSpnErNumber = 1058, kChkErHideSheet = 1056, kChkErAutoSheet = 1059, kEdtErSheet = 1060,
                     kSpnErSheet = 1061, kCmbErLowerText = 1080, kChkErHideLower = 1063, kChkErAutoLower = 1064,
                     kEdtErLower = 1065, kSpnErLower = 1066, kRadErCircle = 1067, kRadErOval = 1068,
                     kChkErDetailView = 1069, kChkErMarker = 1070, kChkErLinked = 1071, kChkErContour = 1073,
                     kCmbErScale = 1072, kBtnErSettings = 1099, kBtnErHelp = 1029;
// Here both spins are 3 above their edit boxes, 1094 to 1097 and 1093 to 1096, and size A has the
// higher number of the two.
inline constexpr int kEdtErSizeA = 1094, kSpnErSizeA = 1097, kEdtErSizeB = 1093, kSpnErSizeB = 1096,
                     kBtnErFont = 3006, kRadErBuilding = 1114, kRadErMachine = 1115;
// One choice of shape needs three sets of numbers that must be kept in step: strings 41 and 42,
// icons 143 and 144, radio buttons 1067 and 1068, circle first in each.
inline constexpr int kStrCircle = 41, kStrOval = 42;
inline constexpr int kBmpExternalElement = 137, kIconCircle = 143, kIconOval = 144, kBmpEeRefSettings = 163;
inline constexpr int kHelpExternalElement = 2009, kHelpEeRefSettings = 2010;
// On the document: the next detail-element number.
inline constexpr double kNextDetailNumberKey = 219834880737.0;
inline constexpr int kDlgSectionEe = 150, kDlgSectionEeSettings = 162;
// Two separate pairs, single or double and horizontal or vertical, whose numbers do not form one
// run; 1073 is a check box in the external-element and fragment dialogs.
inline constexpr int kRadSeSingle = 1090, kRadSeDouble = 1091, kRadSeHorizontal = 1073, kRadSeVertical = 1074;
// The sizes start at C in this dialog. All three spins lie 16 above their edit boxes, as 3005 and
// 3021 show for E.
inline constexpr int kEdtSeSizeC = 3003, kSpnSeSizeC = 3019, kEdtSeSizeD = 3004, kSpnSeSizeD = 3020, kEdtSeSizeE = 3005,
                     kSpnSeSizeE = 3021;
inline constexpr int kStrSeSingle = 45, kStrSeDouble = 46, kStrSeHorizontal = 47, kStrSeVertical = 48;
// The icons keep the order of the four strings above, each 108 higher: 45 and 153 for single, 48
// and 156 for vertical. Renumbering one set alone breaks that match.
inline constexpr int kBmpSectionEe = 151, kIconSeSingle = 153, kIconSeDouble = 154, kIconSeHorizontal = 155,
                     kIconSeVertical = 156, kBmpSectionEeSettings = 161;
inline constexpr int kHelpSectionEe = 2011, kHelpSectionEeSettings = 2012;
// On the document: the next number of a detail-element reference in a section.
inline constexpr double kNextSectionEeNumberKey = 318317749202.0;
inline constexpr int kDlgUniMarker = 296, kDlgUniMarkerSettings = 299;
inline constexpr int kPicUmPreview = 1081, kPicUmKind = 1178, kCmbUmKind = 6002, kEdtUmLabel = 1179,
                     kBtnUmSettings = 1099;
// 1099 opens the settings in the main dialog but is the help button in the settings dialog itself,
// so the two dialogs cannot share a handler that goes by number.
inline constexpr int kBtnUmFont = 3006, kChkUmNarrowing = 1180, kChkUmRhomb = 1181, kEdtUmVertices = 3004,
                     kSpnUmVertices = 3020, kEdtUmFrame = 3001, kSpnUmFrame = 3018, kEdtUmMargin = 3003,
                     kSpnUmMargin = 3019, kBtnUmSettingsHelp = 1099, kPicUmSettings = 1182;
inline constexpr int kStrRhomb = 146;
// The on icon is not the off icon plus one: 301 between them is the settings bitmap.
inline constexpr int kIconUmKind = 297, kIconUmRhombOff = 300, kIconUmRhombOn = 302, kBmpUmSettings = 301;
inline constexpr int kHelpUniMarker = 2037, kHelpUniMarkerSettings = 2038;

inline constexpr int kDlgChangeMarker = 170, kDlgChangeMarkerSettings = 179;
// 1114 and 1115 are the below button and the second number's edit box here, but the building and
// machine choices in the external-element settings.
inline constexpr int kEdtCmNote = 1107, kEdtCmFirst = 1109, kSpnCmFirst = 1110, kEdtCmSecond = 1115, kSpnCmSecond = 1116,
                     kRadCmAbove = 1113, kRadCmBelow = 1114, kChkCmMany = 1111, kChkCmFix = 1112, kPicCm = 1053,
                     kBtnCmSettings = 1099, kIconCmGroup = 1182;
inline constexpr int kEdtCmSizeA = 3001, kEdtCmSizeB = 3002, kEdtCmSizeC = 3003, kSpnCmSizeA = 3018, kSpnCmSizeB = 3017,
                     kSpnCmSizeC = 3019, kBtnCmNumberFont = 3006, kBtnCmNoteFont = 3007, kPicCmSettings = 1182;
// The above and below pictures are 171 and 203, while their radio buttons are neighbours, 1113 and
// 1114. The picture has to be chosen by case, not by adding an offset.
inline constexpr int kBmpCmAbove = 171, kBmpCmBelow = 203, kBmpCmSettings = 178, kIconCmMany = 177, kIconCmFix = 173;
inline constexpr int kHelpChangeMarker = 2021, kHelpChangeMarkerSettings = 2022;
// The ready notes of the note's popup menu: command 12000 + the item's position.
inline constexpr int kCmdFirstNote = 12000;

// Level marks: prompts, tooltips, the two dialogs, their controls, pictures and help topics.
inline constexpr int kStrLevelMark = 67, kStrLevelPoint = 68, kStrLevelFrameStart = 69, kStrLevelFrameEnd = 70,
                     kStrLevelBasePoint = 71, kStrLevelMeasured = 78, kStrLevelAssigned = 79,
                     kStrLevelSingle = 10004, kStrLevelArray = 10005, kStrLevelFix = 10006, kStrLevelNewBase = 10007;
inline constexpr int kDlgLevelMarks = 9000, kDlgLevelSymbol = 9037;
// 9000 is both this dialog's own number and its help button, and 9002 is the parameters button
// here but the help button of the symbol dialog.
inline constexpr int kEdtLmValue = 6000, kSpnLmValue = 9014, kChkLmMeasured = 6003, kEdtLmAssigned = 6001,
                     kSpnLmAssigned = 6006, kChkLmAssigned = 6004, kChkLmSingle = 9001, kChkLmArray = 6009,
                     kChkLmDown = 9009, kChkLmUp = 9010, kChkLmNewBase = 9012, kChkLmFix = 9011, kEdtLmNote = 9015,
                     kBtnLmParameters = 9002, kPicLm = 1053, kBtnLmHelp = 9000;
// Two numbering series meet in one dialog: spins for A and B are 2 above their edit boxes (9017
// and 9019), those for C and D are 16 above (3003 and 3019).
inline constexpr int kEdtLmSizeA = 9017, kSpnLmSizeA = 9019, kEdtLmSizeB = 9018, kSpnLmSizeB = 9020,
                     kEdtLmSizeC = 3003, kSpnLmSizeC = 3019, kEdtLmSizeD = 3004, kSpnLmSizeD = 3020, kBtnLmFont = 9016,
                     kPicLmSymbol = 9043, kBtnLmSymbolHelp = 9002;
// Icon and control numbers overlap without matching: 9012 is the icon for a single mark but the
// check box for a new base, whose icon is 9017.
inline constexpr int kIconLmMeasured = 195, kIconLmAssigned = 196, kIconLmSingle = 9012, kIconLmFix = 9013,
                     kIconLmDown = 9015, kIconLmNewBase = 9017, kIconLmArray = 9018, kIconLmUp = 9020,
                     kIconLmParameters = 9036, kBmpLevelMarks = 204, kBmpLevelSymbol = 9043;
inline constexpr int kHelpLevelMarks = 2001, kHelpLevelSymbol = 2002;

// The fragment reference: strings, its two dialogs, their controls, pictures and help topics.
inline constexpr int kStrFrEmptyRegion = 86, kStrFrBoundaryLayer = 88, kStrFrFirstEnd = 89,
                     kStrFrSecondEnd = 90, kStrFrLabel = 91, kStrFrFrameStart = 92, kStrFrFrameEnd = 93,
                     kStrFrViewPoint = 94, kStrFrBreakTop = 95, kStrFrBreakBottom = 96, kStrFrBreakLeft = 97,
                     kStrFrBreakRight = 98;
inline constexpr int kDlgFragment = 197, kDlgFragmentSettings = 211;
inline constexpr int kCmbFrDesignation = 1128, kEdtFrNumber = 1109, kSpnFrNumber = 1110, kEdtFrSheet = 1060,
                     kSpnFrSheet = 1061, kChkFrHideSheet = 1056, kChkFrUnused = 1059, kEdtFrLower = 1135,
                     kChkFrMake = 1120, kChkFrMarker = 1121, kChkFrLinked = 1071, kChkFrRotate = 1073,
                     kChkFrBreakTop = 1124, kChkFrBreakBottom = 1125, kChkFrBreakLeft = 1126, kChkFrBreakRight = 1127,
                     kCmbFrScale = 1072, kBtnFrSettings = 1099, kPicFr = 1129, kPicFrSides = 1136, kBtnFrHelp = 3;
// The radius spin, 1133, comes before its edit box, 1134, whereas the gap spin comes 17 after its
// own.
inline constexpr int kRadFrAuto = 1130, kRadFrManual = 1131, kRadFrShelf = 1132, kEdtFrGap = 3001, kSpnFrGap = 3018,
                     kEdtFrRadius = 1134, kSpnFrRadius = 1133, kRadFrBuilding = 1114, kRadFrMachine = 1115,
                     kBtnFrFont = 3006, kPicFrSettings = 1182, kBtnFrSettingsHelp = 1099;
// The icons run top, right, bottom, left, but the strings and check boxes run top, bottom, left,
// right. Counting from the top, bottom is string 96 and check box 1125, yet 199 + 1 is the icon
// for right.
inline constexpr int kIconFrBreakTop = 199, kIconFrBreakBottom = 201, kIconFrBreakLeft = 202, kIconFrBreakRight = 200,
                     kBmpFragment = 205, kBmpFragmentSides = 213, kBmpFragmentSettings = 212;
inline constexpr int kHelpFragment = 2025, kHelpFragmentSettings = 2026;
// On the document: the next fragment-reference number.
inline constexpr double kNextFragmentNumberKey = 258462405437.0;

// The slope marker: strings, its two dialogs, their controls, pictures and help topics.
inline constexpr int kStrInclineParallel = 124, kStrInclinePlan = 126, kStrInclineSection = 127, kStrInclineLeft = 128,
                     kStrInclineRight = 129, kStrInclineRatio = 130, kStrInclineDecimal = 131, kStrInclinePercent = 132,
                     kStrInclinePerMille = 133, kStrInclineElement = 134, kStrInclinePosition = 135,
                     kStrInclineSecond = 136, kStrInclineMeasure = 141;
inline constexpr int kDlgIncline = 275, kDlgInclineSettings = 293;
// 1011 and 1012 also occur in the break-line dialog: 1011 is the normal direction in both, but
// 1012 is the ratio here and the shown area there.
inline constexpr int kChkInHideLetter = 1166, kEdtInLetter = 1170, kChkInMeasure = 1169, kChkInHideValue = 1167,
                     kEdtInValue = 1107, kChkInHideLength = 1168, kEdtInLength = 1109, kChkInPlan = 1171,
                     kChkInSection = 1172, kChkInLeft = 1173, kChkInRight = 1174, kChkInParallel = 9025,
                     kChkInNormal = 1011, kChkInRatio = 1012, kChkInSymbol = 1178, kChkInPerMille = 1175,
                     kCmbInLayer = 1016, kBtnInSettings = 1099, kPicInTriangle = 1129, kPicInPlan = 1176,
                     kPicInSection = 1177, kBtnInHelp = 3;
// The four size pairs equal those of the break-line settings, with B again 15 apart. The precision
// list has the same number as kCmbUmKind of the universal marker.
inline constexpr int kEdtInSizeA = 3001, kEdtInSizeB = 3002, kEdtInSizeC = 3003, kEdtInSizeD = 3004, kSpnInSizeA = 3018,
                     kSpnInSizeB = 3017, kSpnInSizeC = 3019, kSpnInSizeD = 3020, kCmbInPrecision = 6002,
                     kBtnInSettingsHelp = 3;
// No single offset leads from an icon to its bitmap: plus and minus are 2 apart (310 and 312),
// left and right 3 (287 and 290), plan 10 (279 and 289). Icon 195 is also kIconLmMeasured, so the
// level marks share that picture.
inline constexpr int kIconInMeasureOn = 195, kIconInMeasureOff = 224, kIconInPlan = 279, kIconInSection = 280,
                     kIconInParallel = 281, kIconInNormal = 282, kIconInRatio = 283, kIconInLeft = 287,
                     kIconInRight = 288, kIconInPlus = 310, kIconInMinus = 311, kBmpInTriangle = 274, kBmpInPlan = 289,
                     kBmpInLeft = 290, kBmpInRight = 291, kBmpInPlus = 312, kBmpInMinus = 313, kBmpInSettings = 292;
inline constexpr int kHelpIncline = 2034, kHelpInclineSettings = 2035;

// The dtobject object marker's dialogs: strings, controls, pictures and help topics.
inline constexpr int kStrOmLeader = 164, kStrOmLine = 165, kStrOmParallel = 166, kStrOmTip = 109;
inline constexpr int kDlgObjectMarker = 322, kDlgObjectMarkerOptions = 325;
// The parallel check box has the same number as in the slope dialog, 9025, and its icon 281 is
// shared with it as well.
inline constexpr int kEdtOmUpper = 1163, kEdtOmLower = 1164, kChkOmLeader = 1185, kChkOmLine = 1186,
                     kChkOmParallel = 9025, kChkOmFixed = 1187, kChkOmId = 1188, kBtnOmTip = 1162,
                     kBtnOmOptions = 1099, kPicOm = 1129, kPicOmLayer = 1182, kBtnOmHelp = 3;
inline constexpr int kEdtOmAngle = 3001, kSpnOmAngle = 3018, kEdtOmHeight = 3003, kSpnOmHeight = 3019,
                     kBtnOmDirection = 1189, kBtnOmOptionsHelp = 1029;
// The dialog has the single button kBtnOmDirection for these four direction icons, so its picture
// must follow the chosen direction. They run left, right, up, down from 331.
inline constexpr int kIconOmLeader = 323, kIconOmLine = 324, kIconOmParallel = 281, kBmpOm = 271, kBmpOmOptions = 326,
                     kIconOmLeft = 331, kIconOmRight = 332, kIconOmUp = 333, kIconOmDown = 334;
inline constexpr int kHelpObjectMarker = 2040, kHelpObjectMarkerOptions = 2041;

// Pictures: the dialogs' small icon, the break-line buttons, the layer box's state pictures.
inline constexpr int kIconDialog = 180, kIconNormal = 115, kIconParameters = 116, kIconCutDialog = 112,
                     kIconCutStraight = 185, kIconCutCurved = 187, kIconCutCylindrical = 188, kIconCutShowArea = 189,
                     kIconCutFixedStep = 192, kBmpCutSettings = 194;
// Each state has an on and an off picture side by side, so the off one is the on one plus 1, and
// the second pair starts 2 after the first: 305 + 2 + 1 = 308.
inline constexpr int kBmpLayerFirstOn = 305, kBmpLayerFirstOff = 306, kBmpLayerSecondOn = 307, kBmpLayerSecondOff = 308;

// Help topics of the dialogs in "help/Symdoc.hlp".
inline constexpr int kHelpFont = 2017, kHelpCutLine = 2023, kHelpCutLineSettings = 2024;
// A relative path, so it has to be joined to a folder before the file can be opened.
inline constexpr const char* kHelpFile = "help/Symdoc.hlp";

// Multilayer styles: strings, dialogs, controls, pictures and help topics.
inline constexpr int kStrVariantFree = 2, kStrVariantHorizontal = 3, kStrVariantVertical = 4, kStrStylesNotSaved = 8,
                     kStrAssembly = 11, kStrMaterialGroup = 12, kStrMaterialDbFile = 13, kStrNoAssembly = 15,
                     kStrStyleExists = 16, kStrNoStyleName = 17, kStrNoStyle = 18, kStrStyleNotFound = 19,
                     kStrDeleteStyle = 20, kStrStyleExistsReplace = 21, kStrAddRow = 23, kStrDeleteRow = 24,
                     kStrRowUp = 25, kStrRowDown = 26, kStrCreateChange = 27, kStrCopy = 29, kStrFromDocument = 30,
                     kStrToDocument = 31, kStrFromStyleFile = 32, kStrToStyleFile = 33, kStrAll = 34,
                     kStrNoMaterialGroup = 59, kStrDeleteAssembly = 61, kStrDeleteMaterialGroup = 62,
                     kStrAssemblyHasStyles = 84, kStrDeleteAssemblyTip = 85;
// The style-name message has no number of its own in the table: one past the table's numbers.
inline constexpr int kStrStyleNameTaken = 20001;
// The leader dialog's 3007 is far from the others and equals the button kBtnCmNoteFont; 117 is
// both the organizer dialog and the icon kIconMskFree.
inline constexpr int kDlgNoteLineMsk = 3007, kDlgOrganizer = 117, kDlgCreateChange = 118, kDlgStyleMsk = 123,
                     kDlgString = 124;
// The leader dialog.
inline constexpr int kCmbMskSource = 1015, kBtnMskAssemblies = 1014, kCmbMskAssembly = 1016, kLstMskStyles = 1017,
                     kGrdMskLayers = 3020, kBtnMskCreate = 1018, kBtnMskChange = 1019, kBtnMskDelete = 1020,
                     kBtnMskOrganizer = 1021, kChkMskFree = 1023, kChkMskHorizontal = 1009, kChkMskVertical = 1010,
                     kChkMskNormal = 1011;
// The organizer and its rename dialog.
inline constexpr int kBtnOrgDeleteAssembly = 1021, kCmbOrgAssembly = 1039, kLstOrgDocument = 1024,
                     kLstOrgFile = 1025, kTxtOrgDocument = 1030, kTxtOrgFile = 1031, kBtnOrgCopy = 1026,
                     kBtnOrgDelete = 1020, kBtnOrgRename = 1028, kBtnOrgHelp = 1029, kEdtStringName = 1040;
// The style dialog and the list editor.
inline constexpr int kEdtStyleName = 1037, kChkStyleToFile = 1038, kBtnStyleGroups = 1035, kCmbStyleGroup = 1036,
                     kBtnStyleUndo = 1045, kEdtStyleMaterial = 1046, kGrdStyleLayers = 3020, kBtnRowAdd = 1034,
                     kBtnRowDelete = 1020, kBtnRowUp = 1021, kBtnRowDown = 1022, kBtnStyleOk = 1047,
                     kBtnMskHelp = 1029, kGrdNames = 1033;
// Horizontal, vertical and normal icons are each 896 below their check boxes (113 and 1009), but
// free is 117 against 1023, so it needs its own case. The four row icons keep the order of the
// strings 23 to 26: add, delete, up, down.
inline constexpr int kIconMskFree = 117, kIconMskHorizontal = 113, kIconMskVertical = 114, kIconMskNormal = 115,
                     kIconRowAdd = 119, kIconRowDelete = 120, kIconRowUp = 121, kIconRowDown = 122, kIconUndo = 129;
// These topics do not follow the order of the dialog numbers: the organizer has the lowest dialog
// number, 117, but the last topic, 2007.
inline constexpr int kHelpNoteLineMsk = 2004, kHelpStyleMsk = 2005, kHelpCreateChange = 2006, kHelpOrganizer = 2007;

// The host's folder of system files (its full-path call, kind 0).
inline constexpr int kSysFolderKind = 0;

// Host results.
inline constexpr int kDrawingSheet = 1, kDrawingFragment = 2;

}  // namespace symdoc
