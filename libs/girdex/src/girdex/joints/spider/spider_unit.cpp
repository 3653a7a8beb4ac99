/*
 * Collects the five members that meet at a joint point, finds where the four ends are cut back
 * from the middle one, draws the plate and writes hole marks on the marking lines. CollectProfiles
 * sorts the lines into profiles and fills the per-quadrant arrays; Build then computes cut points,
 * plate, drawing and marks from them, in that order. Slot 0 of profiles is the middle member and
 * slot q + 1 the end of quadrant q, an indexing the checks, marks and bolt groups share. The bolt
 * methods pass the current group through the boltGroup field.
 */
#include "girdex/joints/spider/spider_unit.h"
#include "girdex/base/directions.h"
#include "girdex/base/records.h"
#include "girdex/joints/base/mark_rewrite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "girdex/joints/spider/spider_detail.h"
#include "hostapi/draw.h"
#include "hostapi/object_picking.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "hostapi/record_shapes.h"
#include "libkit/plane_geometry.h"
#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/joints/base/cut_edge.h"
#include "girdex/joints/base/hole_checks.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/base/profiles_overlap.h"
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/joints/delete_joint.h"
#include "girdex/joints/intersect/group_intersections.h"
#include "girdex/joints/spider/spider_geometry.h"
#include "girdex/lists/list_rows.h"
#include "girdex/holes/requests.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr std::size_t kSpSpiderProfiles = 5;
constexpr double kSpOnLine = 0.1;            // the joint point lies on a marking line within this
constexpr double kSpMiddleReach = 2;         // a middle mark reaches this many bolt diameters past the point
constexpr double kSpClearanceReach = 5;      // the clearance line runs five times the middle line's ends
constexpr double kSpOnePitch = 900;          // a single hole has no pitch to check
constexpr double kSpPairClearance = 15;      // least distance between the two members of a pair
constexpr int kSpPlateStyle = 1;
constexpr int kSpStylePoint = 0;
constexpr int kSpGroupUpper = 0, kSpGroupMiddle = 1, kSpGroupLower = 2;

// The reference is zeroed after the deletion, so a second call does nothing.
void SpDeleteIfAny(dt::reference& group) {
  if (group != 0) dt::DeleteGroup(group);
  group = 0;
}

bool SpNear(double x, double y, double px, double py) { return std::fabs(x - px) <= kSpOnLine && std::fabs(y - py) <= kSpOnLine; }

dt::LineSegParam SpSegmentParam(dt::reference line) {
  dt::LineSegParam s{};
  dt::GetObjParam(line, &s, sizeof s, 0);
  return s;
}

// The segment in the frame at (x, y) turned by `angle`.
dt::LineSegParam SpToLocal(dt::LineSegParam s, double x, double y, double angle) {
  // A point 10 above the origin, with an angle of 90, maps to (10, 0).
  const double c = dt::CosD(angle), n = dt::SinD(angle);
  auto map = [&](double& px, double& py) {
    // Both differences are taken before px and py are overwritten, because each result needs the
    // two of them.
    const double dx = px - x, dy = py - y;
    px = dx * c + dy * n;
    py = -dx * n + dy * c;
  };
  map(s.x1, s.y1);
  map(s.x2, s.y2);
  return s;
}

// The row's bytes are stored as they lie in memory, so the packed layout of the mark structs is
// the stored format.
template <typename Row>
void SpWriteMark(dt::reference line, double key, int kind, const Row& row, const std::string& lib) {
  WriteJointMark(line, kind, key, lib, &row, static_cast<int>(sizeof row));
}

}  // namespace

// The record is filled in the body because the initialiser of block runs after the base
// constructor and would wipe anything set there earlier.
SpiderUnit::SpiderUnit() : BaseUnit(block.base) {
  InitRecord();
  profileGroups.assign(kSpSpiderProfiles, 0);
  leaderLines.assign(3, std::string());
}

void SpiderUnit::InitRecord() {
  block.base.Init();
  block.base.version = kSpiderBlockVersion;
  block.spider.Init();
}

