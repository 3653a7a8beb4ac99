#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/group/point_grid.h"
#include "dadezuvo/pointcalc/lamp_group.h"
#include "dadezuvo/rooms/room_records.h"
#include "appbase/host/macro_param.h"
#include "appbase/forms/grid_wnd_base.h"

namespace dadezuvo {

// Columns of the room grids.
namespace roomcol {
inline constexpr int kName = 1, kArea = 2, kLength = 3, kWidth = 4, kHeight = 5, kWorkSurface = 6, kMounting = 7;
}

// The rooms of the plan in a lighting dialog (control 8001): one row a room, the heights editable, the
// selected room lit up on the drawing. The boundaries built for rooms go with the grid.
class CLightRoomGrid : public appbase::CGridWndBase {
 public:
  static constexpr int kControl = 8001;

  CLightRoomGrid(ui::TComponent* owner, bool heightFollows);
  ~CLightRoomGrid() override;

  // Attaches the grid with its columns (8 with the mounting height, else 7) and reads the rooms.
  bool Init(ui::mfc::CDialog* dialog, int columns, const RoomDefaults& defaults);
  void FillRoomRow(int row);
  // A height column edited: the typed text cleaned as a number and taken into the room.
  void OnCellEdited(int row, int col);
  virtual void OnHeightEdited(int row, double value);
  virtual int OnRowSelected(int row);
  // The selected room's outline and point mark as one object on the drawing (draw), or none; with
  // refreshCurrent the current room's fill is redrawn unlit first.
  void ShowRoomOutline(int index, bool draw, bool refreshCurrent);
  // The dialog's close: the rooms' values saved (with save) and the rooms let go.
  void Close(bool save, const std::string& latFile);

  // The room of the current row; -1 when none.
  int CurrentRoom() const;
  CRoomRecord* Room(int index);

  std::vector<CRoomRecord> rooms;
  bool heightFollows;
  dt::reference outlineRef = 0;
  std::function<void()> onRefresh, onFirstSelection;
  std::function<void(int)> onUpdate;

 private:
  int selectedRow_ = 0;
};

// The group dialog's room grid: the mounting height follows the room height; a room's row deleted
// deletes its room on the drawing (no control of the dialog asks for it).
class CGroupRoomGrid final : public CLightRoomGrid {
 public:
  explicit CGroupRoomGrid(ui::TComponent* owner) : CLightRoomGrid(owner, true) {}
  bool CanDeleteRow(int row) const override;
};

// The point dialog's room grid: no mounting-height column, the height edited alone; each room's
// luminaires, calculation point grid, isolux macro and norm text on the plan.
class CPointRoomGrid final : public CLightRoomGrid {
 public:
  // A text of the plan bound to a room: its reference and where it stands.
  struct FrameRef {
    dt::reference ref = 0;
    double x = 0, y = 0, angle = 0;
  };

  explicit CPointRoomGrid(ui::TComponent* owner) : CLightRoomGrid(owner, false) {}
  void OnHeightEdited(int row, double value) override;
  // Attaches the grid, reads the rooms and collects each room's objects; the number of rooms.
  int InitPoint(ui::mfc::CDialog* dialog, const RoomDefaults& defaults);
  // The luminaires, point grid, isolux macro and norm text of the plan that lie in the room; true when
  // a luminaire was found. With append the room's entries are pushed, else made up to the room.
  bool CollectRoomObjects(int room, bool append);
  CLampGroupList* Lamps(int room);
  // The room's grid of nL x nW points over its rectangle, kept when it is there already with these
  // counts; with `place` at the room's corner and turn. The group made with `inGroup`, else 0.
  dt::reference MakePointGrid(int room, int countAlongLength, int countAlongWidth, bool create, bool place,
                              bool inGroup);

  std::vector<dt::reference> pointGridRefs;
  std::vector<dt::reference> boundRefs;
  std::vector<FrameRef> frameRefs;
  std::vector<CLampGroupList> lampLists;
  // Set by the point dialog: a luminaire carrying the exclusion attribute is listed as left out.
  bool readExclusion = false;
};

}  // namespace dadezuvo
