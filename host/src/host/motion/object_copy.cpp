#include "host/motion/object_copy.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "host/model/drawing_context.h"

namespace host {
namespace {

// The view every copy is drawn in, or none where each keeps its source's: a copy into an open macro
// is drawn with that macro, one from another document in the current view.
std::optional<ViewRef> CommonView(Documents& docs, const ObjectPlace& source) {
  if (const DrawingContext* context = docs.ActiveContext()) {
    if (const ObjectRef macro = context->InnermostMacro()) {
      if (const Object* m = docs.FindObject(macro)) return m->view;
    }
  }
  if (source.document != docs.Active()) return ViewRef{};
  return std::nullopt;
}

}  // namespace

ObjectRef CopyWithParts(Documents& docs, ObjectRef source, const Motion& motion, CopyNames& names) {
  const ObjectPlace place = docs.Locate(source);
  if (!place || !docs.Active()) return {};
  // Copies first, so that adding them cannot disturb the objects being read. Owners come before their
  // parts.
  std::vector<Object> copies;
  for (const Object* part : docs.WithParts({source})) copies.push_back(*part);
  const std::optional<ViewRef> view = CommonView(docs, place);
  std::unordered_map<ObjectRef, ObjectRef> renamed;
  ObjectRef root;
  for (auto& copy : copies) {
    const ObjectRef old = copy.ref;
    const bool isRoot = old == source;
    MoveObjectData(copy, motion);
    if (isRoot) {
      copy.owner = {};  // Add puts it into the open macro, if any
    } else {
      auto it = renamed.find(copy.owner);
      if (it == renamed.end()) continue;
      copy.owner = it->second;
    }
    if (view) copy.view = *view;
    const ObjectRef added = docs.Add(std::move(copy));
    if (!added) return {};
    renamed[old] = added;
    names.emplace_back(old, added);
    if (isRoot) root = added;
  }
  return root;
}

std::size_t CarryCopiedSpecifications(Documents& docs, const CopyNames& names) {
  const std::unordered_map<ObjectRef, ObjectRef> renamed(names.begin(), names.end());
  const auto copiesOf = [&](const std::vector<ObjectRef>& refs) {
    std::vector<ObjectRef> copies;
    for (const ObjectRef r : refs)
      if (const auto it = renamed.find(r); it != renamed.end()) copies.push_back(it->second);
    return copies;
  };
  std::size_t carried = 0;
  for (const auto& [source, copy] : names) {
    Object* spc = docs.FindObject(copy);
    auto* data = spc ? std::get_if<SpcObjectData>(&spc->data) : nullptr;
    if (!data) continue;
    std::vector<ObjectRef> geometry = copiesOf(data->geometry);
    // Copied alone it still names what its source names.
    if (geometry.empty()) continue;
    // What was left behind keeps its own object: naming it here too would count it twice.
    data->geometry = std::move(geometry);
    data->leaders = copiesOf(data->leaders);
    docs.NoteSpc(*spc);
    ++carried;
  }
  return carried;
}

std::size_t CopySpecifications(Documents& docs, const CopyNames& names) {
  Document* doc = docs.Active();
  if (!doc) return 0;
  // A specification object copied with what it names becomes the copies' own first, so that it names
  // no original when the copies' sources are looked up below.
  CarryCopiedSpecifications(docs, names);
  std::unordered_map<ObjectRef, ObjectRef> renamed(names.begin(), names.end());
  // Each specification object once, in the order the copies meet it, so that the file's order does
  // not follow a hash.
  std::vector<ObjectRef> naming;
  std::unordered_set<ObjectRef> met;
  for (const auto& [source, copy] : names) {
    for (const Object* spc : docs.SpcNaming(source)) {
      const ObjectPlace place = docs.Locate(spc->ref);
      // One copied along already stands for its copy.
      if (place.document != doc || place.group || renamed.count(spc->ref)) continue;
      if (met.insert(spc->ref).second) naming.push_back(spc->ref);
    }
  }
  std::size_t made = 0;
  for (const ObjectRef ref : naming) {
    Object spc = *docs.FindObject(ref);
    auto& data = std::get<SpcObjectData>(spc.data);
    std::vector<ObjectRef> geometry, leaders;
    for (const ObjectRef g : data.geometry)
      if (const auto it = renamed.find(g); it != renamed.end()) geometry.push_back(it->second);
    for (const ObjectRef l : data.leaders)
      if (const auto it = renamed.find(l); it != renamed.end()) leaders.push_back(it->second);
    if (geometry.empty()) continue;
    data.geometry = std::move(geometry);
    // A copy is the same item: it keeps the position number; the original's leaders stay the original's.
    data.leaders = std::move(leaders);
    spc.ref = docs.NewObjectRef();
    docs.Append(*doc, std::move(spc));
    ++made;
  }
  return made;
}

std::size_t CopyAttributes(Documents& docs, RefSource& refs, const CopyNames& names) {
  // The sources by document, each document's attributes walked once.
  std::vector<std::pair<Document*, std::unordered_map<ObjectRef, ObjectRef>>> bySource;
  for (const auto& [source, copy] : names) {
    Document* from = docs.Locate(source).document;
    if (!from) continue;
    auto it = std::ranges::find(bySource, from, [](const auto& entry) { return entry.first; });
    if (it == bySource.end()) it = bySource.insert(bySource.end(), {from, {}});
    it->second.emplace(source, copy);
  }
  std::size_t made = 0;
  for (auto& [from, renamed] : bySource) {
    std::vector<Attribute> copies;
    for (const Attribute& a : from->attributes) {
      const auto it = a.owner ? renamed.find(a.owner) : renamed.end();
      if (it == renamed.end()) continue;
      Attribute copy = a;
      copy.owner = it->second;
      copies.push_back(std::move(copy));
    }
    for (Attribute& copy : copies) {
      Document* to = docs.Locate(copy.owner).document;
      if (!to) continue;
      copy.ref = refs.New<AttributeRef>();
      docs.AddAttribute(*to, std::move(copy));
      ++made;
    }
  }
  return made;
}

}  // namespace host
