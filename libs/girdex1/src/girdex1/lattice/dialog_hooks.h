#pragma once

namespace ui {
class TWinControl;
}

namespace girdex1 {

class Grid;
class Segment1;
class Segment2;
class Segment3;
class Segment4;

// The lattice's dialogs, installed by the frame when the library loads: the lattice includes no
// form. Each answers true when the work copy was accepted; without the frame every one is
// cancelled. The free flags say whether no neighbour holds the upper (lower) horizontal; kind D has
// no lower horizontal and ignores its flag.
struct LatticeDialogs {
  bool (*grid)(Grid& copy) = nullptr;
  bool (*segment1)(ui::TWinControl* parent, Segment1& copy, bool upperFree, bool lowerFree) = nullptr;
  bool (*segment2)(ui::TWinControl* parent, Segment2& copy, bool upperFree, bool lowerFree) = nullptr;
  bool (*segment3)(ui::TWinControl* parent, Segment3& copy, bool upperFree, bool lowerFree) = nullptr;
  bool (*segment4)(ui::TWinControl* parent, Segment4& copy, bool upperFree, bool lowerFree) = nullptr;
};

void InstallLatticeDialogs(const LatticeDialogs& dialogs);
const LatticeDialogs& InstalledLatticeDialogs();

}  // namespace girdex1
