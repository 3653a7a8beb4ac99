#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "roda/elements/axis_records.h"
#include "hostapi/automation_params.h"
#include "roda/rebuild/network.h"
#include "roda/rebuild/wall_grid.h"

namespace roda {

class CBrowser;

// The wall-network rebuild: reads every wall, column, window and door of the context's drawing, fits the
// openings to their walls, joins the walls where they meet, cuts them by columns and openings and
// redraws walls and columns. The lists are working data, refilled by every rebuild.
class WallNetwork {
 public:
  explicit WallNetwork(CBrowser& browser);
  ~WallNetwork();

  // -1 leaves each object its own display values; the walls' three and the columns' two go together.
  // Unless `whole`, only what meets a change since the last rebuild of this drawing is redrawn (all of
  // it when there was none, or the display values or the settings the drawing follows changed).
  // `placed`, a wall the command just placed: while nothing but the command changed the drawing
  // since the last rebuild, the lists take it without walking the drawing again.
  void RebuildWalls(int wallDraw, int wallBaseLine, int wallThick, int columnHatched, int columnThick,
                    bool whole = true, dt::reference placed = 0);
  // Walks the drawing's macro objects into the lists; false when no walk can be made.
  bool CollectElements();
  // The openings whose footprint centre lies inside wall i's body, with their placement points in the
  // wall's frame.
  void WindowsInWall(int wall, std::vector<int>& indices, std::vector<PlanPoint>& offsets) const;
  void DoorsInWall(int wall, std::vector<int>& indices, std::vector<PlanPoint>& offsets) const;

  // The meeting of wall a with wall b: kNoMeeting, kThroughOther or kAtOtherEnd, with the junction.
  int JunctionOf(int a, int b, Junction& junction) const;
  // Cuts wall a into sections at its meetings (`sections`), without joining them.
  void SectionWall(int a);
  // Shapes both ends of a section to the walls meeting there; false when the section vanished.
  bool JoinEnds(WallSection& section) const;
  void BuildAndCutLayers(WallSection& section);
  struct Visible {
    const CBEPart* part;
    bool outline;
  };
  std::vector<Visible> SelectVisible(const WallSection& section) const;
  void DrawWall(int a);
  // Cuts the walls marked in `cut` (all when empty) and draws those marked in `draw` (all when empty).
  // After placing (`placed`), the walls' index of the last pass takes the placed wall.
  void WallPass(const std::vector<char>& cut = {}, const std::vector<char>& draw = {}, bool placed = false);
  void RedrawColumns(const std::vector<char>& only = {});

  std::vector<NetWall> walls;
  std::vector<NetColumn> columns;
  std::vector<NetWindow> windows;
  std::vector<NetDoor> doors;
  std::vector<CCoordAxeData> axes;
  std::vector<int> axisCommands;
  std::vector<CCoordMeshData> grids;
  std::vector<int> gridCommands;
  std::vector<Footprint> columnFootprints, windowFootprints, doorFootprints;
  std::vector<WallSection> sections;
  ContourIds ids;
  std::int32_t nextContourId = ContourIds::kRange * 3;
  double scale = 0;
  bool scaleChanged = false;
  // The number of the view whose plan the lists hold.
  int view_ = 0;

 private:
  // The point where boundary i of wall a meets boundary j of wall b, in a's frame; (0, 0) when parallel.
  PlanPoint BoundaryMeet(int a, int b, int i, int j) const;
  bool SameLayering(int a, int b, int sideCode, int endOfOther) const;
  // B's boundary j as A's frame sees it: the other way round when only one of them is mirrored.
  int BoundarySeenFrom(int a, int b, int j) const;
  void JoinSide(WallSection& s, bool start) const;
  void FitOpeningsToWalls(const std::vector<char>& only = {});
  // After a change of the view scale: every axis and grid anew, at the markers' new size.
  void RedrawAxesAndGrids();
  std::shared_ptr<dt::automation::IParamStruct> NewParams() const;
  // The document the controller's context holds: the one the rebuild reads and draws.
  const appbase::DocumentDriver& Document() const;

  // The walls by their lengthened base lines, from the last wall pass until the lists are collected
  // again: where SectionWall looks for the walls a wall meets (empty otherwise: it looks at them all).
  void IndexWalls();
  void IndexPlacedWall();
  WallGrid wallGrid_;

  // What the last rebuild left standing, by object: its record as a key, and the box it reaches.
  struct Standing {
    dt::reference ref = 0;
    std::uint64_t key = 0;  // a hash of what its drawing follows
    WallGrid::Box box{};
  };
  // Walls, columns, windows and doors in list order.
  std::vector<Standing> Elements();
  Standing WallStanding(std::size_t a);
  Standing ColumnStanding(std::size_t j);
  Standing WindowStanding(std::size_t k);
  Standing DoorStanding(std::size_t k);
  // The placed wall read into the lists kept from the last rebuild; false when they cannot take it.
  bool TakePlacedWall(dt::reference placed);
  // The marks of a rebuild after the last wall of the lists was placed, through the walls' reaches.
  bool MarkPlaced(std::vector<char>& cut, std::vector<char>& draw, std::vector<char>& columnsToDraw);
  // What the lists' elements were drawn as before a rebuild after placing.
  struct Placed {
    dt::reference ref = 0;
    double x = 0, y = 0, angle = 0;
  };
  struct Redrawn {
    std::vector<dt::reference> walls, columns;
    std::vector<Placed> windows, doors;
  };
  Redrawn DrawnAs() const;
  void NoteRedrawn(const Redrawn& was, const std::vector<char>& draw, const std::vector<char>& columnsToDraw);
  // The standing walls' reaches by list index, while the lists are those of the last rebuild.
  WallGrid reachGrid_;
  // The lists are the drawing's as the last rebuild left it, during that library entry.
  bool listsCurrent_ = false;
  int listsEntry_ = -1;
  // The marks of what a rebuild after a change must cut, draw and redraw; false when all of it.
  bool MarkChanged(std::vector<char>& cut, std::vector<char>& draw, std::vector<char>& columnsToDraw);
  void NoteStanding();
  std::vector<std::uint8_t> ContextKey() const;
  std::unordered_map<dt::reference, Standing> standing_;
  // Records read by earlier collections, by object: one whose block size, placement and layer are as
  // they were is not read again (a library's new block comes with a new object).
  template <class Data>
  struct Read {
    int size = 0;
    double x = 0, y = 0, angle = 0;
    int layer = -1;
    Data data;
    std::uint64_t key = 0;  // made when first asked for
    bool keyMade = false;
  };
  template <class Data>
  using ReadRecords = std::unordered_map<dt::reference, Read<Data>>;
  ReadRecords<CWallData> wallsRead_;
  ReadRecords<CPoleData> columnsRead_;
  ReadRecords<CSlotData> windowsRead_;
  ReadRecords<CDoorData> doorsRead_;
  dt::reference standingDrawing_ = 0;
  std::vector<std::uint8_t> standingContext_;

  CBrowser& browser_;
  std::shared_ptr<dt::automation::IParamStruct> wallParams_, columnParams_, windowParams_, doorParams_, axisParams_;
};

}  // namespace roda
