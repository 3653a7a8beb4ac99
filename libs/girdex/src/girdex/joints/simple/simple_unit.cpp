/*
 * Finds the members of a simple joint, checks that they can be bolted together and writes the
 * joint's marks on their marking lines. Collecting sorts the lines by where the attach point falls
 * on them: inside makes the middle member, at an end makes an end member. The order in profiles
 * then carries the meaning for the checks and the marks, with segmentIndex running parallel to it.
 * Errors gather in one shared list, and both collecting and checking succeed only while it is
 * empty.
 */
#include "girdex/joints/simple/simple_unit.h"
#include "girdex/base/records.h"
#include "girdex/joints/base/mark_rewrite.h"

#include <cmath>

#include "girdex/base/ids.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/attributes.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "hostapi/geometry.h"
#include "girdex/joints/base/edge_distance.h"
#include "girdex/joints/base/dialog_hooks.h"
#include "girdex/joints/base/flange_checks.h"
#include "girdex/joints/base/cut_edge.h"
#include "girdex/joints/base/hole_checks.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/delete_joint.h"
#include "girdex/joints/simple/simple_geometry.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr std::size_t kMaxProfiles = 3;

bool IsBeam(const ProfileStruct& p) { return p.gost == kGost8239 || p.gost == kGost8240 || p.gost == kGost8278; }

PlanePoint Plane(Pt p) { return {p.x, p.y}; }

// Where the attach point lies on the line: its place, segment and distance from that segment's
// first point.
SegmentHit PlaceOn(dt::reference line, Pt attach) {
  const std::vector<Pt> points = LinePoints(line);
  if (points.size() < 2) return {};
  // A polyline needs the segment search; for other lines only the first two points count, and the
  // segment is 0.
  if (dt::ObjectType(line) == dt::POLYLINE_OBJ) {
    std::vector<PlanePoint> plane;
    for (const Pt& p : points) plane.push_back(Plane(p));
    return PolylineSegmentAt(plane, Plane(attach));
  }
  return {PointOnLine(Plane(attach), Plane(points[0]), Plane(points[1])), 0,
          std::hypot(attach.x - points[0].x, attach.y - points[0].y)};
}

// The row's bytes are stored as they lie in memory, so its type must be one of the packed mark
// structs whose sizes are asserted.
template <typename Row>
void WriteMark(dt::reference line, double key, int kind, const Row& row, const std::string& lib) {
  WriteJointMark(line, kind, key, lib, &row, static_cast<int>(sizeof row));
}

}  // namespace

// The base is constructed before block, and block's own initialiser zeroes it afterwards, so the
// defaults can only be set in the constructor body.
SimpleUnit::SimpleUnit() : BaseUnit(block.base) { InitRecord(); }

void SimpleUnit::InitRecord() {
  block.base.Init();
  block.base.version = kSimpleBlockVersion;
  block.boltCount = 1;
}

void SimpleUnit::LoadDefaults() {
  // boltCount lies unaligned at offset 103 of a packed struct, so the count passes through an
  // ordinary int and is copied back.
  int bolts = block.boltCount;
  girdex1::_CFG()->GetSimpleParam(block.base, bolts);
  block.boltCount = bolts;
  block.base.version = kSimpleBlockVersion;
}

void SimpleUnit::SaveDefaults() { girdex1::_CFG()->SetSimpleParam(block.base, block.boltCount); }

// Another kind of unit gives only its base part; the bolt count and segment indexes stay as they
// were.
void SimpleUnit::Assign(const BaseUnit& other) {
  BaseUnit::Assign(other);
  if (const auto* s = dynamic_cast<const SimpleUnit*>(&other)) {
    block.boltCount = s->block.boltCount;
    segmentIndex = s->segmentIndex;
  }
}

