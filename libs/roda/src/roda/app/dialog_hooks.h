#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace roda {

class CBrowser;
class CCoordAxeData;
class CCoordMeshData;
class CDoor;
class CDoorData;
class CLadderData;
class CPoleData;
class CRoom;
class CSlot;
class CSlotData;
class CWallData;
class CWallStyle;
struct CLadderStyle;
struct CPoleStyle;
struct LibrarySettings;
struct RebuildSettings;

// The modeless room dialog as the room command drives it.
class RoomWindow {
 public:
  virtual ~RoomWindow() = default;
  virtual void Open() = 0;
  // Closed without writing its table back; nothing when it is not open.
  virtual void Dismiss() = 0;
  // After a hot-point edit of a room began: "Обновить" stays off.
  virtual void DisableRefresh() = 0;
};

// Which kinds the rebuild dialog's ticks asked for.
struct RebuildChoice {
  bool walls = false, columns = false, stairs = false;
};

// The dialogs the model opens, installed by the frame when the library loads: the model includes no
// form. Each takes the record it edits and answers true after OK with the record filled; an empty hook
// (the model's own tests, without the frame) answers Cancel.
struct DialogHooks {
  bool (*axis)(CCoordAxeData& axis, bool concentric, bool edit) = nullptr;
  bool (*mesh)(CCoordMeshData& mesh, bool concentric, bool edit) = nullptr;
  bool (*wall)(CBrowser& browser, CWallData& wall, bool edit, std::int32_t& rebuildAfterPlacing) = nullptr;
  bool (*pole)(CBrowser& browser, CPoleData& pole, bool edit, std::int32_t& rebuildAfterPlacing) = nullptr;
  bool (*ladder)(CBrowser& browser, CLadderData& ladder, bool edit, std::int32_t& styleEdited) = nullptr;
  bool (*slot)(CSlot& element, CSlotData& slot, bool edit, std::int32_t& rebuildAfterPlacing) = nullptr;
  bool (*door)(CDoor& element, CDoorData& door, bool edit, std::int32_t& rebuildAfterPlacing) = nullptr;
  std::unique_ptr<RoomWindow> (*room)(CRoom& room) = nullptr;
  bool (*settings)(LibrarySettings& settings) = nullptr;
  bool (*rebuild)(RebuildSettings& kept, RebuildChoice& apply) = nullptr;
  // The style browser and the three kinds' style dialogs (the style, its name, "add to the file").
  bool (*styles)(CBrowser& browser) = nullptr;
  bool (*wallStyle)(CBrowser& browser, CWallStyle& style, std::string& name, bool& addToFile) = nullptr;
  bool (*poleStyle)(CBrowser& browser, CPoleStyle& style, std::string& name, bool& addToFile) = nullptr;
  bool (*ladderStyle)(CBrowser& browser, CLadderStyle& style, std::string& name, bool& addToFile) = nullptr;
};

DialogHooks& Dialogs();
void InstallDialogs(const DialogHooks& hooks);

}  // namespace roda
