/*
 * Finds, marks and tests the closed contour that serves as a joint's plate. PickPoint takes the
 * attach point first, then looks for contours around it, asks the user when several qualify and
 * leaves the last word to AcceptContour. The choice is kept in `contour`, on which the marking,
 * crossing, hole and clipboard methods work. A mark with the joint id on the contour lets
 * FindOwnContour recover it later, and RepickContour swaps the contour and rebuilds the joint on
 * it.
 */
#include "girdex/joints/contour/intermediate_unit.h"
#include "girdex/joints/base/mark_rewrite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/attr_types.h"
#include "girdex/holes/hole_layout.h"
#include "hostapi/attributes.h"
#include "hostapi/draw.h"
#include "hostapi/group_transfer.h"
#include "hostapi/curve_queries.h"
#include "hostapi/macro_parts.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "hostapi/processes.h"
#include "hostapi/records.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kCoEndSlack = 0.001;
constexpr double kCoPickRadius = 1000;
constexpr double kCoDegree = 3.14159265358979323846 / 180.0;
constexpr double kCoHoleShrink = 0.1;
constexpr int kCoTemporaryGroup = 1;
constexpr int kCoStyleMain = 1;

struct CoEnds {
  Pt a, b;
};

// Any other kind of piece, or a polyline of fewer than two points, gives false, and ContourClosed
// then rejects the whole contour.
bool CoPieceEnds(dt::reference piece, CoEnds& out) {
  switch (dt::ObjectType(piece)) {
    case dt::LINESEG_OBJ:
    case dt::POLYLINE_OBJ: {
      const std::vector<Pt> p = LinePoints(piece);
      if (p.size() < 2) return false;
      out = {p.front(), p.back()};
      return true;
    }
    case dt::ARC_OBJ: {
      dt::ArcParam a{};
      if (dt::GetObjParam(piece, &a, sizeof a, 0) != dt::ARC_OBJ) return false;
      // Arc angles are in degrees: centre (0, 0), radius 10 and angles 0 and 90 give the ends (10,
      // 0) and (0, 10).
      out = {{a.xc + a.rad * std::cos(a.ang1 * kCoDegree), a.yc + a.rad * std::sin(a.ang1 * kCoDegree)},
             {a.xc + a.rad * std::cos(a.ang2 * kCoDegree), a.yc + a.rad * std::sin(a.ang2 * kCoDegree)}};
      return true;
    }
    default:
      return false;
  }
}

bool CoMeet(Pt p, Pt q) { return std::fabs(p.x - q.x) <= kCoEndSlack && std::fabs(p.y - q.y) <= kCoEndSlack; }

}  // namespace

bool ContourClosed(dt::reference contour) {
  if (dt::ObjectType(contour) != dt::CONTOUR_OBJ) return false;
  std::vector<Pt> ends;
  for (dt::reference piece : dt::MacroParts(contour)) {
    if (dt::ObjectType(piece) == dt::CIRCLE_OBJ) continue;  // closed on its own
    CoEnds e{};
    if (!CoPieceEnds(piece, e)) return false;
    // A piece that closes on itself needs no partner, and its ends must not use up the end of
    // another piece.
    if (CoMeet(e.a, e.b)) continue;
    ends.push_back(e.a);
    ends.push_back(e.b);
  }
  // Every open end meets another one.
  std::vector<bool> used(ends.size(), false);
  // Each end takes the first free end that meets it. A triangle gives six ends in three pairs;
  // three ends at one point leave one without a partner, and the contour counts as open.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    if (used[i]) continue;
    bool paired = false;
    for (std::size_t j = i + 1; j < ends.size() && !paired; ++j)
      if (!used[j] && CoMeet(ends[i], ends[j])) used[i] = used[j] = paired = true;
    if (!paired) return false;
  }
  // Without pieces there are no ends to fail the pairing, so an empty contour is refused here.
  return !dt::MacroParts(contour).empty();
}

bool ContourHolds(dt::reference contour, double x, double y, dt::reference view, bool checkView) {
  if (dt::ObjectType(contour) != dt::CONTOUR_OBJ || !ContourClosed(contour)) return false;
  if (checkView && view != 0 && dt::ObjectView(contour) != view) return false;
  return dt::PointInContour(contour, x, y) != dt::kPointOutside;
}

bool IntermediateUnit::PickPoint() {
  if (!BaseUnit::PickPoint()) return false;
  // The search tests contours against X() and Y(), so the attach point has to be set before it.
  if (!FindContour()) return false;
  return AcceptContour(contour);
}

