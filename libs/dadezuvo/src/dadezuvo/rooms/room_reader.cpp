/*
 * Collects the building-plan room macros of the active document into records sorted by key. The
 * walk hands macro objects to RoomWalker, which tests the command number and library name, reads
 * the block and the lighting attribute, then finds and measures the contour. Boundaries built by
 * the host on the way are known only through the records, so DeleteRoomContours has to run on
 * these, also when the walk throws.
 */
#include <algorithm>
#include <cmath>

#include "appbase/binding/host_binding.h"
#include "appbase/host/obj_walkers.h"
#include "dadezuvo/rooms/room_contour.h"
#include "dadezuvo/rooms/room_records.h"
#include "dadezuvo/rooms/room_values.h"
#include "dadezuvo/rooms/vore_room_param.h"

namespace dadezuvo {

namespace {

class RoomWalker final : public appbase::CObjWalker {
 public:
  explicit RoomWalker(const RoomDefaults& defaults) : defaults_(defaults) {}

  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    CVoreRoomParam block;
    std::string library, name;
    if (block.ReadMacro(document, object, library, name, true) != kRoomCommand) return true;
    if (library.find(kRoomLibraryText) == std::string::npos) return true;
    CVoreRoomParam stored;
    const CVoreRoomParam fresh;
    CRoomRecord record;
    record.roomRef = object;
    // A block of another size is some other object's: listed with the defaults, never written to.
    record.rewritable = stored.ReadRoomBlock(document, object);
    const CVoreRoomParam& room = record.rewritable ? stored : fresh;
    // A fresh block has a height of 250.0, which would come out as 250000 mm, so a macro without a
    // room block takes the default explicitly. A stored height within 1 mm of zero does too: 0
    // gives 2.5 m and 2500 mm, while 3.2 gives 3200 mm.
    const double heightM = !record.rewritable || std::fabs(room.height) < 0.001 ? kDefaultRoomHeight : room.height;
    record.name = room.roomName;
    record.area = room.area;
    record.numberText = room.numberText;
    record.roomKey = room.roomKey;
    record.height = heightM * 1000;
    record.values[0] = kDefaultWorkSurface;
    record.values[1] = record.height;
    // Slots 2 to 7 take the six dialog values. An attribute found next overwrites all eight slots,
    // the mounting height among them, while record.height keeps the height taken from the macro.
    std::copy(defaults_.fromDialog.begin(), defaults_.fromDialog.end(), record.values.begin() + 2);
    // The lighting values of a room are kept in an attribute of the room; without it they are to be written.
    const bool fromAttr = ReadRoomValues(object, record.values);
    record.dirty = fromAttr ? 0 : 1;
    record.marked = fromAttr ? 1 : 0;
    double x = 0, y = 0, angle = 0;
    // A macro whose placement can't be read is still listed, with no contour and a rectangle of
    // zeros.
    if (document->ReadPlacement(object, x, y, angle)) {
      const RoomContour contour = FindRoomContour(document, object, x, y);
      record.contourRef = contour.contourRef;
      record.contourIsDrawing = contour.contourIsDrawing ? 1 : 0;
      if (contour.contourRef != 0) {
        const RoomRectangle r = MeasureRoomContour(document, contour);
        record.x = r.x;
        record.y = r.y;
        record.angle = r.angle;
        record.length = r.length;
        record.width = r.width;
      }
    }
    rooms.push_back(std::move(record));
    return true;
  }

  std::vector<CRoomRecord> rooms;

 private:
  const RoomDefaults& defaults_;
};

}  // namespace

std::vector<CRoomRecord> ReadVoreRooms(const RoomDefaults& defaults) {
  RoomWalker walker(defaults);
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return {};
  try {
    walker.Walk(document, 0, dt::MACRO_OBJ);
  } catch (...) {
    DeleteRoomContours(walker.rooms);
    throw;
  }
  std::stable_sort(walker.rooms.begin(), walker.rooms.end(),
                   [](const CRoomRecord& a, const CRoomRecord& b) { return a.roomKey < b.roomKey; });
  // The list is a member of walker, so without std::move the return would copy it.
  return std::move(walker.rooms);
}

void DeleteRoomContours(std::vector<CRoomRecord>& rooms) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  for (CRoomRecord& room : rooms) {
    if (room.contourIsDrawing || room.contourRef == 0) continue;
    DeleteBuiltContour(document, RoomContour{room.contourRef, false});
    // With the reference cleared, a second call passes this room over instead of deleting the same
    // object again.
    room.contourRef = 0;
  }
}

}  // namespace dadezuvo
