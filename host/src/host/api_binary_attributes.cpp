#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/api_model.h"
#include "host/attribute_types.h"
#include "host/model/attribute_owners.h"
#include "hostapi/binary_attributes.h"

namespace dt {
namespace {

// A binary attribute keeps its three keys in the first places of the attribute's four.
bool SameKeys(const std::array<std::int32_t, 4>& have, const BinaryAttrKeys& wanted) {
  return std::equal(wanted.begin(), wanted.end(), have.begin()) && have[3] == 0;
}

host::Attribute* FindBinary(reference attribute) {
  host::Attribute* a = api::Docs().FindAttribute(api::AttributeRef(attribute));
  return a && a->rowSize > 0 ? a : nullptr;
}

host::Document* BinaryOwnerDocument(reference owner) {
  return owner == 0 ? api::Docs().Active() : api::Docs().HolderOfAny(owner);
}

bool TypeKey(double number, std::int64_t& key) {
  if (!(number > 0) || number > 9.0e18 || number != std::floor(number)) return false;
  key = static_cast<std::int64_t>(number);
  return true;
}

void CopyInto(std::vector<std::uint8_t>& row, const void* buffer, int size) {
  const auto n = static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(row.size())));
  if (n > 0 && buffer) std::memcpy(row.data(), buffer, n);
}

}  // namespace

reference CreateBinaryAttr(reference owner, double typeNumber, const BinaryAttrKeys& keys, const std::string& typeLibrary,
                           const std::uint8_t* columnFlags, int columnCount, int rowSize) {
  host::Document* doc = BinaryOwnerDocument(owner);
  std::int64_t key = 0;
  if (!doc || rowSize <= 0 || !TypeKey(typeNumber, key)) return 0;
  const auto type = host::FindAttributeType(typeLibrary, key);
  if (!type) return 0;
  host::Attribute a;
  a.ref = api::Model().refs.New<host::AttributeRef>();
  a.key = key;
  a.owner = owner == 0 || owner == doc->ref.value() ? host::ObjectRef{} : api::ObjectRef(owner);
  a.typeLibrary = typeLibrary;
  std::copy(keys.begin(), keys.end(), a.keys.begin());
  a.rowSize = rowSize;
  const int columns = std::clamp(columnCount, 0, type->columns);
  if (columnFlags) a.columnFlags.assign(columnFlags, columnFlags + columns);
  a.data.emplace_back(static_cast<std::size_t>(rowSize), 0);
  return api::Docs().AddAttribute(*doc, std::move(a)).ref.value();
}

reference FindBinaryAttr(reference owner, double typeNumber, const BinaryAttrKeys& keys) {
  host::Document* doc = BinaryOwnerDocument(owner);
  std::int64_t key = 0;
  if (!doc || !TypeKey(typeNumber, key)) return 0;
  const host::ObjectRef wanted = owner == 0 || owner == doc->ref.value() ? host::ObjectRef{} : api::ObjectRef(owner);
  for (const host::AttributeRef r : host::AttributesOfOwner(*doc, wanted)) {
    const host::Attribute* a = doc->FindAttribute(r);
    if (a && a->rowSize > 0 && a->key == key && SameKeys(a->keys, keys)) return r.value();
  }
  return 0;
}

int BinaryAttrRowCount(reference attribute) {
  const host::Attribute* a = FindBinary(attribute);
  return a ? static_cast<int>(a->data.size()) : 0;
}

int BinaryAttrRowSize(reference attribute) {
  const host::Attribute* a = FindBinary(attribute);
  return a ? a->rowSize : 0;
}

bool ReadBinaryAttrRow(reference attribute, int row, void* buffer, int size) {
  const host::Attribute* a = FindBinary(attribute);
  if (!a || !buffer || row < 0 || row >= static_cast<int>(a->data.size())) return false;
  const auto n = static_cast<std::size_t>(std::clamp(size, 0, a->rowSize));
  std::memcpy(buffer, a->data[static_cast<std::size_t>(row)].data(), n);
  return true;
}

bool WriteBinaryAttrRow(reference attribute, int row, const void* buffer, int size, const std::string& password) {
  host::Attribute* a = FindBinary(attribute);
  if (!a || a->password != password || row < 0 || row >= static_cast<int>(a->data.size())) return false;
  CopyInto(a->data[static_cast<std::size_t>(row)], buffer, size);
  return true;
}

bool InsertBinaryAttrRow(reference attribute, int position, const void* buffer, int size,
                         const std::string& password) {
  host::Attribute* a = FindBinary(attribute);
  if (!a || a->password != password) return false;
  const int count = static_cast<int>(a->data.size());
  if (position < 0 || position > count) position = count;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(a->rowSize), 0);
  CopyInto(row, buffer, size);
  a->data.insert(a->data.begin() + position, std::move(row));
  return true;
}

}  // namespace dt