void SpiderUnit::TakeMirroredSides(const dt::MacroFrame& /*frame*/) {
  // A mirror turns the joint's frame over along its middle line: the upper ends stand below it.
  // The record is packed: its fields change places by value.
  SpiderStruct& s = block.spider;
  // Each assignment overwrites a value its partner still needs, so the old record is read from
  // this copy. The middle member's values stay, and the plate sides are not exchanged because
  // Build computes them again.
  const SpiderStruct was = s;
  s.holesUpper = was.holesLower;
  s.holesLower = was.holesUpper;
  s.pitchUpper = was.pitchLower;
  s.pitchLower = was.pitchUpper;
  s.gapUpper = was.gapLower;
  s.gapLower = was.gapUpper;
  s.boltUpper = was.boltLower;
  s.boltLower = was.boltUpper;
  s.boltsUpper = was.boltsLower;
  s.boltsLower = was.boltsUpper;
  const float size2 = block.base.size2;
  block.base.size2 = block.base.size3;
  block.base.size3 = size2;
}

int SpiderUnit::GetCommand() const { return ids::kCmdSpider; }

void SpiderUnit::LoadDefaults() {
  girdex1::_CFG()->GetSpiderUnitParam(block.base, block.spider);
  // Set after the defaults are read, so that the block carries the current version whatever the
  // read put there.
  block.base.version = kSpiderBlockVersion;
}

void SpiderUnit::SaveDefaults() { girdex1::_CFG()->SetSpiderUnitParam(block.base, block.spider); }

// The base part is copied for any unit, the spider's own state only from another spider. A field
// added to the class that the dialog's copy must carry has to be added here too; boltGroup is left
// out, being set anew by the loops that use it.
void SpiderUnit::Assign(const BaseUnit& other) {
  BaseUnit::Assign(other);
  if (const auto* s = dynamic_cast<const SpiderUnit*>(&other)) {
    block.spider = s->block.spider;
    middleAngle = s->middleAngle;
    endAtJoint = s->endAtJoint;
    cutBack = s->cutBack;
    markAngle = s->markAngle;
    endMarks = s->endMarks;
  }
}

// The record holds the line as raw bytes, written by OnMarkedObject from the same struct.
dt::LineSegParam SpiderUnit::MiddleMark() const {
  dt::LineSegParam m{};
  std::memcpy(&m, block.spider.middleMark, sizeof m);
  return m;
}

// Sorts one line by where the joint point lies on it: a point inside the line makes it the middle
// member, a point at either end makes it an end member. It returns true in every case, so the
// outcome shows only in profiles, the stored middle mark and errors.
bool SpiderUnit::OnMarkedObject(dt::reference object) {
  if (dt::ObjectType(object) != dt::LINESEG_OBJ) return true;
  if (view != 0 && dt::ObjectView(object) != view) return true;
  const dt::LineSegParam s = SpSegmentParam(object);
  const double px = X(), py = Y();
  if (libkit::DistanceToSegment(px, py, s.x1, s.y1, s.x2, s.y2) > kSpOnLine) return true;
  if (!SpNear(s.x1, s.y1, px, py) && !SpNear(s.x2, s.y2, px, py)) {
    // With a 20 mm bolt both ends must lie at least 40 from the joint point; a line with a shorter
    // stub is passed over.
    const double reach = kSpMiddleReach * block.base.boltDiameter;
    if (std::hypot(s.x1 - px, s.y1 - py) < reach || std::hypot(s.x2 - px, s.y2 - py) < reach) return true;
    std::memcpy(block.spider.middleMark, &s, sizeof s);
    if (profiles.empty())
      profiles.push_back(object);
    else if (profiles[0] == 0)
      profiles[0] = object;
    else
      errors.Add(ids::kStrOneMiddleOnly);
    return true;
  }
  // An end member met before the middle one puts 0 in slot 0, which keeps that slot free until the
  // middle line turns up.
  if (profiles.empty()) profiles.push_back(0);
  profiles.push_back(object);
  return true;
}

