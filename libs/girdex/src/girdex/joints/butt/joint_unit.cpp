/*
 * Runs the butt joint as a whole: it finds the two marking lines at the attach point, checks the
 * members, forms and draws the geometry, and writes a mark on each line. `CollectProfiles` fills
 * `profiles`, `segments`, `ends`, `kind` and `rowShift`, on which the geometry, the checks and the
 * marks rely. In these arrays index 0 is member 1 and index 1 is member 2. Settings, dialog and
 * drawing all work from the same `block`.
 */
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/base/directions.h"
#include "girdex/base/records.h"
#include "girdex/joints/base/mark_rewrite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/attributes.h"
#include "hostapi/draw.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/joints/base/cut_edge.h"
#include "girdex/joints/base/hole_checks.h"
#include "girdex/joints/butt/butt_geometry.h"
#include "girdex/joints/butt/butt_mark.h"
#include "girdex/joints/butt/butt_members.h"
#include "girdex/joints/delete_joint.h"
#include "girdex/members/outline.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kButtTwoHolePitch = 900;  // two holes have no pitch to check
// The set bits are the kinds shut out: each mask leaves clear just the bit of the kind it keeps,
// bit 0 for angles, 1 for channels and 2 for beams.
constexpr std::uint8_t kOfferAnglesOnly = 0x06, kOfferChannelsOnly = 0x05, kOfferBeamsOnly = 0x03;

ProfileStruct ButtBlockOf(dt::reference line) { return Profile(ResolveMarkingLine(line), false, 0).block; }

}  // namespace

// Directions above 90 and up to 270 degrees count as reversed, so 270 does and 90 does not. For an
// angle whose flange bit is set the answer is turned round.
bool IsFlangeReversed(const Segment& line, const ProfileStruct& member) {
  const double a = SteadyDirection(SegmentAngle(line));
  const bool reversed = a > 90 && a <= 270;
  if (ProfileKind(member.gost) == kKindAngle && (member.flags & profile_flag::kFlangeUp)) return !reversed;
  return reversed;
}

// The base class receives `block.base` before the member `block` is constructed, so the header
// gets its starting values only in `InitRecord`.
JointUnit::JointUnit() : BaseUnit(block.base) { InitRecord(); }

void JointUnit::InitRecord() {
  block.base.Init();
  JointStruct joint{};
  joint.Init();
  // `ButtRecord` is asserted to be as large as `JointStruct`, so a raw copy carries the whole
  // record between the general layout and the named one.
  std::memcpy(&block.joint, &joint, sizeof block.joint);
  block.base.version = kButtBlockVersion;
}

void JointUnit::LoadDefaults() {
  JointStruct joint{};
  girdex1::_CFG()->GetJointUnitParam(joint, block.base);
  std::memcpy(&block.joint, &joint, sizeof block.joint);
  // The upgrade decides by the version in the header, so it has to wait until header and record
  // are both in place.
  ButtAfterLoad(block);
}

void JointUnit::SaveDefaults() {
  JointStruct joint{};
  std::memcpy(&joint, &block.joint, sizeof joint);
  girdex1::_CFG()->SetJointUnitParam(joint, block.base);
}

void JointUnit::Assign(const BaseUnit& other) {
  BaseUnit::Assign(other);
  const auto* j = dynamic_cast<const JointUnit*>(&other);
  // A unit of another kind hands over only the common part copied above.
  if (j == nullptr) return;
  std::memcpy(&block.joint, &j->block.joint, sizeof block.joint);
  axisAngle = j->axisAngle;
  kind = j->kind;
  for (int i = 0; i < 2; ++i) {
    segments[i] = j->segments[i];
    profileMacros[i] = j->profileMacros[i];
    rowShift[i] = j->rowShift[i];
    ends[i] = j->ends[i];
  }
}

std::uint8_t JointUnit::ProfileOptions() const {
  // The member dialog offers only the kind the joint splices.
  switch (kind) {
    case kKindAngle: return kOfferAnglesOnly;
    case kKindChannel: return kOfferChannelsOnly;
    case kKindIBeam: return kOfferBeamsOnly;
    default: return 0;
  }
}

// Takes a segment as the next member when one of its ends lies at the attach point and, if the
// joint has a view, the segment is in that view. Each path returns true, whether the line was
// taken or passed over. A third fitting line is ignored, so `CollectProfiles` then still counts
// two.
bool JointUnit::OnMarkedObject(dt::reference object) {
  if (dt::ObjectType(object) != dt::LINESEG_OBJ) return true;
  if (view != 0 && dt::ObjectView(object) != view) return true;
  const std::size_t slot = profiles.size();
  if (slot > 1) return true;
  const std::vector<Pt> points = LinePoints(object);
  if (points.size() < 2) return true;
  const Pt attach{X(), Y()};
  int end = 0;
  if (SamePoint(points[0], attach)) end = 1;
  if (SamePoint(points[1], attach)) end = 2;
  if (end == 0) return true;
  profiles.push_back(object);
  segments[slot] = {points[0], points[1]};
  ends[slot] = end;
  return true;
}

