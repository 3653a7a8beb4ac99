/*
 * Keeps the attributes that turn a group of views into a formwork, and sorts a formwork's objects
 * back into views. StampFormworkName is the one place here where a name gets its identity;
 * GroupFormworkViews uses it when views are regrouped and CFormworkFinder when a name turns up
 * twice. CollectViewGroups runs CFormViewWalker over the macros first and then
 * AddViewCornerPoints, which needs the finished view groups to measure. A type below 1 means the
 * page has no such attribute, and the step for it is skipped.
 */
#include "zavizadu/formwork/formwork_attrs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "zavizadu/drawing/object_walkers.h"
#include "zavizadu/drawing/shape_outline.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/formwork/formwork_names.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/lib_attr.h"
#include "appbase/text/unique_key.h"

namespace zavizadu {

namespace {

constexpr const char* kNoPassword = "";

class CDeleteWalker : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    document->DeleteObject(object);
    return true;
  }
};

// Prints the key without fraction or exponent, so 123456789012.0 becomes "123456789012" and the
// text in the name matches the number stored as a real.
std::string IdentityText(double key) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", key);
  return text;
}

}  // namespace

bool ObjectExists(const appbase::DocumentDriver& document, dt::reference object) {
  return object != 0 && document && document->Exists(object);
}

void DeleteWithObjects(const appbase::DocumentDriver& document, dt::reference& object) {
  if (object == 0 || !document) return;
  // The members go first, while the group still leads to them. The object itself may be gone after
  // the walk, hence the second existence test.
  CDeleteWalker().Walk(document, object, appbase::kAnyObject);
  if (document->Exists(object)) document->DeleteObject(object);
  object = 0;
}

std::string ReadFormworkName(dt::reference object, double nameType) {
  if (nameType < 1 || object == 0) return {};
  appbase::CLibAttr attr(nameType);
  std::string text;
  attr.GetTextOf(text, object, 0);
  // The base's marker for a missing text is turned into an empty string, so callers need only one
  // test.
  return text == appbase::kNoAttrText ? std::string() : text;
}

std::string StampFormworkName(dt::reference object, std::string& name, const FormworkAttrTypes& types) {
  if (types.name < 1) return name;
  // One key serves both attributes, so the name's text and the identity's real agree. The caller's
  // string is rewritten too, and must be kept if the name is needed later.
  const double key = appbase::NewUniqueKey();
  name = NameWithIdentity(name, IdentityText(key));
  const char* lat = GetLatPath().c_str();
  appbase::CLibAttr nameAttr(types.name);
  int a = nameAttr.FindOwn(object);
  nameAttr.SetTextAt(object, a, name.c_str(), lat, 0, true, kNoPassword);
  if (types.identity >= 1) {
    appbase::CLibAttr identity(types.identity, appbase::kAttrDouble);
    int b = identity.FindOwn(object);
    identity.SetValueAt(object, b, key, lat, 0, true, kNoPassword);
  }
  return name;
}

int ReadViewNumber(dt::reference object) {
  appbase::CLibAttr attr(kViewNumberAttr, appbase::kAttrDouble);
  if (attr.FindOwn(object) == 0) return -1;
  const double value = attr.GetRealOf(object, 0);
  // A NaN or infinite value must be turned away before the rounding and the cast to int.
  if (!std::isfinite(value)) return -1;
  // Rounds to the nearest whole number: 1.6 reads as 2 and -0.4 as 0, while 3.5 becomes 4 and is
  // refused with -1.
  const double rounded = std::floor(value + 0.5);
  return rounded >= 0 && rounded <= 3 ? static_cast<int>(rounded) : -1;
}

bool WriteViewNumber(dt::reference object, int view) {
  appbase::CLibAttr attr(kViewNumberAttr, appbase::kAttrDouble);
  int a = attr.FindOwn(object);
  return attr.SetValueAt(object, a, view, GetLatPath().c_str(), 0, true, kNoPassword);
}

void RemoveLibraryAttributes(const appbase::DocumentDriver& document, dt::reference& object, bool deleteObject) {
  if (!ObjectExists(document, object)) return;
  for (const double type : {kDrawingFormworkTypes.name, kMeshFormworkTypes.name, kCageFormworkTypes.name,
                            kOpeningFormworkTypes.name, kDrawingFormworkTypes.identity, kMeshFormworkTypes.identity,
                            kCageFormworkTypes.identity, kOpeningFormworkTypes.identity, kViewNumberAttr,
                            kDimIdentityAttr, kMarkerAttr, kHeightAttr}) {
    appbase::CLibAttr attr(type);
    attr.DeleteAll(object, type, 0, 0, 0, kNoPassword);
  }
  if (deleteObject) {
    document->DeleteObject(object);
    object = 0;
  }
}

bool CFormViewWalker::OnObject(const appbase::DocumentDriver& document, dt::reference object) {
  // Returning false ends the whole walk, not just this object. An empty wanted name skips the
  // test, which is how CollectViewGroups uses the walker.
  if (!wantedName.empty() && ReadFormworkName(object, nameType) != wantedName) return false;
  const int view = ReadViewNumber(object);
  if (view < 0 || view >= kViewCount) return view == kViewCount;  // 3 is accepted and kept in no view
  dt::reference& group = views[static_cast<std::size_t>(view)];
  // A view's group is made when its first object turns up, so a view without objects keeps
  // reference 0.
  if (group == 0) {
    document->BeginGroup(0);
    group = document->EndGroup();
  }
  document->AddToGroup(group, object);
  if (view == kViewTop) {
    ++topViewObjects;
    // When the top view holds several rectangles, the last one walked is kept.
    if (document->ObjectType(object) == kRectangleObjectType) topContour = object;
  }
  return true;
}

