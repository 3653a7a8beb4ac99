/*
 * Finds the members that cross a contour, gives each a bolt record, checks the whole set, and
 * writes the result back as rows on the members' lines, with a bent angle drawn along two of them
 * for the butt kind. The profiles list and the records array run in step by index, and the angle's
 * two member indices point into both. CollectProfiles fills these lists and the snapshots;
 * CheckAll, DrawBody and DrawConnectingAngle then work from them, so it has to run before they can
 * see any members. Breaches are gathered in the shared error list rather than ending the work at
 * the first one.
 */
#include "girdex/joints/gusset/fashion_unit.h"

#include <algorithm>
#include <cmath>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "girdex/joints/base/edge_distance.h"
#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/joints/base/flange_checks.h"
#include "girdex/joints/base/cut_edge.h"
#include "girdex/joints/base/hole_checks.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/base/profiles_overlap.h"
#include "girdex/joints/contour/contour_rows.h"
#include "girdex/joints/contour/member_records.h"
#include "girdex/joints/delete_joint.h"
#include "girdex/joints/gusset/gusset_detail.h"
#include "girdex/joints/gusset/gusset_geometry.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kFuClearanceFactor = 1.5;  // the holes keep 1.5 d from the contour
constexpr double kFuMemberGap = 14;         // outlines widened by 6.9 must not meet
constexpr double kFuMaxAngleGap = 30;
constexpr double kFuParallel = 0.001;
constexpr int kFuStyleMain = 1, kFuStyleAxis = 3, kFuStyleHidden = 4;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the ray from o to a,
// negative on its right, zero on the line. With o (0,0), a (1,0) and b (0,1) it gives 1.
double FuCross(Pt o, Pt a, Pt b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

// InitRecord has to run in the body: by then the member initialiser of block, which zeroes it, is
// done, and buttKind already holds the kind that InitRecord copies into the block.
FashionUnit::FashionUnit(bool butt) : IntermediateUnit(block.base), buttKind(butt) { InitRecord(); }

void FashionUnit::InitRecord() {
  block.base.Init();
  block.base.version = kGussetBlockVersion;
  block.plate.Init();
  block.buttKind = buttKind ? 1 : 0;
  block.angle.Init();
}

int FashionUnit::GetCommand() const { return buttKind ? ids::kCmdButtGusset : ids::kCmdGussetJoint; }

void FashionUnit::AfterLoad() {
  GussetAfterLoad(block);
  block.buttKind = buttKind ? 1 : 0;  // the kind is the command's, not the stored byte's
}

void FashionUnit::LoadDefaults() {
  girdex1::_CFG()->GetFashionUnitParam(block.base, block.plate, records, -1);
  // Set again after the settings are read, so that GussetAfterLoad takes the block as current and
  // does not reset its plate part.
  block.base.version = kGussetBlockVersion;
}

void FashionUnit::SaveDefaults() { girdex1::_CFG()->SetFashionUnitParam(block.base, block.plate, records); }

void FashionUnit::Assign(const BaseUnit& other) {
  BaseUnit::Assign(other);
  // A unit of another class passes on only what BaseUnit::Assign copies. A field added to this
  // class has to be added here too, or the copy that RunDialog makes will lack it.
  if (const auto* f = dynamic_cast<const FashionUnit*>(&other)) {
    block.plate = f->block.plate;
    block.angle = f->block.angle;
    buttKind = f->buttKind;
    block.buttKind = f->block.buttKind;
    snapshots = f->snapshots;
    records = f->records;
    hasMiddle = f->hasMiddle;
    currentMember = f->currentMember;
    detailMode = f->detailMode;
  }
}

void FashionUnit::MapSampleProfile(const FashionUnit& sample, int i, int j) {
  MapSampleRecord(records, sample.records, i, j);
}

// A line of fewer than two points gives 2 as well, so the result is always a usable end.
int FashionUnit::JointEndOf(dt::reference line) const {
  const std::vector<Pt> p = LinePoints(line);
  if (p.size() < 2) return 2;
  const double a = dt::DistancePntPnt(X(), Y(), p.front().x, p.front().y);
  const double b = dt::DistancePntPnt(X(), Y(), p.back().x, p.back().y);
  return a < b ? 1 : 2;
}

bool FashionUnit::IsJoined(std::size_t i) const {
  const FashionJointStruct& a = block.angle;
  // Compared as signed numbers: a stored index of -1 matches no member, where a cast to the
  // unsigned type would turn it into a huge value.
  return buttKind && (static_cast<std::int64_t>(i) == a.firstMember || static_cast<std::int64_t>(i) == a.secondMember);
}

// Slot 0 belongs to firstMember and slot 1 to secondMember, whatever their order in the list. Each
// slot is reset first, so an index out of range or a line with no member macro leaves zeros there
// and not the values of an earlier call.
void FashionUnit::TakeSnapshots() {
  const std::int32_t index[2] = {block.angle.firstMember, block.angle.secondMember};
  for (int k = 0; k < 2; ++k) {
    snapshots[static_cast<std::size_t>(k)] = MemberSnapshot{};
    if (index[k] < 0 || static_cast<std::size_t>(index[k]) >= profiles.size()) continue;
    const Profile member(ResolveMarkingLine(profiles[static_cast<std::size_t>(index[k])]), false, 0);
    if (member.macro == 0) continue;
    const ProfileStruct& b = member.block;
    MemberSnapshot& s = snapshots[static_cast<std::size_t>(k)];
    s = {b.x1, b.y1, b.x2, b.y2, b.markOffset, b.thickness, (b.flags & profile_flag::kFlangeUp) != 0,
         static_cast<float>(dt::AngleOf(b.x1, b.y1, b.x2, b.y2)), (b.flags & profile_flag::kInvisible) != 0,
         (b.flags & profile_flag::kTopView) != 0};
  }
}

// Sorts a line by how often it crosses the contour: once makes it an end member, twice the middle
// member, and any other count leaves it out. Slot 0 is held for the middle member, as the lines
// may come in any order: ends A and B followed by middle M give {0, A}, {0, A, B}, {M, A, B}.
bool FashionUnit::OnMarkedObject(dt::reference object) {
  if (dt::ObjectType(object) != dt::LINESEG_OBJ) return true;
  if (view != 0 && dt::ObjectView(object) != view) return true;
  const int c = CountContourCrossings(object);
  if (c == 1) {
    if (profiles.empty()) profiles.push_back(0);  // the middle member's place
    profiles.push_back(object);
  } else if (c == 2) {
    const std::vector<Pt> p = LinePoints(object);
    // A middle member that misses the attach point is reported but still listed, so the later
    // steps see the full set of members.
    if (p.size() >= 2 && DistanceToSegment({X(), Y()}, p.front(), p.back()) > kPointMatch) errors.Add(ids::kStrMiddleOffPoint);
    hasMiddle = true;
    if (profiles.empty())
      profiles.push_back(object);
    else if (profiles.front() == 0)
      profiles.front() = object;
    else
      errors.Add(ids::kStrOneMiddleOnly);
  }
  return true;
}

bool FashionUnit::CollectProfiles() {
  profiles.clear();
  hasMiddle = false;
  if (contour == 0 && !FindOwnContour()) {
    errors.Add(ids::kStrContourMoved);
    return false;
  }
  ForEachWithAttr(attr::kMemberId);
  // No middle member came, so its empty place goes. This must precede the snapshots and the
  // records, which both count positions in the final list.
  if (!profiles.empty() && profiles.front() == 0) profiles.erase(profiles.begin());
  if (profiles.size() < 2) {
    errors.Add(ids::kStrTooFewMembers);
    return false;
  }
  // Taken only now that the indices in block.angle can be matched against the finished list.
  if (buttKind) TakeSnapshots();
  profileGroups.assign(profiles.size(), 0);
  records = girdex1::SArray<FashionStruct>(0, 1);
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const dt::reference line = profiles[i];
    FashionStruct record;
    record.Init();
    bool found = false;
    if (i == 0 && hasMiddle) {
      GussetMiddleRow row{};
      found = ReadJointRow(line, kGussetMiddleKey, block.base.id, &row, sizeof row);
      if (found) GussetRecordFromRow(row, record);
    } else {
      GussetEndRow row{};
      found = ReadJointRow(line, kGussetEndKey, block.base.id, &row, sizeof row);
      if (found) RecordFromEndRow(row, record);
    }
    // Read errors and values out of range end the same way: the record is reset, so no part of a
    // bad row is left in it.
    found = found && GussetRecordIsSound(record);  // a damaged row takes the defaults
    if (!found) record.Init();
    // Added before the defaults are asked for, because that call is given the array together with
    // the index i, and entry i has to exist by then.
    records.Add(record);
    if (!found) {
      girdex1::_CFG()->GetFashionUnitParam(block.base, block.plate, records, static_cast<int>(i));
      // A fresh record does not know which end of its line is at the joint, so this is measured
      // from the line.
      records[static_cast<std::uint32_t>(i)].jointEnd = JointEndOf(line);
    }
  }
  // False also when a line gave an error in OnMarkedObject, although the lists are filled by then.
  return errors.Empty();
}

