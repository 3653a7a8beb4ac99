#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/model/document.h"

namespace host {

// The attributes of one owner (an empty owner: the document's own) in the document's order, found
// through an owner index of the document so that asking about one object costs what its own
// attributes cost, not the whole list: libraries ask about each of thousands. The index is made on
// the first question; `Documents` keeps it as it adds and removes attributes one at a time, and any
// other change (`Document::AttributesChanged`, a count or storage it did not see) has it made again.
const std::vector<AttributeRef>& AttributesOfOwner(const Document& doc, ObjectRef owner);
// The attributes of one type key, whoever owns them, in the document's order (the same index).
const std::vector<AttributeRef>& AttributesOfKey(const Document& doc, std::int64_t key);

// What `Documents` tells the index, right after the change to doc.attributes.
void OwnerIndexAdded(Document& doc, const Attribute& added);
// The attributes removed; `countBefore` the list's length before.
struct RemovedAttribute {
  AttributeRef ref;
  ObjectRef owner;
  std::int64_t key = 0;
};
void OwnerIndexRemoved(Document& doc, const std::vector<RemovedAttribute>& removed, std::size_t countBefore);
// A document closed: its index goes with it (it may hold thousands of lists).
void ForgetOwnerIndex(const Document& doc);
// Every document closed.
void ForgetOwnerIndexes();

}  // namespace host
