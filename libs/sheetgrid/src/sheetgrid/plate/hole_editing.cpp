/*
 * Deletes and adds holes in a plate already drawn, by clicks or along a segment the user draws,
 * with an optional mirrored twin for each edit. DeleteHoles and AddHoles settle which plate is
 * meant, StartEditing collects its holes and mirror axis, the edits run, and FinishEditing stores
 * the new counts. The edits share editHoles_, which must match the drawing, and editCounter_, the
 * net number of holes removed. In cursor mode the edits happen inside the host's Cursor call,
 * through HoleEditCallback.
 */
#include <cmath>
#include <limits>

#include "hostapi/api2d.h"
#include "hostapi/macro_edit.h"
#include "hostapi/messages.h"
#include "hostapi/object_reads.h"
#include "hostapi/processes.h"
#include "hostapi/selection.h"
#include "sheetgrid/plate/plane.h"
#include "sheetgrid/plate/plate_axes.h"
#include "sheetgrid/plate/sheetgrid.h"
#include "libkit/plane_geometry.h"

namespace sheetgrid {
namespace {

// Crossings and clicks within this of a hole's centre are that hole's place.
constexpr double kSamePlace = 0.1;

}  // namespace

// The first selected object must be a macro with a parameter block of the exact size that
// ReadPlateBlock accepts. Block is replaced only then; on failure it keeps its values and
// PlateMacro becomes 0.
dt::reference TSheetgrid::FindPlate() {
  const auto selected = dt::SelectedObjects();
  PlateMacro = selected.empty() ? 0 : selected.front();
  std::optional<PlateParams> block;
  if (PlateMacro && dt::ObjectType(PlateMacro) == dt::MACRO_OBJ &&
      dt::GetMacroParamSize(PlateMacro) == static_cast<int>(kPlateBlockSize)) {
    PlateBlockBytes bytes{};
    if (dt::GetMacroParam(PlateMacro, bytes.data(), static_cast<int>(bytes.size())) ==
        static_cast<int>(bytes.size()))
      block = ReadPlateBlock(bytes);
  }
  if (!block) {
    PlateMacro = 0;
    dt::Error("Не могу найти трубную решётку для редактирования");
    dt::ResetResultCode();
    return 0;
  }
  Block = *block;
  dt::ClearSelection();
  return PlateMacro;
}

// Fills bx and by as well as returning the holes; they stay at the block's place point if no
// circle has exactly the radius Do / 2.
std::vector<HoleAt> TSheetgrid::CollectHoles(dt::reference plate, double& bx, double& by) const {
  const auto circles = dt::CirclesOf(plate);
  // The plate's centre is that of its boundary circle (the first circle of that diameter).
  bx = Block.PlaceX;
  by = Block.PlaceY;
  for (const auto& c : circles) {
    const dt::CircleParam p = c.param;
    if (p.rad == Block.Do / 2) {
      bx = p.xc;
      by = p.yc;
      break;
    }
  }
  // Holes are the circles of the hole diameter inside the boundary: never an outline or a bolt hole.
  std::vector<HoleAt> holes;
  for (const auto& c : circles) {
    const dt::CircleParam p = c.param;
    if (IsHole(p.rad) && std::hypot(p.xc - bx, p.yc - by) < Block.Do / 2) holes.push_back({c.object, p.xc, p.yc});
  }
  return holes;
}

dt::reference TSheetgrid::FindMirrorAxis() const {
  const auto segments = dt::SegmentsOf(CurrentPlate);
  // The arm of the centre cross, wherever the host turned the plate.
  const PlateAxes axes = FindPlateAxes(segments, plateCentre_[0], plateCentre_[1]);
  // The centre cross comes first; without a matching arm, the first exactly level or upright
  // segment of nonzero length serves. Returns 0 if there is none.
  if (const dt::reference arm = mirrorH_ ? axes.levelArm : axes.uprightArm) return arm;
  for (const auto& s : segments) {
    const dt::LineSegParam p = s.param;
    if ((mirrorH_ && p.y1 == p.y2 && p.x1 != p.x2) || (mirrorV_ && p.x1 == p.x2 && p.y1 != p.y2)) return s.object;
  }
  return 0;
}

// False when no axis is set, so callers can use it as the test for whether a mirrored edit is due.
bool TSheetgrid::Mirror(double x, double y, double& mx, double& my) const {
  return haveAxis_ && MirrorPoint(x, y, axis_[0], axis_[1], axis_[2], axis_[3], mx, my);
}

void TSheetgrid::StartEditing() {
  editCounter_ = 0;
  CurrentPlate = PlateMacro;
  mirrorH_ = MirrorHorizontal != 0;
  // One axis at most: with both options on, the horizontal one wins.
  mirrorV_ = MirrorVertical != 0 && !mirrorH_;
  // Must precede FindMirrorAxis, which looks for the cross at the centre stored here.
  editHoles_ = CollectHoles(CurrentPlate, plateCentre_[0], plateCentre_[1]);
  haveAxis_ = false;
  if (mirrorH_ || mirrorV_) {
    if (const dt::reference axis = FindMirrorAxis()) {
      dt::LineSegParam p{};
      dt::GetObjParam(axis, &p, sizeof p, -3);
      axis_[0] = p.x1;
      axis_[1] = p.y1;
      axis_[2] = p.x2;
      axis_[3] = p.y2;
    } else {
      // A plate without its centre cross is mirrored about its centre lines.
      const double cx = plateCentre_[0], cy = plateCentre_[1];
      axis_[0] = cx;
      axis_[1] = cy;
      // Any second point on the line will do: a centre at (100, 50) mirrored horizontally gives
      // the axis (100, 50) to (101, 50).
      axis_[2] = mirrorH_ ? cx + 1 : cx;
      axis_[3] = mirrorH_ ? cy : cy + 1;
    }
    haveAxis_ = true;
  }
  dt::SetCriticalProcess();
}

int TSheetgrid::FinishEditing() {
  // Adding counts negative: with 200 laid out and 10 removed, adding 4 gives -4, so 6 are removed
  // and 194 remain.
  Block.HolesRemoved += editCounter_;
  Block.HolesNow = Block.HolesLaidOut - Block.HolesRemoved;
  if (Block.Placed == 0) {
    Block.Placed = 1;
    Block.AskPlace = 0;
  }
  // The surface goes into the block with the counts it follows from.
  ComputeSurface();
  const PlateBlockBytes bytes = EncodePlateBlock(Block);
  dt::SetMacroParam(CurrentPlate, bytes.data(), static_cast<int>(bytes.size()), "", "", -1);
  NumbersToTexts();
  // The references belong to this edit; the next one collects the holes afresh.
  editHoles_.clear();
  editKind_ = 0;
  return 1;
}

int TSheetgrid::DeleteHoles() {
  editKind_ = 1;
  if (!CanDelete()) {
    dt::Error("Нет отверстий для удаления");
    dt::ResetResultCode();
    return 0;
  }
  // The user may have erased the remembered plate in the host. One that still exists is used
  // without looking at the selection.
  if (PlateMacro && !dt::ExistObj(PlateMacro)) PlateMacro = 0;
  if (!PlateMacro && !FindPlate()) return 0;
  StartEditing();
  if (HoleMode == 1) {
    // Nothing follows the cursor while deleting.
    RunHoleCursor("Укажите отверстия для удаления", 0);
  } else {
    DeleteAlongSegment();
  }
  return FinishEditing();
}

int TSheetgrid::AddHoles() {
  editKind_ = 2;
  editHoleDiameter_ = Block.HoleDiameter;
  if (!CanAdd()) {
    dt::Error("Нет мест для добавления");
    dt::ResetResultCode();
    return 0;
  }
  if (PlateMacro && !dt::ExistObj(PlateMacro)) PlateMacro = 0;
  if (!PlateMacro && !FindPlate()) return 0;
  StartEditing();
  if (HoleMode == 1) {
    const dt::PhantomRecord phantom = RunHoleCursor("Укажите места для добавления отверстий", MakeHolePhantom());
    // The hole that followed the cursor last is not a hole of the plate.
    if (const dt::reference g = dt::PhantomGroup(phantom)) dt::DeleteGroup(g);
  } else {
    AddAlongSegment();
  }
  return FinishEditing();
}

// Blocks until the user ends the cursor. The record is returned because OnHoleEditStep swaps the
// group in it, so the group passed in may be gone by then.
dt::PhantomRecord TSheetgrid::RunHoleCursor(const char* prompt, dt::reference phantomGroup) {
  dt::RequestInfo request;
  request.prompt = prompt;
  request.cursor.assign(1, '3');
  request.callback = HoleEditCallback;
  // Lets the static callback find its way back to this object.
  request.libraryObject = this;
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(phantomGroup);
  dt::SetCriticalProcess();
  double x = 0, y = 0;
  dt::Cursor(request, x, y, &phantom);
  return phantom;
}

dt::reference TSheetgrid::MakeHolePhantom() const {
  const dt::reference group = dt::NewGroup(1);
  dt::Circle(0, 0, editHoleDiameter_ / 2, 1);
  dt::EndGroup();
  return group;
}

bool TSheetgrid::DeleteHoleAt(double x, double y) {
  // The hole under the point: only a hole of the plate, never its outline circles.
  std::size_t found = editHoles_.size();
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < editHoles_.size(); ++i) {
    const double d = std::hypot(editHoles_[i].x - x, editHoles_[i].y - y);
    // The rim counts as a hit, and the nearest centre wins: with radius 10, centres 8 and 9 away
    // give the first.
    if (d <= HoleRadius() && d < nearest) {
      nearest = d;
      found = i;
    }
  }
  if (found == editHoles_.size()) return false;
  dt::LightObj(editHoles_[found].object, 1);
  dt::DeleteObj(editHoles_[found].object);
  // List and counter change together with the drawing, so a later search cannot find the deleted
  // hole again.
  editHoles_.erase(editHoles_.begin() + static_cast<std::ptrdiff_t>(found));
  ++editCounter_;
  return true;
}

