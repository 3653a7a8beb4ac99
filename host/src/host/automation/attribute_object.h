#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hostapi/automation.h"

namespace host {

// The automation object's attribute object (the root's 43) over the documents' attributes.
std::shared_ptr<dt::automation::IAttributeObject> NewAttributeObject();

// The attributes of a type number with the keys (0 matches any) of an owner of the active document (0:
// all of them), in creation order, each with its owner; for the iterator's attribute walk.
struct AttributeMatch {
  dt::reference attribute = 0;
  dt::reference owner = 0;
};
std::vector<AttributeMatch> MatchAttributes(dt::reference owner, const std::int32_t (&keys)[4], double typeNumber);
// Whether the attribute still exists.
bool AttributeExists(dt::reference attribute);

}  // namespace host