// Gathers the marked lines, then reorders the ends by quadrant. The count of five includes slot 0,
// and any error ends the method before the reordering, which indexes all five slots.
bool SpiderUnit::CollectProfiles() {
  profiles.clear();
  ForEachWithAttr(attr::kMemberId);
  if (profiles.empty()) {
    errors.Add(ids::kStrNoProfile);
  } else {
    if (profiles[0] == 0) errors.Add(ids::kStrNoMiddle);
    if (profiles.size() != kSpSpiderProfiles) errors.Add(ids::kStrSpiderNeedsFive);
  }
  if (!errors.Empty()) return false;
  // Only now, with exactly four end members, are the per-quadrant slots indexed.
  const dt::LineSegParam m = MiddleMark();
  middleAngle = dt::AngleOf(m.x1, m.y1, m.x2, m.y2);
  std::array<dt::reference, 4> slot{};
  for (std::size_t i = 1; i < kSpSpiderProfiles; ++i) {
    const dt::LineSegParam s = SpToLocal(SpSegmentParam(profiles[i]), X(), Y(), middleAngle);
    // End 1 means the line's first point is at the joint; the quadrant is then read from the other
    // point, the far one.
    const int e = std::fabs(s.x1) < kSpOnLine && std::fabs(s.y1) < kSpOnLine ? 1 : 2;
    const int q = e == 1 ? SpiderQuadrant(s.x2, s.y2) : SpiderQuadrant(s.x1, s.y1);
    slot[static_cast<std::size_t>(q)] = profiles[i];
    endAtJoint[static_cast<std::size_t>(q)] = e;
    endMarks[static_cast<std::size_t>(q)] = s;
    // The line may be drawn towards the joint or away from it, and SpiderMarkAngle makes both give
    // the outward direction.
    markAngle[static_cast<std::size_t>(q)] = SpiderMarkAngle(q, SteadyDirection(dt::AngleOf(s.x1, s.y1, s.x2, s.y2)));
  }
  for (std::size_t q = 0; q < 4; ++q) profiles[q + 1] = slot[q];
  // Two ends in one quadrant share a slot, and since there are exactly four ends, another slot
  // then stays 0. This one test therefore finds duplicates as well as gaps.
  if (std::any_of(slot.begin(), slot.end(), [](dt::reference r) { return r == 0; }))
    errors.Add(ids::kStrOneQuadrantEach);
  return errors.Empty();
}

// Lays a clearance line beside the middle member, finds where the end member's drawing crosses it,
// and drops the farthest crossing onto the end's marking line to get the cut point. It returns 0
// when there is no drawing or no crossing, and the stored cut point then keeps its former value.
float SpiderUnit::CutBackDistance(int q, const ProfileStruct& middle, const dt::LineSegParam& middleLocal) {
  const SpiderStruct& s = block.spider;
  const double w = (middle.flags & profile_flag::kTopView) ? middle.width : middle.height;
  // Distances from the marking line to the member's two sides, plus the gap: width 100, offset 40
  // and gap 10 give 50 and 70.
  const double o = middle.markOffset;
  const double g = q < 2 ? s.gapUpper : s.gapLower;
  const double nearSide = o + g, farSide = w - o + g;
  // The joint's frame turns with the middle line, and the member is drawn in its line's own
  // direction: the flange's side in this frame is the member's alone, however the line lies on
  // the sheet.
  const bool reversed = IsFlangeReversed({{middleLocal.x1, middleLocal.y1}, {middleLocal.x2, middleLocal.y2}}, middle);
  // Upper quadrants get a positive y and lower ones a negative y. With the distances 50 and 70, an
  // unreversed flange gives 70 above and -50 below, a reversed one 50 above and -70 below.
  double y = 0;
  if (reversed)
    y = q < 2 ? nearSide : -farSide;
  else
    y = q < 2 ? farSide : -nearSide;
  const std::size_t index = static_cast<std::size_t>(q) + 1;
  dt::reference drawing = 0;
  // In edit mode the member's drawing is its group in profileGroups; otherwise it is the macro
  // found through the marking line.
  if (editMode && index < profileGroups.size())
    drawing = profileGroups[index];
  else
    drawing = Profile(ResolveMarkingLine(profiles[index]), false, 0).macro;
  if (drawing == 0) return 0;
  // The middle line lies along x in this frame, so ends at -300 and 400 make the clearance line
  // run from -1500 to 2000.
  const std::vector<double> xs =
      SegmentCrossings(kSpClearanceReach * middleLocal.x1, y, kSpClearanceReach * middleLocal.x2, y, drawing);
  if (xs.empty()) return 0;
  // A member's outline can cross the line at several points; the one farthest from the joint along
  // x decides, so that the member's whole width is taken into account.
  double xf = xs.front();
  for (double x : xs)
    if (std::fabs(x) > std::fabs(xf)) xf = x;
  const dt::LineSegParam& e = endMarks[static_cast<std::size_t>(q)];
  const dt::MathPoint foot = dt::PerpendicularFoot(xf, y, e.x1, e.y1, dt::AngleOf(e.x1, e.y1, e.x2, e.y2));
  block.spider.cutPointX[q] = foot.x;
  block.spider.cutPointY[q] = foot.y;
  // The frame's origin is the joint point, so the distance to the foot is measured from (0, 0).
  return static_cast<float>(dt::DistancePntPnt(0, 0, foot.x, foot.y));
}

