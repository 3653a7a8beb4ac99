#include <algorithm>
#include <cmath>

#include "host/api_model.h"
#include "hostapi/object_moves.h"
#include "hostapi/symmetry.h"
#include "host/motion/object_motion.h"

namespace dt {
namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

}  // namespace

reference SymmetryObj(reference objectOrGroup, double x1, double y1, double x2, double y2, bool copy) {
  api::GeometryChanging(objectOrGroup);
  auto& docs = api::Docs();
  const host::Transform t = api::Current();
  const host::Pt a = t.Apply({x1, y1}), b = t.Apply({x2, y2});
  if (a == b) return 0;
  const host::Mirror mirror{a, std::atan2(b.y - a.y, b.x - a.x) * kDegrees};
  host::Group* group = docs.FindGroup(api::GroupRef(objectOrGroup));
  std::vector<host::ObjectRef> roots;
  if (group != nullptr) {
    // A temporary group lists its own top-level objects among its members too: each is taken once.
    roots = group->objects;
    for (const auto& o : group->pending) {
      if (!o.owner && std::find(roots.begin(), roots.end(), o.ref) == roots.end()) roots.push_back(o.ref);
    }
  } else {
    roots.push_back(api::ObjectRef(objectOrGroup));
    if (!docs.FindObject(roots.front())) return 0;
  }
  if (!copy) {
    host::MirrorWithParts(docs, roots, mirror);
    return objectOrGroup;
  }
  // Copies of every root first, then the reflection of the copies only.
  std::vector<host::ObjectRef> copies;
  for (const host::ObjectRef& root : roots) {
    const reference made = CopyObj(root.value(), 0, 0, 0, 0, 0);
    if (made != 0) copies.push_back(api::ObjectRef(made));
  }
  if (copies.empty()) return 0;
  host::MirrorWithParts(docs, copies, mirror);
  return copies.back().value();
}

}  // namespace dt
