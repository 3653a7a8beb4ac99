/*
 * Carries a shoe joint from finding its members to marking, checking and drawing it.
 * CollectProfiles fills `profiles` and `records` side by side, one record per line at the same
 * index, and picks the belt among them; DrawBody, CheckAll and the detail drawing rely on that
 * pairing. PlateFrame decides how the plate stands, and the drawing and the clearance check both
 * take their points through PlatePoint, so they agree on a turned joint.
 */
#include "girdex/joints/shoe/shoe_unit.h"

#include <algorithm>
#include <cmath>

#include "girdex/base/ids.h"
#include "girdex/base/macro_frame.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "hostapi/macro_parts.h"
#include "hostapi/messages.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "hostapi/processes.h"
#include "hostapi/record_shapes.h"
#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/joints/base/cut_edge.h"
#include "girdex/joints/base/hole_checks.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/base/member_ranges.h"
#include "girdex/joints/base/profiles_overlap.h"
#include "girdex/joints/contour/contour_rows.h"
#include "girdex/joints/contour/member_records.h"
#include "girdex/joints/delete_joint.h"
#include "girdex/joints/shoe/shoe_detail.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"
#include "ui/messagebox.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

// The belt counts as one of the three.
constexpr int kShMaxEntries = 3;
constexpr double kShLowerEdgeSlack = 0.1;
constexpr double kShPlateReach = 14.9;   // a member's outline widened this far must miss the plate
constexpr double kShMemberGap = 15;      // two outlines widened by 7.4 must not meet
constexpr int kShStyleMain = 1, kShStyleAxis = 3;

}  // namespace

// The base class gets a reference to block.base before `block` is constructed, so the contents can
// only be set in the body.
ShoeUnit::ShoeUnit() : IntermediateUnit(block.base) { InitRecord(); }

void ShoeUnit::InitRecord() {
  block.base.Init();
  block.base.version = kShoeBlockVersion;
  block.shoe = ShoeUnitStruct();
}

int ShoeUnit::GetCommand() const { return ids::kCmdShoe; }

void ShoeUnit::LoadDefaults() {
  // -1 names no single member; CollectProfiles passes a member's index instead.
  girdex1::_CFG()->GetShoeParam(block.base, block.shoe, records, -1);
  block.base.version = kShoeBlockVersion;
}

void ShoeUnit::SaveDefaults() { girdex1::_CFG()->SetShoeParam(block.base, block.shoe, records); }

void ShoeUnit::Assign(const BaseUnit& other) {
  BaseUnit::Assign(other);
  // A unit of another kind hands over only what the base class copies.
  if (const auto* s = dynamic_cast<const ShoeUnit*>(&other)) {
    block.shoe.Assign(s->block.shoe);
    records = s->records;
    belt = s->belt;
    currentMember = s->currentMember;
  }
}

void ShoeUnit::MapSampleProfile(const ShoeUnit& sample, int i, int j) {
  MapSampleRecord(records, sample.records, i, j);
}

bool ShoeUnit::AskYesNo(const std::string& text) {
  // An empty text counts as a refusal and opens no box.
  if (text.empty()) return false;
  // Task access is off only while the box is open and must come back on before returning, whatever
  // the answer.
  dt::EnableTaskAccess(0);
  const int answer = ui::MessageBox(text, Text(ids::kStrLibraryMessage), ui::MB_ICONQUESTION | ui::MB_YESNO);
  dt::EnableTaskAccess(1);
  return answer == ui::IDYES;
}

