/*
 * Gathers the members meeting at a cross joint's point, checks them, works out the cut-out and the
 * pair's clearance lengths, and writes the joint's requests on the member lines. CollectProfiles
 * has to come first: it leaves the middle members in front of the end members, with segmentIndexes
 * parallel to profiles and middleCount as the boundary that the other methods index by.
 * ComputeCutRange and ComputePairLengths keep their results in the unit, and DrawBody copies them
 * into the marks, so they must run before it. Where profileGroups holds a drawing for a member,
 * crossings are measured on that instead of the member's macro.
 */
#include "girdex/joints/cross/cross_unit.h"
#include "girdex/base/records.h"
#include "girdex/joints/base/mark_rewrite.h"

#include <algorithm>
#include <cmath>

#include "girdex/base/ids.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "girdex/holes/requests.h"
#include "hostapi/attributes.h"
#include "hostapi/object_picking.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/edge_distance.h"
#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/joints/base/flange_checks.h"
#include "girdex/joints/base/cut_edge.h"
#include "girdex/joints/base/hole_checks.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/joints/delete_joint.h"
#include "girdex/joints/intersect/group_intersections.h"
#include "girdex/joints/simple/simple_geometry.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr int kCrMiddleSlots = 3;
constexpr int kCrMaxEnds = 3;
constexpr std::size_t kCrProfileGroups = 6;

bool CrIsBeam(const ProfileStruct& p) { return p.gost == kGost8239 || p.gost == kGost8240 || p.gost == kGost8278; }
bool CrSameVisibility(const ProfileStruct& a, const ProfileStruct& b) {
  return (a.flags & profile_flag::kInvisible) == (b.flags & profile_flag::kInvisible);
}

// Finds where the joint point lies on a member. A polyline also yields the segment hit; a plain
// line is segment 0, with the distance taken from its first point, so a line from (0, 0) to (100,
// 0) and a joint at (30, 0) give 30. Fewer than two points give a default hit.
SegmentHit CrPlaceOn(dt::reference line, Pt attach) {
  const std::vector<Pt> points = LinePoints(line);
  if (points.size() < 2) return {};
  if (dt::ObjectType(line) == dt::POLYLINE_OBJ) {
    std::vector<PlanePoint> plane;
    for (const Pt& p : points) plane.push_back({p.x, p.y});
    return PolylineSegmentAt(plane, {attach.x, attach.y});
  }
  return {PointOnLine({attach.x, attach.y}, {points[0].x, points[0].y}, {points[1].x, points[1].y}), 0,
          std::hypot(attach.x - points[0].x, attach.y - points[0].y)};
}

// The size is separate from the row type so that a caller can store just the leading fields: 16
// bytes of a CrossMiddleMark hold the id, distance and bolt diameter and leave the cut range out.
template <typename Row>
void CrWriteMark(dt::reference line, double key, int kind, const Row& row, int size, const std::string& lib) {
  WriteJointMark(line, kind, key, lib, &row, size);
}

}  // namespace

// The block is a member and is initialised after BaseUnit's constructor has run, so its defaults
// can only be set here in the body.
CrosUnit::CrosUnit() : BaseUnit(block.base) {
  InitRecord();
  profileGroups.assign(kCrProfileGroups, 0);
}

void CrosUnit::InitRecord() {
  block.base.Init();
  // Set after Init, so that CrossAfterLoad does not take a new record for an old one and force its
  // bolt count to 1.
  block.base.version = kCrossBlockVersion;
  block.cross = CrosUnitStruct();
}

int CrosUnit::GetCommand() const { return ids::kCmdCrossJoint; }

void CrosUnit::LoadDefaults() {
  girdex1::_CFG()->GetCrossParam(block.base, block.cross);
  // The base is handed over to be filled from the configuration, so the current version is stamped
  // again afterwards.
  block.base.version = kCrossBlockVersion;
}

void CrosUnit::SaveDefaults() { girdex1::_CFG()->SetCrossParam(block.base, block.cross); }

void CrosUnit::Assign(const BaseUnit& other) {
  BaseUnit::Assign(other);
  // A unit of another joint kind gives only its base part; the cross fields here then keep their
  // values.
  if (const auto* c = dynamic_cast<const CrosUnit*>(&other)) {
    block.cross.Assign(c->block.cross);
    segmentIndexes = c->segmentIndexes;
    middleCount = c->middleCount;
    endCount = c->endCount;
    cutMember = c->cutMember;
    pairFirst = c->pairFirst;
    pairSecond = c->pairSecond;
    pairLengthFirst = c->pairLengthFirst;
    pairLengthSecond = c->pairLengthSecond;
  }
}