// Returns true in every case, also for objects it ignores: other types, or lines in another view
// when view is not 0.
bool SimpleUnit::OnMarkedObject(dt::reference object) {
  const int type = dt::ObjectType(object);
  if (type != dt::LINESEG_OBJ && type != dt::POLYLINE_OBJ) return true;
  if (view != 0 && dt::ObjectView(object) != view) return true;
  const SegmentHit hit = PlaceOn(object, {X(), Y()});
  if (hit.place == PointPlace::AtEnd) {
    // Index 0 is kept for the middle member. If an end turns up first, a 0 holds the place, giving
    // {0, end}, and the middle fills it later; without this the end would be taken for the middle.
    if (profiles.empty()) {
      profiles.push_back(0);
      segmentIndex.push_back(0);
    }
    profiles.push_back(object);
    segmentIndex.push_back(hit.segment);
  } else if (hit.place == PointPlace::Inside) {
    if (profiles.empty()) {
      profiles.push_back(object);
      segmentIndex.push_back(hit.segment);
    } else if (profiles[0] == 0) {
      profiles[0] = object;
      segmentIndex[0] = hit.segment;
    } else {
      // A second line running through the point is reported and not stored, so the first one found
      // stays the middle.
      errors.Add(ids::kStrOneMiddleOnly);
    }
  }
  return true;
}

bool SimpleUnit::CollectProfiles() {
  // Both lists are emptied together because OnMarkedObject appends to them in step. The error list
  // is not emptied, so an error already in it also makes the result false.
  profiles.clear();
  segmentIndex.clear();
  ForEachWithAttr(attr::kMemberId);
  ForEachWithAttr(attr::kExtraLine);
  if (profiles.empty())
    errors.Add(ids::kStrNoProfile);
  else if (profiles[0] == 0)
    errors.Add(ids::kStrNoMiddle);
  else if (profiles.size() < 2)
    errors.Add(ids::kStrNoEndProfile);
  else if (profiles.size() > kMaxProfiles)
    errors.Add(ids::kStrTooManyEnds);
  return errors.Empty();
}

void SimpleUnit::ClearMarks() {
  const double id = block.base.id;
  // These keys and line types must match what DrawBody writes. The middle mark has a key for each
  // line type because its layout differs, while end marks share one key and are removed from both
  // types.
  RemoveJointAttrs(id, kSimpleMiddleKey, dt::LINESEG_OBJ, false, false, MarkOwners());
  RemoveJointAttrs(id, kSimpleMiddlePolylineKey, dt::POLYLINE_OBJ, false, false, MarkOwners());
  RemoveJointAttrs(id, kSimpleEndKey, dt::LINESEG_OBJ, true, false, MarkOwners());
  RemoveJointAttrs(id, kSimpleEndKey, dt::POLYLINE_OBJ, true, false, MarkOwners());
}

void SimpleUnit::DrawBody() {
  const std::string lib = AttrLibrary(true);
  if (lib.empty()) return;
  const UnitBaseStruct& b = block.base;
  const Pt attach{X(), Y()};
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const dt::reference line = profiles[i];
    if (line == 0) continue;
    if (i == 0) {
      // Measured afresh from the line and the attach point, not taken from segmentIndex, so the
      // mark fits the present geometry.
      const SegmentHit hit = PlaceOn(line, attach);
      if (dt::ObjectType(line) == dt::POLYLINE_OBJ) {
        const SimpleMiddlePolylineMark mark{b.id, hit.segment, static_cast<float>(hit.distance), b.boltDiameter};
        WriteMark(line, kSimpleMiddlePolylineKey, kSimpleMiddlePolylineKind, mark, lib);
      } else {
        const SimpleMiddleMark mark{b.id, static_cast<float>(hit.distance), b.boltDiameter};
        WriteMark(line, kSimpleMiddleKey, kSimpleMiddleKind, mark, lib);
      }
    } else {
      // The first end stores size2 as its cut size, the second size3.
      const SimpleEndMark mark{b.id, EndOf(line, attach), b.boltDiameter, i == 1 ? b.size2 : b.size3};
      WriteMark(line, kSimpleEndKey, kSimpleEndKind, mark, lib);
    }
  }
}

