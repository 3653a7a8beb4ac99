#pragma once

// Every number Girdex is known by: its library and command numbers and its string-table ids.
namespace girdex::ids {

inline constexpr unsigned kLibraryId = 10;  // menu 10

// Commands.
inline constexpr int kCmdNewProfile = 1;
inline constexpr int kCmdSimpleJoint = 2;
inline constexpr int kCmdButtJoint = 3;
inline constexpr int kCmdCrossJoint = 4;
inline constexpr int kCmdGussetJoint = 5;
inline constexpr int kCmdRebuildViewMembers = 6;
inline constexpr int kCmdDetailing = 8;
inline constexpr int kCmdAssembly = 9;
inline constexpr int kCmdSpider = 11;
inline constexpr int kCmdShoe = 12;
inline constexpr int kCmdDeleteProfile = 14;
inline constexpr int kCmdNothing = 15;
inline constexpr int kCmdDeleteJoint = 16;
inline constexpr int kCmdProjectData = 17;
inline constexpr int kCmdLattice = 18;
inline constexpr int kCmdControl = 20;
inline constexpr int kCmdSpecificationToDbf = 50;
inline constexpr int kCmdReplaceProfiles = 51;
inline constexpr int kCmdMarksList = 52;
inline constexpr int kCmdHardwareList = 53;
inline constexpr int kCmdMetalList = 54;
inline constexpr int kCmdChainDim = 55;
inline constexpr int kCmdStepBolts = 56;
inline constexpr int kCmdCnc = 57;
inline constexpr int kCmdProfileBySample = 58;
inline constexpr int kCmdJointBySample = 59;
inline constexpr int kCmdButtGusset = 60;
inline constexpr int kCmdJointDesignation = 61;

// String table.
inline constexpr int kStrLibraryName = 11;
inline constexpr int kStrLoadTooHigh = 114;
inline constexpr int kStrNoCoefTable = 115;
inline constexpr int kStrNoTableFile = 116;
inline constexpr int kStrTableError = 117;
inline constexpr int kStrGostFirst = 101;  // 101..111: the sortament titles
inline constexpr int kStrGostLast = 111;
inline constexpr int kStrFlangesCross = 10016;
inline constexpr int kStrCrossesFlange = 10022;
inline constexpr int kStrNotCollinear = 10017;
inline constexpr int kStrButtNeedsTwo = 10018;
inline constexpr int kStrFlangesDiffer = 10019;
inline constexpr int kStrButtSameKind = 10023;
inline constexpr int kStrButtSameSize = 10024;
inline constexpr int kStrLargerJointAngle = 10027;
inline constexpr int kStrEdgeTooClose = 10058;
inline constexpr int kStrRowsTooClose = 10059;
inline constexpr int kStrPitchTooSmall = 10060;
inline constexpr int kStrCutEdgeTooClose = 10062;
inline constexpr int kStrJointExists = 10029;
inline constexpr int kStrCannotReturnJoint = 10030;
inline constexpr int kStrNoBoltLength = 11024;
inline constexpr int kStrIgnoreErrors = 11055;  // the return button's caption over a joint dialog
inline constexpr int kStrProfileNotFound = 10025;
inline constexpr int kStrNoAttrLibrary = 10028;
inline constexpr int kStrPickJoint = 10031;
inline constexpr int kStrJointNotFound = 10032;
inline constexpr int kStrNoSpecification = 11077;
inline constexpr int kStrObjectNotFound = 11079;
inline constexpr int kStrPickMarkingLine = 11080;
inline constexpr int kStrPickProfile = 11093;
inline constexpr int kStrNotImplemented = 11167;
inline constexpr int kStrNotGraphic = 11168;
inline constexpr int kStrNotSegment = 11169;
inline constexpr int kStrLineHasProfile = 11170;
inline constexpr int kStrPickProfileOrLine = 11171;
inline constexpr int kStrNotProfile = 11172;
inline constexpr int kStrRebuildProfiles = 11173;
inline constexpr int kStrAbort = 11174;  // "Прервать"
inline constexpr int kStrBoltDiameters = 10000;  // the list texts end with the separator
inline constexpr int kStrListSeparator = 10001;
inline constexpr int kStrHoleCounts = 10003;
inline constexpr int kStrPickAttachPoint = 10005;
inline constexpr int kStrPickShelfStart = 10006;
inline constexpr int kStrPickShelfDirection = 10007;
inline constexpr int kStrNoProfile = 10008;
inline constexpr int kStrOneMiddleOnly = 10009;
inline constexpr int kStrNoMiddle = 10010;
inline constexpr int kStrNoEndProfile = 10011;
inline constexpr int kStrTooManyEnds = 10012;
inline constexpr int kStrEndFlangesCross = 10013;
inline constexpr int kStrEndNotFound = 10014;
inline constexpr int kStrMiddleNotFound = 10015;
inline constexpr int kStrSimpleProfile1 = 11000;
inline constexpr int kStrButtProfile1 = 11001;
inline constexpr int kStrProfile2 = 11002;
inline constexpr int kStrProfile3 = 11003;
inline constexpr int kStrPageJoint = 11004;
inline constexpr int kStrPageJointAngle = 11005;
inline constexpr int kStrPagePlate = 11006;
inline constexpr int kStrPickSampleJoint = 11094;
inline constexpr int kStrNoIBeam = 10021;
inline constexpr int kStrSpiderNeedsFive = 10035;
inline constexpr int kStrProfilesTooClose = 10052;
inline constexpr int kStrOneQuadrantEach = 10061;
inline constexpr int kStrSpiderPageJoint = 11007;
inline constexpr int kStrSpiderPageUpper = 11008;
inline constexpr int kStrSpiderPageMiddle = 11009;
inline constexpr int kStrSpiderPageLower = 11010;
inline constexpr int kStrSpiderProfile2 = 11011;
inline constexpr int kStrSpiderProfile3 = 11012;
inline constexpr int kStrSpiderProfile4 = 11013;
inline constexpr int kStrSpiderProfile5 = 11014;
inline constexpr int kStrMiddleHoleCounts = 11022;

}  // namespace girdex::ids