bool IntermediateUnit::PickContour(int prompt) {
  for (;;) {
    dt::RequestInfo request;
    request.prompt = Text(prompt);
    double x = 0, y = 0;
    // Cancelling is the only way out without a contour; a click with nothing near it just asks
    // again.
    if (dt::Cursor(request, x, y, nullptr) == 0) return false;
    const dt::reference picked = dt::FindObjectNear(x, y, kCoPickRadius);
    if (picked == 0) continue;
    if (dt::ObjectType(picked) != dt::CONTOUR_OBJ) {
      dt::Error(Text(ids::kStrContourNotFound));
      continue;
    }
    if (!ContourHolds(picked, X(), Y(), view, true) || !AcceptContour(picked)) {
      dt::Error(Text(ids::kStrPointOutsideContour));
      continue;
    }
    contour = picked;
    return true;
  }
}

bool IntermediateUnit::FindContour() {
  int found = 0;
  const dt::reference it = dt::CreateIterator(dt::CONTOUR_OBJ, 0);
  for (dt::reference c = it ? dt::MoveIterator(it, dt::kFirstObject) : 0; c != 0 && dt::ExistObj(c);
       c = dt::MoveIterator(it, dt::kNextObject)) {
    if (!ContourHolds(c, X(), Y(), view, true)) continue;
    // Holds the last match, which is the answer only when the count stays at one; with more, the
    // user's pick replaces it.
    contour = c;
    ++found;
  }
  if (it != 0) dt::DeleteIterator(it);
  if (found == 0) {
    dt::Error(Text(ids::kStrContourNotFound));
    return false;
  }
  if (found > 1 && !PickContour(ids::kStrPickContour)) return false;
  ClearContourMarks();  // an earlier joint's mark goes
  return true;
}

void IntermediateUnit::MarkContour() {
  if (contour == 0) return;
  const double id = base.id;
  // A new attribute is created only when RewriteAsideMark reports that it rewrote none.
  if (!RewriteAsideMark(contour, kContourMarkKey, &id, sizeof id)) CreateUnitAttr(kContourMarkKey, contour, base.id, 0);
}

void IntermediateUnit::ClearContourMarks() {
  if (contour == 0) return;
  // Marks are gathered first and taken off once the iterator is gone, so the walk never steps over
  // an attribute being removed. They go whatever joint id they hold.
  std::vector<dt::reference> marks;
  if (const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(contour, dt::AttrKeys{{0, 0, 0, 0}}, kContourMarkKey)) {
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
      if (!MarkSetAside(a)) marks.push_back(a);
    dt::DeleteAttrIterator(it);
  }
  for (const dt::reference a : marks) TakeOffMark(contour, a);
}

bool IntermediateUnit::FindOwnContour() {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(kContourMarkKey));
  if (it == 0) return false;
  dt::reference own = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0 && own == 0;
       a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    double id = 0;
    if (MarkSetAside(a)) continue;
    dt::ReadAttrRow(a, 0, 0, &id, sizeof id);
    const dt::reference owner = dt::AttrOwner(a);
    if (id == base.id && dt::ObjectType(owner) == dt::CONTOUR_OBJ) own = owner;
  }
  dt::DeleteAttrIterator(it);
  // The id alone is not enough: the contour may have been moved or edited since it was marked, so
  // it must still be closed, in this view and around the attach point. On failure `contour` keeps
  // its former value.
  if (own == 0 || !ContourHolds(own, X(), Y(), view, true)) return false;
  contour = own;
  return true;
}

int IntermediateUnit::CountContourCrossings(dt::reference curve) const {
  if (contour == 0) return 0;
  // Piece by piece; a point where two pieces join counts once.
  std::vector<dt::MathPoint> found;
  for (dt::reference piece : dt::MacroParts(contour)) {
    std::vector<dt::MathPoint> points;
    if (dt::IntersectCurvCurv(curve, piece, points) <= 0) continue;
    for (const dt::MathPoint& p : points) {
      const bool known = std::any_of(found.begin(), found.end(), [&](const dt::MathPoint& q) {
        return std::fabs(p.x - q.x) <= kCoEndSlack && std::fabs(p.y - q.y) <= kCoEndSlack;
      });
      if (!known) found.push_back(p);
    }
  }
  // Capped at 2, so a line that cuts a notched contour at four points also gives 2.
  return static_cast<int>(std::min<std::size_t>(found.size(), 2));
}

