#include "host/model/attribute_owners.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace host {
namespace {

struct OwnerIndex {
  std::uint64_t stamp = 0;
  std::size_t count = 0;
  const Attribute* storage = nullptr;
  std::unordered_map<dt::reference, std::vector<AttributeRef>> owners;
  std::unordered_map<std::int64_t, std::vector<AttributeRef>> keys;
};

// A handful of documents are open at a time; documents are told apart by address, a reused address
// by the stamp, which no two states of two documents share.
constexpr std::size_t kIndexedDocuments = 16;

std::unordered_map<const Document*, OwnerIndex>& Indexes() {
  static std::unordered_map<const Document*, OwnerIndex> indexes;
  return indexes;
}

bool Current(const OwnerIndex& index, const Document& doc, std::size_t countBefore) {
  return index.stamp == doc.attributeStamp && index.count == countBefore;
}

void Seen(OwnerIndex& index, Document& doc) {
  doc.AttributesChanged();
  index.stamp = doc.attributeStamp;
  index.count = doc.attributes.size();
  index.storage = doc.attributes.data();
}

const OwnerIndex& IndexOf(const Document& doc) {
  auto& indexes = Indexes();
  auto found = indexes.find(&doc);
  if (found == indexes.end()) {
    if (indexes.size() >= kIndexedDocuments) indexes.clear();
    found = indexes.emplace(&doc, OwnerIndex{}).first;
  }
  OwnerIndex& index = found->second;
  if (index.stamp != doc.attributeStamp || index.count != doc.attributes.size() ||
      index.storage != doc.attributes.data()) {
    index.owners.clear();
    index.keys.clear();
    for (const Attribute& a : doc.attributes) {
      index.owners[a.owner.value()].push_back(a.ref);
      index.keys[a.key].push_back(a.ref);
    }
    index.stamp = doc.attributeStamp;
    index.count = doc.attributes.size();
    index.storage = doc.attributes.data();
  }
  return index;
}

const std::vector<AttributeRef> kNone;

// A list of the index holds its attributes in the document's order, which is the order of their
// references: the one removed is found by halving (a key's list may hold thousands).
template <typename Map, typename Key>
void Drop(Map& map, Key key, AttributeRef ref) {
  const auto list = map.find(key);
  if (list == map.end()) return;
  auto& refs = list->second;
  auto at = std::lower_bound(refs.begin(), refs.end(), ref);
  if (at == refs.end() || *at != ref) at = std::find(refs.begin(), refs.end(), ref);
  if (at != refs.end()) refs.erase(at);
  if (refs.empty()) map.erase(list);
}

}  // namespace

const std::vector<AttributeRef>& AttributesOfOwner(const Document& doc, ObjectRef owner) {
  const OwnerIndex& index = IndexOf(doc);
  const auto at = index.owners.find(owner.value());
  return at == index.owners.end() ? kNone : at->second;
}

const std::vector<AttributeRef>& AttributesOfKey(const Document& doc, std::int64_t key) {
  const OwnerIndex& index = IndexOf(doc);
  const auto at = index.keys.find(key);
  return at == index.keys.end() ? kNone : at->second;
}

void ForgetOwnerIndex(const Document& doc) { Indexes().erase(&doc); }

void ForgetOwnerIndexes() { Indexes().clear(); }

void OwnerIndexAdded(Document& doc, const Attribute& added) {
  auto& indexes = Indexes();
  const auto found = indexes.find(&doc);
  if (found == indexes.end() || !Current(found->second, doc, doc.attributes.size() - 1)) {
    doc.AttributesChanged();
    return;
  }
  // Appended last, so last among its owner's and its key's too.
  found->second.owners[added.owner.value()].push_back(added.ref);
  found->second.keys[added.key].push_back(added.ref);
  Seen(found->second, doc);
}

void OwnerIndexRemoved(Document& doc, const std::vector<RemovedAttribute>& removed, std::size_t countBefore) {
  auto& indexes = Indexes();
  const auto found = indexes.find(&doc);
  if (found == indexes.end() || !Current(found->second, doc, countBefore) ||
      doc.attributes.size() + removed.size() != countBefore) {
    doc.AttributesChanged();
    return;
  }
  for (const RemovedAttribute& r : removed) {
    Drop(found->second.owners, r.owner.value(), r.ref);
    Drop(found->second.keys, r.key, r.ref);
  }
  Seen(found->second, doc);
}

}  // namespace host
