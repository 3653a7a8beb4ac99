#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/base/view_scope.h"
#include "girdex/joints/base/mark_rewrite.h"
#include "girdex/joints/delete_joint.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kJointPickDistance = 0.1;

// Request keys of each joint kind, as the joints write them.
constexpr double kSimpleMiddle = 187018413690.0, kSimpleMiddlePolyline = 220661722091.0, kSimpleEnd = 282387141478.0;
constexpr double kButt = 154637231086.0;
constexpr double kSpiderMiddle = 111275411453.0, kSpiderEnd = 174221554441.0;
constexpr double kCrossCut = 150048224830.0, kCrossCutPolyline = 219297703959.0, kCrossMiddle = 228162694399.0,
                 kCrossMiddlePolyline = 123846645849.0, kCrossEnd = 229933316204.0, kCrossPair = 110544020172.0;
constexpr double kShoeBelt = 297978854768.0, kShoeMember = 249427001750.0;
constexpr double kGussetEnd = 115970417007.0, kGussetMiddle = 214084816552.0;

struct FoundMark {
  dt::reference owner;
  dt::reference attribute;
};

// Adds to `found` the attributes the iterator walks whose owner is of the type and whose value is the
// id (the first one only, unless `all`); false once the first is found and one is enough.
bool CollectMarks(dt::reference it, double id, int type, bool all, std::vector<FoundMark>& found) {
  if (it == 0) return true;
  bool more = true;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference o = dt::AttrOwner(a);
    if (!dt::ExistObj(o)) break;
    double value = 0;
    if (MarkSetAside(a) || dt::ObjectType(o) != type || !dt::ReadAttrRow(a, 0, 0, &value, sizeof value) || value != id)
      continue;
    found.push_back({o, a});
    if (!all) {
      more = false;
      break;
    }
  }
  dt::DeleteAttrIterator(it);
  return more;
}

void RebuildProfileOfLine(dt::reference line) {
  Profile member(line, true, 0);
}

}  // namespace

void RemoveJointAttrs(double jointId, double key, int objectType, bool all, bool refresh,
                      const std::vector<dt::reference>* within) {
  // One walk collects them all: walking the key's attributes again for each one found made a joint's
  // rebuild grow with the drawing's joints.
  std::vector<FoundMark> found;
  if (within == nullptr) {
    CollectMarks(dt::CreateDocAttrIterator(static_cast<dt::attr_key>(key)), jointId, objectType, all, found);
  } else {
    for (const dt::reference owner : *within) {
      if (owner == 0 || !dt::ExistObj(owner)) continue;
      const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(owner, dt::AttrKeys{{0, 0, 0, 0}}, key);
      if (!CollectMarks(it, jointId, objectType, all, found)) break;
    }
  }
  for (const FoundMark& m : found) {
    if (!TakeOffMark(m.owner, m.attribute)) return;
    if (refresh && (objectType == dt::LINESEG_OBJ || objectType == dt::POLYLINE_OBJ)) RebuildProfileOfLine(m.owner);
  }
}

namespace {

// A joint of another view whose attach point stands on the sheet where the point of the current
// view does (within the pick distance of the current view); the nearest.
dt::reference JointOfAnotherViewAt(dt::reference current, double x, double y) {
  double sx = 0, sy = 0;
  const ViewPlace here = ViewPlace::Of(current);
  here.ToSheet(x, y, sx, sy);
  dt::reference best = 0;
  double bestDistance = 0;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
  if (it == 0) return 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference o = dt::AttrOwner(a);
    Pt at;
    const dt::reference own = dt::ObjectView(o);
    if (own == current || dt::ObjectType(o) != dt::MACRO_OBJ || !MacroAttachPoint(o, at)) continue;
    double ax = 0, ay = 0;
    ViewPlace::Of(own).ToSheet(at.x, at.y, ax, ay);
    const double distance = std::hypot(ax - sx, ay - sy) / here.scale;
    if (distance > kJointPickDistance) continue;
    if (best == 0 || distance < bestDistance || (distance == bestDistance && o < best)) {
      best = o;
      bestDistance = distance;
    }
  }
  dt::DeleteAttrIterator(it);
  return best;
}

