/*
 * Gathers object references by walking a group or the whole document with one collecting walker.
 * The first-object and counting functions build on ObjectsOfKind, so both walk the whole group.
 */
#include "distribu/layout/object_walks.h"

#include "appbase/host/obj_walkers.h"

namespace distribu {
namespace {

class CDistribuKindWalker final : public appbase::CObjWalker {
 public:
  explicit CDistribuKindWalker(int kind) : kind_(kind) {}
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    // Kind 0 switches the filter off; DocumentObjects relies on it.
    if (kind_ == 0 || document->ObjectType(object) == kind_) found.push_back(object);
    return true;
  }
  std::vector<dt::reference> found;

 private:
  int kind_;
};

}  // namespace

// An empty document or group 0 gives an empty list, so FirstObjectOfKind returns 0 and
// CountObjectsOfKind returns 0.
std::vector<dt::reference> ObjectsOfKind(const appbase::DocumentDriver& document, dt::reference group, int kind) {
  CDistribuKindWalker walker(kind);
  if (document && group != 0) walker.WalkGroup(document, group, 0);
  return walker.found;
}

std::vector<dt::reference> DocumentObjects(const appbase::DocumentDriver& document) {
  CDistribuKindWalker walker(0);
  if (document) walker.Walk(document, 0, 0);
  return walker.found;
}

dt::reference FirstObjectOfKind(const appbase::DocumentDriver& document, dt::reference group, int kind) {
  const std::vector<dt::reference> objects = ObjectsOfKind(document, group, kind);
  return objects.empty() ? 0 : objects.front();
}

int CountObjectsOfKind(const appbase::DocumentDriver& document, dt::reference group, int kind) {
  return static_cast<int>(ObjectsOfKind(document, group, kind).size());
}

}  // namespace distribu