// Both keys are cleared, whatever each member is now: one that has changed from end to middle
// member would otherwise keep its old row beside the new one.
void FashionUnit::ClearMarks() {
  ClearContourMarks();
  RemoveJointAttrs(block.base.id, kGussetEndKey, dt::LINESEG_OBJ, true, false, MarkOwners());
  RemoveJointAttrs(block.base.id, kGussetMiddleKey, dt::LINESEG_OBJ, true, false, MarkOwners());
}

void FashionUnit::DrawBody() {
  const std::string lib = AttrLibrary(true);
  // With no attribute library nothing is written at all, not even the contour's mark.
  if (lib.empty()) return;
  MarkContour();
  for (std::size_t i = 0; i < profiles.size() && i < records.Count(); ++i) {
    const dt::reference line = profiles[i];
    FashionStruct& r = records[static_cast<std::uint32_t>(i)];
    if (i == 0 && hasMiddle) {
      const std::vector<Pt> p = LinePoints(line);
      // The stored position is measured from the line's first point: an attach point 1200 along
      // the line and a group offset of 50 give 1250.
      const double from = p.empty() ? 0 : dt::DistancePntPnt(X(), Y(), p.front().x, p.front().y);
      const GussetMiddleRow row = GussetMiddleRowOf(block.base.id, r, static_cast<float>(from + block.base.size2));
      WriteJointRow(line, kGussetMiddleKey, kGussetMiddleKind, &row, sizeof row, lib);
      continue;
    }
    // Measured afresh, so the row agrees with the line as it lies now and not with an end stored
    // earlier.
    r.jointEnd = JointEndOf(line);
    const GussetEndRow row = MemberEndRowOf(block.base.id, r);
    WriteJointRow(line, kGussetEndKey, kGussetEndKind, &row, sizeof row, lib);
  }
}

