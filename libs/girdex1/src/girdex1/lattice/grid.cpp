/*
 * Runs the lattice command and keeps its scheme: two legs and a stack of segments, bottom first.
 * Build picks the anchor, opens the command window and then keeps or erases the drawing according
 * to commandResult. Edits set modified, and the next Redraw deletes the old group and draws
 * everything again into a new one. Segment positions are not stored; they follow from the widths
 * and the lengths of the segments below.
 */
#include "girdex1/lattice/grid.h"

#include <cmath>
#include <memory>

#include "girdex1/cfg_file.h"
#include "girdex1/grid_params.h"
#include "girdex1/lattice_command.h"
#include "girdex1/services.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/messages.h"
#include "hostapi/objects.h"
#include "girdex1/lattice/dialog_hooks.h"
#include "girdex1/module/resource_ids.h"
#include "platform/numtext.h"

namespace girdex1 {

Grid* activeGrid = nullptr;
int commandResult = 0;

namespace {

constexpr double kZeroLength = 0.0001;
constexpr int kMainStyle = 1;

}  // namespace

void Grid::Build() {
  activeGrid = this;
  READCFGFILE();
  LoadWidths();
  // Cleared before the window opens, so a window that sets no result ends as a cancel.
  commandResult = 0;

  dt::RequestInfo pick = AnchorRequest();
  double x = 0, y = 0;
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
  if (dt::Cursor(pick, x, y, &phantom) == 0) return;
  anchorX = static_cast<float>(x);
  anchorY = static_cast<float>(y);

  dt::RequestInfo window = CommandWindowRequest();
  dt::CommandWindow(window);

  // The result doubles as the erase mode: 0 deletes the scheme. The highlight is taken off only
  // afterwards, when the drawing stays.
  Erase(commandResult);
  if (commandResult == 0) return;
  if (current >= 0 && static_cast<std::uint32_t>(current) < segments.Count()) segments[current]->Highlight(false);
  if (commandResult == ids::kCmdCreate) {
    // One group stays: the scheme's, which holds every line.
    for (std::uint32_t i = 0; i < segments.Count(); ++i) segments[i]->ReleaseGroup();
    SaveDefaults();
    WRITECFGFILE();
  }
}

// Returns 1 when a segment was added; an unknown command or a cancelled edit returns 0 and changes
// nothing in the grid. During Edit the segment is not yet in the list, so LengthBelow and
// NeighbourHasHorizontal treat it as lying on top.
int Grid::AddSegment(int command) {
  std::unique_ptr<Segment> segment;
  switch (command) {
    case ids::kCmdSegmentA: segment = std::make_unique<Segment>(this); break;
    case ids::kCmdSegmentB: segment = std::make_unique<Segment2>(this); break;
    case ids::kCmdSegmentC:
    case ids::kCmdSegmentC2: segment = std::make_unique<Segment3>(this); break;
    case ids::kCmdSegmentD: segment = std::make_unique<Segment4>(this); break;
    case ids::kCmdSegmentE: segment = std::make_unique<Segment1>(this); break;
    default: return 0;
  }
  segment->LoadDefaults();
  if (!segment->Edit(nullptr)) return 0;
  // The old count is the new index: with three segments present, the added one becomes number 3.
  current = static_cast<std::int32_t>(segments.Count());
  Segment* added = segment.release();
  segments.Add(added);
  added->SaveDefaults();
  modified = 1;
  return 1;
}

// The dialog works on a copy, and accepting it assigns the copy back. With no dialog installed,
// accepted stays false and the path is that of a cancel.
void Grid::EditParameters() {
  Grid copy;
  copy.Assign(*this);
  bool accepted = false;
  if (const auto grid = InstalledLatticeDialogs().grid) accepted = grid(copy);
  if (accepted) {
    Assign(copy);
  } else {
    // The copy's previews may have deleted what this grid's handles name: forget them unseen.
    modified = 1;
    // Mode -1 zeroes the handles here without deleting, then the copy's mode 0 deletes what the
    // copy drew. With modified set, the next Redraw draws this grid afresh.
    Erase(-1);
    copy.Erase(0);
  }
}

void Grid::RemoveSegment(int index) {
  if (index < 0 || static_cast<std::uint32_t>(index) >= segments.Count()) return;
  const int last = static_cast<int>(segments.Count()) - 1;
  // Removing the current top segment selects the one below it; for a current segment lower down
  // the index stays and names the one that moves into its place.
  if (index == current && index == last) current = index > 0 ? index - 1 : 0;
  segments[static_cast<std::uint32_t>(index)]->Erase(0);
  segments.RemoveAt(static_cast<std::uint32_t>(index), girdex1::kRemoveDelete);
  modified = 1;
  // The index may now be past the end: with three segments, current 2 and number 0 removed, it
  // becomes 1, which is the same segment as before.
  if (segments.Count() > 0 && static_cast<std::uint32_t>(current) >= segments.Count())
    current = static_cast<std::int32_t>(segments.Count()) - 1;
}

void Grid::Assign(const Grid& other) {
  // Without this test, DeleteAll would empty the very list about to be cloned.
  if (&other == this) return;
  topWidth = other.topWidth;
  bottomWidth = other.bottomWidth;
  anchorX = other.anchorX;
  anchorY = other.anchorY;
  current = other.current;
  segments.DeleteAll();
  // Clones are made for this grid, so no segment is shared, but the group handle copied below
  // names the same drawing in both grids.
  for (std::uint32_t i = 0; i < other.segments.Count(); ++i) segments.Add(other.segments[i]->Clone(this));
  group = other.group;
  modified = other.modified;
}

double Grid::LegLength(int n) const {
  double sum = 0;
  // A count beyond the list is cut to its size. For lengths 10, 20 and 30, n = 2 gives 30 and n =
  // -1 gives 60.
  const std::uint32_t count = n < 0 ? segments.Count() : std::min<std::uint32_t>(static_cast<std::uint32_t>(n), segments.Count());
  for (std::uint32_t i = 0; i < count; ++i) sum += segments[i]->length;
  return sum;
}

double Grid::LengthBelow(const Segment* segment) const {
  const int index = segments.IndexOf(segment);
  // A segment not in the list gets the whole leg length, as one about to go on top.
  return LegLength(index < 0 ? -1 : index);
}

// The leg is the hypotenuse and half the width difference its horizontal side. Widths 200 and 100
// with a length of 100 give dx = 50, a height of about 86.6 and an angle of 60. A length near zero
// gives 0, and a leg too short to span dx gives 90.
double Grid::LegAngle(double length) const {
  if (length <= -1) length = LegLength(-1);
  if (std::fabs(length) <= kZeroLength) return 0;
  const double dx = (static_cast<double>(bottomWidth) - topWidth) * 0.5;
  if (std::fabs(dx) >= std::fabs(length)) return 90;
  return dt::AngleOf(0, 0, dx, std::sqrt(length * length - dx * dx));
}

double Grid::WidthAt(const Segment* segment, double& angle) const {
  const double s = LengthBelow(segment);
  // A negative angle is also written back for the caller. With a bottom width of 200, an angle of
  // 60 and 40 of leg below, the width is 200 - 2 * 0.5 * 40 = 160.
  if (angle < 0) angle = LegAngle(-1);
  return bottomWidth - 2.0 * dt::CosD(angle) * s;
}

bool Grid::NeighbourHasHorizontal(const Segment* segment, bool below) const {
  const int index = segments.IndexOf(segment);
  const int count = static_cast<int>(segments.Count());
  if (index < 0) {
    // A new segment goes on top.
    if (!below || count == 0) return false;
    return segments[static_cast<std::uint32_t>(count - 1)]->SharedHorizontal(false);
  }
  // The bottom segment has nothing below and the top one nothing above, so both cases answer
  // false. The argument tells the neighbour which side is asked about: false from the segment
  // below, true from the one above.
  if (below) return index == 0 ? false : segments[static_cast<std::uint32_t>(index - 1)]->SharedHorizontal(false);
  return index == count - 1 ? false : segments[static_cast<std::uint32_t>(index + 1)]->SharedHorizontal(true);
}

void Grid::Erase(int mode) {
  // The scheme's group holds every segment's lines: deleted at once they leave it in one pass, where
  // each segment deleting its own would pass over the whole scheme again.
  if (mode == 0 && group != 0) {
    dt::DeleteGroup(group);
    // Zeroed at once, so the branch after the loop does not delete the same group again.
    group = 0;
  }
  for (std::uint32_t i = 0; i < segments.Count(); ++i) segments[i]->Erase(mode);
  if (mode == -1) {
    group = 0;
  } else if (mode == 0) {
    if (group != 0) dt::DeleteGroup(group);
    group = 0;
  }
}

void Grid::Redraw() {
  if (modified != 1) return;
  // Cleared before the early return below, so a scheme with nothing to draw is erased once and not
  // tried again until the next edit.
  modified = 0;
  Erase(0);
  rightLeg = leftLeg = 0;
  const double H = LegLength(-1);
  if ((std::fabs(topWidth) <= kZeroLength && std::fabs(bottomWidth) <= kZeroLength) || std::fabs(H) <= kZeroLength)
    return;
  const double alpha = LegAngle(H);
  double dx = (static_cast<double>(bottomWidth) - topWidth) * 0.5;
  double h = 0;
  if (std::fabs(dx) < std::fabs(H)) {
    h = std::sqrt(H * H - dx * dx);
  } else {
    // With widths 200 and 100 and a leg of 40, dx = 50 cannot fit. The message is shown and the
    // legs are drawn upright with height 40, matching the 90 that LegAngle returns for this case.
    dt::Error(platform::Sprintf(_LoadStr_(ids::kStrLegTooShort).c_str(), std::fabs(dx)));
    h = H;
    dx = 0;
  }
  // The group is closed empty to get its handle; the legs and each segment's group are added to it
  // one by one.
  dt::NewGroup(0);
  group = dt::EndGroup();
  // Moves the origin to the anchor. Each segment nests its own shift inside this one, so every Mtr
  // needs its DeleteMtr.
  dt::Mtr(anchorX, anchorY, 0, 1.0);
  leftLeg = dt::LineSeg(0, 0, dx, h, kMainStyle);
  dt::AddObjGroup(group, leftLeg);
  rightLeg = dt::LineSeg(bottomWidth, 0, bottomWidth - dx, h, kMainStyle);
  dt::AddObjGroup(group, rightLeg);
  double s = 0;
  for (std::uint32_t i = 0; i < segments.Count(); ++i) {
    Segment* segment = segments[i];
    // The point at distance s up the left leg: with alpha 60 and s = 40 it is (20, 34.64), and the
    // width left between the legs is 160.
    const double ox = dt::CosD(alpha) * s, oy = dt::SinD(alpha) * s;
    const double width = bottomWidth - 2.0 * ox;
    dt::Mtr(ox, oy, 0, 1.0);
    const dt::reference g = segment->Draw(alpha, width);
    dt::DeleteMtr();
    dt::AddObjGroup(group, g);
    s += segment->length;
  }
  dt::DeleteMtr();
  if (current >= 0 && static_cast<std::uint32_t>(current) < segments.Count()) segments[current]->Highlight(true);
}

void Grid::SaveDefaults() {
  for (std::uint32_t i = 0; i < segments.Count(); ++i) segments[i]->SaveDefaults();
  const GridWidthsParam widths{topWidth, bottomWidth};
  SETGRIDPARAM(kGridKindScheme, &widths);
}

void Grid::LoadWidths() {
  // Filled with the present widths first, so a value the call does not overwrite stays as it was.
  GridWidthsParam widths{topWidth, bottomWidth};
  GETGRIDPARAM(kGridKindScheme, &widths);
  topWidth = widths.topWidth;
  bottomWidth = widths.bottomWidth;
}

}  // namespace girdex1