// Recomputes and redraws the joint. markAngle, endMarks and endAtJoint are taken as they stand, so
// CollectProfiles or Assign must have filled them before.
void SpiderUnit::Build(bool redraw) {
  MarkRewrite rewrite;
  // On a redraw the old marks are removed and the member drawings rebuilt before anything is
  // measured, because CutBackDistance crosses those drawings.
  if (redraw) {
    ClearMarks();
    RebuildProfileGroups();
  }
  if (profiles.size() != kSpSpiderProfiles || profiles[0] == 0) return;
  const dt::LineSegParam m = MiddleMark();
  middleAngle = dt::AngleOf(m.x1, m.y1, m.x2, m.y2);
  const ProfileStruct middle = Profile(ResolveMarkingLine(profiles[0]), false, 0).block;
  const dt::LineSegParam middleLocal = SpToLocal(m, X(), Y(), middleAngle);
  // CutBackDistance and DrawPlateEdges both work in the joint's frame, so it stays set across
  // them. It is dropped before the joint point is drawn, which is given in sheet coordinates.
  dt::Mtr(X(), Y(), middleAngle, 1.0);
  // Must come before SpiderPlate, which reads the cut points stored here, and before DrawBody,
  // which writes the cutBack values into the marks.
  for (int q = 0; q < 4; ++q) cutBack[static_cast<std::size_t>(q)] = CutBackDistance(q, middle, middleLocal);
  SpDeleteIfAny(bodyGroup);
  dt::NewGroup(0);
  SpiderSizes sizes{block.base.size2, block.base.size3, {markAngle[0], markAngle[1], markAngle[2], markAngle[3]}};
  SpiderStruct& s = block.spider;
  SpiderPlate(s, sizes);
  DrawPlateEdges();
  dt::DeleteMtr();
  DrawLeader();
  dt::Point(X(), Y(), kSpStylePoint);
  bodyGroup = dt::EndGroup();
  DrawBody();
  // The marks have just been written, so the member drawings are rebuilt to follow them.
  RebuildProfileGroups();
}

void SpiderUnit::DrawPlateEdges() const {
  const SpiderStruct& s = block.spider;
  ScaledSegment(s.plateLeft, s.plateTop, s.plateRight, s.plateTop, kSpPlateStyle);
  ScaledSegment(s.plateRight, s.plateTop, s.plateRight, s.plateBottom, kSpPlateStyle);
  ScaledSegment(s.plateRight, s.plateBottom, s.plateLeft, s.plateBottom, kSpPlateStyle);
  ScaledSegment(s.plateLeft, s.plateBottom, s.plateLeft, s.plateTop, kSpPlateStyle);
}