bool CollectViewGroups(const appbase::DocumentDriver& document, dt::reference object, ViewRefs& views) {
  // Cleared before the existence test, so a false answer for a missing object never leaves
  // references from an earlier call.
  views = ViewRefs{};
  if (!ObjectExists(document, object)) return false;
  CFormViewWalker walker;
  walker.Walk(document, object, appbase::kMacroObject);
  views = walker.views;
  AddViewCornerPoints(document, object, views);
  return views[0] != 0 || views[1] != 0 || views[2] != 0;
}

namespace {
constexpr double kCornerPointReach = 1.0;
}  // namespace

void AddViewCornerPoints(const appbase::DocumentDriver& document, dt::reference object, ViewRefs& views) {
  // The corner points were inserted beside each view's macro and carry no view number: each goes with
  // the view whose extent it marks, so that a view edited or replaced takes its points along.
  struct Box {
    std::size_t view;
    double x1, y1, x2, y2;
  };
  // The extents are measured before any point is joined, so a point added to a view cannot widen
  // the box that later points are compared with.
  std::vector<Box> boxes;
  for (std::size_t v = 0; v < views.size(); ++v) {
    if (views[v] == 0) continue;
    double x1, y1, x2, y2, w, h;
    appbase::GetObjectGabarit(document, views[v], x1, y1, x2, y2, w, h, false);
    boxes.push_back({v, x1, y1, x2, y2});
  }
  if (boxes.empty()) return;
  CPointObjWalker points;
  points.Walk(document, object, dt::POINT_OBJ);
  for (const WalkedPoint& p : points.points) {
    const Box* nearest = nullptr;
    double best = kCornerPointReach;
    for (const Box& b : boxes) {
      // Distance from the point to the box, 0 inside it or on its edge. For a box from 0 to 100
      // both ways, (100.6, 50) is 0.6 away and joins; (103, 104) gives 3 and 4, so 5, and is left
      // out.
      const double dx = std::max({b.x1 - p.x, 0.0, p.x - b.x2}), dy = std::max({b.y1 - p.y, 0.0, p.y - b.y2});
      const double d = std::hypot(dx, dy);
      // A point exactly at the reach still counts, and at equal distances the later view takes it.
      if (d <= best) best = d, nearest = &b;
    }
    if (nearest) document->AddToGroup(views[nearest->view], p.object);
  }
}

void GroupFormworkViews(const appbase::DocumentDriver& document, CFormworkEntry& entry, const FormworkAttrTypes& types) {
  if (!document) return;
  document->BeginGroup(0);
  const dt::reference group = document->EndGroup();
  bool any = false;
  for (const dt::reference view : entry.sourceViews) {
    if (!ObjectExists(document, view)) continue;
    document->AddToGroup(group, view);
    // A view that kept its name attribute would be found by CFormworkFinder as a carrier beside
    // the group, and the formwork would be listed more than once.
    for (const double type : {types.name, types.identity}) {
      if (type >= 1) appbase::CLibAttr(type).DeleteAll(view, type, 0, 0, 0, kNoPassword);
    }
    any = true;
  }
  // The views already lie in the new group by now, so the old one can lose its attributes, be
  // dissolved and then be deleted.
  if (ObjectExists(document, entry.formwork) && entry.formwork != group) {
    for (const double type : {types.name, types.identity}) {
      if (type >= 1) appbase::CLibAttr(type).DeleteAll(entry.formwork, type, 0, 0, 0, kNoPassword);
    }
    document->DissolveGroup(entry.formwork, 0);
    document->DeleteObject(entry.formwork);
  }
  entry.formwork = 0;
  if (!any) return;
  entry.formwork = group;
  // The record's name comes before the entry's own, which is used only when there is no record.
  // The stamped name goes back to the record alone; entry.name stays as it was.
  std::string name = entry.Record() ? entry.Record()->strName : entry.name;
  StampFormworkName(group, name, types);
  if (entry.Record()) entry.Record()->strName = name;
}

bool CFormworkFinder::OnObject(const appbase::DocumentDriver& /*document*/, dt::reference object) {
  carriers_.push_back(object);
  return true;
}

void CFormworkFinder::Collect(const FormworkAttrTypes& types) {
  carriers_.clear();
  names_.clear();
  if (types.name < 1) return;
  // The walk only gathers carriers through OnObject. Names are read and stamped afterwards, so the
  // attributes being walked are not rewritten during the walk.
  WalkAttrs(types.name);
  std::unordered_set<std::string> listed;
  for (const dt::reference carrier : carriers_) {
    std::string name = ReadFormworkName(carrier, types.name);
    // The first carrier of a name keeps it and a later one is stamped anew: of two "K-1~5", the
    // second may become "K-1~8". Collecting can therefore change the document.
    if (!listed.insert(name).second) {
      StampFormworkName(carrier, name, types);
      listed.insert(name);
    }
    names_.emplace_back(name, carrier);
  }
}

std::vector<std::string> CFormworkFinder::NameTexts() const {
  std::vector<std::string> out;
  out.reserve(names_.size());
  for (const auto& [name, object] : names_) out.push_back(name);
  return out;
}

}  // namespace zavizadu
