#pragma once

#include <string>

#include "binding/lib_module.h"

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

// The text of an id in the helper's own table; "" for an id it has not.
std::string ResourceText(int id);

// The helper as the application base layer sees it: its folder, its texts.
class CDistribuApp final : public appbase::CLibModule {
 public:
  std::string ResourceString(int id) const override { return ResourceText(id); }
};

}  // namespace distribu