void SpiderUnit::CreateMarkerMacro() {
  BaseUnit::CreateMarkerMacro();
  const dt::LineSegParam m = MiddleMark();
  // The scales are applied before the angle is taken, so a mirrored placement turns the frame with
  // it: with scaleY at -1, a line rising at 30 degrees is drawn falling at 30.
  middleAngle = dt::AngleOf(m.x1 * scaleX, m.y1 * scaleY, m.x2 * scaleX, m.y2 * scaleY);
  dt::Mtr(X(), Y(), middleAngle, 1.0);
  // The four edges go into one contour object, which is closed only if it could be opened.
  if (dt::Contour(kSpPlateStyle)) {
    DrawPlateEdges();
    dt::EndObj();
  }
  dt::DeleteMtr();
}

// The keys must be the ones DrawBody writes, or old marks would stay on the lines.
void SpiderUnit::ClearMarks() {
  const double id = block.base.id;
  RemoveJointAttrs(id, kSpiderMiddleKey, dt::LINESEG_OBJ, false, false, MarkOwners());
  RemoveJointAttrs(id, kSpiderEndKey, dt::LINESEG_OBJ, true, false, MarkOwners());
}

// Writes one mark on the middle line and one on each end line. Without an attribute library
// nothing is written.
void SpiderUnit::DrawBody() {
  if (profiles.size() != kSpSpiderProfiles) return;
  const std::string lib = AttrLibrary(true);
  if (lib.empty()) return;
  const UnitBaseStruct& b = block.base;
  const SpiderStruct& s = block.spider;
  if (profiles[0] != 0) {
    const dt::LineSegParam m = MiddleMark();
    const SpiderMiddleMark mark{b.id, b.boltDiameter, s.pitchMiddle,
                                static_cast<float>(dt::DistancePntPnt(m.x1, m.y1, X(), Y())), s.holesMiddle};
    SpWriteMark(profiles[0], kSpiderMiddleKey, kSpiderMiddleKind, mark, lib);
  }
  for (std::size_t q = 0; q < 4; ++q) {
    if (profiles[q + 1] == 0) continue;
    const bool upper = q < 2;
    // The initialisers follow the field order of SpiderEndMark. Position counts from 1, so
    // quadrant 0 is stored as 1.
    const SpiderEndMark mark{b.id,
                             endAtJoint[q],
                             upper ? s.boltUpper : s.boltLower,
                             upper ? s.holesUpper : s.holesLower,
                             cutBack[q],
                             upper ? b.size2 : b.size3,
                             upper ? s.pitchUpper : s.pitchLower,
                             static_cast<std::int32_t>(q + 1)};
    SpWriteMark(profiles[q + 1], kSpiderEndKey, kSpiderEndKind, mark, lib);
  }
}

// Adds the plate and one member of the group that boltGroup selects; that member stands for both
// of a pair. A 10 mm plate on a 6 mm web gives 16, and without a member drawing the plate counts
// alone.
float SpiderUnit::GetPackThickness() {
  static constexpr std::size_t kMemberOfGroup[3] = {1, 0, 3};  // profiles 2, 1 and 4
  const std::size_t index = kMemberOfGroup[std::clamp(boltGroup, 0, 2)];
  double t = block.spider.plateThickness;
  if (index < profiles.size()) {
    const Profile member(ResolveMarkingLine(profiles[index]), false, 0);
    if (member.macro != 0) {
      const ProfileStruct& p = member.block;
      // For these two standards, unless the member is shown from the top, the bolts are taken to
      // pass through the web.
      const bool web = (p.gost == kGost8239 || p.gost == kGost8240) && !(p.flags & profile_flag::kTopView);
      t += web ? p.webThickness : p.thickness;
    }
  }
  return static_cast<float>(t);
}

bool SpiderUnit::MakeLeaderText() {
  const double diameters[3] = {block.spider.boltUpper, block.base.boltDiameter, block.spider.boltLower};
  leaderLines.assign(3, std::string());
  bool all = true;
  // The loop runs on the field because GetPackThickness reads the group from it. A group without a
  // designation leaves its line empty and the others are still tried.
  for (boltGroup = kSpGroupUpper; boltGroup <= kSpGroupLower; ++boltGroup) {
    std::string designation;
    if (GetBoltDesignation(designation, diameters[boltGroup]))
      leaderLines[static_cast<std::size_t>(boltGroup)] = designation;
    else
      all = false;
  }
  // The loop leaves the field at 3, so it is put back to the first group.
  boltGroup = kSpGroupUpper;
  return all;
}

