#include "host/model/attribute_owners.h"

#include <cstdint>
#include <unordered_map>

namespace host {
namespace {

struct OwnerIndex {
  std::uint64_t stamp = 0;
  std::size_t count = 0;
  const Attribute* storage = nullptr;
  std::unordered_map<dt::reference, std::vector<std::size_t>> positions;
};

// A handful of documents are open at a time; documents are told apart by address, a reused address
// by the stamp, which no two states of two documents share.
constexpr std::size_t kIndexedDocuments = 16;

std::unordered_map<const Document*, OwnerIndex>& Indexes() {
  static std::unordered_map<const Document*, OwnerIndex> indexes;
  return indexes;
}

}  // namespace

const std::vector<std::size_t>& AttributesOfOwner(const Document& doc, ObjectRef owner) {
  static const std::vector<std::size_t> none;
  auto& indexes = Indexes();
  auto found = indexes.find(&doc);
  if (found == indexes.end()) {
    if (indexes.size() >= kIndexedDocuments) indexes.clear();
    found = indexes.emplace(&doc, OwnerIndex{}).first;
  }
  OwnerIndex& index = found->second;
  if (index.stamp != doc.attributeStamp || index.count != doc.attributes.size() ||
      index.storage != doc.attributes.data() || index.positions.empty() != doc.attributes.empty()) {
    index.positions.clear();
    for (std::size_t i = 0; i < doc.attributes.size(); ++i) index.positions[doc.attributes[i].owner.value()].push_back(i);
    index.stamp = doc.attributeStamp;
    index.count = doc.attributes.size();
    index.storage = doc.attributes.data();
  }
  const auto at = index.positions.find(owner.value());
  return at == index.positions.end() ? none : at->second;
}

}  // namespace host
