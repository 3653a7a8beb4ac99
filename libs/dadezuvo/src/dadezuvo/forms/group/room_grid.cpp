/*
 * Shows the rooms in a grid, takes edits back into their records and draws what belongs to a room.
 * Row r stands for rooms[r - 1]; records hold lengths in millimetres, cells show metres. Init
 * reads the rooms, selecting a row highlights its room, and Close removes the outline before
 * handing the rooms on for saving. The outline and the point grids are drawing objects tracked by
 * reference, so each is checked for existence before it is replaced. MakePointGrid stores its
 * parameters in the object, which lets a later call recognise a grid that still fits.
 */
#include "dadezuvo/forms/group/room_grid.h"

#include <cmath>

#include "appbase/binding/host_binding.h"
#include "appbase/host/host_documents.h"
#include "hostapi/draw.h"
#include "dadezuvo/rooms/room_contour.h"
#include "dadezuvo/rooms/room_values.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

constexpr int kRoomFirstHeader = 9046;
constexpr int kRoomVisibleRows = 4;
constexpr int kOutlineStyle = 3;
constexpr int kOutlinePointStyle = 5;  // the point mark at the room's corner
constexpr const char* kLowest = "-9999999";
constexpr const char* kHighest = "9999999";

const std::vector<double> kGroupWidths = {0.0462, 0.2692, 0.1538, 0.1031, 0.1031, 0.1031, 0.1031, 0.1185};
const std::vector<double> kPointWidths = {0.0448, 0.3679, 0.1493, 0.1062, 0.1062, 0.1062, 0.1168};

}  // namespace

CLightRoomGrid::CLightRoomGrid(ui::TComponent* owner, bool follows) : CGridWndBase(owner), heightFollows(follows) {}

CLightRoomGrid::~CLightRoomGrid() {
  // Index -1 names no room, so this just deletes the last outline and draws no new one.
  ShowRoomOutline(-1, false, false);
  DeleteRoomContours(rooms);
}

bool CLightRoomGrid::Init(ui::mfc::CDialog* dialog, int columns, const RoomDefaults& defaults) {
  if (!Attach(kControl, dialog, 1, columns, kRoomVisibleRows)) return false;
  SetHeader(0, kRoomFirstHeader, columns > 7 ? kGroupWidths : kPointWidths);
  ui::mfc::CGridCtrl::SetColumnsEditable(roomcol::kName, roomcol::kWidth, false);
  OnModifyCell = [this](int row, int col) { OnCellEdited(row, col); };
  OnMovedCurrentCell = [this](int row, int) {
    // Moving between columns of the selected row does not select it again.
    if (row != 0 && row != selectedRow_) OnRowSelected(row);
  };
  rooms = ReadVoreRooms(defaults);
  if (rooms.empty()) {
    // The attached grid already has one row. It is removed when there are no rooms; otherwise rows
    // are added for the rooms after the first.
    DeleteRow(1);
    return true;
  }
  for (std::size_t i = 1; i < rooms.size(); ++i) AddRow(false);
  for (int row = 1; row <= static_cast<int>(rooms.size()); ++row) FillRoomRow(row);
  return true;
}

void CLightRoomGrid::FillRoomRow(int row) {
  const CRoomRecord& room = rooms.at(static_cast<std::size_t>(row - 1));
  if (!room.name.empty()) SetCellText(row, roomcol::kName, room.name);
  SetCellReal(row, roomcol::kArea, room.area, 2);
  SetCellReal(row, roomcol::kLength, room.length * 0.001, 3);
  SetCellReal(row, roomcol::kWidth, room.width * 0.001, 3);
  SetCellReal(row, roomcol::kHeight, room.height * 0.001, 3);
  SetCellReal(row, roomcol::kWorkSurface, room.values[0] * 0.001, 3);
  // The narrower grid has no mounting column, so nothing may be written there.
  if (ColumnCount() > 7) SetCellReal(row, roomcol::kMounting, room.values[1] * 0.001, 3);
}