bool SimpleUnit::CheckAll(ui::owl::TWindow* parent, bool showErrors) {
  // A silent call keeps earlier errors, so it returns false if the list already held one.
  if (showErrors) errors.Clear();
  const UnitBaseStruct& b = block.base;
  const Pt attach{X(), Y()};
  std::vector<ProfileStruct> blocks(profiles.size());
  // A macro left at 0 means the member was not resolved; the flange checks below skip it, as its
  // block is empty.
  std::vector<dt::reference> macros(profiles.size(), 0);
  double m = 0;
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const Profile member(ResolveMarkingLine(profiles[i]), false, 0);
    if (member.macro == 0 || member.invalid) {
      errors.Add(i == 0 ? ids::kStrMiddleNotFound : ids::kStrEndNotFound);
      continue;
    }
    blocks[i] = member.block;
    macros[i] = member.macro;
    HoleCheck c;
    c.d = b.boltDiameter;
    c.layout = 1;
    c.pitch = -1;
    // The middle member shares size2 with the first end; only the second end uses size3.
    c.t = i == 2 ? b.size3 : b.size2;
    c.n = static_cast<int>(i) + 1;
    c.useA1 = false;
    c.lineOffset = MarkingOffset(profiles[i], member.block.markOffset);
    c.cutEdgeTooClose = CutEdgeTooClose(profiles[i], c.d, EndOf(profiles[i], attach));
    CheckHoles(member.block, c, errors);
    // Taken from the middle member only: with line offset 35, thickness 6 and radius 7, m is 22
    // plus the radius allowance.
    if (i == 0)
      m = c.lineOffset - member.block.thickness - member.block.radius + RadiusAllowance(member.block.radius);
  }
  // Falls back to segment 0 when no index was stored for the member.
  auto segment = [&](std::size_t i) { return SegmentOf(profiles[i], i < segmentIndex.size() ? segmentIndex[i] : 0, 0); };
  if (!profiles.empty() && macros[0] != 0) {
    const ProfileStruct& middle = blocks[0];
    // m is signed by the flange direction: the 22 above becomes -22 when the flange is not up.
    if (!(middle.flags & profile_flag::kFlangeUp)) m = -m;
    if (!IsBeam(middle)) {
      for (std::size_t i = 1; i < profiles.size(); ++i) {
        if (macros[i] == 0) continue;
        // When errors are shown, the member's group is passed if it has one; otherwise its macro
        // is.
        const dt::reference drawing = showErrors && i < profileGroups.size() && profileGroups[i] != 0 ? profileGroups[i]
                                                                                                     : macros[i];
        CheckFlangeOverlap({middle, segment(0), blocks[i], segment(i), drawing, attach, m, static_cast<int>(i)},
                           errors);
      }
    }
  }
  // The two ends are compared only if both were resolved, neither is a beam by IsBeam, and their
  // kInvisible flags agree.
  if (profiles.size() == kMaxProfiles && macros[1] != 0 && macros[2] != 0 && !IsBeam(blocks[1]) &&
      !IsBeam(blocks[2]) &&
      (blocks[1].flags & profile_flag::kInvisible) == (blocks[2].flags & profile_flag::kInvisible)) {
    bool cross = false;
    // Tries up to four pairs, two edges of one end against two of the other, and stops at the
    // first crossing, so the error is added once.
    for (int e1 = 0; e1 < 2 && !cross; ++e1) {
      const Segment a = FlangeEdge(blocks[1], segment(1), MarkingOffset(profiles[1], blocks[1].markOffset), b.size2,
                                   attach, e1);
      for (int e2 = 0; e2 < 2 && !cross; ++e2) {
        const Segment c = FlangeEdge(blocks[2], segment(2), MarkingOffset(profiles[2], blocks[2].markOffset),
                                     b.size3, attach, e2);
        dt::MathPoint p{};
        cross = dt::IntersectSegSeg(a.a.x, a.a.y, a.b.x, a.b.y, c.a.x, c.a.y, c.b.x, c.b.y, p);
      }
    }
    if (cross) errors.Add(ids::kStrEndFlangesCross);
  }
  // Runs even after earlier errors, so a missing bolt length is reported along with them.
  if (!MakeLeaderText()) errors.Add(ids::kStrNoBoltLength);
  if (!errors.Empty() && showErrors) ShowJointErrorsOver(parent, errors);
  return errors.Empty();
}

bool SimpleUnit::RunDialog() {
  // The dialog is built on a copy, so its edits do not touch this unit directly.
  SimpleUnit copy;
  copy.Assign(*this);
  return RunDialogLoop([&] { return MakeJointDialog(JointDialogKind::kSimple, copy); }, copy);
}

}  // namespace girdex
