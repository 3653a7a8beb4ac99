#include "girdex/members/member_index.h"

#include <unordered_map>
#include <vector>

#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace {

// The owners of one key's attributes, by the value of each attribute, in the document's order.
struct KeyIndex {
  dt::reference document = 0;
  double key = 0;
  std::unordered_map<double, std::vector<dt::reference>> owners;
};

// A handful of keys are looked up (member id, link id); documents are told apart by reference,
// which the host never hands out twice.
std::vector<KeyIndex>& Indexes() {
  static std::vector<KeyIndex> indexes;
  return indexes;
}

KeyIndex& Build(KeyIndex& index) {
  index.owners.clear();
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(index.key));
  if (it == 0) return index;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    // As the walk it stands for: the attributes past one whose owner is gone are not looked at.
    if (owner == 0 || !dt::ExistObj(owner)) break;
    double value = 0;
    if (dt::ReadAttrRow(a, 0, 0, &value, sizeof value)) index.owners[value].push_back(owner);
  }
  dt::DeleteAttrIterator(it);
  return index;
}

KeyIndex* Find(dt::reference document, double key) {
  for (KeyIndex& index : Indexes())
    if (index.document == document && index.key == key) return &index;
  return nullptr;
}

dt::reference Answer(const KeyIndex& index, double key, double id, std::initializer_list<int> types) {
  const auto found = index.owners.find(id);
  if (found == index.owners.end()) return 0;
  for (const int type : types)
    for (const dt::reference owner : found->second)
      if (dt::ExistObj(owner) && dt::ObjectType(owner) == type && GetAttrDouble(owner, key) == id) return owner;
  return 0;
}

}  // namespace

dt::reference FindOwnerById(double key, double id, std::initializer_list<int> types) {
  const dt::reference document = dt::ActiveDocument();
  KeyIndex* index = Find(document, key);
  if (index != nullptr) {
    if (const dt::reference owner = Answer(*index, key, id, types)) return owner;
  } else {
    // Old documents' indexes are dropped: a document is worked on at a time.
    auto& all = Indexes();
    if (all.size() >= 8) all.erase(all.begin());
    all.push_back({document, key, {}});
    index = &all.back();
  }
  return Answer(Build(*index), key, id, types);
}

}  // namespace girdex
