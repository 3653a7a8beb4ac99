/*
 * Creates, deletes, walks and edits attributes whose values are a table of text cells, and reads
 * or adds the attribute types that give such a table its width. A new attribute takes its column
 * count from its type and starts with one row of empty cells; later rows copy the width of the
 * first. Calls that change or delete an attribute compare the password stored at creation, while
 * reading needs none. Attributes are looked up by reference on each call, so a stale reference
 * ends in 0 or false.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/attribute_types.h"
#include "host/model/attribute_owners.h"
#include "host/api_model.h"
#include "hostapi/attributes.h"
#include "hostapi/types.h"
#include "platform/codepage.h"
#include "ui/backend.h"

namespace dt {
namespace {

host::Attribute* FindAttribute(reference attribute) { return api::Docs().FindAttribute(api::AttributeRef(attribute)); }

// The document an owner's attributes live in: the active one for 0, else the owner's (or the owner).
host::Document* DocumentOfOwner(reference owner) {
  return owner == 0 ? api::Docs().Active() : api::Docs().HolderOfAny(owner);
}

}  // namespace

reference CreateAttr(reference owner, attr_key key, const std::string& typeLibrary, const std::string& password) {
  host::Document* doc = DocumentOfOwner(owner);
  if (!doc) return 0;
  const auto type = host::FindAttributeType(typeLibrary, key);
  if (!type) return 0;
  host::Attribute a;
  a.ref = api::Model().refs.New<host::AttributeRef>();
  a.key = key;
  // The document's own attributes carry an empty owner; CreateAttrIterator makes the same
  // translation, or it would not find them again.
  a.owner = owner == doc->ref.value() ? host::ObjectRef{} : api::ObjectRef(owner);
  a.typeLibrary = typeLibrary;
  a.password = password;
  // A type of 3 columns gives one row of three empty strings, so SetAttrValue can fill row 0 at
  // once.
  a.rows.push_back(std::vector<std::string>(type->columns));
  return api::Docs().AddAttribute(*doc, std::move(a)).ref.value();
}

// The owner is ignored: the attribute reference alone decides what is removed, once the password
// matches.
bool DeleteAttr(reference /*owner*/, reference attribute, const std::string& password) {
  const host::Attribute* a = FindAttribute(attribute);
  if (!a || a->password != password) return false;
  return api::Docs().RemoveAttribute(a->ref);
}

reference CreateAttrIterator(reference owner, attr_key key) {
  host::Document* doc = DocumentOfOwner(owner);
  if (!doc) return 0;
  const host::ObjectRef wanted = owner == doc->ref.value() ? host::ObjectRef{} : api::ObjectRef(owner);
  std::vector<host::AttributeRef> items;
  for (const host::AttributeRef r : host::AttributesOfOwner(*doc, wanted)) {
    const host::Attribute* a = doc->FindAttribute(r);
    // Key 0 asks for attributes of any type.
    if (a && (key == 0 || a->key == key)) items.push_back(r);
  }
  return api::Registries().NewIterator(std::move(items)).value();
}

reference MoveAttrIterator(reference iterator, int step) {
  if (step != kFirstObject && step != kNextObject) return 0;
  // Step serves iterators over several kinds of reference, so it needs an answer for each; for
  // attributes the answer is whether one still exists.
  struct Exists {
    bool operator()(host::AttributeRef a) const { return api::Docs().FindAttribute(a) != nullptr; }
    bool operator()(host::ObjectRef) const { return false; }  // object iterators step with MoveIterator
    bool operator()(host::ViewRef) const { return false; }
  };
  return api::Registries().Step(api::IteratorRef(iterator), step == kFirstObject, Exists{});
}

bool DeleteAttrIterator(reference iterator) { return api::Registries().DeleteIterator(api::IteratorRef(iterator)); }

attr_key AttrKey(reference attribute) {
  const host::Attribute* a = FindAttribute(attribute);
  return a ? a->key : 0;
}

reference AttrOwner(reference attribute) {
  const host::Attribute* a = FindAttribute(attribute);
  return a ? a->owner.value() : 0;
}

int AttrRowCount(reference attribute) {
  const host::Attribute* a = FindAttribute(attribute);
  return a ? static_cast<int>(a->rows.size()) : 0;
}

bool SetAttrValue(reference attribute, int row, int column, const std::string& value, const std::string& password) {
  host::Attribute* a = FindAttribute(attribute);
  // The password is compared before the indices, and rows count from 0; cells are replaced, never
  // added, so a row past the end needs AddAttrRow first.
  if (!a || a->password != password || row < 0 || row >= static_cast<int>(a->rows.size())) return false;
  auto& cells = a->rows[row];
  if (column < 0 || column >= static_cast<int>(cells.size())) return false;
  cells[column] = value;
  return true;
}

// Works without the password; on failure the output keeps its old value.
bool GetAttrValue(reference attribute, int row, int column, std::string& value) {
  const host::Attribute* a = FindAttribute(attribute);
  if (!a || row < 0 || row >= static_cast<int>(a->rows.size())) return false;
  const auto& cells = a->rows[row];
  if (column < 0 || column >= static_cast<int>(cells.size())) return false;
  value = cells[column];
  return true;
}

bool AddAttrRow(reference attribute, const std::string& password) {
  host::Attribute* a = FindAttribute(attribute);
  // The new row takes its width from the first one, so an attribute without rows is refused.
  // CreateAttrWithRow fills only the raw value and adds no row.
  if (!a || a->password != password || a->rows.empty()) return false;
  a->rows.push_back(std::vector<std::string>(a->rows.front().size()));
  return true;
}

bool GetAttrType(double number, const std::string& typeLibrary, AttrTypeRecord& record) {
  // Only a positive whole number names a type here: 12.5 is refused, not cut to 12 as in the calls
  // that go by four keys.
  if (!(number > 0) || number != std::floor(number)) return false;
  const auto type = host::FindAttributeType(typeLibrary, static_cast<attr_key>(number));
  if (!type) return false;
  std::memset(&record, 0, sizeof record);
  record.format = kAttrTypeFormat;
  record.valueKind = kAttrTypeTable;
  record.rowCount = 1;
  record.number = static_cast<double>(type->key);
  record.columnCount = type->columns;
  platform::PutFixedCp1251(record.name, sizeof record.name, type->name);
  return true;
}

double CreateAttrType(const AttrTypeRecord& record, const std::string& typeLibrary) {
  host::AttributeType type;
  type.key = record.number > 0 && record.number < 9.2e18 ? static_cast<attr_key>(record.number) : 0;
  type.columns = record.columnCount > 0 ? record.columnCount : 1;
  // The name may fill its field without a closing zero, so the length is bounded by the field.
  type.name = platform::FromCp1251(std::string(record.name, strnlen(record.name, sizeof record.name)));
  const auto key = host::AddAttributeType(typeLibrary, std::move(type));
  // The caller gets the key AddAttributeType settled on, which is the one to use from here on; 0
  // means that no type was added.
  return key ? static_cast<double>(*key) : 0.0;
}

double ChoiceAttrTypes(const std::string& typeLibrary) {
  ui::AttrTypeRequest request;
  request.file = typeLibrary;
  for (const auto& t : host::ReadAttributeTypes(typeLibrary)) request.types.emplace_back(static_cast<double>(t.key), t.name);
  // With no types to offer, the user is not asked; 0 also stands for a dialog that gave no answer.
  if (request.types.empty()) return 0.0;
  return ui::CurrentBackend().AskAttrType(request).value_or(0.0);
}

}  // namespace dt
