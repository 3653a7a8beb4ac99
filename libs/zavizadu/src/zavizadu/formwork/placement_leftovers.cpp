/*
 * Finds and removes the corner points and groups that a placed element leaves behind when its
 * macro is deleted. The work is split around the deletion: FindPlacementLeftovers needs the macro
 * still in its groups and notes references, and TakePlacementLeftovers uses them once the macro
 * has gone. Both judge a group through ReadElementGroup, which accepts element macros and points
 * only. As the drawing may change between the two calls, the second checks existence and reads the
 * groups again.
 */
#include "zavizadu/formwork/placement_leftovers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "appbase/geometry/object_frames.h"
#include "appbase/host/macro_param.h"
#include "appbase/host/obj_walkers.h"
#include "platform/codepage.h"
#include "zavizadu/drawing/object_walkers.h"
#include "zavizadu/base/commands.h"
#include "zavizadu/base/element_records.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/objects/host_queries.h"

namespace zavizadu {

namespace {

constexpr unsigned kPlacedElements[] = {kCmdMesh, kCmdCage, kCmdFormwork, kCmdOpening};

struct Box {
  dt::reference macro = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Zero inside the box or on its edge, else the straight distance to it. For a box from (0, 0) to
  // (100, 50), the point (130, 90) is 30 and 40 away along the axes, so the answer is 50.
  double Distance(double x, double y) const {
    const double dx = std::max({x1 - x, 0.0, x - x2}), dy = std::max({y1 - y, 0.0, y - y2});
    return std::hypot(dx, dy);
  }
};

// The members of an element group: its element macros (their boxes) and its points. False for a group
// holding anything else.
bool ReadElementGroup(const appbase::DocumentDriver& document, dt::reference group, std::vector<Box>& macros,
                      std::vector<WalkedPoint>& points) {
  // The first pass stops at the first foreign member. The lists are meaningful only when the
  // answer is true: macros may be partly filled by then, and points is not yet written.
  bool plain = true;
  appbase::ForEachObject(document, group, appbase::kAnyObject, [&](dt::reference member) {
    const int type = document->ObjectType(member);
    if (type == dt::POINT_OBJ) return true;
    if (!IsPlacedElement(document, member)) {
      plain = false;
      return false;
    }
    Box box{member};
    double w = 0, h = 0;
    appbase::GetObjectGabarit(document, member, box.x1, box.y1, box.x2, box.y2, w, h, false);
    // Distance relies on ordered corners.
    if (box.x1 > box.x2) std::swap(box.x1, box.x2);
    if (box.y1 > box.y2) std::swap(box.y1, box.y2);
    macros.push_back(box);
    return true;
  });
  if (!plain) return false;
  CPointObjWalker walker;
  walker.Walk(document, group, dt::POINT_OBJ);
  points = std::move(walker.points);
  return true;
}

// The same point can be a member of several of the macro's groups and be claimed in each.
void AddOnce(std::vector<dt::reference>& list, dt::reference r) {
  if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
}

}  // namespace

bool IsPlacedElement(const appbase::DocumentDriver& document, dt::reference object) {
  if (!document || object == 0 || document->ObjectType(object) != appbase::kMacroObject) return false;
  std::string library, name;
  const int command = appbase::ReadMacroParams(document, object, library, name, true);
  if (platform::ToLowerUtf8(library).find(kLibraryFile) == std::string::npos) return false;
  return std::find(std::begin(kPlacedElements), std::end(kPlacedElements), static_cast<unsigned>(command)) !=
         std::end(kPlacedElements);
}

PlacementLeftovers FindPlacementLeftovers(const appbase::DocumentDriver& document, dt::reference macro) {
  PlacementLeftovers found;
  if (!IsPlacedElement(document, macro)) return found;
  found.macro = macro;
  for (const dt::reference group : StoredGroupsHolding(document, macro)) {
    std::vector<Box> macros;
    std::vector<WalkedPoint> points;
    if (!ReadElementGroup(document, group, macros, points)) continue;
    found.groups.push_back(group);
    // Each corner point was inserted beside one view: the nearest view macro of the group claims it,
    // and a point as near to another view stays with that one.
    for (const WalkedPoint& p : points) {
      const Box* nearest = nullptr;
      double best = 0;
      for (const Box& b : macros) {
        // On a tie the macro asked about gives way whatever the order: if it is the nearest so
        // far, the other box replaces it, and if it comes second, it does not replace the other.
        const double d = b.Distance(p.x, p.y);
        if (!nearest || d < best || (d == best && nearest->macro == macro)) nearest = &b, best = d;
      }
      if (nearest && nearest->macro == macro) AddOnce(found.points, p.object);
    }
  }
  return found;
}

void TakePlacementLeftovers(const appbase::DocumentDriver& document, const PlacementLeftovers& leftovers) {
  if (!document) return;
  // These points go without another look at the macro, so call this only after the macro has been
  // deleted.
  for (const dt::reference point : leftovers.points)
    if (ObjectExists(document, point)) document->DeleteObject(point);
  for (dt::reference group : leftovers.groups) {
    if (!ObjectExists(document, group)) continue;
    std::vector<Box> macros;
    std::vector<WalkedPoint> points;
    // A group that took an element since, or anything else, stays.
    if (!ReadElementGroup(document, group, macros, points) || !macros.empty()) continue;
    for (const WalkedPoint& p : points)
      if (ObjectExists(document, p.object)) document->DeleteObject(p.object);
    // The attributes are removed while the group still exists to be addressed.
    RemoveLibraryAttributes(document, group, false);
    document->DissolveGroup(group, 0);
  }
}

}  // namespace zavizadu
