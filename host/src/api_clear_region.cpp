/*
 * Cuts the objects of a group by an outline and removes what lies inside it or, in the other mode,
 * outside. The outline's parts form a region, the objects to cut are gathered as references, and
 * each is then replaced by the pieces left of it. The first piece stays in the original object, so
 * its reference lives on; further pieces become new objects beside it.
 */
#include <unordered_set>

#include "api_model.h"
#include "hostapi/clear_region.h"
#include "region/region_clip.h"

namespace dt {
namespace {

// The top-level members of a group, or the object itself.
std::vector<host::ObjectRef> RootsOf(reference groupOrObject) {
  auto& docs = api::Docs();
  std::vector<host::ObjectRef> roots;
  if (const host::Group* g = docs.FindGroup(api::GroupRef(groupOrObject))) {
    roots = g->objects;
    // Pending objects count as members too; one with an owner is a part and no root.
    for (const auto& o : g->pending) {
      if (!o.owner) roots.push_back(o.ref);
    }
  } else if (docs.FindObject(api::ObjectRef(groupOrObject))) {
    roots.push_back(api::ObjectRef(groupOrObject));
  }
  return roots;
}

}  // namespace

bool ClearRegion(reference group, reference outline, int mode) {
  auto& docs = api::Docs();
  if ((mode != kClearInside && mode != kKeepInside) || !docs.FindGroup(api::GroupRef(group))) return false;
  const std::vector<host::ObjectRef> outlineRoots = RootsOf(outline);
  if (outlineRoots.empty()) return false;
  std::vector<const host::Object*> edges;
  std::unordered_set<host::ObjectRef> own;
  for (const host::Object* o : docs.WithParts(outlineRoots)) {
    edges.push_back(o);
    own.insert(o->ref);
  }
  const host::region::Region region(edges);
  // An outline that forms no region leaves the group unchanged, and that counts as success.
  if (region.Empty()) return true;
  // References and not pointers, because the loop below deletes and adds objects; each is looked
  // up anew there.
  std::vector<host::ObjectRef> targets;
  for (const host::Object* o : docs.WithParts(RootsOf(group))) {
    // A macro is not cut itself, only its parts are. The outline's own objects are spared even
    // when they belong to the group.
    if (o->type != MACRO_OBJ && !own.count(o->ref)) targets.push_back(o->ref);
  }
  for (host::ObjectRef ref : targets) {
    host::Object* o = docs.FindObject(ref);
    if (!o) continue;
    auto left = region.Cut(*o, mode == kKeepInside);
    // No value means the object stays as it is; an empty list means nothing is left of it, and it
    // is deleted.
    if (!left) continue;
    if (left->empty()) {
      docs.Delete(ref);
      continue;
    }
    // Must run before the data is replaced, as it looks at the old data to see that the object was
    // a circle.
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
  return true;
}

}  // namespace dt
