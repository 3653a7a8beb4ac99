/*
 * Attaches fixed-size binary records to documents or their objects, and reads back their bytes and
 * two keys. Creation and reading both demand an exact size, so a record is copied whole or not at
 * all.
 */
#include <cstring>

#include "host/api_model.h"
#include "host/model/attribute_owners.h"
#include "host/attribute_types.h"
#include "hostapi/record_attributes.h"

namespace dt {

reference CreateRecordAttr(reference owner, attr_key type, const std::string& typeLibrary, int key1, int key2,
                           const void* record, int size, const std::string& password) {
  auto& docs = api::Docs();
  // Owner 0 stands for the active document; any other owner selects the document that holds it.
  host::Document* doc = owner == 0 ? docs.Active() : docs.HolderOfAny(owner);
  if (!doc || !record || size <= 0) return 0;
  const auto found = host::FindAttributeType(typeLibrary, type);
  // The type must be found in the given library and declare exactly this record size.
  if (!found || found->recordSize != size) return 0;
  host::Attribute a;
  a.ref = api::Model().refs.New<host::AttributeRef>();
  a.key = type;
  // An attribute of the document itself carries a default ObjectRef rather than the document's
  // reference.
  a.owner = owner == doc->ref.value() ? host::ObjectRef{} : host::ObjectRef{owner};
  a.typeLibrary = typeLibrary;
  a.password = password;
  a.keys[0] = key1;
  a.keys[1] = key2;
  a.raw.assign(static_cast<const char*>(record), static_cast<std::size_t>(size));
  return docs.AddAttribute(*doc, std::move(a)).ref.value();
}

// The caller's buffer is written only after every check passes, so it is unchanged on false.
bool ReadRecordAttr(reference attribute, void* record, int size) {
  const host::Attribute* a = api::Docs().FindAttribute(api::AttributeRef(attribute));
  if (!a || !record || size <= 0 || a->raw.size() != static_cast<std::size_t>(size)) return false;
  std::memcpy(record, a->raw.data(), a->raw.size());
  return true;
}

bool GetAttrKeys(reference attribute, int& key1, int& key2) {
  const host::Attribute* a = api::Docs().FindAttribute(api::AttributeRef(attribute));
  if (!a) return false;
  key1 = a->keys[0];
  key2 = a->keys[1];
  return true;
}

reference CreateDocAttrIterator(attr_key type) {
  host::Document* doc = api::Docs().Active();
  if (!doc) return 0;
  // Only the active document's attributes of this key are gathered.
  std::vector<host::AttributeRef> items = host::AttributesOfKey(*doc, type);
  return api::Registries().NewIterator(std::move(items)).value();
}

}  // namespace dt
