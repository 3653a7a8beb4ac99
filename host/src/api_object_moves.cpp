#include <unordered_map>

#include "host_state.h"
#include "hostapi/object_moves.h"
#include "motion/object_motion.h"

namespace dt {
namespace {

using host::State;

host::Group* FindGroup(reference group) { return State::Get().FindGroup(group); }

// The top-level objects a reference stands for: a group's objects (with a temporary group's own), or
// the object itself.
std::vector<reference> Roots(reference ref) {
  if (host::Group* g = FindGroup(ref)) {
    std::vector<reference> roots = g->objects;
    for (const auto& o : g->pending) {
      if (o.owner == 0) roots.push_back(o.ref);
    }
    return roots;
  }
  if (State::Get().FindObject(ref)) return {ref};
  return {};
}

bool MoveAll(reference ref, const host::Motion& motion) {
  auto& state = State::Get();
  const auto roots = Roots(ref);
  if (roots.empty()) return FindGroup(ref) != nullptr;
  for (host::Object* o : host::ObjectsWithParts(state, roots)) host::MoveObjectData(*o, motion);
  return true;
}

}  // namespace

bool MoveGroup(reference group, double dx, double dy) {
  if (!FindGroup(group)) return false;
  const host::Transform t = State::Get().Current();
  const host::Pt o = t.Apply({0, 0});
  const host::Pt d = t.Apply({dx, dy});
  return MoveAll(group, host::Motion{{}, 0, d.x - o.x, d.y - o.y});
}

bool RotateObj(reference object, double xc, double yc, double angle) {
  const host::Pt c = State::Get().Current().Apply({xc, yc});
  return MoveAll(object, host::Motion{c, angle, 0, 0});
}

reference CopyObj(reference object, double xc, double yc, double angle, double dx, double dy) {
  auto& state = State::Get();
  const host::Object* source = state.FindObject(object);
  if (!source || !state.Active()) return 0;
  const host::Transform t = state.Current();
  const host::Pt c = t.Apply({xc, yc});
  const host::Pt o = t.Apply({0, 0});
  const host::Pt d = t.Apply({dx, dy});
  const host::Motion motion{c, angle, d.x - o.x, d.y - o.y};
  // Copies first, so that adding them cannot disturb the objects being read.
  std::vector<host::Object> copies;
  for (host::Object* part : host::ObjectsWithParts(state, {object})) copies.push_back(*part);
  std::unordered_map<reference, reference> renamed;
  reference root = 0;
  for (auto& copy : copies) {
    const reference old = copy.ref;
    const bool isRoot = old == object;
    host::MoveObjectData(copy, motion);
    if (isRoot) {
      copy.owner = 0;  // Add puts it into the open macro, if any
    } else {
      auto it = renamed.find(copy.owner);
      if (it == renamed.end()) continue;  // a part listed before its owner cannot happen: owners come first
      copy.owner = it->second;
    }
    copy.view = 0;
    const reference added = state.Add(std::move(copy));
    if (!added) return 0;
    renamed[old] = added;
    if (isRoot) root = added;
  }
  return root;
}

}  // namespace dt