bool ShoeUnit::AcceptContour(dt::reference candidate) {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  // A candidate whose extent cannot be had is refused without a question.
  if (!dt::GetObjGabaritRect(candidate, xmin, ymin, xmax, ymax)) return false;
  const dt::MathPoint low = dt::SheetToView(xmin, ymin);
  const double dy = std::fabs(low.y - Y());
  if (dy <= kShLowerEdgeSlack) return true;
  // With the lowest point 5 below the attach point, dy = 5 exceeds the slack; on a yes the contour
  // rises by 4.9 and must then still hold the point.
  if (!AskYesNo(Text(ids::kStrMoveContour))) return false;
  // The contour holds the point: its lowest point comes to 0.1 below it.
  const double lift = dy - kShLowerEdgeSlack;
  dt::MoveObj(candidate, 0, lift);
  if (ContourHolds(candidate, X(), Y(), view, false)) return true;
  dt::Error(Text(ids::kStrLowerEdgeSlanted));
  // Takes the move back, so a refused contour stays where the user drew it.
  dt::MoveObj(candidate, 0, -lift);
  return false;
}

bool ShoeUnit::EndsAtAttach(dt::reference line) const {
  const std::vector<Pt> p = LinePoints(line);
  const Pt attach{X(), Y()};
  return p.size() >= 2 && (SamePoint(p.front(), attach) || SamePoint(p.back(), attach));
}

// Sorts one marked object into `profiles`, keeping the first place for a line that ends at the
// attach point. Objects that do not fit are passed over; the result is true on each path.
bool ShoeUnit::OnMarkedObject(dt::reference object) {
  if (dt::ObjectType(object) != dt::LINESEG_OBJ) return true;
  if (view != 0 && dt::ObjectView(object) != view) return true;
  const Pt attach{X(), Y()};
  const std::vector<Pt> p = LinePoints(object);
  if (p.size() < 2 || DistanceToSegment(attach, p.front(), p.back()) > kPointMatch) {
    // A line away from the point is a member only if it crosses the contour exactly once, that is,
    // has one end in the joint.
    if (CountContourCrossings(object) != 1) return true;
    if (profiles.empty()) profiles.push_back(0);  // the belt's place
    profiles.push_back(object);
    return true;
  }
  if (!EndsAtAttach(object)) return true;  // a line through the point is no member
  // Fills the place held open by a crossing member found earlier. Crossing A, then B ending at the
  // point, then crossing C gives [0, A], [B, A], [B, A, C].
  if (!profiles.empty() && profiles.front() == 0)
    profiles.front() = object;
  else
    profiles.push_back(object);
  return true;
}

bool ShoeUnit::CollectProfiles() {
  if (contour == 0 && !FindOwnContour()) {
    errors.Add(ids::kStrContourMoved);
    return false;
  }
  profiles.clear();
  // Emptied together with `profiles`, since both are matched by index.
  records = girdex1::SArray<ShoeProfileStruct>(0, 1);
  ForEachWithAttr(attr::kMemberId);
  if (profiles.empty()) {
    errors.Add(ids::kStrNoProfile);
    return false;
  }
  // Does not stop here: the records are still filled for the lines found, and the error makes the
  // result false at the end.
  if (profiles.size() > static_cast<std::size_t>(kShMaxEntries)) errors.Add(ids::kStrTooManyShoeEnds);
  belt = 0;
  if (editMode) {
    // When editing, the line marked as the belt wins over the first one found, because several
    // lines may end at the attach point. If the mark is not among the members, the first is used.
    const dt::reference marked = ObjectMarkedWith(kShoeBeltKey, block.base.id, dt::LINESEG_OBJ);
    if (std::find(profiles.begin(), profiles.end(), marked) != profiles.end()) belt = marked;
  }
  if (belt == 0) belt = profiles.front();
  if (belt == 0) {
    // Only crossing members: nothing ends at the attach point.
    errors.Add(ids::kStrBeltNotAtPoint);
    return false;
  }
  const Pt attach{X(), Y()};
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const dt::reference line = profiles[i];
    ShoeProfileStruct record;
    record.Init();
    ShoeMemberRow row{};
    const double key = line == belt ? kShoeBeltKey : kShoeMemberKey;
    bool found = ReadJointRow(line, key, block.base.id, &row, sizeof row);
    if (found) {
      RecordFromEndRow(row, record);
      found = ShoeRecordIsSound(record);  // a damaged row takes the defaults
    }
    if (!found) {
      // The record must be in the list first, because the defaults are filled in by its index.
      records.Add(record);
      girdex1::_CFG()->GetShoeParam(block.base, block.shoe, records, static_cast<int>(i));
      const std::vector<Pt> p = LinePoints(line);
      // 1 means the line's first point is at the joint, 2 its last. A line that ends at the attach
      // point is decided by that end; a crossing one by whether its first point lies in the
      // contour or on its edge. A line without two points keeps 2.
      std::int32_t end = 2;
      if (p.size() >= 2 && SamePoint(p.front(), attach))
        end = 1;
      else if (p.size() >= 2 && !SamePoint(p.back(), attach))
        end = dt::PointInContour(contour, p.front().x, p.front().y) != dt::kPointOutside ? 1 : 2;
      records[static_cast<std::uint32_t>(i)].jointEnd = end;
    } else {
      records.Add(record);
    }
  }
  return errors.Empty();
}

