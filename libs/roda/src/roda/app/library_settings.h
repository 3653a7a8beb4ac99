#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roda/elements/axis_records.h"
#include "roda/elements/stair_room_records.h"
#include "roda/elements/wall_records.h"

namespace roda {

// The choices of the rebuild dialog, in file order.
struct RebuildSettings {
  std::int32_t wallBaseLineMode = kBaseLineShown, wallDrawMode = kDrawWhole, columnDrawMode = 1, stairView = 0;
  std::int32_t wallThin = 0, columnThin = 0, stairThin = 0;
};

// What the library keeps between entries: every element's defaults, the names the dialogs offer, the
// items of the settings file and the view scale of the entry's document.
struct LibrarySettings {
  // The index of the first text height within 0.0005 of the value; 0 when none is.
  int FindTextHeight(double height) const;
  std::string SettingsPath() const;
  // The file and page paths below the library's folder.
  std::string HelpPath() const;
  std::string FireCategoryPath() const;

  std::string folder;  // the run's copy of the library's folder, ending in a separator
  std::vector<std::string> defaultHatchNames;
  std::vector<std::string> hatchNames;
  std::vector<std::string> doorTypeNames;
  std::vector<double> textHeights;
  CCoordAxeData axeDefaults;
  CCoordMeshData meshDefaults;
  CWallData wallDefaults;
  CPoleData poleDefaults;
  CSlotData slotDefaults;
  CDoorData doorDefaults;
  CLadderData ladderDefaults;
  RebuildSettings rebuildSettings;
  std::int32_t rebuildAfterPlacing = 1;
  std::int32_t rebuildAfterHotPoints = 0;
  std::int32_t rebuildAfterWallEditing = 0;
  double wallExtension = 1.0;
  double joinTolerance = 2.0;
  double viewScale = 1.0;
  std::int32_t roomDialogX = 100, roomDialogY = 100;
};

}  // namespace roda