void CLightRoomGrid::OnCellEdited(int row, int col) {
  // Columns outside height to mounting are ignored, and so is the header row.
  if (row < 1 || col < roomcol::kHeight || col > roomcol::kMounting) return;
  CRoomRecord& room = rooms.at(static_cast<std::size_t>(row - 1));
  std::string text;
  FilterCellNumber(text, row, col, true, true, kLowest, kHighest, true);
  const double value = appbase::StrToReal(text);
  // Must run while the record still holds the old height, which the mounting height is shifted by.
  if (col == roomcol::kHeight) OnHeightEdited(row, value);
  if (col == roomcol::kWorkSurface) room.values[0] = value * 1000;
  if (col == roomcol::kMounting) room.values[1] = value * 1000;
  room.dirty = 1;
  SetCellReal(row, col, value, 3);
}

void CLightRoomGrid::OnHeightEdited(int row, double value) {
  CRoomRecord& room = rooms.at(static_cast<std::size_t>(row - 1));
  const double old = room.height;
  room.height = value * 1000;
  if (!heightFollows || ColumnCount() <= 7) return;
  // Keeps the distance between luminaires and ceiling. With the height going from 3000 to 3500 and
  // 2.8 in the mounting cell, 2800 - 3000 + 3500 gives 3300, shown as 3.300.
  room.values[1] = appbase::StrToReal(GetValue(row, roomcol::kMounting)) * 1000 - old + room.height;
  SetCellReal(row, roomcol::kMounting, room.values[1] * 0.001, 3);
}

int CLightRoomGrid::OnRowSelected(int row) {
  if (row == 0) {
    if (onRefresh) onRefresh();
    return 1;
  }
  // Read before selectedRow_ changes, and acted on after the selection succeeds, so a refused
  // first selection does not use up onFirstSelection.
  const bool first = selectedRow_ == 0;
  if (!SelectRow(row, false)) {
    if (onRefresh) onRefresh();
    return 1;
  }
  selectedRow_ = row;
  if (first && onFirstSelection) onFirstSelection();
  const auto& document = appbase::GetDocument2D();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    CRoomRecord& room = rooms[i];
    if (static_cast<int>(i) == row - 1) {
      if (room.roomRef > 0 && document) document->Highlight(room.roomRef, 1);
      // A negative roomRef means the room is highlighted: 57 becomes -57 while selected and 57
      // again afterwards. Code that needs the object itself has to take the absolute value, as
      // CanDeleteRow does. Applying the sign to the absolute value keeps a second selection of the
      // same row from flipping it.
      room.roomRef = -std::abs(room.roomRef);
    } else if (room.roomRef < 0) {
      if (document) document->Highlight(-room.roomRef, 0);
      room.roomRef = -room.roomRef;
    }
  }
  if (onRefresh) onRefresh();
  if (onUpdate) onUpdate(-1);
  return 1;
}

int CLightRoomGrid::CurrentRoom() const {
  return selectedRow_ >= 1 && selectedRow_ <= static_cast<int>(rooms.size()) ? selectedRow_ - 1 : -1;
}

CRoomRecord* CLightRoomGrid::Room(int index) {
  return index >= 0 && index < static_cast<int>(rooms.size()) ? &rooms[static_cast<std::size_t>(index)] : nullptr;
}

// Replaces the one outline the grid keeps. The old one goes first, whatever the index. A valid
// room without sizes is measured even when draw is false, so the call also serves to fill in its
// rectangle.
void CLightRoomGrid::ShowRoomOutline(int index, bool draw, bool refreshCurrent) {
  const auto& document = appbase::GetDocument2D();
  if (!document) return;
  if (refreshCurrent) {
    if (const CRoomRecord* current = Room(CurrentRoom());
        current && current->contourIsDrawing && current->contourRef != 0 && document->Exists(current->contourRef)) {
      appbase::TouchObject(current->contourRef);
    }
  }
  // The outline may have been deleted from the drawing meanwhile, so the reference is checked
  // before use and then cleared.
  if (outlineRef != 0 && document->Exists(outlineRef)) document->DeleteObject(outlineRef);
  outlineRef = 0;
  CRoomRecord* room = Room(index);
  if (!room || room->contourRef == 0) return;
  // Measuring is limited to rooms whose length or width is still below 0.01; known sizes are kept.
  if (room->length < 0.01 || room->width < 0.01) {
    const RoomRectangle r = MeasureRoomContour(document, {room->contourRef, room->contourIsDrawing != 0});
    room->x = r.x;
    room->y = r.y;
    room->angle = r.angle;
    room->length = r.length;
    room->width = r.width;
  }
  if (!draw) return;
  // Point and rectangle are drawn into one object, so a single reference is enough to delete both.
  appbase::BeginDocObject(document);
  document->DrawPoint(room->x, room->y, kOutlinePointStyle);
  appbase::DrawRectangle(document, room->x, room->y, room->angle, room->length, room->width, kOutlineStyle);
  outlineRef = appbase::EndDocObject(document);
}

