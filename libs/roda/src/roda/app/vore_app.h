#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "roda/elements/axis_records.h"
#include "roda/elements/stair_room_records.h"
#include "roda/elements/wall_records.h"

namespace roda {

class CBrowser;
class CDrawElement;
class CBrowser;

// The choices of the rebuild dialog, in file order.
struct RebuildSettings {
  std::int32_t wallBaseLineMode = 0, wallDrawMode = 0, columnDrawMode = 1, stairView = 0;
  std::int32_t wallThin = 0, columnThin = 0, stairThin = 0;
};

// The library-wide state kept between entries: defaults of every element, names, settings.
class CVoreApp {
 public:
  CVoreApp();
  ~CVoreApp();
  CVoreApp(const CVoreApp&) = delete;
  CVoreApp& operator=(const CVoreApp&) = delete;

  // Every entry; the first sets the defaults and reads the settings file.
  void Init();
  void SaveSettings();
  void RunSettings();
  // Replaces the current element by a new one of the command and runs it (mode 1 when the host
  // presents an object for editing).
  void RunElement(int command);
  // Frees the current element; the cursor callbacks then answer 0.
  void FreeElement();
  CDrawElement* CurrentElement() const { return currentElement.get(); }
  // The index of the first text height within 0.0005 of the value; 0 when none is.
  int FindTextHeight(double height) const;
  std::string SettingsPath() const;
  // The style controller, made and loaded on first use and kept for the library's life.
  CBrowser& GetBrowser();

  // Forgets everything, as a fresh load of the library.
  void Reset();

  int entryCount = 0;
  std::unique_ptr<CDrawElement> currentElement;
  std::unique_ptr<CBrowser> browser;
  std::string folder;  // ends in a separator
  std::string libraryName = "Plandir\\Roda.dtw";
  std::string settingsFile = "Sys\\Settings.vore";
  std::string helpFile = "Help\\Roda.hlp";
  std::string fireCategoryPage = "Html\\RoomCategory_Fire.html";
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

CVoreApp& GetVoreApp();

// The element of a command (3-12); none for a command without one.
std::unique_ptr<CDrawElement> MakeElement(int command);

}  // namespace roda
