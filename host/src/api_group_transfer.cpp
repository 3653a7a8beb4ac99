#include <unordered_map>
#include <unordered_set>

#include "api_model.h"
#include "hostapi/group_transfer.h"

namespace dt {

bool HandOverGroup(reference group, int flags) {
  auto& docs = api::Docs();
  const host::Group* g = docs.FindGroup(api::GroupRef(group));
  if (!g) return false;
  std::vector<host::ObjectRef> roots = g->objects;
  for (const auto& o : g->pending) {
    if (!o.owner) roots.push_back(o.ref);
  }
  // A member that is a part of another member's macro travels with that macro: as a root of its own it
  // would come before its macro and be lost when the buffer is pasted.
  const std::unordered_set<std::int64_t> members = [&] {
    std::unordered_set<std::int64_t> refs;
    for (const host::ObjectRef r : roots) refs.insert(r.value());
    return refs;
  }();
  std::erase_if(roots, [&](host::ObjectRef r) {
    const host::Object* o = docs.FindObject(r);
    for (o = o && o->owner ? docs.FindObject(o->owner) : nullptr; o; o = o->owner ? docs.FindObject(o->owner) : nullptr) {
      if (members.count(o->ref.value())) return true;
    }
    return false;
  });
  if (roots.empty()) return false;
  std::vector<host::Object>& waiting = api::Session().handedOver;
  std::vector<host::Attribute>& attributes = api::Session().handedOverAttributes;
  waiting.clear();
  attributes.clear();
  for (const host::Object* o : docs.WithParts(roots)) waiting.push_back(*o);
  if (flags & kTransferAttributes) {
    for (const host::Object& o : waiting) {
      const host::Document* holder = docs.HolderOfAny(o.ref.value());
      if (!holder) continue;
      for (const host::Attribute& a : holder->attributes)
        if (a.owner && a.owner.value() == o.ref.value()) attributes.push_back(a);
    }
  }
  if (!(flags & kTransferCopy)) docs.DeleteAll(roots);
  return true;
}

namespace {

reference TakeOver(bool keep) {
  auto& docs = api::Docs();
  std::vector<host::Object>& waiting = api::Session().handedOver;
  if (waiting.empty() || !docs.Active()) return 0;
  const host::Group* g = docs.NewGroup(true);
  if (!g) return 0;
  const host::GroupRef group = g->ref;
  // Roots come before their parts, so each part finds its macro's new reference.
  std::unordered_map<std::int64_t, host::ObjectRef> renamed;
  for (host::Object o : waiting) {
    const host::ObjectRef old = o.ref;
    const bool part = static_cast<bool>(o.owner);
    if (part) {
      const auto it = renamed.find(o.owner.value());
      if (it == renamed.end()) continue;
      o.owner = it->second;
    }
    o.view = {};
    renamed[old.value()] = docs.Add(std::move(o));
  }
  docs.EndGroup();
  std::vector<host::Attribute>& attributes = api::Session().handedOverAttributes;
  for (host::Attribute a : attributes) {
    const auto it = renamed.find(a.owner.value());
    if (it == renamed.end()) continue;
    a.owner = it->second;
    a.ref = api::Model().refs.New<host::AttributeRef>();
    docs.AddAttribute(*docs.Active(), std::move(a));
  }
  if (!keep) {
    attributes.clear();
    waiting.clear();
  }
  return group.value();
}

}  // namespace

reference TakeOverGroup() { return TakeOver(false); }

reference CopyHandedOver() { return TakeOver(true); }

}  // namespace dt
