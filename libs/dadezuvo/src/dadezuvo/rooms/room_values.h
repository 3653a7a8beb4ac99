#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"
#include "dadezuvo/rooms/room_records.h"

namespace dadezuvo {

// The lighting values of a room, kept on the building-plan room macro: one row of eight columns,
// written as 4-byte floats.
inline constexpr double kRoomAttrType = 323357015162.0;
inline constexpr int kRoomAttrColumns = 8;

// Reads the room's values; false (values untouched) when the room has no such attribute.
bool ReadRoomValues(dt::reference room, RoomLightValues& values);
// Writes them into the room's attribute, made from the attribute-type file when the room has none.
bool WriteRoomValues(dt::reference room, const RoomLightValues& values, const std::string& latFile);

// On a room dialog's close: every room lit up is switched back; with save, each room whose values are
// to be written gets its height (when edited by more than 0.1 mm, and only for a true room block) and
// its attribute. Rooms whose macro is gone are skipped. Boundaries built for the rooms are deleted
// and the list is emptied whatever save says.
void SaveRoomValues(std::vector<CRoomRecord>& rooms, bool save, const std::string& latFile);

}  // namespace dadezuvo