void CLightRoomGrid::Close(bool save, const std::string& latFile) {
  ShowRoomOutline(-1, false, true);
  SaveRoomValues(rooms, save, latFile);
}

// More than a query: when it returns true, the room's object has already been deleted from the
// drawing. Call it just when the row is really to go.
bool CGroupRoomGrid::CanDeleteRow(int row) const {
  if (!CGridWndBase::CanDeleteRow(row) || row < 1 || row > static_cast<int>(rooms.size())) return false;
  const auto& document = appbase::GetDocument2D();
  const dt::reference room = std::abs(rooms[static_cast<std::size_t>(row - 1)].roomRef);
  if (!document || room == 0 || !document->Exists(room)) return false;
  document->DeleteObject(room);
  return true;
}

void CPointRoomGrid::OnHeightEdited(int row, double value) {
  // Unlike the base version, this leaves the mounting height untouched.
  rooms.at(static_cast<std::size_t>(row - 1)).height = value * 1000;
}

// The new object's reference goes into pointGridRefs; the return value is the group around it.
// That is 0 without inGroup, when a fitting grid is kept and when nothing could be made, so 0
// alone does not mean failure.
dt::reference CPointRoomGrid::MakePointGrid(int index, int nL, int nW, bool create, bool place, bool inGroup) {
  const auto& document = appbase::GetDocument2D();
  const CRoomRecord* room = Room(index);
  if (!document || !room) return 0;
  if (pointGridRefs.size() <= static_cast<std::size_t>(index)) pointGridRefs.resize(static_cast<std::size_t>(index) + 1, 0);
  dt::reference& existing = pointGridRefs[static_cast<std::size_t>(index)];
  if (existing != 0 && document->Exists(existing)) {
    double x = 0, y = 0, angle = 0;
    CPointGridParam stored;
    const bool read = document->ReadPlacement(existing, x, y, angle) && stored.ReadFromMacroDoc(existing);
    const auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
    // A grid with the same corner, angle, sides and counts stays as it is. If one of them differs,
    // or create is false, the old object is deleted.
    if (read && create && near(x, room->x) && near(y, room->y) && near(angle, room->angle) &&
        near(stored.length, room->length) && near(stored.width, room->width) && stored.countAlongLength == nL &&
        stored.countAlongWidth == nW) {
      return 0;
    }
    document->DeleteObject(existing);
  }
  existing = 0;
  PointGridSteps steps;
  if (!create || !PointGridStepsFor(room->length, room->width, nL, nW, steps)) return 0;
  dt::reference group = 0;
  if (inGroup) document->BeginGroup(1);
  appbase::BeginDocObject(document);
  for (int i = 0; i < nL; ++i) {
    // Points are laid from the object's own origin: 3 by 2 gives six points at 0, 1 and 2 steps
    // along the length and 0 and 1 along the width. The placement below moves them to the room.
    for (int j = 0; j < nW; ++j) dt::Point(i * steps.alongLength, j * steps.alongWidth, 0);
  }
  existing = appbase::EndDocObject(document);
  // The group is closed before the result is tested, so a failed object does not leave it open.
  if (inGroup) group = document->EndGroup();
  if (existing == 0) return group;
  if (place) document->SetMacroPlacement(existing, room->x, room->y, room->angle, 0);
  CPointGridParam param;
  param.countAlongLength = nL;
  param.countAlongWidth = nW;
  param.length = room->length;
  param.width = room->width;
  // Named by this library, so a later run finds it among the room's objects.
  param.WriteToMacroDoc(existing, kPointGridObject, "Dadezuvo.dtw", "", true, false, false);
  return group;
}

}  // namespace dadezuvo