bool TSheetgrid::AddHoleAt(double x, double y, bool testBoundary) {
  for (const HoleAt& h : editHoles_) {
    if (std::hypot(h.x - x, h.y - y) <= kSamePlace) return false;  // a hole is there already
  }
  if (testBoundary) {
    const double bx = plateCentre_[0], by = plateCentre_[1], radius = Block.Do / 2;
    dt::MathPoint touch[2];
    // Both tests are needed: a hole wholly outside does not cross the boundary either. With Do =
    // 400 and hole radius 10, a centre 185 from the middle fits, while one at 195 crosses the
    // boundary.
    if (dt::IntersectCirCir(bx, by, radius, x, y, HoleRadius(), touch) != 0 || std::hypot(x - bx, y - by) >= radius)
      return false;
  }
  const dt::reference hole = dt::Circle(x, y, editHoleDiameter_ > 0 ? editHoleDiameter_ / 2 : HoleRadius(), 1);
  // If the host draws nothing, list and counter stay untouched.
  if (!hole) return false;
  editHoles_.push_back({hole, x, y});
  --editCounter_;
  return true;
}

int TSheetgrid::HoleEditCallback(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                                 int /*dynamic*/) {
  auto* plate = request ? static_cast<TSheetgrid*>(request->libraryObject) : nullptr;
  if (!plate || !x || !y) return 0;
  return plate->OnHoleEditStep(command, *x, *y, phantom);
}

