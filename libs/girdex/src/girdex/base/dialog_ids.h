/*
 * Gives names to the numbers of the two member dialogs, their controls, their texts and their help
 * topics. The constants are inline, so the header can be included in many source files and still
 * define each of them once. Controls are grouped by dialog, and the groups do not overlap.
 */
#pragma once

// Dialogs and controls of the member dialogs.
namespace girdex::ids {

inline constexpr int kDlgProfile = 99;
inline constexpr int kDlgProfileSize = 100;

// Dialog 99.
inline constexpr int kIdPageTabs = 142;
inline constexpr int kIdProjection = 201;
inline constexpr int kIdTopView = 202;
inline constexpr int kIdInvisible = 203;
inline constexpr int kIdFlangeUp = 204;
inline constexpr int kIdFlangeGroup = 205;
inline constexpr int kIdChooseSize = 207;
inline constexpr int kIdSteelGrade = 208;
inline constexpr int kIdGostTitle = 210;
inline constexpr int kIdSizeText = 211;
inline constexpr int kIdRebuildJoints = 215;
inline constexpr int kIdDesignation = 216;
inline constexpr int kIdName = 218;
inline constexpr int kIdMarking = 220;
inline constexpr int kIdQuantity = 223;
inline constexpr int kIdLoad = 224;
inline constexpr int kIdWorkCoefficient = 226;
inline constexpr int kIdMarkOffset = 228;
inline constexpr int kIdEndTabs = 230;
inline constexpr int kIdNotchL1 = 233;
inline constexpr int kIdNotchL2 = 235;
inline constexpr int kIdBevelL1 = 237;
inline constexpr int kIdBevelL2 = 239;
inline constexpr int kIdRemoveLine = 243;
inline constexpr int kIdAddLine = 245;
inline constexpr int kIdLineOffset = 246;
inline constexpr int kIdLineList = 247;
// Lies far from this dialog's other control numbers, which run from 142 to 247.
inline constexpr int kIdApply = 2001;

// Dialog 100.
inline constexpr int kIdThicknessFilter = 128;
// The numbers 128 to 137 are all taken in this group, though not listed in order, so a new control
// here needs a number outside that range.
inline constexpr int kIdSortaments = 129;
inline constexpr int kIdSortamentPicture = 134;
inline constexpr int kIdSizes = 130;
inline constexpr int kIdWidthFilter = 131;
inline constexpr int kIdHeightFilter = 132;
inline constexpr int kIdShowAll = 133;
inline constexpr int kIdHeightLabel = 137;
inline constexpr int kIdWidthLabel = 136;
inline constexpr int kIdThicknessLabel = 135;

// Texts of the member dialogs.
inline constexpr int kStrSameExtraLine = 11076;
inline constexpr int kStrChooseSize = 11159;
// The three tab texts have consecutive numbers, 11052 to 11054, directly followed by free numbers
// up to the steel grades at 11060.
inline constexpr int kStrTabProfile = 11052;
inline constexpr int kStrTabPart = 11053;
inline constexpr int kStrTabMarking = 11054;
// The number just below, 11159, is kStrChooseSize, so an end index that is one too low would still
// name a text, but the wrong one.
inline constexpr int kStrEnd1 = 11160;
inline constexpr int kStrEnd2 = 11161;
inline constexpr int kStrProjectionFirst = 11089;  // 11089..11092
// The string table has an entry for each of the six ids: 11060 + 4 = 11064 is "09Г2С-6". Inserting
// a grade in the middle would shift the ones after it.
inline constexpr int kStrSteelFirst = 11060;       // 11060..11065

// Help topics.
inline constexpr int kHelpProfilePage0 = 701;
inline constexpr int kHelpProfileSize = 800;

}  // namespace girdex::ids
