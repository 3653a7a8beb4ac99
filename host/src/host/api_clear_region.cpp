#include <unordered_set>

#include "host/api_model.h"
#include "hostapi/clear_region.h"
#include "host/region/document_clear.h"
#include "host/region/region_clip.h"

namespace dt {
namespace {

// The top-level members of a group, or the object itself.
std::vector<host::ObjectRef> RootsOf(reference groupOrObject) {
  auto& docs = api::Docs();
  std::vector<host::ObjectRef> roots;
  if (const host::Group* g = docs.FindGroup(api::GroupRef(groupOrObject))) {
    roots = g->objects;
    for (const auto& o : g->pending) {
      if (!o.owner) roots.push_back(o.ref);
    }
  } else if (docs.FindObject(api::ObjectRef(groupOrObject))) {
    roots.push_back(api::ObjectRef(groupOrObject));
  }
  return roots;
}

// The outline's region and the objects it is drawn of, which are never cut.
struct Outline {
  std::vector<const host::Object*> edges;
  std::unordered_set<host::ObjectRef> own;
};

Outline OutlineOf(const std::vector<host::ObjectRef>& roots) {
  Outline out;
  for (const host::Object* o : api::Docs().WithParts(roots)) {
    out.edges.push_back(o);
    out.own.insert(o->ref);
  }
  return out;
}

void CutAll(const host::region::Region& region, const std::unordered_set<host::ObjectRef>& own,
            const std::vector<host::ObjectRef>& roots, int mode) {
  auto& docs = api::Docs();
  std::vector<host::ObjectRef> targets;
  for (const host::Object* o : docs.WithParts(roots)) {
    if (o->type != MACRO_OBJ && !own.count(o->ref)) targets.push_back(o->ref);
  }
  for (host::ObjectRef ref : targets) {
    host::Object* o = docs.FindObject(ref);
    if (!o) continue;
    auto left = region.Cut(*o, mode == kKeepInside);
    if (!left) continue;
    docs.GeometryChanged(ref);
    if (left->empty()) {
      docs.Delete(ref);
      continue;
    }
    if (std::holds_alternative<host::CircleData>(o->data)) o->type = ARC_OBJ;
    // What is left of a rectangle is no rectangle.
    if (o->type == RECTANGLE_OBJ) o->type = POLYLINE_OBJ;
    o->data = std::move(left->front());
    for (std::size_t i = 1; i < left->size(); ++i) {
      host::Object piece = *o;
      piece.data = std::move((*left)[i]);
      docs.AddBeside(std::move(piece), ref);
    }
  }
}

// Whether any object of the list (not the outline's own, no macro) meets the outline's box.
bool AnyMeets(const host::region::OutlineBox& box, const std::unordered_set<host::ObjectRef>& own,
              const std::vector<host::Object*>& objects) {
  for (const host::Object* obj : objects) {
    if (obj->type != MACRO_OBJ && !own.count(obj->ref) && box.Meets(*obj)) return true;
  }
  return false;
}

}  // namespace

bool ClearRegion(reference group, reference outline, int mode) {
  auto& docs = api::Docs();
  if ((mode != kClearInside && mode != kKeepInside) || !docs.FindGroup(api::GroupRef(group))) return false;
  const std::vector<host::ObjectRef> outlineRoots = RootsOf(outline);
  if (outlineRoots.empty()) return false;
  const Outline o = OutlineOf(outlineRoots);
  const std::vector<host::ObjectRef> roots = RootsOf(group);
  // Clearing the inside leaves every object clear of the outline's box as it is: when that is all of
  // them, no region is built (the polygon work is the cost of a clearing).
  if (mode == kClearInside && !AnyMeets(host::region::OutlineBox(o.edges), o.own, docs.WithParts(roots))) return true;
  const host::region::Region region(o.edges);
  if (region.Empty()) return true;
  CutAll(region, o.own, roots, mode);
  return true;
}

bool ClearRegionOfDocument(reference outline, int mode) {
  auto& docs = api::Docs();
  const host::Document* doc = docs.Active();
  if (!doc) return false;
  // The gathering group's reference, taken whether or not anything is cut, so that what is drawn
  // next is numbered the same either way.
  docs.NewObjectRef();
  if (mode != kClearInside && mode != kKeepInside) return false;
  const std::vector<host::ObjectRef> outlineRoots = RootsOf(outline);
  if (outlineRoots.empty()) return false;
  const Outline o = OutlineOf(outlineRoots);
  // Clearing the inside leaves every object clear of the outline's box as it is: when that is all of
  // them, neither is the region built nor the drawing walked with its parts.
  if (mode == kClearInside) {
    const host::region::OutlineBox box(o.edges);
    const auto mayCut = [&](const host::ObjectList& list) {
      for (const auto& obj : list) {
        if (obj.type != MACRO_OBJ && !o.own.count(obj.ref) && box.Meets(obj)) return true;
      }
      return false;
    };
    // Parts of the drawing's macros may still wait in a temporary group.
    bool any = mayCut(doc->objects);
    for (const auto& [ref, g] : docs.Groups()) any = any || (g.document == doc->ref && mayCut(g.pending));
    if (!any) return true;
  }
  const host::region::Region region(o.edges);
  if (region.Empty()) return true;
  std::vector<host::ObjectRef> tops;
  for (const auto& obj : doc->objects) {
    if (!obj.owner) tops.push_back(obj.ref);
  }
  CutAll(region, o.own, tops, mode);
  return true;
}

}  // namespace dt