// Clears both keys, since the belt and the other members carry different ones.
void ShoeUnit::ClearMarks() {
  ClearContourMarks();
  RemoveJointAttrs(block.base.id, kShoeBeltKey, dt::LINESEG_OBJ, true, false, MarkOwners());
  RemoveJointAttrs(block.base.id, kShoeMemberKey, dt::LINESEG_OBJ, true, false, MarkOwners());
}

void ShoeUnit::DrawBody() {
  const std::string lib = AttrLibrary(true);
  // Without the attribute library neither the contour nor the members are marked.
  if (lib.empty()) return;
  MarkContour();
  for (std::size_t i = 0; i < profiles.size() && i < records.Count(); ++i) {
    const dt::reference line = profiles[i];
    if (line == 0) continue;
    // The row carries the joint's id along with the record, so that CollectProfiles can find it
    // again under the same key.
    const ShoeMemberRow row = MemberEndRowOf(block.base.id, records[static_cast<std::uint32_t>(i)]);
    if (line == belt)
      WriteJointRow(line, kShoeBeltKey, kShoeBeltKind, &row, sizeof row, lib);
    else
      WriteJointRow(line, kShoeMemberKey, kShoeMemberKind, &row, sizeof row, lib);
  }
}

void ShoeUnit::DrawDetail() { DrawShoeDetail(*this); }

void ShoeUnit::TakeMirroredSides(const dt::MacroFrame& frame) {
  // Built again on its contour's edge as the mirror left it, the plate stands turned, never
  // mirrored: whatever line the mirror ran along, the plate's shift goes to the other side.
  if (frame.mirrored) block.shoe.offsetLeft = block.shoe.offsetLeft ? 0 : 1;
}

double ShoeUnit::PlateShift() const {
  // A centre offset of 40 gives -40 when the plate is offset to the left, else 40.
  return block.shoe.offsetLeft ? -block.shoe.centreOffset : block.shoe.centreOffset;
}

