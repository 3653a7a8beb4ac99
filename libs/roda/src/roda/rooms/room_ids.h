/*
 * Plain integer constants with no logic, grouped by the dialog or the kind of thing they number. A
 * value is distinct only within its group: 135 is both a string and a control, and 1245 is a
 * control in each of the two dialogs. A new number therefore has to be checked against its own
 * group, not the whole list.
 */
#pragma once

// The room command's numbers: strings, label styles, the room dialogs and their controls.
namespace roda {

inline constexpr int kStrRoomNames = 3;
inline constexpr int kStrRoomHotPointsOpen = 75;
inline constexpr int kStrRoomNewTip = 114, kStrRoomDeleteTip = 115, kStrRoomUpTip = 116, kStrRoomDownTip = 117;
inline constexpr int kStrReturnToLibrary = 137;
inline constexpr int kStrRoomContourOpen = 139;
// The column captions are not one run: height is 146, after two other strings, so a caption cannot
// be found by adding a column index to 140.
inline constexpr int kStrColNumber = 140, kStrColName = 141, kStrColArea = 142, kStrColFireCategory = 143;
inline constexpr int kStrFireCategories = 144, kStrPickRoomFill = 145, kStrColHeight = 146;
inline constexpr int kStrColFireZone = 147, kStrColExplosionZone = 148, kStrColMixtureCategory = 149,
                     kStrColMixtureGroup = 150;
inline constexpr int kStrFireZones = 151, kStrExplosionZones = 152;
inline constexpr int kStrArrowHeader = 135;

// Label styles.
inline constexpr int kLabelInventory = 0, kLabelArchitectural = 1, kLabelSheetSchedule = 2;

// The room dialog.
inline constexpr int kDlgRoom = 1152;
inline constexpr int kGrdRooms = 1230;
inline constexpr int kBtnRoomRefresh = 1232, kBtnRoomNames = 1233, kBtnRoomInfo = 1237;
// Same order as the tips 114 to 117, new, delete, up, down, so button 1059 pairs with tip 116.
inline constexpr int kBtnRoomNew = 1057, kBtnRoomDelete = 1058, kBtnRoomUp = 1059, kBtnRoomDown = 1060;
// Not in step with the label styles 0 to 2: style 1 has control 1214, between 1241 and 1242.
inline constexpr int kChkLabelInventory = 1241, kChkLabelArchitectural = 1214, kChkLabelSchedule = 1242;
inline constexpr int kChkShowName = 1235, kChkShowCategory = 1236, kChkShowArea = 1213;
inline constexpr int kChkMakeSpecObjects = 1245;
inline constexpr int kCmbStartNumber = 1240, kChkAutoNumber = 1238;
inline constexpr int kHelpRoom = 2017;
inline constexpr int kArrowHeaderControl = 135;
inline constexpr int kRoomStartNumbers = 98;

// The room names dialog.
inline constexpr int kDlgRoomNames = 1162;
inline constexpr int kBtnListNames = 1243, kBtnListFireCategory = 1244, kBtnListFireZone = 1245,
                     kBtnListExplosionZone = 1246, kBtnListMixtureCategory = 1247, kBtnListMixtureGroup = 1248;

}  // namespace roda