// The joint at the picked point: the one whose attach point lies there (the nearest, the first by
// reference on a tie), whatever else lies on the point and in whatever order the document keeps
// it; else the object nearest the point, when a joint's (its leader picked).
dt::reference JointAt(double x, double y) {
  dt::reference best = 0;
  double bestDistance = 0;
  // A fragment has no views to tell apart.
  const dt::reference view = dt::DocumentType(dt::ActiveDocument()) != dt::kDocFragment ? dt::CurrentView() : 0;
  for (const dt::reference o : dt::ObjectsNear(x, y, kJointPickDistance)) {
    Pt at;
    if (dt::ObjectType(o) != dt::MACRO_OBJ || !HasAttr(o, attr::kJoint) || !MacroAttachPoint(o, at)) continue;
    if (view != 0 && dt::ObjectView(o) != view) continue;
    if (std::fabs(at.x - x) > kJointPickDistance || std::fabs(at.y - y) > kJointPickDistance) continue;
    const double distance = std::hypot(at.x - x, at.y - y);
    if (best == 0 || distance < bestDistance || (distance == bestDistance && o < best)) {
      best = o;
      bestDistance = distance;
    }
  }
  if (best == 0 && view != 0) best = JointOfAnotherViewAt(view, x, y);
  return best != 0 ? best : dt::FindObjectNear(x, y, kJointPickDistance);
}

}  // namespace

void DeleteJoint() {
  dt::RequestInfo request;
  request.prompt = Text(ids::kStrPickJoint);
  double x = 0, y = 0;
  if (dt::Cursor(request, x, y, nullptr) == 0) return;
  const dt::reference object = JointAt(x, y);
  if (object == 0) {
    dt::Message(Text(ids::kStrJointNotFound));
    return;
  }
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, dt::AttrKeys{{0, 0, 0, 0}}, attr::kJoint);
  if (it == 0) return;
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  JointAttrRow row{};
  if (a == 0 || !dt::ReadAttrRow(a, 0, 0, &row, sizeof row) || !std::isfinite(row.id)) {
    dt::DeleteAttrIterator(it);
    dt::Message(Text(ids::kStrJointNotFound));
    return;
  }
  RemoveJointRequests(row.id, row.unitType);
  dt::DeleteAttrIterator(it);
  DeleteWithAttrs(object);
}

void RemoveJointRequests(double id, int unitType) {
  constexpr int kLine = dt::LINESEG_OBJ, kPolyline = dt::POLYLINE_OBJ;
  switch (unitType) {
    case 1:
      RemoveJointAttrs(id, kSimpleMiddle, kLine, false);
      RemoveJointAttrs(id, kSimpleMiddlePolyline, kPolyline, false);
      RemoveJointAttrs(id, kSimpleEnd, kLine, true);
      RemoveJointAttrs(id, kSimpleEnd, kPolyline, true);
      break;
    case 2:
      RemoveJointAttrs(id, kButt, kLine, true);
      break;
    case 3:
      RemoveJointAttrs(id, kSpiderMiddle, kLine, false);
      RemoveJointAttrs(id, kSpiderEnd, kLine, true);
      break;
    case 4:
      RemoveJointAttrs(id, kCrossCut, kLine, true);
      RemoveJointAttrs(id, kCrossCutPolyline, kPolyline, true);
      RemoveJointAttrs(id, kCrossMiddle, kLine, true);
      RemoveJointAttrs(id, kCrossMiddlePolyline, kPolyline, true);
      for (double key : {kCrossEnd, kCrossPair}) {
        RemoveJointAttrs(id, key, kLine, true);
        RemoveJointAttrs(id, key, kPolyline, true);
      }
      break;
    case 5:
      RemoveJointAttrs(id, kShoeBelt, kLine, true);
      RemoveJointAttrs(id, kShoeMember, kLine, true);
      RemoveJointAttrs(id, attr::kContourMark, dt::CONTOUR_OBJ, false);
      break;
    case 6:
    case 7:
      RemoveJointAttrs(id, kGussetEnd, kLine, true);
      RemoveJointAttrs(id, kGussetMiddle, kLine, false);
      RemoveJointAttrs(id, attr::kContourMark, dt::CONTOUR_OBJ, false);
      break;
    default:
      break;
  }
}

}  // namespace girdex
