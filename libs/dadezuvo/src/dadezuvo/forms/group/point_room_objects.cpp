/*
 * Finds the objects already in the drawing that belong to each room: its point grid, isolux
 * object, text and luminaires. InitPoint loads the rooms and calls CollectRoomObjects for each,
 * which gathers the objects around the room's contour into a temporary group and sends a
 * RoomObjectsWalker over it. The walker writes into vectors of the grid that run parallel to
 * rooms, so their entries must exist before the walk. A room counts as marked when at least one
 * luminaire was found.
 */
#include <cmath>

#include "appbase/geometry/object_frames.h"
#include "libkit/plane_geometry.h"
#include "dadezuvo/forms/group/room_grid.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/macro_param.h"
#include "appbase/host/obj_walkers.h"
#include "platform/codepage.h"
#include "dadezuvo/pointcalc/lamp_exclusion.h"
#include "dadezuvo/rooms/room_rectangle.h"

namespace dadezuvo {

namespace {

constexpr const char* kOwnLibrary = "dadezuvo.dtw";
constexpr const char* kCatalogueLibrary = "dtobject.dtw";
constexpr double kPlaceTolerance = 0.1, kAngleTolerance = 0.5, kKeyTolerance = 0.01;
constexpr int kInsideSelection = 1, kAnySelection = 3;

// The objects of a room's box, walked once.
class RoomObjectsWalker final : public appbase::CObjWalker {
 public:
  // Holds the grid by reference and writes straight into its entries at this index, so the grid
  // must outlive the walk.
  RoomObjectsWalker(CPointRoomGrid& grid, std::size_t index) : grid_(grid), index_(index) {}

  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    const CRoomRecord& room = grid_.rooms[index_];
    int kind = 0;
    std::string library;
    const int type = document->ObjectType(object);
    if (type == dt::TEXT_OBJ) {
      // A text brings no library of its own here, so it is given this one to pass the library test
      // and reach its case in the switch.
      library = kOwnLibrary;
      kind = kRoomTextKind;
    } else if (type == dt::MACRO_OBJ) {
      std::string name;
      kind = appbase::ReadMacroParams(document, object, library, name, true);
      // The library constants are lower case and are searched for as a part of the name, so
      // "Dadezuvo.dtw", as MakePointGrid writes it, matches with or without a path before it.
      library = platform::ToLowerUtf8(library);
      if (library.find(kCatalogueLibrary) != std::string::npos) {
        library = kOwnLibrary;
        kind = kCatalogueKind;
      }
    }
    if (library.find(kOwnLibrary) == std::string::npos) return true;
    switch (kind) {
      case kPointGridObject:
      case kPointGridObjectAlt: {
        CPointGridParam param;
        // Either proof is enough: the same corner, angle and sides, or the room's key on the
        // object. If several objects qualify, the last one walked is kept.
        if (PlacedHere(document, object, room, true, &param) || KeyedHere(object, room))
          grid_.pointGridRefs[index_] = object;
        break;
      }
      case kIsoluxObject:
      case kIsoluxObjectAlt:
        // The sides are not compared here; corner and angle, or the key, decide.
        if (PlacedHere(document, object, room, false, nullptr) || KeyedHere(object, room)) grid_.boundRefs[index_] = object;
        break;
      case kRoomTextKind: {
        if (!KeyedHere(object, room)) break;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
        appbase::GetObjectGabarit(document, object, x1, y1, x2, y2, w, h, false);
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        // A text needs both the room's key and its centre inside the room. The lower left corner
        // of its box is kept with the reference.
        if (Inside(room, cx, cy).inside) grid_.frameRefs[index_] = {object, std::min(x1, x2), std::min(y1, y2), 0};
        break;
      }
      default: {
        CLampTypeData type;
        if (!ReadLampFromObject(document, object, type)) break;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
        appbase::GetObjectGabarit(document, object, x1, y1, x2, y2, w, h, false);
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        // The centre of the bounding box decides, so a luminaire reaching over the wall still
        // belongs to the room that holds its centre.
        const PointInRoom at = Inside(room, cx, cy);
        if (!at.inside) break;
        CLampGroupRecord entry;
        entry.objectRef = object;
        entry.lamp = std::move(type);
        entry.x = cx;
        entry.y = cy;
        entry.alongLength = at.alongLength;
        entry.alongWidth = at.alongWidth;
        // "0" needs both readExclusion and the mark on the object; otherwise the luminaire gets
        // "1".
        entry.markText = grid_.readExclusion && IsLampMarkedExcluded(object) ? "0" : "1";
        grid_.lampLists[index_].push_back(std::move(entry));
        break;
      }
    }
    return true;
  }