// The result depends on currentMember, where a negative value counts as member 0. A plate of 10
// and a member pack of 8 give 18, and an angle of 7 on a joined member makes it 25. An index past
// the list gives the plate alone.
float FashionUnit::GetPackThickness() {
  double t = block.base.boltDiameter;  // the plate's thickness
  const std::size_t i = static_cast<std::size_t>(std::max(currentMember, 0));
  if (i < profiles.size()) {
    t += MemberPackThickness(profiles[i]);
    if (IsJoined(i)) t += block.angle.angleThickness;
  }
  return static_cast<float>(t);
}

bool FashionUnit::MakeLeaderText() {
  return LeaderTextPerMember(*this);
}

bool FashionUnit::AddBolts(std::vector<DataBolt>& list) {
  return BoltsPerMember(*this, list);
}

bool FashionUnit::CheckAll(ui::owl::TWindow* parent, bool showErrors) {
  // Without showErrors the list is not cleared, so errors already in it make the result false as
  // well.
  if (showErrors) errors.Clear();
  // A new contour taken in the dialog may have left fewer than two members.
  if (profiles.size() < 2) errors.Add(ids::kStrTooFewMembers);
  const std::size_t count = std::min<std::size_t>(profiles.size(), records.Count());
  // A zero in macros or drawings means that the member was not found; the pair checks below skip
  // it, so one missing member is not reported again through them.
  std::vector<dt::reference> macros(count, 0), drawings(count, 0);
  std::vector<ProfileStruct> blocks(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int n = static_cast<int>(i) + 1;
    Profile member(ResolveMarkingLine(profiles[i]), false, 0);
    if (member.macro == 0 || member.invalid) {
      errors.Add(i == 0 && hasMiddle ? ids::kStrMiddleNotFound : ids::kStrEndNotFound);
      continue;
    }
    macros[i] = member.macro;
    drawings[i] = i < profileGroups.size() && profileGroups[i] != 0 ? profileGroups[i] : member.macro;
    blocks[i] = member.block;
    const FashionStruct& r = records[static_cast<std::uint32_t>(i)];
    // The margin follows each member's own bolt: a diameter of 20 asks for 30.
    if (HolesOutsideContour(member, kFuClearanceFactor * r.boltDiameter)) errors.Add(ids::kStrContourTooSmall, n);
    // A copy, because the angle's thickness counts for the hole check only; blocks keeps the
    // member's own thickness for the comparisons further down.
    ProfileStruct checked = member.block;
    if (IsJoined(i)) {
      checked.thickness += block.angle.angleThickness;
      if (AngleFlangeNeed(r) > block.angle.angleHeight || AngleFlangeNeed(r) > block.angle.angleWidth)
        errors.Add(ids::kStrLargerAngle, n);
    }
    CheckHoles(checked, MemberHoleCheck(MemberHolesOf(r), r.jointEnd, profiles[i], member.block.markOffset, n), errors);
  }
  if (buttKind) {
    // A negative index is raised to 0 before the cast, which would otherwise wrap it to a huge
    // number.
    const std::size_t a = static_cast<std::size_t>(std::max(block.angle.firstMember, 0));
    const std::size_t b = static_cast<std::size_t>(std::max(block.angle.secondMember, 0));
    if (a < count && b < count && macros[a] != 0 && macros[b] != 0) {
      const int na = static_cast<int>(a) + 1, nb = static_cast<int>(b) + 1;
      constexpr std::uint8_t kFlagBits = profile_flag::kFlangeUp | profile_flag::kInvisible | profile_flag::kTopView;
      if ((blocks[a].flags & kFlagBits) != (blocks[b].flags & kFlagBits)) errors.Add(ids::kStrAngleFlangesDiffer, na, nb);
      if (blocks[a].thickness != blocks[b].thickness) errors.Add(ids::kStrSameAngleThickness);
      const std::vector<Pt> la = LinePoints(profiles[a]), lb = LinePoints(profiles[b]);
      if (la.size() >= 2 && lb.size() >= 2) {
        double ea = dt::AngleOf(la.front().x, la.front().y, la.back().x, la.back().y);
        double eb = dt::AngleOf(lb.front().x, lb.front().y, lb.back().x, lb.back().y);
        // The first direction is turned to run towards the joint and the second away from it, so
        // members in one straight line are 0 apart. If both start at the joint and run at 180 and
        // 10 degrees, they become 0 and 10, a gap of 10.
        if (records[static_cast<std::uint32_t>(a)].jointEnd != 2) ea -= 180;
        if (records[static_cast<std::uint32_t>(b)].jointEnd == 2) eb -= 180;
        // Compared round the circle: 350 and 10 degrees lie 20 apart.
        if (DirectionGap(ea, eb) > kFuMaxAngleGap + 1e-9) errors.Add(ids::kStrAngleTooWide, na, nb);
      }
    }
  }
  // The flange line of the middle member, across its marking line.
  double v = 0;
  if (count > 0 && macros[0] != 0) {
    const ProfileStruct& m = blocks[0];
    // A marking offset of 45, thickness 7, radius 8 and allowance 2 give 28, or -28 when the
    // flange is down. The value is used only with a middle member, which is then member 0.
    v = MarkingOffset(profiles[0], m.markOffset) - m.thickness - m.radius - RadiusAllowance(m.radius);
    if (!(m.flags & profile_flag::kFlangeUp)) v = -v;
  }
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = i + 1; j < count; ++j) {
      if (drawings[i] == 0 || drawings[j] == 0) continue;
      if (!ProfilesOverlap(profiles[i], profiles[j], kFuMemberGap, true)) continue;
      // Overlapping the middle member is not an error in itself: the flange check decides. Two end
      // members that overlap are refused outright.
      if (hasMiddle && i == 0)
        CheckFlangeOverlap({blocks[0], SegmentOf(profiles[0], 0, 0), blocks[j], SegmentOf(profiles[j], 0, 0),
                            showErrors ? drawings[j] : macros[j], {X(), Y()}, v, static_cast<int>(j)},
                           errors);
      else
        errors.Add(ids::kStrProfilesTooClose, static_cast<int>(i) + 1, static_cast<int>(j) + 1);
    }
  if (!MakeLeaderText()) errors.Add(ids::kStrNoBoltLength);
  if (showErrors && !errors.Empty()) ShowJointErrorsOver(parent, errors);
  return errors.Empty();
}

