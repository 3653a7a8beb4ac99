/*
 * Keeps attributes as tables of text cells in the list of the document that holds their owner. An
 * attribute starts with one row of empty cells, as wide as its type says, and grows by whole rows.
 * Changing or deleting it takes the password given at creation, while reading takes none.
 * Iterators hold references noted when they were made, not the attributes themselves.
 */
#include <algorithm>

#include "attribute_types.h"
#include "host_state.h"
#include "hostapi/attributes.h"
#include "hostapi/types.h"

namespace dt {
namespace {

using host::State;

// Searches every open document, as the caller has only the reference number. `docOut` is written
// on a hit alone, and the pointer returned leads into the document's list, so it must not be kept
// across an addition or removal there.
host::Attribute* FindAttribute(reference attribute, host::Document** docOut = nullptr) {
  for (auto& [r, doc] : State::Get().documents) {
    for (auto& a : doc->attributes) {
      if (a.ref == attribute) {
        if (docOut) *docOut = doc.get();
        return &a;
      }
    }
  }
  return nullptr;
}

}  // namespace

reference CreateAttr(reference owner, attr_key key, const std::string& typeLibrary, const std::string& password) {
  auto& state = State::Get();
  host::Document* doc = owner == 0 ? state.Active() : state.DocumentOf(owner);
  if (!doc) return 0;
  const auto type = host::FindAttributeType(typeLibrary, key);
  if (!type) return 0;
  host::Attribute a;
  a.ref = state.NewRef();
  a.key = key;
  // The document as owner is stored as 0, so attributes made with owner 0 and with the document's
  // own reference are found alike.
  a.owner = owner == doc->ref ? 0 : owner;
  a.typeLibrary = typeLibrary;
  a.password = password;
  a.rows.push_back(std::vector<std::string>(type->columns));
  doc->attributes.push_back(std::move(a));
  // Read back from the list, since `a` has been moved from.
  return doc->attributes.back().ref;
}

bool DeleteAttr(reference /*owner*/, reference attribute, const std::string& password) {
  host::Document* doc = nullptr;
  host::Attribute* a = FindAttribute(attribute, &doc);
  if (!a || a->password != password) return false;
  // Compares by reference and not through `a`, which points into the very list being erased from;
  // the password had to be checked before this.
  std::erase_if(doc->attributes, [&](const host::Attribute& x) { return x.ref == attribute; });
  return true;
}

reference CreateAttrIterator(reference owner, attr_key key) {
  auto& state = State::Get();
  host::Document* doc = owner == 0 ? state.Active() : state.DocumentOf(owner);
  if (!doc) return 0;
  // The same reduction to 0 as in CreateAttr; without it a search by the document's own reference
  // would find nothing.
  const reference wanted = owner == doc->ref ? 0 : owner;
  host::Iterator it;
  for (const auto& a : doc->attributes) {
    // Key 0 takes attributes of every type.
    if (a.owner == wanted && (key == 0 || a.key == key)) it.items.push_back(a.ref);
  }
  const reference ref = state.NewRef();
  state.iterators[ref] = std::move(it);
  return ref;
}

reference MoveAttrIterator(reference iterator, int step) {
  // An attribute may have been deleted since the iterator was made, so the check tells which
  // references still name one.
  return State::Get().StepIterator(iterator, step, [](reference r) { return FindAttribute(r) != nullptr; });
}

bool DeleteAttrIterator(reference iterator) { return State::Get().iterators.erase(iterator) > 0; }

attr_key AttrKey(reference attribute) {
  const host::Attribute* a = FindAttribute(attribute);
  return a ? a->key : 0;
}

reference AttrOwner(reference attribute) {
  const host::Attribute* a = FindAttribute(attribute);
  return a ? a->owner : 0;
}

int AttrRowCount(reference attribute) {
  const host::Attribute* a = FindAttribute(attribute);
  return a ? static_cast<int>(a->rows.size()) : 0;
}

// Rows and columns count from 0: with one row of three cells, column 2 is the last and column 3 is
// refused. The table never grows here; AddAttrRow does that.
bool SetAttrValue(reference attribute, int row, int column, const std::string& value, const std::string& password) {
  host::Attribute* a = FindAttribute(attribute);
  if (!a || a->password != password || row < 0 || row >= static_cast<int>(a->rows.size())) return false;
  auto& cells = a->rows[row];
  if (column < 0 || column >= static_cast<int>(cells.size())) return false;
  cells[column] = value;
  return true;
}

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
  if (!a || a->password != password || a->rows.empty()) return false;
  // The width comes from the first row, which keeps the rows equally wide without looking up the
  // type again.
  a->rows.push_back(std::vector<std::string>(a->rows.front().size()));
  return true;
}

}  // namespace dt