 private:
  // Builds the far ends of the two sides that start at the room's corner. A room at (0, 0) with
  // angle 0, length 5000 and width 3000 gives (5000, 0) and (0, 3000).
  static PointInRoom Inside(const CRoomRecord& room, double px, double py) {
    double lx = 0, ly = 0, wx = 0, wy = 0;
    libkit::PolarPoint(room.x, room.y, room.angle, room.length, lx, ly);
    libkit::PolarPoint(room.x, room.y, room.angle + 90, room.width, wx, wy);
    return IsPointInRoom(px, py, room.x, room.y, lx, ly, wx, wy, room.length, room.width);
  }
  bool PlacedHere(const appbase::DocumentDriver& document, dt::reference object, const CRoomRecord& room,
                  bool sides, CPointGridParam* param) const {
    double x = 0, y = 0, angle = 0;
    if (!document->ReadPlacement(object, x, y, angle)) return false;
    if (std::fabs(x - room.x) >= kPlaceTolerance || std::fabs(y - room.y) >= kPlaceTolerance ||
        std::fabs(angle - room.angle) >= kAngleTolerance)
      return false;
    if (!sides) return true;
    return param && param->ReadFromMacro(document, object) && std::fabs(param->length - room.length) < kPlaceTolerance &&
           std::fabs(param->width - room.width) < kPlaceTolerance;
  }
  bool KeyedHere(dt::reference object, const CRoomRecord& room) {
    // The key must be found on the object before its value is read; an object without one does not
    // match.
    if (key_.FindOwn(object) == 0) return false;
    return std::fabs(key_.GetRealOf(object, 0) - room.roomKey) < kKeyTolerance;
  }

  CPointRoomGrid& grid_;
  std::size_t index_;
  appbase::CLibAttr key_{kRoomKeyAttr, appbase::kAttrDouble};
};

}  // namespace

int CPointRoomGrid::InitPoint(ui::mfc::CDialog* dialog, const RoomDefaults& defaults) {
  Init(dialog, 7, defaults);
  // The rooms are taken in order, so each appended entry lands at the index of its room.
  for (std::size_t i = 0; i < rooms.size(); ++i)
    rooms[i].marked = CollectRoomObjects(static_cast<int>(i), true) ? 1 : 0;
  return static_cast<int>(rooms.size());
}

CLampGroupList* CPointRoomGrid::Lamps(int room) {
  return room >= 0 && room < static_cast<int>(lampLists.size()) ? &lampLists[static_cast<std::size_t>(room)] : nullptr;
}

// Returns whether the room's lamp list holds anything afterwards. The walk adds to that list
// without emptying it, so collecting a room again needs a cleared list.
bool CPointRoomGrid::CollectRoomObjects(int index, bool append) {
  const std::size_t i = static_cast<std::size_t>(index);
  if (append) {
    pointGridRefs.push_back(0);
    boundRefs.push_back(0);
    frameRefs.push_back({});
    lampLists.emplace_back();
  }
  // Without append the vectors may still be too short for this index. They are extended before the
  // early returns, so a room without a contour has empty entries too.
  if (pointGridRefs.size() <= i) pointGridRefs.resize(i + 1, 0);
  if (boundRefs.size() <= i) boundRefs.resize(i + 1, 0);
  if (frameRefs.size() <= i) frameRefs.resize(i + 1);
  if (lampLists.size() <= i) lampLists.resize(i + 1);
  const CRoomRecord* room = Room(index);
  const auto& document = appbase::GetDocument2D();
  if (!room || !document || room->contourRef == 0 || !document->Exists(room->contourRef)) return false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
  appbase::GetObjectGabarit(document, room->contourRef, x1, y1, x2, y2, w, h, false);
  if (!document->BeginGroup(0)) return false;
  const dt::reference group = document->EndGroup();
  if (group == 0) return false;
  // The contour's bounding box is larger than a turned room: a square of 5000 at 45 degrees has a
  // box about 7071 wide. The walker therefore tests each object against the room itself.
  document->SelectByRectangle(group, kInsideSelection, x1, y1, x2, y2);
  if (document->BeginGroup(0)) {
    if (const dt::reference crossing = document->EndGroup()) {
      document->SelectByRectangle(crossing, kAnySelection, x1, y1, x2, y2);
      // Both selections end up in one group, so a single walk covers them, and the helper group is
      // dissolved straight away.
      document->AddToGroup(group, crossing);
      document->DissolveGroup(crossing, 0);
    }
  }
  RoomObjectsWalker walker(*this, i);
  walker.Walk(document, group, 0);
  document->DissolveGroup(group, 0);
  return !lampLists[i].empty();
}

}  // namespace dadezuvo