void FashionUnit::DrawAfterLeader() {
  if (buttKind) DrawConnectingAngle();
}

// Builds each leg of the angle from eight points: 0 to 3 across the member at the joint and 4 to 7
// at the same offsets, a leg length further out. The bends then move points 0 to 2 to their
// tangent points, and the straight lines are drawn last so that they meet the arcs. The snapshots
// must be up to date; in a detail they are first shifted to the attach point.
void FashionUnit::DrawConnectingAngle() {
  FashionJointStruct& angle = block.angle;
  const std::int32_t index[2] = {angle.firstMember, angle.secondMember};
  for (std::int32_t i : index)
    if (i < 0 || static_cast<std::uint32_t>(i) >= records.Count() || static_cast<std::size_t>(i) >= profiles.size()) return;
  const double L[2] = {HoleZoneLength(records[static_cast<std::uint32_t>(index[0])]),
                       HoleZoneLength(records[static_cast<std::uint32_t>(index[1])])};
  // Kept in the block, where DrawGussetDetail picks them up after this call.
  angle.lengthFirst = static_cast<float>(L[0]);
  angle.lengthSecond = static_cast<float>(L[1]);
  Pt joint[2], far[2];
  double e[2];
  for (int k = 0; k < 2; ++k) {
    const MemberSnapshot& s = snapshots[static_cast<std::size_t>(k)];
    const bool second = records[static_cast<std::uint32_t>(index[k])].jointEnd == 2;
    joint[k] = second ? Pt{s.x2, s.y2} : Pt{s.x1, s.y1};
    far[k] = second ? Pt{s.x1, s.y1} : Pt{s.x2, s.y2};
    // Both directions run from the joint outwards, so a straight run has them 180 apart.
    e[k] = dt::AngleOf(s.x1, s.y1, s.x2, s.y2) - (second ? 180 : 0);
  }
  const MemberSnapshot& first = snapshots[0];
  const int style = !detailMode && first.invisible ? kFuStyleHidden : kFuStyleMain;
  const double Rb = angle.bendRadius, t = angle.angleThickness;
  // The detail shows the opposite size from the construction drawing: in top view it is the width
  // there and the height here, and without top view the other way round.
  const double W = detailMode == first.topView ? angle.angleHeight : angle.angleWidth;
  Pt pts[2][8];
  double radius[2][4];
  for (int k = 0; k < 2; ++k) {
    const MemberSnapshot& s = snapshots[static_cast<std::size_t>(k)];
    const bool second = records[static_cast<std::uint32_t>(index[k])].jointEnd == 2;
    double sign = s.flangeUp ? 1 : -1;
    // For joint end 2 the direction was turned half round, which swaps the sides, so the sign
    // swaps too.
    if (second) sign = -sign;
    // Tells on which side the other member lies: 1 when its far end is to the right of this one or
    // in line with it, else -1.
    const double C = FuCross(joint[k], far[k], far[1 - k]) <= 0 ? 1 : -1;
    angle.memberInset = s.thickness - s.markOffset;
    const double P = sign * (s.thickness - s.markOffset);
    const double S = -sign * (W - std::fabs(P));
    // With a mark offset of 30, a member thickness of 7 and an angle thickness of 6, flange up at
    // joint end 1, P is -23 and V is -29; at joint end 2 they are 23 and 29.
    const double V = P - sign * t;
    const double across[4] = {P, S, V, 0};
    const double c = dt::CosD(e[k]), sn = dt::SinD(e[k]);
    for (int p = 0; p < 8; ++p) {
      const double x = p < 4 ? 0 : L[k], y = across[p % 4];
      pts[k][p] = {joint[k].x + x * c - y * sn, joint[k].y + x * sn + y * c};
    }
    // The bends share one centre, so a line offset by y has radius Rb + C * y: with Rb 50 and P
    // -23 it is 27 for C 1 and 73 for C -1.
    radius[k][0] = Rb + C * P;
    radius[k][1] = Rb + C * S;
    radius[k][2] = Rb + C * V;
    radius[k][3] = Rb;
  }
  // The bends where the two members turn (parallel members have none).
  const double gap = DirectionGap(e[0], e[1]);
  // Near 0 or 180 the two lines are parallel and have no single crossing to round off, so the near
  // points stay at the joint.
  if (gap > kFuParallel && gap < 180 - kFuParallel) {
    // The axis, point 3, gets no arc and keeps its end at the joint.
    for (int p = 0; p < 3; ++p) {
      dt::Coupling found[4];
      const int n = dt::CouplingLineLine(pts[0][p].x, pts[0][p].y, e[0], pts[1][p].x, pts[1][p].y, e[1],
                                         std::fabs(radius[0][p]), found);
      // The bend lies between the two members: its tangent points on the lines' parts that run
      // from their crossing towards the members' far ends (the nearest centre alone can pick a
      // fillet on the lines' extensions when the crossing lies between the joint ends).
      dt::MathPoint x{};
      const bool crossing = dt::IntersectLinLin(pts[0][p].x, pts[0][p].y, e[0], pts[1][p].x, pts[1][p].y, e[1], x);
      const auto forward = [&](const dt::Coupling& f) {
        if (!crossing) return true;
        const double a = (f.onFirst.x - x.x) * dt::CosD(e[0]) + (f.onFirst.y - x.y) * dt::SinD(e[0]);
        const double b = (f.onSecond.x - x.x) * dt::CosD(e[1]) + (f.onSecond.y - x.y) * dt::SinD(e[1]);
        return a >= -kFuParallel && b >= -kFuParallel;
      };
      int best = -1;
      double nearest = 0;
      // The first pass accepts only fillets on the forward parts. The second runs only if none was
      // found and takes the nearest of all, so a fillet is still drawn.
      for (int pass = 0; pass < 2 && best < 0; ++pass)
        for (int f = 0; f < n; ++f) {
          if (pass == 0 && !forward(found[f])) continue;
          const double d = DistanceToSegment({found[f].centre.x, found[f].centre.y}, pts[0][p], pts[1][p]);
          if (best < 0 || d < nearest) best = f, nearest = d;
        }
      // No fillet of this radius: the two lines keep their square ends at the joint.
      if (best < 0) continue;
      const dt::Coupling& b = found[best];
      const Pt c{b.centre.x, b.centre.y}, t1{b.onFirst.x, b.onFirst.y}, t2{b.onSecond.x, b.onSecond.y};
      pts[0][p] = t1;
      pts[1][p] = t2;
      // The sign of the cross product gives the turn from t1 to t2 that is shorter than half a
      // circle.
      dt::ArcByPoint(c.x, c.y, std::fabs(radius[0][p]), t1.x, t1.y, t2.x, t2.y, FuCross(c, t1, t2) >= 0 ? 1 : -1, style);
    }
  }
  for (int k = 0; k < 2; ++k) {
    const Pt* q = pts[k];
    // Points 4 and 5 close the leg at its far end; the other lines run from there back to the
    // bend.
    ScaledSegment(q[4].x, q[4].y, q[5].x, q[5].y, style);
    ScaledSegment(q[4].x, q[4].y, q[0].x, q[0].y, style);
    ScaledSegment(q[5].x, q[5].y, q[1].x, q[1].y, style);
    ScaledSegment(q[6].x, q[6].y, q[2].x, q[2].y, style);
    if (detailMode) ScaledSegment(q[7].x, q[7].y, q[3].x, q[3].y, kFuStyleAxis);
  }
}

void FashionUnit::DrawDetail() { DrawGussetDetail(*this); }

bool FashionUnit::RunDialog() {
  // The dialog is built on a copy, which also carries the snapshots and the member lists' records.
  FashionUnit copy(buttKind);
  copy.Assign(*this);
  return RunDialogLoop([&] { return MakeJointDialog(JointDialogKind::kGusset, copy); }, copy);
}

}  // namespace girdex