// Sorts one marked object into the middle or end members by where the joint point lies on it.
// Objects of other types, of another view or not touching the point are passed over, and every
// path returns true, even when a middle member too many is reported.
bool CrosUnit::OnMarkedObject(dt::reference object) {
  const int type = dt::ObjectType(object);
  if (type != dt::LINESEG_OBJ && type != dt::POLYLINE_OBJ) return true;
  if (view != 0 && dt::ObjectView(object) != view) return true;
  const SegmentHit hit = CrPlaceOn(object, {X(), Y()});
  if (hit.place == PointPlace::Off) return true;
  // The first three places are reserved for middle members, so members may come in any order: end
  // E1, middle M1, end E2 give M1, 0, 0, E1, E2. CollectProfiles takes the empty places out later.
  if (profiles.empty()) {
    profiles.assign(kCrMiddleSlots, 0);
    segmentIndexes.assign(kCrMiddleSlots, 0);
  }
  if (hit.place == PointPlace::AtEnd) {
    profiles.push_back(object);
    segmentIndexes.push_back(hit.segment);
    ++endCount;
  } else if (middleCount == kCrMiddleSlots) {
    errors.Add(ids::kStrTooManyMiddles);
  } else {
    profiles[static_cast<std::size_t>(middleCount)] = object;
    segmentIndexes[static_cast<std::size_t>(middleCount)] = hit.segment;
    ++middleCount;
  }
  return true;
}

