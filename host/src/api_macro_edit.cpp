#include <unordered_set>

#include "host_state.h"
#include "hostapi/macro_edit.h"

namespace dt {
namespace {

using host::State;

bool IsMacro(reference macro) {
  const host::Object* o = State::Get().FindObject(macro);
  return o && o->type == MACRO_OBJ;
}

}  // namespace

bool OpenMacro(reference macro) {
  if (!IsMacro(macro)) return false;
  host::OpenObject open;
  open.type = MACRO_OBJ;
  open.macro = macro;
  State::Get().openObjects.push_back(open);
  return true;
}

bool AddObjectToMacro(reference macro, reference objectOrGroup) {
  auto& state = State::Get();
  if (!IsMacro(macro)) return false;
  std::unordered_set<reference> adopted;
  if (auto g = state.groups.find(objectOrGroup); g != state.groups.end()) {
    adopted.insert(g->second.objects.begin(), g->second.objects.end());
    for (const auto& o : g->second.pending) adopted.insert(o.ref);
  } else {
    adopted.insert(objectOrGroup);
  }
  adopted.erase(macro);
  // One pass over each store: groups of thousands of objects stay linear.
  auto adopt = [&](std::vector<host::Object>& store) {
    for (auto& o : store) {
      if (o.owner == 0 && adopted.count(o.ref)) o.owner = macro;
    }
  };
  for (auto& [ref, doc] : state.documents) adopt(doc->objects);
  for (auto& [ref, group] : state.groups) adopt(group.pending);
  return true;
}

}  // namespace dt
