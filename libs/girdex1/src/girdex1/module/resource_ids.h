#pragma once

// Every number Girdex1 is known by: library and command numbers, string-table ids, dialogs, controls,
// menus, bitmaps and help topics.
namespace girdex1::ids {

// Library protocol.
inline constexpr unsigned kLibraryId = 100;    // menu 100, one item
inline constexpr unsigned kLatticeCommand = 1;  // "Создать геометрию"

// String table.
inline constexpr int kStrJointName = 11145;         // "Узел 1"
inline constexpr int kStrProjectName = 11146;       // "ВЛ-500.445"
inline constexpr int kStrMarking = 11147;           // "РС1"
inline constexpr int kStrCfgDamaged = 11148;        // two lines
inline constexpr int kStrAngle = 11149;             // "Уголок"
inline constexpr int kStrChooseFolder = 11150;      // caption of the folder browser
inline constexpr int kStrFolderTitle = 11151;       // title of the folder browser
inline constexpr int kStrLegLength = 11152;         // segment A's number prompt
inline constexpr int kStrNoDocument = 11153;
inline constexpr int kStrLibraryName = 11154;       // "Решетка"
inline constexpr int kStrPickAnchor = 11155;
inline constexpr int kStrCommandWindow = 11156;
inline constexpr int kStrLegTooShort = 11157;       // "%.0f"
inline constexpr int kStrSegmentLine = 11158;       // "%d"
inline constexpr int kStrDisplayName = 11194;
inline constexpr int kStrBuildSupport = 12501;      // "Создание опоры": the request's number
inline constexpr int kStrTabAbove = 12600;
inline constexpr int kStrTabBelow = 12601;

// Command window menus and their commands.
inline constexpr int kMenuNoSegment = 500;
inline constexpr int kMenuSegments = 501;
inline constexpr int kCmdCreate = 12001;
inline constexpr int kCmdGridParameters = 12002;
inline constexpr int kCmdSegmentA = 12003;
inline constexpr int kCmdSegmentE = 12004;
inline constexpr int kCmdSegmentB = 12005;
inline constexpr int kCmdCancel = 12006;
inline constexpr int kCmdSegmentC = 12025;
inline constexpr int kCmdSegmentD = 12026;
inline constexpr int kCmdSegmentC2 = 12027;  // no menu offers it

// Dialogs.
inline constexpr int kDlgGrid = 502;
inline constexpr int kDlgSegmentE = 503;
inline constexpr int kDlgSegmentB = 504;
inline constexpr int kDlgSegmentC = 505;
inline constexpr int kDlgSegmentD = 506;
inline constexpr int kDlgZoom = 1101;
inline constexpr int kDlgProject = 1013;

// Dialog 1013, the project data.
inline constexpr int kIdProjectName = 2101;
inline constexpr int kIdProjectComment = 2102;
inline constexpr int kIdChooseFolder = 2103;
inline constexpr int kIdBoltsGost = 2104;
inline constexpr int kIdBoltsOst = 2105;
inline constexpr int kIdFolder = 2106;
inline constexpr int kIdFolderGroup = 2107;
inline constexpr int kIdBoltsGroup = 2014;
inline constexpr int kHelpProject = 100;
inline constexpr int kStrNoTypeFile = 11195;  // "Не найден файл girdex.lat"

// Controls of the dialog base and every dialog.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdHelp = 9;
inline constexpr int kIdScale = 2220;  // "Масштаб"

// Zoom dialog.
inline constexpr int kIdZoomIn = 301;
inline constexpr int kIdZoomOut = 302;
inline constexpr int kIdLeft = 304;
inline constexpr int kIdRight = 305;
inline constexpr int kIdDown = 306;
inline constexpr int kIdUp = 307;
inline constexpr int kIdStep = 308;
inline constexpr int kBmpZoomIn = 310;  // 310..315 follow the buttons 301, 302, 304..307

// Lattice dialogs.
inline constexpr int kIdLength = 12007;        // 502: upper base; 503-506: length along the leg
inline constexpr int kIdCount = 12009;         // 503, 506: sprengels; 504: brace distance
inline constexpr int kIdEven = 12010;
inline constexpr int kIdManual = 12011;
inline constexpr int kIdSpanChoice = 12012;
inline constexpr int kIdTabs = 12013;
inline constexpr int kIdSpan = 12014;
inline constexpr int kIdUpper = 12015;
inline constexpr int kIdMiddle = 12016;
inline constexpr int kIdLower = 12017;
inline constexpr int kIdHiddenGroup = 12018;
inline constexpr int kIdBraceLeft = 12019;
inline constexpr int kIdBraceGroup = 12020;
inline constexpr int kIdBottomWidth = 12021;
inline constexpr int kIdApply = 12022;
inline constexpr int kIdSegmentList = 12023;
inline constexpr int kIdDelete = 12024;
inline constexpr int kIdToLower = 12028;
inline constexpr int kIdGussetHeight = 12029;
inline constexpr int kIdGussetGroup = 12030;
inline constexpr int kIdSpanLabel = 12031;
inline constexpr int kIdSpanChoiceLabel = 12032;
inline constexpr int kIdEdit = 12033;

// Help topics of girdex.hlp.
inline constexpr int kHelpGrid = 200;
inline constexpr int kHelpSegmentE = 300;
inline constexpr int kHelpSegmentB = 400;
inline constexpr int kHelpSegmentC = 500;
inline constexpr int kHelpSegmentD = 600;

// Window message posted to a dialog when its zoom dialog closes.
inline constexpr unsigned kMsgZoomClosed = 0x400 + 1;

}  // namespace girdex1::ids
