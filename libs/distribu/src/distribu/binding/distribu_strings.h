#pragma once

#include <string>

#include "appbase/binding/lib_module.h"

// The helper's string table and its ids: texts of prompts, messages, tabs, controls and tips.
namespace distribu {

inline constexpr const char* kLibraryName = "Железобетонные конструкции";

// Prompts and messages.
inline constexpr int kStrPickMacro = 1001;
inline constexpr int kStrNoDocument = 1002;
inline constexpr int kStrSlabFirstPoint = 1009;
inline constexpr int kStrSlabSecondPoint = 1010;
inline constexpr int kStrSlabThirdPoint = 1011;
inline constexpr int kStrSlabWidthPoint = 1012;
inline constexpr int kStrSlabAreaGiven = 1014;
inline constexpr int kStrSlabChangeArea = 1015;
inline constexpr int kStrSlabMoveArea = 1016;
inline constexpr int kStrMessageCaption = 9003;
// Process titles and panel tabs.
inline constexpr int kStrTitleCopies = 3000;
inline constexpr int kStrTitleSlabs = 3001;
inline constexpr int kTabCopy = 4001;
inline constexpr int kTabParams = 4002;
inline constexpr int kTabSlabs = 4003;
// Slab panel: the buttons and their groups.
inline constexpr int kCmdSlabParams = 122;
inline constexpr int kCmdSlabCreate = 123;
inline constexpr int kGroupSlabCreate = 5012;
inline constexpr int kGroupSlabParams = 5014;
inline constexpr int kBitmapSlabParams = 6017;
inline constexpr int kBitmapSlabCreate = 6018;

// The copies' panel: tab 4001 (distance, its mode, the angle, the source object) and tab 4002
// (directions, the count, the total length, the contour). Controls carry the id of their caption.
inline constexpr int kStrNoMacroPicked = 1004;
inline constexpr int kStrPickAngleLine = 1005;
inline constexpr int kStrNoContour = 1006;
inline constexpr int kStrCalculating = 1013;
inline constexpr int kStrModeLabel = 1007;
inline constexpr int kStrAxisLayout = 1017;
inline constexpr int kStrContourLayout = 1018;
inline constexpr int kCtlDistance = 105;
inline constexpr int kCtlAngle = 106;
inline constexpr int kCmdPickAngle = 107;
inline constexpr int kCmdGap = 109;
inline constexpr int kCmdPitch = 110;
inline constexpr int kCmdBothDirections = 111;
inline constexpr int kCmdDropLast = 112;
inline constexpr int kCmdInsideOnly = 115;
inline constexpr int kCmdInsideAndCrossing = 116;
inline constexpr int kCmdDeleteSource = 117;
inline constexpr int kCmdKeepSource = 118;
inline constexpr int kCtlCount = 119;
inline constexpr int kCmdLength = 120;
inline constexpr int kCtlTotalLength = 121;
inline constexpr int kGroupDistanceMode = 5004;
inline constexpr int kGroupDirections = 5005;
inline constexpr int kGroupContourMode = 5006;
inline constexpr int kCtlUseContour = 5008;
inline constexpr int kGroupSource = 5009;
inline constexpr int kCtlLimitCount = 5010;
inline constexpr int kGroupLength = 5011;
inline constexpr int kTipDistance = 8003;
inline constexpr int kTipAngle = 8004;
inline constexpr int kTipDistanceMode = 8006;
inline constexpr int kTipDirections = 8007;
inline constexpr int kTipContourMode = 8008;
inline constexpr int kTipUseContour = 8009;
inline constexpr int kTipSource = 8010;
inline constexpr int kTipLimitCount = 8011;
inline constexpr int kTipCount = 8012;
inline constexpr int kTipLength = 8014;
inline constexpr int kTipTotalLength = 8015;
inline constexpr int kBitmapPickAngle = 6005;
inline constexpr int kBitmapGap = 6007;
inline constexpr int kBitmapPitch = 6008;
inline constexpr int kBitmapBothDirections = 6009;
inline constexpr int kBitmapDropLast = 6010;
inline constexpr int kBitmapInsideOnly = 6011;
inline constexpr int kBitmapInsideAndCrossing = 6012;
inline constexpr int kBitmapDeleteSource = 6014;
inline constexpr int kBitmapKeepSource = 6015;
inline constexpr int kBitmapLength = 6016;

// The text of an id in the helper's own table; "" for an id it has not.
std::string ResourceText(int id);

// The helper as the application base layer sees it: its folder, its texts.
class CDistribuApp final : public appbase::CLibModule {
 public:
  std::string ResourceString(int id) const override { return ResourceText(id); }
};

}  // namespace distribu