int TSheetgrid::OnHoleEditStep(int command, double x, double y, void* phantom) {
  if (command == dt::kCommandPick) {
    // The macro is opened once for the hole and its twin, and closed by EndObj below.
    dt::OpenMacro(CurrentPlate);
    double mx = 0, my = 0;
    if (editKind_ == 1) {
      DeleteHoleAt(x, y);
      // A hole on the axis is its own twin; the first call has already taken it off the list, so
      // it is counted once.
      if (Mirror(x, y, mx, my)) DeleteHoleAt(mx, my);
    } else if (editKind_ == 2) {
      AddHoleAt(x, y, false);
      // The clicked hole goes where the user put it, but its twin must lie inside the boundary. On
      // the axis the twin is refused as the same place.
      if (Mirror(x, y, mx, my)) AddHoleAt(mx, my, true);
    }
    dt::EndObj();
  }
  // A new hole follows the cursor again after every step of adding.
  if (editKind_ == 2 && phantom) {
    auto* record = static_cast<dt::PhantomRecord*>(phantom);
    if (const dt::reference old = dt::PhantomGroup(*record); old > 0) dt::DeleteGroup(old);
    dt::SetPhantomGroup(*record, MakeHolePhantom());
  }
  return 1;
}

void TSheetgrid::DeleteAlongSegment() {
  const dt::reference drawn = dt::CreateViewObject(1);
  if (!drawn) return;
  dt::LineSegParam s{};
  dt::GetObjParam(drawn, &s, sizeof s, -3);
  double m[4] = {0, 0, 0, 0};
  // Both ends must mirror, or the mirrored segment is left out altogether.
  const bool mirrored = Mirror(s.x1, s.y1, m[0], m[1]) && Mirror(s.x2, s.y2, m[2], m[3]);
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  std::vector<HoleAt> kept;
  for (const HoleAt& h : editHoles_) {
    // The segment has to pass through the centre, within 0.1; crossing just the rim does not
    // select a hole.
    const bool onDrawn = libkit::DistanceToSegment(h.x, h.y, s.x1, s.y1, s.x2, s.y2) <= kSamePlace;
    const bool onMirror = mirrored && libkit::DistanceToSegment(h.x, h.y, m[0], m[1], m[2], m[3]) <= kSamePlace;
    // A hole on both the drawn and the mirrored segment is grouped and counted once.
    if (onDrawn || onMirror) {
      dt::AddObjGroup(group, h.object);
      ++editCounter_;
    } else {
      kept.push_back(h);
    }
  }
  dt::OpenMacro(CurrentPlate);
  // Deletes the collected holes in one go, while the macro is open.
  dt::DeleteGroup(group);
  dt::EndObj();
  editHoles_ = std::move(kept);
  // The drawn segment was just a pointer for the edit and does not stay in the drawing.
  dt::DeleteObj(drawn);
}

