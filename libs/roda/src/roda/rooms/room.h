#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "roda/elements/draw_element.h"
#include "roda/elements/stair_room_records.h"
#include "roda/rooms/room_specifications.h"

namespace roda {

class RodaContext;
class RoomWindow;

// The colour of the fill made for a room without its own hatch (red 100, green 100, blue 255).
inline constexpr std::int32_t kRoomFillColour = 16737380;
inline constexpr int kRoomHotPoints = 3;
// The style library of the room specification objects.
inline constexpr const char* kRoomSpecLibrary = "SYMDOC_GR.LYT";

// What the area of a room's point measured.
struct RoomArea {
  bool ok = false;
  double area = 0.0;  // square metres
  std::int32_t fillColor = 0;
};

// The room command (12): the modeless room dialog over the host's loop, and the room operations it
// drives. The element's record is the room being drawn.
class CRoom final : public CDrawElement {
 public:
  explicit CRoom(RodaContext& context);
  ~CRoom() override;

  bool Run(int cmd, int runMode) override;
  void DrawBody() override;
  int EndEdit(int value, void* pointer) override;
  bool GetHotPoint(HotPointRecord* record, int index) override;
  bool SetHotPoint(const double* point, int index) override;
  bool GetHotPointHint(int index, const char** text) override;

  CRoomData& Room() { return static_cast<CRoomData&>(*data); }

  // Every room of the document into `rooms` (both block layouts), each re-measured at its point.
  void CollectRooms();
  // The hatch or fill at the point, else a new fill of the closed contour round it (kept in tempFills).
  RoomArea ComputeArea(double x, double y, bool show);
  // roomKey -> object of every room of the current layout.
  void MapRoomObjects(std::map<std::int32_t, dt::reference>& map);
  dt::reference FindRoomObject(std::int32_t key);
  // The element's record as a specification object of the style with these columns.
  void ExportRoomSpec(int style, int section, int subsection, const std::vector<int>& kinds);
  // A key no room of the document has: the clock's seconds, raised past the largest key in use.
  std::int32_t NewRoomKey();
  // Deletes the fills ComputeArea made that still exist.
  void DeleteTempFills();
  // Draws the record as a new room object, its parameters stored, in the place of the room object it
  // was read from: the new one takes that object's frame (its turn and mirror), drawing order, groups
  // and attributes (another library's values of the room, Dadezuvo's lighting values among them).
  void Redraw(CRoomData& record);

  // The library's context the room works in (the room dialog's files and settings are its).
  RodaContext& Context() const { return context_; }

  RoomWindow* dialog = nullptr;
  std::vector<CRoomData> rooms;
  std::vector<bool> areaChanged;
  std::vector<dt::reference> tempFills;

 private:
  std::unique_ptr<RoomWindow> ownedDialog_;
  // The frame the label is drawn for (the placement's turn, degrees, and whether the host mirrored
  // it): in a turned or mirrored frame the texts are laid out upright where the frame puts them.
  double frameAngle_ = 0;
  bool frameMirrored_ = false;
  // Whether the frame's x axis runs leftwards (turned past a right angle, or mirrored so).
  bool FrameTurnsTextsOver() const;
  // One line of text whose box starts at `at` (the frame's units), `width` paper mm long: as drawn
  // in an unmirrored frame that reads so; else laid into the same box the way that reads upright.
  void LabelText(const std::string& line, const double* at, int flag, double narrowing, double width) const;
  // Whether the object is a room of one of the two layouts, read into the record.
  bool ReadRoom(dt::reference object, CRoomData& record, bool currentLayoutOnly);
  // Every macro of the document, gathered before the first visit (a visit may store or delete).
  void ForEachRoomObject(const std::function<bool(dt::reference)>& visit);
  // Every room object with its key (until `visit` answers false); a room read before is not read
  // again while its object stands: its key changes only by this library's own writes.
  void ForEachRoomKey(bool currentLayoutOnly, const std::function<bool(dt::reference, std::int32_t)>& visit);
  struct KnownRoom {
    int size = 0;
    std::int32_t key = 0;
  };
  std::unordered_map<dt::reference, KnownRoom> knownRooms_;
  // The largest key of the drawing's rooms when they were last collected (or walked for a key),
  // raised with every key made since: adding a room costs no walk of the drawing.
  std::optional<std::int64_t> largestKey_;
};

}  // namespace roda
