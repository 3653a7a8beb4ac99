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
// (the model's own tests, without the frame) answers Cancel. The caller hands each the settings of its
// context, which the dialog and the dialogs it opens read (names, text heights, help) or edit (the hatch
// names, the room dialog's place): no dialog keeps settings of its own.
struct DialogHooks {
  bool (*axis)(const LibrarySettings& settings, CCoordAxeData& axis, bool concentric, bool edit) = nullptr;
  bool (*mesh)(const LibrarySettings& settings, CCoordMeshData& mesh, bool concentric, bool edit) = nullptr;
  bool (*wall)(const LibrarySettings& settings, CBrowser& browser, CWallData& wall, bool edit,
               std::int32_t& rebuildAfterPlacing) = nullptr;
  bool (*pole)(const LibrarySettings& settings, CBrowser& browser, CPoleData& pole, bool edit,
               std::int32_t& rebuildAfterPlacing) = nullptr;
  bool (*ladder)(const LibrarySettings& settings, CBrowser& browser, CLadderData& ladder, bool edit,
                 std::int32_t& styleEdited) = nullptr;
  bool (*slot)(const LibrarySettings& settings, CSlot& element, CSlotData& slot, bool edit,
               std::int32_t& rebuildAfterPlacing) = nullptr;
  bool (*door)(const LibrarySettings& settings, CDoor& element, CDoorData& door, bool edit,
               std::int32_t& rebuildAfterPlacing) = nullptr;
  std::unique_ptr<RoomWindow> (*room)(LibrarySettings& settings, CRoom& room) = nullptr;
  bool (*settings)(LibrarySettings& settings) = nullptr;
  bool (*rebuild)(const LibrarySettings& settings, RebuildSettings& kept, RebuildChoice& apply) = nullptr;
  // The style browser and the three kinds' style dialogs (the style, its name, "add to the file"); the
  // wall and column style dialogs rename the hatches.
  bool (*styles)(const LibrarySettings& settings, CBrowser& browser) = nullptr;
  bool (*wallStyle)(LibrarySettings& settings, CBrowser& browser, CWallStyle& style, std::string& name,
                    bool& addToFile) = nullptr;
  bool (*poleStyle)(LibrarySettings& settings, CBrowser& browser, CPoleStyle& style, std::string& name,
                    bool& addToFile) = nullptr;
  bool (*ladderStyle)(LibrarySettings& settings, CBrowser& browser, CLadderStyle& style, std::string& name,
                      bool& addToFile) = nullptr;
};

DialogHooks& Dialogs();
void InstallDialogs(const DialogHooks& hooks);

}  // namespace roda
