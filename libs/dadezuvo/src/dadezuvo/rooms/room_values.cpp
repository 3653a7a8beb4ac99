/*
 * Moves a room's eight lighting values between its record and the attribute on its macro, and
 * finishes a room dialog. SaveRoomValues works through the rooms, sending changed ones to
 * WriteHeight and WriteRoomValues, and then gives up the boundaries and the list.
 */
#include "dadezuvo/rooms/room_values.h"

#include <cmath>
#include <cstdlib>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "appbase/host/lib_attr.h"
#include "dadezuvo/rooms/vore_room_param.h"

namespace dadezuvo {

namespace {

constexpr double kHeightTolerance = 0.1;  // mm

// The attribute reader prepared with the room's eight columns.
void PrepareRoomColumns(appbase::CLibAttr& attr) {
  // The columns begin with their own indices 0 to 7 as values. WriteRoomValues replaces these by
  // column before it writes, and ReadRoomValues takes values only once a row was read.
  for (int c = 0; c < kRoomAttrColumns; ++c) attr.SetFloat(static_cast<double>(c), -1);
}

void WriteHeight(const appbase::DocumentDriver& document, const CRoomRecord& room) {
  if (!room.rewritable) return;
  CVoreRoomParam block;
  if (!block.ReadRoomBlock(document, room.roomRef)) return;
  if (std::fabs(block.height * 1000 - room.height) <= kHeightTolerance) return;
  // The block was read again just above, so the other 23 items go back as the macro holds them. A
  // room stored with height 0 was listed at 2500 mm, so it differs here and gets 2.5 m.
  block.height = room.height * 0.001;
  block.WriteToMacroDoc(room.roomRef, kRoomCommand, kRoomLibraryWritten, LibraryString(kRoomTitleText).c_str(), true,
                        false, false);
}

}  // namespace

bool ReadRoomValues(dt::reference room, RoomLightValues& values) {
  appbase::CLibAttr attr;
  PrepareRoomColumns(attr);
  const int found = attr.Find(room, kRoomAttrType, 0, 0, 0);
  if (found == 0 || attr.ReadRow(found, 0) == 0) return false;
  for (int c = 0; c < kRoomAttrColumns; ++c) values[c] = attr.GetColumnReal(c);
  return true;
}

bool WriteRoomValues(dt::reference room, const RoomLightValues& values, const std::string& latFile) {
  appbase::CLibAttr attr;
  PrepareRoomColumns(attr);
  int found = attr.Find(room, kRoomAttrType, 0, 0, 0);
  for (int c = 0; c < kRoomAttrColumns; ++c) attr.SetFloat(values[c], c);
  if (found == 0) found = attr.Create(room, latFile.c_str(), kRoomAttrType, "", 0, 0, 0);
  return found != 0 && attr.WriteRow(found, 0, "") != 0;
}

void SaveRoomValues(std::vector<CRoomRecord>& rooms, bool save, const std::string& latFile) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  for (CRoomRecord& room : rooms) {
    if (!document) break;
    // A negative reference marks a room that is lit up. The sign has to be restored first, since
    // the calls below need the real reference, and this happens with save false too.
    if (room.roomRef < 0) {
      room.roomRef = -room.roomRef;
      document->Highlight(room.roomRef, 0);
    }
    if (!document->Exists(room.roomRef) || !save || room.dirty == 0) continue;
    WriteHeight(document, room);
    WriteRoomValues(room.roomRef, room.values, latFile);
  }
  DeleteRoomContours(rooms);
  rooms.clear();
}

}  // namespace dadezuvo
