// Attributes addressed by four keys and a type number, with raw value rows.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "api_model.h"
#include "attribute_types.h"
#include "hostapi/attributes.h"

namespace dt {
namespace {

// A wanted key of 0 matches anything: {5, 0, 0, 0} accepts {5, 7, 1, 0} but not {6, 7, 1, 0}, and
// four zeros accept every attribute.
bool KeysMatch(const std::array<std::int32_t, 4>& have, const AttrKeys& wanted) {
  for (int i = 0; i < 4; ++i) {
    if (wanted.key[i] != 0 && wanted.key[i] != have[static_cast<std::size_t>(i)]) return false;
  }
  return true;
}

// The number arrives as a double and loses its fraction, 1234.7 giving 1234. The negated test also
// turns away NaN, and the upper bound stays just below the signed 64-bit maximum of about 9.22e18.
std::optional<attr_key> KeyOfTypeNumber(double number) {
  if (!(number > 0) || number >= 9.2e18) return std::nullopt;
  return static_cast<attr_key>(std::floor(number));
}

// The document an object lives in; attributes by ordinal belong to objects, never to the document.
host::Document* DocumentOfObject(reference object) {
  if (object == 0) return nullptr;
  host::Document* doc = api::Docs().HolderOfAny(object);
  return doc && doc->ref.value() != object ? doc : nullptr;
}

}  // namespace

// Answers 0 only for a bad object or type number; when nothing matches, the caller still gets an
// iterator, with no items in it.
reference CreateAttrIteratorByKeys(reference object, const AttrKeys& keys, double typeNumber) {
  host::Document* doc = DocumentOfObject(object);
  const auto key = KeyOfTypeNumber(typeNumber);
  if (!doc || !key) return 0;
  std::vector<host::AttributeRef> items;
  for (const auto& a : doc->attributes) {
    if (a.owner == api::ObjectRef(object) && a.key == *key && KeysMatch(a.keys, keys)) items.push_back(a.ref);
  }
  return api::Registries().NewIterator(std::move(items)).value();
}

// Only the four keys are read from the record. The type must already be known in `typeLibrary`, or
// nothing is created.
reference CreateAttrFromRecord(reference object, const AttrInfoRecord& record, double typeNumber,
                               const std::string& typeLibrary) {
  host::Document* doc = DocumentOfObject(object);
  const auto key = KeyOfTypeNumber(typeNumber);
  if (!doc || !key || !host::FindAttributeType(typeLibrary, *key)) return 0;
  host::Attribute a;
  a.ref = api::Model().refs.New<host::AttributeRef>();
  a.key = *key;
  a.owner = api::ObjectRef(object);
  a.typeLibrary = typeLibrary;
  std::copy(std::begin(record.keys), std::end(record.keys), a.keys.begin());
  return api::Docs().AddAttribute(*doc, std::move(a)).ref.value();
}

// Row and column play no part: the value is one block of bytes. The buffer is zeroed to its full
// size first, so 3 stored bytes read into 8 leave five zeros, while 10 stored bytes read into 4
// give the first four.
bool ReadAttrRow(reference attribute, int /*row*/, int /*column*/, void* buffer, int size) {
  const host::Attribute* a = api::Docs().FindAttribute(api::AttributeRef(attribute));
  if (!a || !buffer || size <= 0) return false;
  const auto n = std::min(a->raw.size(), static_cast<std::size_t>(size));
  std::memset(buffer, 0, static_cast<std::size_t>(size));
  std::memcpy(buffer, a->raw.data(), n);
  return true;
}

// Replaces the whole block whatever its former length, so size 0 empties it. The password must
// equal the stored one.
int WriteAttrRow(reference attribute, int /*row*/, int /*column*/, const void* buffer, int size,
                 const std::string& password) {
  host::Attribute* a = api::Docs().FindAttribute(api::AttributeRef(attribute));
  if (!a || !buffer || size < 0 || a->password != password) return 0;
  a->raw.assign(static_cast<const char*>(buffer), static_cast<std::size_t>(size));
  return 1;
}

}  // namespace dt
