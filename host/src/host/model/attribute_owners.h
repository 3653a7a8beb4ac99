#pragma once

#include <cstddef>
#include <vector>

#include "host/model/document.h"

namespace host {

// Where in the document's attribute list the attributes of one owner lie (an empty owner: the
// document's own), in the list's order. The index of a document is made on the first question and
// kept until its attributes change (their stamp, count or storage), so that asking about one object
// costs what its own attributes cost, not the whole list: libraries ask about each of thousands.
const std::vector<std::size_t>& AttributesOfOwner(const Document& doc, ObjectRef owner);

}  // namespace host