// Finds how the plate is turned about the attach point. A frame with `used` false means an upright
// plate, which is also the answer when there is no contour or no edge is found.
MacroFrame ShoeUnit::PlateFrame() const {
  // A frame already set takes precedence over the one read from the contour.
  if (standingFrame.used) return standingFrame;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (contour == 0 || !dt::GetObjGabaritRect(contour, xmin, ymin, xmax, ymax)) return {};
  // The contour's lowest point is level with the attach point, so the plate lies horizontal and no
  // edge need be looked for.
  if (std::fabs(dt::SheetToView(xmin, ymin).y - Y()) <= kShLowerEdgeSlack + kPointMatch) return {};
  const Pt attach{X(), Y()};
  // Starts as the greatest distance allowed and shrinks with each edge taken, so the nearest line
  // segment wins; of two equally near, the later one does.
  double nearest = kShLowerEdgeSlack + kPointMatch;
  Pt along{0, 0};
  for (const dt::reference piece : dt::MacroParts(contour)) {
    std::vector<dt::MathPoint> ends;
    if (dt::ObjectType(piece) != dt::LINESEG_OBJ || !dt::ObjectPoints(piece, ends) || ends.size() < 2) continue;
    const Pt a{ends.front().x, ends.front().y}, b{ends.back().x, ends.back().y};
    const double d = DistanceToSegment(attach, a, b), length = std::hypot(b.x - a.x, b.y - a.y);
    if (d > nearest || length <= 0) continue;
    nearest = d;
    along = {(b.x - a.x) / length, (b.y - a.y) / length};
  }
  // No edge passes near enough to the point. Otherwise the edge's direction is tested next: for
  // (1, 0) the point one unit above the attach point must not be outside the contour, or the
  // direction is reversed.
  if (along.x == 0 && along.y == 0) return {};
  // The contour lies on the edge's left, as over the plate of a node drawn square to the sheet.
  if (dt::PointInContour(contour, X() - along.y, Y() + along.x) == dt::kPointOutside) along = {-along.x, -along.y};
  MacroFrame turned;
  turned.used = true;
  // An edge running straight up, (0, 1), gives 90.
  turned.angle = std::atan2(along.y, along.x) * 180.0 / M_PI;
  return AnchoredAt(turned, X(), Y(), X(), Y());
}

FramePt ShoeUnit::PlatePoint(const MacroFrame& frame, double dx, double dy) const {
  return frame.used ? FramePoint(frame, {X() + dx, Y() + dy}) : FramePt{X() + dx, Y() + dy};
}

void ShoeUnit::DrawPlateRectangle(double xa, double ya) const {
  const ShoeUnitStruct& s = block.shoe;
  const double c = PlateShift(), w = s.plateWidth / 2, h = s.plateHeight;
  const MacroFrame frame = PlateFrame();
  const FramePt corners[] = {PlatePoint(frame, c - w, 0), PlatePoint(frame, c + w, 0), PlatePoint(frame, c + w, -h),
                             PlatePoint(frame, c - w, -h)};
  // Shifts the corners from the attach point to the given one. DrawPlate passes the attach point
  // itself, which leaves them in place.
  const double sx = xa - X(), sy = ya - Y();
  for (int i = 0; i < 4; ++i) {
    const FramePt& p = corners[i];
    // The remainder brings the fourth side back to the first corner.
    const FramePt& q = corners[(i + 1) % 4];
    ScaledSegment(p.x + sx, p.y + sy, q.x + sx, q.y + sy, kShStyleMain);
  }
}

void ShoeUnit::DrawPlate() const {
  const ShoeUnitStruct& s = block.shoe;
  const double c = PlateShift(), h = s.plateHeight, l = s.holeDistance / 2;
  DrawPlateRectangle(X(), Y());
  const MacroFrame frame = PlateFrame();
  for (double x : {c, c - l, c + l}) {
    const FramePt top = PlatePoint(frame, x, h), foot = PlatePoint(frame, x, -2 * h);
    ScaledSegment(top.x, top.y, foot.x, foot.y, kShStyleAxis);
  }
}

void ShoeUnit::CreateMarkerMacro() {
  BaseUnit::CreateMarkerMacro();
  // The origin is moved to the attach point, so the rectangle is asked for at (0, 0); passing X
  // and Y here would add the position twice.
  dt::Mtr(X(), Y(), 0, 1.0);
  if (dt::Contour(kShStyleMain)) {
    DrawPlateRectangle(0, 0);
    dt::EndObj();
  }
  dt::DeleteMtr();
}

float ShoeUnit::GetPackThickness() {
  double t = block.shoe.gussetThickness;
  // With no current member, or an index past the list, the pack is the gusset alone.
  if (currentMember >= 0 && static_cast<std::size_t>(currentMember) < profiles.size())
    t += MemberPackThickness(profiles[static_cast<std::size_t>(currentMember)]);
  return static_cast<float>(t);
}

