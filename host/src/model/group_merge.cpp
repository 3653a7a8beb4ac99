// Merging one group into another: a drawing made as a group of its own joins the group it belongs to.
#include <algorithm>

#include "model/documents.h"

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
  for (ObjectRef o : source->objects) {
    if (IsMember(into, o)) continue;
    target->objects.push_back(o);
    NoteMember(into, o);
  }
  return true;
}

}  // namespace host
