#include <algorithm>
#include <map>
#include <memory>
#include <unordered_set>

#include "host/api_model.h"
#include "hostapi/clear_region.h"
#include "host/region/document_clear.h"
#include "host/region/region_clip.h"
#include "host/motion/object_stretch.h"
#include "host/motion/view_carry.h"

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

// The outline's region and the objects it is drawn of, which are never cut. The region lies in the
// view of the outline's first piece (a piece of another view is carried into it through the sheet).
struct Outline {
  std::vector<const host::Object*> edges;
  std::unordered_set<host::ObjectRef> own;
  const host::Document* document = nullptr;
  host::ViewRef view;
  std::vector<host::Object> carried;  // pieces of other views, in the outline's view
};

// The pieces of the outline as objects of the view `into`; none where one cannot be carried there.
std::vector<host::Object> CarriedEdges(const Outline& outline, host::ViewRef into) {
  std::vector<host::Object> edges;
  for (const host::Object* e : outline.edges) {
    host::Object piece = *e;
    if (e->view != into && outline.document &&
        !host::TransformObjectData(piece, host::FrameBetweenViews(*outline.document, e->view, into)))
      continue;
    piece.view = into;
    edges.push_back(std::move(piece));
  }
  return edges;
}

std::vector<const host::Object*> Pointers(const std::vector<host::Object>& objects) {
  std::vector<const host::Object*> out;
  for (const auto& o : objects) out.push_back(&o);
  return out;
}

Outline OutlineOf(const std::vector<host::ObjectRef>& roots) {
  Outline out;
  for (const host::Object* o : api::Docs().WithParts(roots)) {
    out.edges.push_back(o);
    out.own.insert(o->ref);
  }
  if (out.edges.empty()) return out;
  out.document = api::Docs().Locate(out.edges.front()->ref).document;
  out.view = out.edges.front()->view;
  if (std::ranges::any_of(out.edges, [&](const host::Object* e) { return e->view != out.view; })) {
    out.carried = CarriedEdges(out, out.view);
    out.edges = Pointers(out.carried);
  }
  return out;
}

// Cuts the region out of the objects (parts included) of the roots, each where the region stands in
// its own view; with `onlyItsView` the objects of other views than the outline's are left.
void CutAll(const Outline& outline, const host::region::Region& region, const std::vector<host::ObjectRef>& roots,
            int mode, bool onlyItsView) {
  auto& docs = api::Docs();
  std::vector<host::ObjectRef> targets;
  for (const host::Object* o : docs.WithParts(roots)) {
    if (o->type != MACRO_OBJ && !outline.own.count(o->ref) && (!onlyItsView || o->view == outline.view))
      targets.push_back(o->ref);
  }
  // The region as it lies in each other view the objects are drawn in, made once per view.
  std::map<host::ViewRef, std::unique_ptr<host::region::Region>> elsewhere;
  std::vector<std::vector<host::Object>> carriedEdges;
  const auto regionIn = [&](host::ViewRef view) -> const host::region::Region& {
    if (view == outline.view || !outline.document) return region;
    auto& made = elsewhere[view];
    if (!made) {
      carriedEdges.push_back(CarriedEdges(outline, view));
      made = std::make_unique<host::region::Region>(Pointers(carriedEdges.back()));
    }
    return *made;
  };
  for (host::ObjectRef ref : targets) {
    host::Object* o = docs.FindObject(ref);
    if (!o) continue;
    auto left = regionIn(o->view).Cut(*o, mode == kKeepInside);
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

// Whether any object of the list (not the outline's own, no macro) meets the outline's box; an object
// of another view is taken as meeting it (its view may place it anywhere).
bool AnyMeets(const Outline& outline, const std::vector<host::Object*>& objects) {
  const host::region::OutlineBox box(outline.edges);
  for (const host::Object* obj : objects) {
    if (obj->type != MACRO_OBJ && !outline.own.count(obj->ref) && (obj->view != outline.view || box.Meets(*obj)))
      return true;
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
  if (mode == kClearInside && !AnyMeets(o, docs.WithParts(roots))) return true;
  const host::region::Region region(o.edges);
  if (region.Empty()) return true;
  CutAll(o, region, roots, mode, false);
  return true;
}

// The whole drawing is cut only in the view the outline lies in: a break line of a detail view leaves
// the main view's lines under it on the sheet, or at the same numbers of their own view, whole.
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
        if (obj.type != MACRO_OBJ && obj.view == o.view && !o.own.count(obj.ref) && box.Meets(obj)) return true;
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
  CutAll(o, region, tops, mode, true);
  return true;
}

}  // namespace dt