bool CrosUnit::CollectProfiles() {
  middleCount = endCount = 0;
  pairFirst = pairSecond = 0;
  profiles.clear();
  segmentIndexes.clear();
  ForEachWithAttr(attr::kMemberId);
  ForEachWithAttr(attr::kExtraLine);
  // Closes up the unused middle places in both vectors together, which keeps them parallel and
  // puts the first end member at index middleCount. Going backwards, an erase does not shift the
  // entries still to be looked at.
  for (std::size_t i = profiles.size(); i-- > 0;) {
    if (profiles[i] != 0) continue;
    profiles.erase(profiles.begin() + static_cast<std::ptrdiff_t>(i));
    segmentIndexes.erase(segmentIndexes.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (profiles.empty()) {
    errors.Add(ids::kStrNoProfile);
    return false;
  }
  if (profiles.size() < static_cast<std::size_t>(middleCount + endCount)) errors.Add(ids::kStrMarksMissing);
  if (middleCount < 2) errors.Add(ids::kStrTooFewMiddles);
  if (endCount > kCrMaxEnds) errors.Add(ids::kStrTooManyCrossEnds);
  // Two or three end members must include two lying on one straight line, whichever way each is
  // drawn. The search does not stop at a match, so the last matching pair is the one kept.
  if (endCount > 1) {
    bool found = false;
    const std::size_t first = static_cast<std::size_t>(middleCount);
    for (std::size_t i = first; i < profiles.size(); ++i)
      for (std::size_t j = i + 1; j < profiles.size(); ++j) {
        const double ai = SegmentAngle(SegmentOf(profiles[i], segmentIndexes[i], 0));
        const double aj = SegmentAngle(SegmentOf(profiles[j], segmentIndexes[j], 0));
        if (!CrossCollinear(ai, aj)) continue;
        pairFirst = profiles[i];
        pairSecond = profiles[j];
        found = true;
      }
    if (!found) errors.Add(ids::kStrNotCollinear);
  }
  // With the checks above, this leaves two middle members with up to three ends, or three middle
  // members with one end at most.
  if (middleCount == kCrMiddleSlots && endCount > 1) errors.Add(ids::kStrThreeMiddlesOneEnd);
  // The choice of cut member is read back from the mark an earlier DrawBody left under this
  // joint's id, so this has to happen before ClearMarks. Without such a mark it becomes 0 and
  // DrawBody treats no middle member as cut.
  cutMember = ObjectMarkedWith(kCrossCutKey, block.base.id, dt::LINESEG_OBJ);
  if (cutMember == 0) cutMember = ObjectMarkedWith(kCrossCutPolylineKey, block.base.id, dt::POLYLINE_OBJ);
  return errors.Empty();
}

// Takes off the marks under this joint's id, by key and object type. For the cut keys the first
// match is enough, since DrawBody gives the cut mark to cutMember alone. The end and pair keys are
// shared by segments and polylines, so each is cleared for both types. Profiles are not rebuilt
// here.
void CrosUnit::ClearMarks() {
  const double id = block.base.id;
  RemoveJointAttrs(id, kCrossCutKey, dt::LINESEG_OBJ, false, false, MarkOwners());
  RemoveJointAttrs(id, kCrossMiddleKey, dt::LINESEG_OBJ, true, false, MarkOwners());
  RemoveJointAttrs(id, kCrossEndKey, dt::LINESEG_OBJ, true, false, MarkOwners());
  RemoveJointAttrs(id, kCrossPairKey, dt::LINESEG_OBJ, true, false, MarkOwners());
  RemoveJointAttrs(id, kCrossCutPolylineKey, dt::POLYLINE_OBJ, false, false, MarkOwners());
  RemoveJointAttrs(id, kCrossMiddlePolylineKey, dt::POLYLINE_OBJ, true, false, MarkOwners());
  RemoveJointAttrs(id, kCrossEndKey, dt::POLYLINE_OBJ, true, false, MarkOwners());
  RemoveJointAttrs(id, kCrossPairKey, dt::POLYLINE_OBJ, true, false, MarkOwners());
}

void CrosUnit::DrawBody() {
  const std::string lib = AttrLibrary(true);
  if (lib.empty()) return;
  const UnitBaseStruct& b = block.base;
  const CrosUnitStruct& c = block.cross;
  const Pt attach{X(), Y()};
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const dt::reference line = profiles[i];
    if (line == 0) continue;
    const bool polyline = dt::ObjectType(line) == dt::POLYLINE_OBJ;
    if (static_cast<int>(i) < middleCount) {
      const SegmentHit hit = CrPlaceOn(line, attach);
      const bool cut = line == cutMember;
      const float distance = static_cast<float>(hit.distance);
      if (polyline) {
        // The row is filled completely whether or not this is the cut member; the size passed on
        // decides if the cut range is stored.
        const CrossMiddlePolylineMark m{b.id, hit.segment, distance, b.boltDiameter, c.cutFrom, c.cutTo};
        if (cut)
          CrWriteMark(line, kCrossCutPolylineKey, kCrossCutPolylineKind, m, sizeof m, lib);
        else
          CrWriteMark(line, kCrossMiddlePolylineKey, kCrossMiddlePolylineKind, m, kCrossMiddlePolylineRow, lib);
      } else {
        const CrossMiddleMark m{b.id, distance, b.boltDiameter, c.cutFrom, c.cutTo};
        if (cut)
          CrWriteMark(line, kCrossCutKey, kCrossCutKind, m, sizeof m, lib);
        else
          CrWriteMark(line, kCrossMiddleKey, kCrossMiddleKind, m, kCrossMiddleRow, lib);
      }
      continue;
    }
    const bool first = line == pairFirst, second = line == pairSecond;
    const bool pair = endCount >= 2 && (first || second);
    // For an end outside the pair the length falls to pairLengthSecond, which does no harm:
    // kCrossEndRow stores 20 bytes and stops before that field.
    const CrossEndMark e{b.id, EndOf(line, attach), b.boltDiameter, b.size2, first ? pairLengthFirst : pairLengthSecond};
    if (pair)
      CrWriteMark(line, kCrossPairKey, kCrossPairKind, e, sizeof e, lib);
    else
      CrWriteMark(line, kCrossEndKey, kCrossEndKind, e, kCrossEndRow, lib);
  }
}

// Lays the end member's two flange lines across the middle members' drawings and returns the
// largest distance from the joint point. Middle members whose visibility differs from the end
// member's lie on the other side and are left out. An index out of range or a member without a
// macro gives 0.
double CrosUnit::FarthestFlangeCrossing(std::size_t a) {
  if (a >= profiles.size()) return 0;
  const Profile end(ResolveMarkingLine(profiles[a]), false, 0);
  if (end.macro == 0) return 0;
  const Pt attach{X(), Y()};
  Segment s = SegmentOf(profiles[a], segmentIndexes[a], 0);
  if (SamePoint(s.b, attach)) std::swap(s.a, s.b);  // from the joint point to the far end
  const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
  const bool reversed = IsFlangeReversed(s, end.block);
  const double offset = MarkingOffset(profiles[a], end.block.markOffset);
  // The two lines lie one thickness apart on the flange's side: offset 30 and thickness 5 give -25
  // and -30, or 25 and 30 when reversed.
  const double f = reversed ? offset - end.block.thickness : -(offset - end.block.thickness);
  const double h = reversed ? offset : -offset;
  double farthest = 0;
  // The frame starts at the joint point with x along the member, so a crossing's x is its distance
  // from the joint and negative ones never beat the starting 0. DeleteMtr must follow on every
  // path, which is why the early returns stand above this line.
  dt::Mtr(X(), Y(), dt::AngleOf(s.a.x, s.a.y, s.b.x, s.b.y), 1.0);
  for (int m = 0; m < middleCount && static_cast<std::size_t>(m) < profiles.size(); ++m) {
    const Profile middle(ResolveMarkingLine(profiles[static_cast<std::size_t>(m)]), false, 0);
    if (middle.macro == 0 || !CrSameVisibility(middle.block, end.block)) continue;
    const dt::reference drawing =
        static_cast<std::size_t>(m) < profileGroups.size() && profileGroups[static_cast<std::size_t>(m)] != 0
            ? profileGroups[static_cast<std::size_t>(m)]
            : middle.macro;
    for (double y : {f, h})
      for (double x : SegmentCrossings(0, y, length, y, drawing)) farthest = std::max(farthest, x);
  }
  dt::DeleteMtr();
  return farthest;
}

void CrosUnit::ComputePairLengths() {
  if (endCount < 2) return;
  // A line not among the profiles gets the index profiles.size(), for which the farthest crossing
  // is 0 and the length comes out at its minimum.
  const auto index = [&](dt::reference line) {
    return static_cast<std::size_t>(std::find(profiles.begin(), profiles.end(), line) - profiles.begin());
  };
  pairLengthFirst = CrossPairLength(FarthestFlangeCrossing(index(pairFirst)), block.base.size2);
  pairLengthSecond = CrossPairLength(FarthestFlangeCrossing(index(pairSecond)), block.base.size2);
}

void CrosUnit::ComputeCutRange(std::size_t b) {
  if (b >= profiles.size() || static_cast<int>(b) >= middleCount) return;
  // Set before the profile is looked up, so the member becomes the cut one even when it has no
  // macro and the stored range stays as it was.
  cutMember = profiles[b];
  const Profile cut(ResolveMarkingLine(profiles[b]), false, 0);
  if (cut.macro == 0) return;
  const bool up = (cut.block.flags & profile_flag::kFlangeUp) != 0;
  // Offset 30 and thickness 5 on an upward flange give c = 25 and t = 5, so crossings are sought
  // at y = 0 and y = 5 of the shifted segment. A downward flange mirrors both signs.
  double c = MarkingOffset(profiles[b], cut.block.markOffset) - cut.block.thickness;
  if (!up) c = -c;
  const Segment s = SegmentOf(profiles[b], segmentIndexes[b], c);
  const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
  const double t = up ? cut.block.thickness : -cut.block.thickness;
  // Here the frame starts at the segment's own first point, not at the joint, so cutFrom and cutTo
  // are measured from there.
  dt::Mtr(s.a.x, s.a.y, SegmentAngle(s), 1.0);
  for (int i = 0; i < middleCount; ++i) {
    if (static_cast<std::size_t>(i) == b) continue;
    const Profile other(ResolveMarkingLine(profiles[static_cast<std::size_t>(i)]), false, 0);
    if (other.macro == 0 || !CrSameVisibility(other.block, cut.block)) continue;
    const dt::reference drawing = static_cast<std::size_t>(i) < profileGroups.size() && profileGroups[static_cast<std::size_t>(i)] != 0
                                      ? profileGroups[static_cast<std::size_t>(i)]
                                      : other.macro;
    // The value 1e10 stands for no crossing found. Distances are compared without sign, but the
    // signed value is kept.
    double nearest = 1e10, farthest = 0;
    for (double y : {0.0, t})
      for (double x : SegmentCrossings(0, y, length, y, drawing)) {
        if (std::fabs(x) < std::fabs(nearest)) nearest = x;
        if (std::fabs(x) > std::fabs(farthest)) farthest = x;
      }
    const double w = (other.block.flags & profile_flag::kTopView) ? other.block.width : other.block.height;
    // A crossing at right angles spans the flange's width exactly: within the drawing's coincidence,
    // so that rounding in a turned frame or on a line drawn the other way does not decide.
    if (nearest < 1e10 && std::fabs(nearest - farthest) >= w - kPointMatch) {
      // Crossings at 200 and 263 on a flange 63 wide, with a gap of 5, give a cut from 195 to 268;
      // a narrower span clears the range. Each middle member on this side overwrites the result.
      // CheckAll reports two uncut ones on one side, beams aside.
      block.cross.cutFrom = static_cast<float>(nearest - block.cross.cutGap);
      block.cross.cutTo = static_cast<float>(farthest + block.cross.cutGap);
    } else {
      block.cross.cutFrom = block.cross.cutTo = 0;
    }
  }
  dt::DeleteMtr();
}

// Reports each of the first two middle members whose flange reaches too far along pair member p
// for its notch length l1. With l1 = 100 and size 2 of 25 the limit is 75, so a crossing at 80 is
// an error. Looking at two is enough, as CollectProfiles refuses a third middle member beside a
// pair.
void CrosUnit::CheckPairFlanges(std::size_t p, double l1, int number, const std::vector<dt::reference>& macros) {
  const Profile member(ResolveMarkingLine(profiles[p]), false, 0);
  if (member.macro == 0) return;
  const std::vector<Pt> points = LinePoints(profiles[p]);
  if (points.size() < 2) return;
  const bool fromFirst = EndOf(profiles[p], {X(), Y()}) == 1;
  const Pt a = fromFirst ? points.front() : points.back(), b = fromFirst ? points.back() : points.front();
  const double size2 = block.base.size2;
  const double y = MarkingOffset(profiles[p], member.block.markOffset) *
                   ((member.block.flags & profile_flag::kFlangeUp) ? 1.0 : -1.0);
  const double reach = dt::DistancePntPnt(points.front().x, -size2, points.back().x, 0);
  dt::Mtr(X(), Y(), dt::AngleOf(a.x, a.y, b.x, b.y), 1.0);
  for (std::size_t m = 0; m < 2 && m < macros.size(); ++m) {
    if (macros[m] == 0) continue;
    const Profile middle(ResolveMarkingLine(profiles[m]), false, 0);
    if (!CrSameVisibility(middle.block, member.block)) continue;
    double farthest = 0;
    for (double x : SegmentCrossings(0, y, reach, y, macros[m]))
      if (std::trunc(std::fabs(x)) > std::trunc(std::fabs(farthest))) farthest = x;
    if (std::fabs(farthest) > l1 - size2) errors.Add(ids::kStrPairFlangesCross, number, static_cast<int>(m) + 1);
  }
  dt::DeleteMtr();
}

// Runs the checks on the collected members and returns whether the error list is empty. The list
// is cleared first only when errors are to be shown; a silent check adds to what is already there,
// so earlier errors also make it fail.
bool CrosUnit::CheckAll(ui::owl::TWindow* parent, bool showErrors) {
  if (showErrors && !errors.Empty()) errors.Clear();
  const UnitBaseStruct& b = block.base;
  const Pt attach{X(), Y()};
  // Both vectors run parallel to profiles. A macro left at 0 marks a member that was not found,
  // and the later checks skip it.
  std::vector<dt::reference> macros(profiles.size(), 0);
  std::vector<ProfileStruct> blocks(profiles.size());
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const bool middle = static_cast<int>(i) < middleCount;
    const Profile member(ResolveMarkingLine(profiles[i]), false, 0);
    if (member.macro == 0 || member.invalid) {
      errors.Add(middle ? ids::kStrMiddleNotFound : ids::kStrEndNotFound);
      continue;
    }
    macros[i] = member.macro;
    blocks[i] = member.block;
    HoleCheck c;
    c.d = b.boltDiameter;
    c.layout = 1;
    c.pitch = -1;
    c.a1 = b.size2;
    c.n = static_cast<int>(i) + 1;
    c.lineOffset = MarkingOffset(profiles[i], member.block.markOffset);
    c.cutEdgeTooClose = CutEdgeTooClose(profiles[i], c.d, middle ? 0 : EndOf(profiles[i], attach));
    CheckHoles(member.block, c, errors);
  }
  const std::size_t middles = static_cast<std::size_t>(std::min<int>(middleCount, static_cast<int>(profiles.size())));
  // The lone end member against the middle members' flanges.
  if (endCount > 0) {
    // The value profiles.size() means there is no lone end. A single end is the lone one, and of
    // three it is the one outside the pair; two ends forming the pair leave none.
    std::size_t lone = profiles.size();
    if (endCount == 1) {
      lone = middles;
    } else {
      for (std::size_t i = middles; i < profiles.size(); ++i)
        if (profiles[i] != pairFirst && profiles[i] != pairSecond) lone = i;
    }
    if (lone < profiles.size() && macros[lone] != 0 && !CrIsBeam(blocks[lone])) {
      for (std::size_t m = 0; m < middles; ++m) {
        if (macros[m] == 0 || CrIsBeam(blocks[m])) continue;
        const ProfileStruct& mi = blocks[m];
        const double o = MarkingOffset(profiles[m], mi.markOffset) - mi.thickness - mi.radius + RadiusAllowance(mi.radius);
        const dt::reference drawing =
            showErrors && lone < profileGroups.size() && profileGroups[lone] != 0 ? profileGroups[lone] : macros[lone];
        CheckFlangeOverlap({mi, SegmentOf(profiles[m], segmentIndexes[m], 0), blocks[lone],
                            SegmentOf(profiles[lone], segmentIndexes[lone], 0), drawing, attach,
                            (mi.flags & profile_flag::kFlangeUp) ? o : -o, static_cast<int>(lone),
                            static_cast<int>(m) + 1, true},
                           errors);
      }
    }
  }
  for (std::size_t pos = 0; pos < middles; ++pos)
    for (std::size_t i = pos + 1; i < middles; ++i) {
      if (macros[pos] == 0 || macros[i] == 0 || CrIsBeam(blocks[pos]) || CrIsBeam(blocks[i])) continue;
      // Two middle members on the same side would collide unless one of them is cut.
      if (profiles[pos] != cutMember && profiles[i] != cutMember && CrSameVisibility(blocks[pos], blocks[i]))
        errors.Add(ids::kStrFlangesOneSide, static_cast<int>(pos) + 1, static_cast<int>(i) + 1);
    }
  if (endCount > 1 && pairFirst != 0 && pairSecond != 0) {
    const auto index = [&](dt::reference line) {
      return static_cast<std::size_t>(std::find(profiles.begin(), profiles.end(), line) - profiles.begin());
    };
    // Both indexes go straight into macros, so the pair lines must be among the profiles;
    // CollectProfiles takes them from there.
    const std::size_t p1 = index(pairFirst), p2 = index(pairSecond);
    if (macros[p1] != 0 && macros[p2] != 0 && !CrIsBeam(blocks[p1]) && !CrIsBeam(blocks[p2])) {
      auto notch = [&](std::size_t p) {
        return EndOf(profiles[p], attach) == 1 ? blocks[p].end1.notchL1 : blocks[p].end2.notchL1;
      };
      const double l1 = notch(p1), l2 = notch(p2);
      const int n1 = static_cast<int>(p1) + 1, n2 = static_cast<int>(p2) + 1;
      // The two notches together must make room for size 2 on either side: with size 2 of 25,
      // lengths 20 and 25 give 45, less than 50, and are reported.
      if (l1 + l2 < 2 * b.size2) errors.Add(ids::kStrPairFlangesCross, n1, n2);
      CheckPairFlanges(p1, l1, n1, macros);
      CheckPairFlanges(p2, l2, n2, macros);
    }
  }
  // The leader text is made on silent checks too, since its failure counts as an error.
  if (!MakeLeaderText()) errors.Add(ids::kStrNoBoltLength);
  if (showErrors && !errors.Empty()) ShowJointErrorsOver(parent, errors);
  return errors.Empty();
}

// The dialog edits a copy, not this unit. The lambda refers to that same copy, so a dialog made
// again starts from the values it then holds.
bool CrosUnit::RunDialog() {
  CrosUnit copy;
  copy.Assign(*this);
  return RunDialogLoop([&] { return MakeJointDialog(JointDialogKind::kCross, copy); }, copy);
}

}  // namespace girdex