bool JointUnit::CollectProfiles() {
  // `OnMarkedObject` takes its slot from the list's size, so the list must be empty before the
  // search.
  profiles.clear();
  ForEachWithAttr(attr::kMemberId);
  if (profiles.size() != 2) {
    errors.Add(ids::kStrButtNeedsTwo);
    return false;
  }
  // From here on the errors add up without an early return, so one call can report a wrong
  // direction, kind and size together.
  if (!SegmentsCollinear(SegmentAngle(segments[0]), SegmentAngle(segments[1]))) errors.Add(ids::kStrNotCollinear);
  const Profile m1(profiles[0], false, 0), m2(profiles[1], false, 0);
  profileMacros[0] = m1.macro;
  profileMacros[1] = m2.macro;
  const ProfileStruct& s1 = m1.block;
  const ProfileStruct& s2 = m2.block;
  kind = ProfileKind(s1.gost);
  if (ProfileKind(s2.gost) != kind) errors.Add(ids::kStrButtSameKind);
  CheckSameProfiles(s1, s2, IsFlangeReversed(segments[0], s1), IsFlangeReversed(segments[1], s2), errors);
  ButtRecord& j = block.joint;
  // Member 1 alone decides this bit, which later makes `ComputeButtGeometry` exchange left and
  // right.
  j.angleFlags = static_cast<std::uint8_t>((j.angleFlags & ~profile_flag::kFlangeUp) |
                                           (s1.flags & profile_flag::kFlangeUp));
  ButtRowShift(s1, s2, ends[0] == ends[1], rowShift);
  return errors.Empty();
}

void JointUnit::ComputeGeometry() {
  ButtRecord& j = block.joint;
  const Segment& s = segments[0];
  // The axis is stored from the lower end to the upper one; a level line runs from its second
  // point to its first.
  const bool up = s.a.y < s.b.y;
  const Pt a = up ? s.a : s.b, b = up ? s.b : s.a;
  j.axis = {a.x, a.y, b.x, b.y, static_cast<std::uint16_t>(kStyleMain)};
  const ProfileStruct s1 = ButtBlockOf(profiles[0]);
  const ProfileStruct s2 = profiles.size() > 1 ? ButtBlockOf(profiles[1]) : s1;
  axisAngle = AxisAngle();
  const bool reversed = IsFlangeReversed(segments[0], s1);
  j.formFlags = static_cast<std::uint8_t>((j.formFlags & ~butt_form::kFlangeReversed) |
                                          (reversed ? butt_form::kFlangeReversed : 0));
  // The thicker member supplies the offset and the flags; with equal thickness it is member 1.
  ComputeButtGeometry(block.base, j, s2.thickness > s1.thickness ? s2 : s1);
}

// Needs at least one collected member, since it reads the first segment and the first profile.
double JointUnit::AxisAngle() const {
  const Segment& s = segments[0];
  const bool up = s.a.y < s.b.y;
  // Read steadily, as `IsFlangeReversed` reads the line: a vertical line whose last bits a turn in
  // steps moved would otherwise turn the joint over across its axis.
  double angle = SteadyDirection(SegmentAngle(up ? Segment{s.a, s.b} : Segment{s.b, s.a}));
  if (angle > 90) angle += 180;
  // For a beam, a line drawn upwards at 45 degrees gives 45. The same line drawn downwards reads
  // 225, counts as reversed and gives -135, which turns the joint by half a turn.
  if (IsFlangeReversed(segments[0], ButtBlockOf(profiles[0]))) angle -= 180;
  return angle;
}

void JointUnit::Rectangle(double x1, double y1, double x2, double y2) const {
  ScaledSegment(x1, y1, x2, y1, kStyleMain);
  ScaledSegment(x2, y1, x2, y2, kStyleMain);
  ScaledSegment(x2, y2, x1, y2, kStyleMain);
  ScaledSegment(x1, y2, x1, y1, kStyleMain);
}

void JointUnit::DrawJointAngle(bool withEdge) const {
  const ButtRecord& j = block.joint;
  // Beams, channels and joints whose thicker member is invisible show only the hole band's
  // rectangle; the joint angle's edges are not used for them.
  if ((j.formFlags & butt_form::kInvisible) || kind != kKindAngle) {
    Rectangle(-j.left, j.bottom, j.right, j.top);
    return;
  }
  Rectangle(-j.left, j.angleInner, j.right, j.angleOuter);
  if (withEdge) {
    const double y = j.angleInner + j.angleThickness;
    ScaledSegment(-j.left, y, j.right, y, kStyleMain);
  }
}

void JointUnit::DrawPlate() const {
  const ButtRecord& j = block.joint;
  // The plate is seen edge-on, lying beyond the line at -markOffset: an offset of 30 and a
  // thickness of 8 put it between -30 and -38.
  Rectangle(-j.left, -j.markOffset, j.right, -j.markOffset - j.plateThickness);
}

