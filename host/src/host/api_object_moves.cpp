#include <cmath>

#include "host/api_model.h"
#include "hostapi/object_moves.h"
#include "host/motion/object_copy.h"
#include "host/motion/object_motion.h"
#include "host/motion/object_stretch.h"

namespace dt {
namespace {

host::Group* FindGroup(reference group) { return api::Docs().FindGroup(api::GroupRef(group)); }

// The top-level objects a reference stands for: a group's objects (with a temporary group's own), or
// the object itself.
std::vector<host::ObjectRef> Roots(reference ref) {
  if (host::Group* g = FindGroup(ref)) {
    std::vector<host::ObjectRef> roots = g->objects;
    for (const auto& o : g->pending) {
      if (!o.owner) roots.push_back(o.ref);
    }
    return roots;
  }
  return {api::ObjectRef(ref)};
}

bool MoveAll(reference ref, const host::Motion& motion) {
  // An empty group moves: there is nothing to move.
  return host::MoveWithParts(api::Docs(), Roots(ref), motion) || FindGroup(ref) != nullptr;
}

}  // namespace

bool MoveGroup(reference group, double dx, double dy) {
  api::GeometryChanging(group);
  if (!FindGroup(group)) return false;
  const host::Transform t = api::Current();
  const host::Pt o = t.Apply({0, 0});
  const host::Pt d = t.Apply({dx, dy});
  return MoveAll(group, host::Motion{{}, 0, d.x - o.x, d.y - o.y});
}

bool RotateObj(reference object, double xc, double yc, double angle) {
  api::GeometryChanging(object);
  const host::Pt c = api::Current().Apply({xc, yc});
  return MoveAll(object, host::Motion{c, angle, 0, 0});
}

bool TransformObj(reference objectOrGroup) {
  api::GeometryChanging(objectOrGroup);
  const host::Transform t = api::Current();
  if (t.mirror) return false;  // a mirrored frame moves nothing: objects keep their turning sense
  if (t.scale == 1 && t.sx == 1 && t.sy == 1) return MoveAll(objectOrGroup, host::Motion{{}, t.angle, t.x, t.y});
  const std::vector<host::ObjectRef> roots = Roots(objectOrGroup);
  // An empty group is transformed: there is nothing in it. A refused stretch is false.
  if (api::Docs().WithParts(roots).empty()) return FindGroup(objectOrGroup) != nullptr;
  return host::TransformWithParts(api::Docs(), roots, t);
}

bool MirrorGroup(reference group, double x1, double y1, double x2, double y2) {
  api::GeometryChanging(group);
  if (!FindGroup(group)) return false;
  const host::Transform t = api::Current();
  const host::Pt a = t.Apply({x1, y1}), b = t.Apply({x2, y2});
  if (a == b) return false;
  const host::Mirror mirror{a, std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.14159265358979323846};
  host::MirrorWithParts(api::Docs(), Roots(group), mirror);
  return true;
}

reference CopyObj(reference object, double xc, double yc, double angle, double dx, double dy) {
  const host::Transform t = api::Current();
  const host::Pt c = t.Apply({xc, yc});
  const host::Pt o = t.Apply({0, 0});
  const host::Pt d = t.Apply({dx, dy});
  // A library's copy takes no specification objects: the libraries attach their own to each copy.
  host::CopyNames names;
  return host::CopyWithParts(api::Docs(), api::ObjectRef(object), host::Motion{c, angle, d.x - o.x, d.y - o.y}, names)
      .value();
}

}  // namespace dt
