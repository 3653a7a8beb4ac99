#pragma once

// Every number the library is known by, declared once: its commands, string-table ids, menus and
// cursor. Element commands double as the keys of their last-used blocks in Ziru.cfg.

namespace ziru::cmd {

inline constexpr int kChooser = 0;           // the element chooser over menu 3005
inline constexpr int kFlange28759 = 20;      // vessel flanges GOST 28759
inline constexpr int kEllipticHead = 21;     // elliptic heads GOST 6533-78
inline constexpr int kLiftingDevice = 22;
inline constexpr int kFlange13620 = 23;      // in no menu
inline constexpr int kFlange11 = 24;         // in no menu
inline constexpr int kManholeNoPressure = 25;
inline constexpr int kManhole = 26;
inline constexpr int kVerticalSupport = 27;
inline constexpr int kHorizontalSupport = 28;
inline constexpr int kHorizontalSupportPad = 29;
inline constexpr int kSuspendedLug = 30;
inline constexpr int kGasket = 31;
inline constexpr int kSupportLug = 32;
inline constexpr int kConicalHead = 33;
inline constexpr int kFlatFlangedHead = 34;
inline constexpr int kFlatHead = 35;
inline constexpr int kShell = 36;
inline constexpr int kConicalShell = 37;
inline constexpr int kHemisphericalHead = 38;
inline constexpr int kTorisphericalHead = 39;
inline constexpr int kSphericalHead = 40;
inline constexpr int kPlugAtk = 41;
inline constexpr int kSupport2091 = 42;      // in no menu
inline constexpr int kPlugStp = 43;
inline constexpr int kConfiguration = 217;   // the configuration dialog
inline constexpr int kChooserRecord = 218;   // key of the chooser's window record in Ziru.cfg

}  // namespace ziru::cmd

namespace ziru::ids {

inline constexpr int kLibraryTitle = 222;    // also the library menu
inline constexpr int kElementMenu = 3005;    // the chooser's menu, and element names
inline constexpr int kHeadContextMenu = 4810;
inline constexpr int kConeContextMenu = 4902;       // the conical head's views
inline constexpr int kConeBlankContextMenu = 4903;  // its development views: no base points
inline constexpr int kCursor = 4001;

// --- Messages ---
inline constexpr int kCannotCreateElement = 3001;
inline constexpr int kTwoCommandsAtOnce = 3002;
inline constexpr int kNeedSheetOrFragment = 3004;
inline constexpr int kBadCommandNumber = 4101;
inline constexpr int kNoStyleFound = 4103;
inline constexpr int kBadStyleLibrary = 4104;
inline constexpr int kCannotConvert = 4201;
inline constexpr int kPickPosLeader = 4301;
inline constexpr int kNotAPosLeader = 4302;
inline constexpr int kHolesPrefix = 4728;    // "%i отв. "
inline constexpr int kSpcNameFormat = 4820;  // "%s"
inline constexpr int kBadSizes = 4990;       // ours: a block whose sizes cannot be drawn
inline constexpr int kUnwrapPathTooLong = 4991;  // ours: a development library's path that does not fit
inline constexpr int kNoUnwrapLibrary = 4918;

// --- Grid titles of the elliptic head ---
inline constexpr int kHeadInnerDiameter = 4801;
inline constexpr int kHeadOuterDiameter = 4802;
inline constexpr int kHeadThickness = 4803;
inline constexpr int kHeadBaseHeight = 4804;
inline constexpr int kHeadEllipseHeight = 4805;
inline constexpr int kHeadBlank = 4806;
inline constexpr int kHeadArea = 4807;
inline constexpr int kHeadVolume = 4808;
inline constexpr int kHeadMass = 4809;

// --- Grid titles of the other heads ---
inline constexpr int kConeHeightInner = 4896;
inline constexpr int kConeHeightOuter = 4897;
inline constexpr int kConeBaseDiameter = 4900;
inline constexpr int kConeArea = 4907;
inline constexpr int kConeVolume = 4908;
inline constexpr int kConeMass = 4909;
inline constexpr int kKnuckleRadius = 4898;
inline constexpr int kFlangeHeight = 4899;
inline constexpr int kComputedMass = 4901;
inline constexpr int kPipeInnerDiameter = 4904;
inline constexpr int kPipeOuterDiameter = 4905;
inline constexpr int kPipeWall = 4906;
inline constexpr int kVolumeM3 = 5007;
inline constexpr int kFullHeight = 5000;
inline constexpr int kInnerRadius = 5001;
inline constexpr int kInnerArea = 5002;
inline constexpr int kOuterArea = 5003;
inline constexpr int kWallVolume = 5004;
inline constexpr int kCavity = 5005;
inline constexpr int kMass = 5006;
inline constexpr int kNoKnuckle = 5008;

// --- Specification objects with attribute types ---
inline constexpr int kAttrFlanges = 30000;
inline constexpr int kAttrGaskets = 30001;
inline constexpr int kAttrLugs = 30002;
inline constexpr int kAttrPadPlates = 30003;
inline constexpr int kAttrTypeFlanges = 30500;  // the four default attribute-type numbers follow

// --- The numeric edit's texts ---
inline constexpr int kValidEditCaption = 60001;
inline constexpr int kValidEditRange = 60002;
inline constexpr int kValidEditSyntax = 60003;

}  // namespace ziru::ids
