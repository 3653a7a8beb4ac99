#pragma once

#include <array>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// The eight lighting values of a room: working-surface height and mounting height (mm), the three
// reflectances, the illuminance norm (lx), Ecp/Emin and the reserve factor.
using RoomLightValues = std::array<double, 8>;

inline constexpr double kDefaultWorkSurface = 850.0;
inline constexpr double kDefaultRoomHeight = 2.5;  // metres, for a room stored without one

// The lighting values a room without its attribute takes from the open lighting dialog's controls
// (reflectances, illuminance, Ecp/Emin, reserve factor, in that order).
struct RoomDefaults {
  std::array<double, 6> fromDialog{};
};

// One room of the plan as the room grids keep it.
struct CRoomRecord {
  std::uint8_t marked = 0;
  dt::reference roomRef = 0;
  dt::reference contourRef = 0;
  std::uint8_t contourIsDrawing = 1;
  std::string name;
  double area = 0;
  std::string numberText;
  int roomKey = 0;
  double x = 0, y = 0, angle = 0, length = 0, width = 0;
  double height = 0;  // mm
  RoomLightValues values{kDefaultWorkSurface};
  int dirty = 0;
  // False for a macro whose block is not the room block: it is listed, never rewritten.
  bool rewritable = true;
};

// The building-plan rooms of the active document in ascending key, rooms of one key in drawing order,
// each with its contour found and its rectangle measured. The boundaries the host built for rooms
// belong to the caller: DeleteRoomContours (or a RoomList) removes them.
std::vector<CRoomRecord> ReadVoreRooms(const RoomDefaults& defaults);
// Deletes every contour the host built for a room of the list and forgets it.
void DeleteRoomContours(std::vector<CRoomRecord>& rooms);

// The rooms of the plan for as long as a dialog shows them: the boundaries built for them go with
// the list, whichever way the dialog ends.
class RoomList {
 public:
  explicit RoomList(const RoomDefaults& defaults) : rooms(ReadVoreRooms(defaults)) {}
  ~RoomList() { DeleteRoomContours(rooms); }
  RoomList(const RoomList&) = delete;
  RoomList& operator=(const RoomList&) = delete;

  std::vector<CRoomRecord> rooms;
};

}  // namespace dadezuvo