void TSheetgrid::AddAlongSegment() {
  const dt::reference drawn = dt::CreateViewObject(1);
  if (!drawn) return;
  const dt::reference group = dt::NewGroup(1);
  dt::EndGroup();
  dt::LineSegParam s{};
  dt::GetObjParam(drawn, &s, sizeof s, -3);
  const double x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
  // The direction of drawing does not matter: (0, 0) to (10, 5) and its reverse both rise. Level
  // and upright segments count as rising too.
  const bool rising = (x1 <= x2 && y1 <= y2) || (x1 >= x2 && y1 >= y2);
  for (const auto& line : dt::SegmentsOf(CurrentPlate)) {
    const dt::LineSegParam l = line.param;
    // Upright segments are skipped here, and level ones fail either comparison. The rest are
    // chosen by their stored end order: y1 < y2 for a rising segment, y1 > y2 otherwise.
    if (l.x1 == l.x2 || (rising ? !(l.y1 < l.y2) : !(l.y1 > l.y2))) continue;
    dt::MathPoint p;
    if (!dt::IntersectSegSeg(x1, y1, x2, y2, l.x1, l.y1, l.x2, l.y2, p)) continue;
    // The last list entry is the new hole only because AddHoleAt returned true. Several plate
    // lines through one crossing still give one hole, as the repeats are refused as the same
    // place.
    if (AddHoleAt(p.x, p.y, true)) dt::AddObjGroup(group, editHoles_.back().object);
    double mx = 0, my = 0;
    if (Mirror(p.x, p.y, mx, my) && AddHoleAt(mx, my, true)) dt::AddObjGroup(group, editHoles_.back().object);
  }
  // These holes were drawn with the macro closed, so they join the plate here as a group.
  dt::AddObjectToMacro(PlateMacro, group);
  dt::ClearGroup(group);
  dt::DeleteObj(drawn);
}

}  // namespace sheetgrid