void JointUnit::Build(bool redraw) {
  // Declared first so that it lives through the removal of the old marks, the writing of the new
  // ones and the rebuilding of the members.
  MarkRewrite rewrite;
  if (redraw) ClearMarks();
  if (bodyGroup != 0) dt::DeleteGroup(bodyGroup);
  bodyGroup = 0;
  dt::NewGroup(0);
  if (profiles.size() == 2) {
    // This also refreshes `axisAngle`, which the placement in the next line uses. With fewer than
    // two members only the leader and the attach point are drawn.
    ComputeGeometry();
    dt::Mtr(X(), Y(), axisAngle, 1.0);
    DrawJointAngle(true);
    if (kind == kKindAngle) DrawPlate();
    dt::DeleteMtr();
  }
  DrawLeader();
  dt::Point(X(), Y(), 0);
  bodyGroup = dt::EndGroup();
  // The members lay their holes from the marks, so the marks must be written before the member
  // groups are rebuilt.
  DrawBody();
  RebuildProfileGroups();
}

// Adds up what a bolt passes through. Beams and channels of the two standards named below count
// their web unless shown in top view; angles count the joint angle and the thicker member. A plate
// of 8, a joint angle of 10 and members of 8 and 10 give 28. Without members the plate alone is
// returned.
float JointUnit::GetPackThickness() {
  if (profiles.empty()) return block.joint.plateThickness;
  const ProfileStruct s1 = ButtBlockOf(profiles[0]);
  double t = s1.thickness;
  if ((s1.gost == kGost8239 || s1.gost == kGost8240) && !(s1.flags & profile_flag::kTopView)) {
    t = s1.webThickness;
  } else if (kind == kKindAngle) {
    const double t2 = profiles.size() > 1 ? ButtBlockOf(profiles[1]).thickness : 0;
    t = block.joint.angleThickness + std::max<double>(s1.thickness, t2);
  }
  return static_cast<float>(block.joint.plateThickness + t);
}

bool JointUnit::CheckAll(ui::owl::TWindow* parent, bool showErrors) {
  // Without `showErrors` the findings are added to those already in the list, and the result
  // covers them all.
  if (showErrors) errors.Clear();
  const ButtRecord& j = block.joint;
  if (profiles.size() == 2 && profileMacros[0] != 0 && profileMacros[1] != 0) {
    ProfileStruct s[2] = {ButtBlockOf(profiles[0]), ButtBlockOf(profiles[1])};
    CheckSameProfiles(s[0], s[1], IsFlangeReversed(segments[0], s[0]), IsFlangeReversed(segments[1], s[1]), errors);
    if (kind == kKindAngle) {
      const double required = RequiredAngleFlange(block.base, j);
      if (j.angleHeight < required || j.angleWidth < required) errors.Add(ids::kStrLargerJointAngle);
      // `s` holds copies, so adding the joint angle's thickness and taking its radius lets
      // `CheckHoles` see member and joint angle as one section, while the stored members stay as
      // they are.
      for (ProfileStruct& m : s) {
        m.thickness += j.angleThickness;
        m.radius = j.angleRadius;
      }
    }
    for (int i = 0; i < 2; ++i) {
      HoleCheck c;
      c.d = block.base.boltDiameter;
      c.layout = j.arrangement;
      c.pitch = j.holes == 2 ? kButtTwoHolePitch : j.pitch;
      c.a1 = j.a1;
      c.a2 = j.a2;
      c.t = i == 0 ? block.base.size2 : block.base.size3;
      c.n = i + 1;
      c.useA1 = true;
      c.lineOffset = s[i].markOffset;
      c.cutEdgeTooClose = CutEdgeTooClose(profiles[static_cast<std::size_t>(i)], c.d, ends[i]);
      CheckHoles(s[i], c, errors);
    }
  }
  // This runs even when no members were collected, so a missing bolt length is reported in that
  // case too.
  if (!MakeLeaderText()) errors.Add(ids::kStrNoBoltLength);
  if (!errors.Empty() && showErrors) ShowJointErrorsOver(parent, errors);
  return errors.Empty();
}

void JointUnit::ClearMarks() { RemoveJointAttrs(block.base.id, kButtMarkKey, dt::LINESEG_OBJ, true, false, MarkOwners()); }

void JointUnit::DrawBody() {
  const std::string lib = AttrLibrary(true);
  // Without an attribute library no mark can be written, and the lines are left as they are.
  if (lib.empty()) return;
  for (std::size_t i = 0; i < profiles.size() && i < 2; ++i) {
    const ButtMark mark =
        MakeButtMark(block, static_cast<int>(i) + 1, EndOf(profiles[i], {X(), Y()}), rowShift);
    WriteJointMark(profiles[i], kButtMarkKind, kButtMarkKey, lib, &mark, static_cast<int>(sizeof mark));
  }
}

bool JointUnit::RunDialog() {
  // The dialog is given a copy, so its edits do not reach this unit directly. The lambda holds the
  // copy by reference, which is sound because the copy outlives the loop.
  JointUnit copy;
  copy.Assign(*this);
  return RunDialogLoop([&] { return MakeJointDialog(JointDialogKind::kButt, copy); }, copy);
}

}  // namespace girdex
