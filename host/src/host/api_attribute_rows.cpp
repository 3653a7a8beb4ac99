// Attributes addressed by four keys and a type number, with raw value rows.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "host/api_model.h"
#include "host/attribute_types.h"
#include "host/model/attribute_owners.h"
#include "hostapi/attributes.h"

namespace dt {
namespace {

// A wanted key of 0 matches whatever is stored in its place: {5, 0, 0, 0} takes {5, 9, 1, 2} but
// not {4, 9, 1, 2}, and four zeros take every attribute.
bool KeysMatch(const std::array<std::int32_t, 4>& have, const AttrKeys& wanted) {
  for (int i = 0; i < 4; ++i) {
    if (wanted.key[i] != 0 && wanted.key[i] != have[static_cast<std::size_t>(i)]) return false;
  }
  return true;
}

std::optional<attr_key> KeyOfTypeNumber(double number) {
  // Written as !(number > 0) so that NaN is refused along with zero and negatives. 9.2e18 lies
  // just below 2^63, which keeps the cast within a signed 64-bit range. A fraction is cut off, so
  // 12.7 names type 12.
  if (!(number > 0) || number >= 9.2e18) return std::nullopt;
  return static_cast<attr_key>(std::floor(number));
}

// The document an object lives in; attributes by ordinal belong to objects, never to the document.
host::Document* DocumentOfObject(reference object) {
  if (object == 0) return nullptr;
  host::Document* doc = api::Docs().HolderOfAny(object);
  // A document also turns up as the holder of its own reference, so the comparison is what turns
  // the document itself away.
  return doc && doc->ref.value() != object ? doc : nullptr;
}

// The document of an owner that may be the document itself (its own attributes, owner empty).
host::Document* DocumentOfOwner(reference owner, host::ObjectRef& ownerRef) {
  if (owner == 0) return nullptr;
  host::Document* doc = api::Docs().HolderOfAny(owner);
  if (!doc) return nullptr;
  ownerRef = doc->ref.value() == owner ? host::ObjectRef{} : api::ObjectRef(owner);
  return doc;
}

}  // namespace

reference CreateAttrIteratorByKeys(reference object, const AttrKeys& keys, double typeNumber) {
  // Object 0: the attributes of the type on every object of the active document.
  host::Document* doc = object == 0 ? api::Docs().Active() : DocumentOfObject(object);
  const auto key = KeyOfTypeNumber(typeNumber);
  if (!doc || !key) return 0;
  std::vector<host::AttributeRef> items;
  if (object == 0) {
    for (const host::AttributeRef r : host::AttributesOfKey(*doc, *key)) {
      const host::Attribute* a = doc->FindAttribute(r);
      // AttributesOfKey searches by type across the document, so attributes with an empty owner,
      // which belong to the document itself, have to be dropped here.
      if (a && a->owner != host::ObjectRef{} && KeysMatch(a->keys, keys)) items.push_back(r);
    }
  } else {
    for (const host::AttributeRef r : host::AttributesOfOwner(*doc, api::ObjectRef(object))) {
      const host::Attribute* a = doc->FindAttribute(r);
      if (a && a->key == *key && KeysMatch(a->keys, keys)) items.push_back(r);
    }
  }
  return api::Registries().NewIterator(std::move(items)).value();
}

reference CreateAttrFromRecord(reference object, const AttrInfoRecord& record, double typeNumber,
                               const std::string& typeLibrary) {
  host::Document* doc = DocumentOfObject(object);
  const auto key = KeyOfTypeNumber(typeNumber);
  // The checks come before a new reference is taken, and the library must know a type under this
  // key. Neither a raw value nor a password is set below.
  if (!doc || !key || !host::FindAttributeType(typeLibrary, *key)) return 0;
  host::Attribute a;
  a.ref = api::Model().refs.New<host::AttributeRef>();
  a.key = *key;
  a.owner = api::ObjectRef(object);
  a.typeLibrary = typeLibrary;
  std::copy(std::begin(record.keys), std::end(record.keys), a.keys.begin());
  return api::Docs().AddAttribute(*doc, std::move(a)).ref.value();
}

// Row and column are ignored, because an attribute has a single raw value. With 10 bytes stored
// and a buffer of 16, the last 6 become zero; with 16 stored and a buffer of 10, the first 10 are
// copied and the result is still true.
bool ReadAttrRow(reference attribute, int /*row*/, int /*column*/, void* buffer, int size) {
  const host::Attribute* a = api::Docs().FindAttribute(api::AttributeRef(attribute));
  if (!a || !buffer || size <= 0) return false;
  const auto n = std::min(a->raw.size(), static_cast<std::size_t>(size));
  std::memset(buffer, 0, static_cast<std::size_t>(size));
  std::memcpy(buffer, a->raw.data(), n);
  return true;
}

reference CreateAttrWithRow(reference owner, const AttrKeys& keys, double typeNumber, const std::string& typeLibrary,
                            const void* row, int size, const std::string& password) {
  host::ObjectRef ownerRef;
  host::Document* doc = DocumentOfOwner(owner, ownerRef);
  const auto key = KeyOfTypeNumber(typeNumber);
  // Size 0 is accepted even with a null row and leaves the raw value unset; a positive size needs
  // bytes to copy.
  if (!doc || !key || size < 0 || (size > 0 && !row) || !host::FindAttributeType(typeLibrary, *key)) return 0;
  host::Attribute a;
  a.ref = api::Model().refs.New<host::AttributeRef>();
  a.key = *key;
  // Empty when the owner is the document itself, which is how the iterators tell its own
  // attributes from those of objects.
  a.owner = ownerRef;
  a.typeLibrary = typeLibrary;
  a.password = password;
  std::copy(std::begin(keys.key), std::end(keys.key), a.keys.begin());
  if (size > 0) a.raw.assign(static_cast<const char*>(row), static_cast<std::size_t>(size));
  return api::Docs().AddAttribute(*doc, std::move(a)).ref.value();
}

reference CreateOwnerAttrIteratorByKeys(reference owner, const AttrKeys& keys, double typeNumber) {
  host::ObjectRef ownerRef;
  host::Document* doc = DocumentOfOwner(owner, ownerRef);
  // Type 0 lifts the type filter. The key is empty then, so the loop must test anyType before it
  // dereferences the key.
  const bool anyType = typeNumber == 0;
  const auto key = KeyOfTypeNumber(typeNumber);
  if (!doc || (!key && !anyType)) return 0;
  std::vector<host::AttributeRef> items;
  for (const host::AttributeRef r : host::AttributesOfOwner(*doc, ownerRef)) {
    const host::Attribute* a = doc->FindAttribute(r);
    if (a && (anyType || a->key == *key) && KeysMatch(a->keys, keys)) items.push_back(r);
  }
  return api::Registries().NewIterator(std::move(items)).value();
}

// For an unknown attribute both outputs keep the values they had.
bool GetAttrKeysInfo(reference attribute, AttrKeys& keys, double& typeNumber) {
  const host::Attribute* a = api::Docs().FindAttribute(api::AttributeRef(attribute));
  if (!a) return false;
  std::copy(a->keys.begin(), a->keys.end(), std::begin(keys.key));
  typeNumber = static_cast<double>(a->key);
  return true;
}

int WriteAttrRow(reference attribute, int /*row*/, int /*column*/, const void* buffer, int size,
                 const std::string& password) {
  host::Attribute* a = api::Docs().FindAttribute(api::AttributeRef(attribute));
  if (!a || !buffer || size < 0 || a->password != password) return 0;
  // The old value is replaced, not patched: 4 bytes written over 10 leave 4, and size 0 with a
  // non-null buffer empties it. The password must equal the stored one.
  a->raw.assign(static_cast<const char*>(buffer), static_cast<std::size_t>(size));
  return 1;
}

}  // namespace dt