bool IntermediateUnit::RepickContour() {
  dt::reference picked = 0;
  for (;;) {
    dt::RequestInfo request;
    request.prompt = Text(ids::kStrPickAttachPoint);
    double x = 0, y = 0;
    if (dt::Cursor(request, x, y, nullptr) == 0) return false;
    picked = dt::FindObjectNear(x, y, kCoPickRadius);
    if (picked == 0) continue;
    if (dt::ObjectType(picked) != dt::CONTOUR_OBJ) {
      dt::Error(Text(ids::kStrContourNotFound));
      continue;
    }
    // The view is not compared here: the user pointed at this contour.
    if (ContourHolds(picked, X(), Y(), view, false) && AcceptContour(picked)) break;
    dt::Error(Text(ids::kStrPointOutsideContour));
  }
  // The old contour loses its highlight and marks while `contour` still refers to it; after the
  // assignment below they would be out of reach.
  if (contour != 0) dt::LightObj(contour, 0);
  ClearContourMarks();
  contour = picked;
  MarkContour();
  dt::LightObj(contour, 1);
  Highlight(false);
  // Copied before CollectProfiles runs, so that the members dropped with the old contour can be
  // told by comparison afterwards.
  const std::vector<dt::reference> kept = profiles;
  for (dt::reference& g : profileGroups) {
    if (g == 0) continue;
    for (dt::reference o : dt::GroupObjects(g)) DeleteWithAttrs(o);
    dt::DeleteGroup(g);
    g = 0;
  }
  if (CollectProfiles()) {
    errors.Clear();
    MakeLeaderText();
    Build(true);
  }
  // A member this joint no longer holds loses its holes and cuts.
  for (dt::reference line : kept)
    if (line != 0 && std::find(profiles.begin(), profiles.end(), line) == profiles.end())
      Profile rebuilt(ResolveMarkingLine(line), true, 0);
  // True means that the contour was replaced, even if CollectProfiles failed and Build was
  // skipped.
  return true;
}

void IntermediateUnit::ReleaseContour() {
  if (contour == 0) return;
  dt::LightObj(contour, 0);
  ClearContourMarks();
}

bool IntermediateUnit::HolesOutsideContour(Profile& member, double clearance) const {
  if (contour == 0 || member.invalid) return false;
  member.ReadAllRequests();
  std::vector<Pt> polyline;
  if (dt::ObjectType(member.markingLine) == dt::POLYLINE_OBJ) polyline = LinePoints(member.markingLine);
  HoleLayout layout(member.block, polyline);
  for (const SizeCircle& hole : layout.HolesOfJoint(member.marks, base.id)) {
    // A centre outside settles it without drawing anything.
    if (dt::PointInContour(contour, hole.x, hole.y) == dt::kPointOutside) return true;
    // The circle is slightly smaller than the clearance so that a hole exactly at the limit
    // passes: a clearance of 30 gives radius 29.9, which a straight edge 30 away does not meet but
    // one 29 away does.
    const double r = clearance - kCoHoleShrink;
    // With a clearance of 0.1 or less no circle can be drawn, and only the centre test counts.
    if (!(r > 0)) continue;
    // The intersection call works on drawing objects, so the clearance circle is drawn in a
    // temporary group.
    dt::NewGroup(kCoTemporaryGroup);
    dt::Circle(hole.x, hole.y, r, kCoStyleMain);
    const dt::reference group = dt::EndGroup();
    const std::vector<dt::reference> drawn = dt::GroupObjects(group);
    bool meets = false;
    if (!drawn.empty())
      for (dt::reference piece : dt::MacroParts(contour)) {
        std::vector<dt::MathPoint> points;
        if (dt::IntersectCurvCurv(drawn.front(), piece, points) > 0) meets = true;
      }
    // Deleted before the result is acted on, so the early return does not leave the group behind.
    dt::DeleteGroup(group);
    if (meets) return true;
  }
  return false;
}

void IntermediateUnit::CopyContourToClipboard() const {
  if (contour == 0) return;
  // Opened and closed empty just to get a group handle, to which the existing contour is then
  // added.
  dt::NewGroup(0);
  const dt::reference group = dt::EndGroup();
  if (group == 0) return;
  dt::AddObjGroup(group, contour);
  dt::HandOverGroup(group, dt::kTransferCopy);
  dt::ClearGroup(group);  // the contour stays
}

bool IntermediateUnit::PasteContour() {
  const dt::reference group = dt::TakeOverGroup();
  if (group == 0 || !dt::ExistObj(group)) return false;
  dt::StoreTmpGroup(group);
  const std::vector<dt::reference> objects = dt::GroupObjects(group);
  // Only the first object is taken, as CopyContourToClipboard hands over a single contour.
  contour = objects.empty() ? 0 : objects.front();
  if (contour == 0) return false;
  // X() and Y() must still be the source's attach point here: with (120, 80), a contour point at
  // (150, 80) lands on (30, 0).
  dt::MoveObj(contour, -X(), -Y());
  return true;
}

}  // namespace girdex