bool ShoeUnit::MakeLeaderText() {
  return LeaderTextPerMember(*this);
}

bool ShoeUnit::AddBolts(std::vector<DataBolt>& list) {
  return BoltsPerMember(*this, list);
}

bool ShoeUnit::CheckAll(ui::owl::TWindow* parent, bool showErrors) {
  // A silent check keeps the errors gathered before it, and they count in its result.
  if (showErrors) errors.Clear();
  // A new contour taken in the dialog may have left too few or too many members.
  if (profiles.empty()) errors.Add(ids::kStrNoProfile);
  if (profiles.size() > static_cast<std::size_t>(kShMaxEntries)) errors.Add(ids::kStrTooManyShoeEnds);
  const Pt attach{X(), Y()};
  const std::vector<Pt> b = LinePoints(belt);
  if (b.size() < 2 || (!SamePoint(b.front(), attach) && !SamePoint(b.back(), attach))) errors.Add(ids::kStrBeltNotAtPoint);
  const ShoeUnitStruct& s = block.shoe;
  // The plate's line a weld leg over it, in the plate's frame.
  const MacroFrame plate = PlateFrame();
  // This line, as long as the plate and one weld leg above it, stands for the plate in the
  // members' clearance test below.
  const FramePt p1 = PlatePoint(plate, PlateShift() - s.plateWidth / 2, s.weldLeg);
  const FramePt p2 = PlatePoint(plate, PlateShift() + s.plateWidth / 2, s.weldLeg);
  // Remembers which members could be read; the pair test skips the rest, which have had their
  // error already.
  std::vector<bool> found(profiles.size(), false);
  for (std::size_t i = 0; i < profiles.size() && i < records.Count(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // The stored line is resolved to the member's own marking line first, since the profile is
    // read from that.
    Profile member(ResolveMarkingLine(profiles[i]), false, 0);
    if (member.macro == 0 || member.invalid) {
      errors.Add(ids::kStrEndNotFound);
      continue;
    }
    found[i] = true;
    const ShoeProfileStruct& r = records[static_cast<std::uint32_t>(i)];
    // Profiles of this standard are refused, whatever their size.
    if (member.block.gost == kGost8239) errors.Add(ids::kStrNoIBeam, n);
    CheckHoles(member.block, MemberHoleCheck(MemberHolesOf(r), r.jointEnd, profiles[i], member.block.markOffset, n),
               errors);
    if (MemberNearSegment(profiles[i], p1.x, p1.y, p2.x, p2.y, kShPlateReach)) errors.Add(ids::kStrMemberNearPlate, n);
    if (HolesOutsideContour(member, r.cutSize)) errors.Add(ids::kStrContourTooSmall, n);
  }
  for (std::size_t i = 0; i < profiles.size(); ++i)
    for (std::size_t j = i + 1; j < profiles.size(); ++j) {
      // Each pair is tested once, the lower index first, and the message names both by their
      // numbers from 1.
      if (!found[i] || !found[j]) continue;
      if (ProfilesOverlap(profiles[i], profiles[j], kShMemberGap, true))
        errors.Add(ids::kStrProfilesTooClose, static_cast<int>(i) + 1, static_cast<int>(j) + 1);
    }
  // Building the leader text doubles as the test that a bolt length exists, so it runs even when
  // nothing is to be shown.
  if (!MakeLeaderText()) errors.Add(ids::kStrNoBoltLength);
  if (showErrors && !errors.Empty()) ShowJointErrorsOver(parent, errors);
  return errors.Empty();
}

bool ShoeUnit::RunDialog() {
  // The dialog is made on a copy, so its edits do not go straight into this joint.
  ShoeUnit copy;
  copy.Assign(*this);
  return RunDialogLoop([&] { return MakeJointDialog(JointDialogKind::kShoe, copy); }, copy);
}

}  // namespace girdex
