// Merging one group into another: a drawing made as a group of its own joins the group it belongs to.
#include <algorithm>
#include <unordered_set>

#include "host/model/document_set.h"

namespace host {

bool Documents::MergeGroup(GroupRef into, GroupRef from) {
  Group* target = FindGroup(into);
  Group* source = FindGroup(from);
  if (!target || !source || target == source) return false;
  Document* doc = Find(target->document);
  if (!doc) return false;
  // Objects drawn into the temporary source live in it: they move to where the target keeps its own.
  for (auto& o : source->pending.TakeAll()) {
    const bool waits = target->temporary;
    Object& moved = waits ? target->pending.Append(std::move(o)) : doc->objects.Append(std::move(o));
    objects_.Set(moved.ref, ObjectPlace{&moved, doc, waits ? target : nullptr});
  }
  // A group of the same document stays a member of its own, beside the objects it brought.
  if (source->document == target->document &&
      std::ranges::none_of(target->nested, [&](const Group::Nested& n) { return n.group == from; })) {
    target->nested.push_back({from, target->objects.size()});
    source->within.push_back(into);
  }
  for (ObjectRef o : source->objects) {
    if (IsMember(into, o)) continue;
    target->objects.push_back(o);
    NoteMember(into, o);
  }
  return true;
}

void Documents::Unnest(const Group& group) {
  for (GroupRef parent : group.within) {
    if (Group* p = FindGroup(parent)) std::erase_if(p->nested, [&](const Group::Nested& n) { return n.group == group.ref; });
  }
  for (const Group::Nested& n : group.nested) {
    if (Group* child = FindGroup(n.group)) std::erase(child->within, group.ref);
  }
}

std::vector<dt::reference> Documents::GroupMembers(GroupRef group) {
  std::vector<dt::reference> out;
  Group* g = FindGroup(group);
  if (!g) return out;
  // An object a nested group holds is told through that group.
  std::unordered_set<ObjectRef> told;
  for (const Group::Nested& n : g->nested) {
    if (const Group* child = FindGroup(n.group)) told.insert(child->objects.begin(), child->objects.end());
  }
  std::size_t next = 0;
  const auto groupsUpTo = [&](std::size_t at) {
    for (; next < g->nested.size() && g->nested[next].at <= at; ++next) out.push_back(g->nested[next].group.value());
  };
  for (std::size_t i = 0; i < g->objects.size(); ++i) {
    groupsUpTo(i);
    if (!told.contains(g->objects[i])) out.push_back(g->objects[i].value());
  }
  groupsUpTo(g->objects.size());
  return out;
}

}  // namespace host
