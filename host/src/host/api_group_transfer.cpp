#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "host/api_model.h"
#include "host/motion/object_copy.h"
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
  // A specification object goes along with the geometry it names; one that names nothing else moves
  // with it.
  std::vector<host::Object>& spcs = api::Session().handedOverSpcs;
  spcs.clear();
  api::Session().handedOverFrom = docs.ActiveRef();
  api::Session().handedOverCopy = (flags & kTransferCopy) != 0;
  std::unordered_set<std::int64_t> handed, carried;
  for (const host::Object& o : waiting) handed.insert(o.ref.value());
  std::vector<host::ObjectRef> wholly;
  for (const host::Object& o : waiting) {
    for (const host::Object* spc : docs.SpcNaming(o.ref)) {
      if (!carried.insert(spc->ref.value()).second) continue;
      spcs.push_back(*spc);
      const auto& named = std::get<host::SpcObjectData>(spc->data).geometry;
      if (std::all_of(named.begin(), named.end(), [&](host::ObjectRef r) { return handed.count(r.value()) > 0; }))
        wholly.push_back(spc->ref);
    }
  }
  if (!(flags & kTransferCopy)) {
    docs.DeleteAll(roots);
    docs.DeleteAll(wholly);
  }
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
  // A specification object handed over with what it names is pasted as that copy's: it names the
  // pasted objects (its leaders the pasted leaders), and is not copied a second time below.
  host::CopyNames pasted;
  for (const auto& [old, copy] : renamed) pasted.emplace_back(host::ObjectRef{static_cast<dt::reference>(old)}, copy);
  host::CarryCopiedSpecifications(docs, pasted);
  std::vector<host::Object>& spcs = api::Session().handedOverSpcs;
  // A copy within its own document takes no specification objects: the copier attaches its own.
  const bool sameDocumentCopy = api::Session().handedOverCopy && api::Session().handedOverFrom == docs.ActiveRef();
  if (!sameDocumentCopy) {
    for (host::Object spc : spcs) {
      if (renamed.count(spc.ref.value())) continue;
      auto& data = std::get<host::SpcObjectData>(spc.data);
      std::vector<host::ObjectRef> named;
      for (const host::ObjectRef r : data.geometry) {
        const auto it = renamed.find(r.value());
        if (it != renamed.end()) named.push_back(it->second);
      }
      if (named.empty()) continue;
      data.geometry = std::move(named);
      // Its leaders and its position number stay with the original.
      data.leaders.clear();
      data.position = 0;
      spc.owner = {};
      spc.view = {};
      spc.ref = api::Model().refs.New<host::ObjectRef>();
      docs.Append(*docs.Active(), std::move(spc));
    }
  }
  if (!keep) {
    attributes.clear();
    spcs.clear();
    waiting.clear();
  }
  return group.value();
}

}  // namespace

reference TakeOverGroup() { return TakeOver(false); }

reference CopyHandedOver() { return TakeOver(true); }

}  // namespace dt