bool SpiderUnit::AddBolts(std::vector<DataBolt>& list) {
  const SpiderStruct& s = block.spider;
  const double diameters[3] = {s.boltUpper, block.base.boltDiameter, s.boltLower};
  // The bolts the joint stores for each group: a pair's count is both members' together, the
  // holes of one member would leave the list one member short.
  const std::int32_t counts[3] = {s.boltsUpper, s.boltsMiddle, s.boltsLower};
  bool all = true;
  for (boltGroup = kSpGroupUpper; boltGroup <= kSpGroupLower; ++boltGroup) {
    DataBolt bolt{};
    bolt.d = static_cast<float>(diameters[boltGroup]);
    bolt.count = counts[boltGroup];
    // A bolt that cannot be read gets no row and makes the result false, but the remaining groups
    // are still listed.
    if (ReadBolt(bolt))
      AddBoltRow(list, bolt);
    else
      all = false;
  }
  boltGroup = kSpGroupUpper;
  return all;
}

bool SpiderUnit::CheckAll(ui::owl::TWindow* parent, bool showErrors) {
  // Without showErrors, new errors are added to those already held, and the result covers both.
  if (showErrors && !errors.Empty()) errors.Clear();
  const UnitBaseStruct& b = block.base;
  const SpiderStruct& s = block.spider;
  for (std::size_t i = 0; i < profiles.size() && i < kSpSpiderProfiles; ++i) {
    const int k = static_cast<int>(i) + 1;
    const Profile member(ResolveMarkingLine(profiles[i]), false, 0);
    // A member with no drawing has no section to check.
    if (member.macro == 0) continue;
    if (member.block.gost == kGost8239) errors.Add(ids::kStrNoIBeam, k);
    const bool upper = k == 2 || k == 3;
    HoleCheck c;
    c.d = k == 1 ? b.boltDiameter : upper ? s.boltUpper : s.boltLower;
    c.layout = 1;
    const int holes = k == 1 ? s.holesMiddle : upper ? s.holesUpper : s.holesLower;
    const double pitch = k == 1 ? s.pitchMiddle : upper ? s.pitchUpper : s.pitchLower;
    // A single hole gets a pitch of 900 instead of its stored one, so the pitch check has a large
    // distance to work with.
    c.pitch = holes == 1 ? kSpOnePitch : pitch;
    c.a1 = k == 1 ? s.edgeMiddle : upper ? b.size2 : b.size3;
    c.n = k;
    c.lineOffset = MarkingOffset(profiles[i], member.block.markOffset);
    c.cutEdgeTooClose = CutEdgeTooClose(profiles[i], c.d, k == 1 ? 0 : endAtJoint[i - 1]);
    CheckHoles(member.block, c, errors);
  }
  if (profiles.size() == kSpSpiderProfiles) {
    // The pairs are slots 1 and 2 and slots 3 and 4, reported to the user as profiles 2 and 3, 4
    // and 5.
    for (std::size_t first : {std::size_t{1}, std::size_t{3}})
      if (ProfilesOverlap(profiles[first], profiles[first + 1], kSpPairClearance, true))
        errors.Add(ids::kStrProfilesTooClose, static_cast<int>(first) + 1, static_cast<int>(first) + 2);
  }
  // This call also refreshes the leader lines, so the check changes the unit even when it finds no
  // error.
  if (!MakeLeaderText()) errors.Add(ids::kStrNoBoltLength);
  if (showErrors && !errors.Empty()) ShowJointErrorsOver(parent, errors);
  return errors.Empty();
}

bool SpiderUnit::RunDialog() {
  // The dialog works on a copy, so its edits do not go straight into this unit.
  SpiderUnit copy;
  copy.Assign(*this);
  return RunDialogLoop([&] { return MakeJointDialog(JointDialogKind::kSpider, copy); }, copy);
}

void SpiderUnit::DrawDetail() { DrawSpiderDetail(*this); }

}  // namespace girdex
