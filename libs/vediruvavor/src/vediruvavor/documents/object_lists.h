#pragma once

#include <cstdint>
#include <vector>

// Lists of objects through the host iterator, shared by the document commands. A group of 0 is the
// whole active document; a view object is that view.

namespace vent::docs {

// Every object of the type in the group while the host says it exists; true when one was found.
bool CollectObjects(std::vector<std::int32_t>& list, int type, std::int32_t group);
// The objects of a view (by number), taken while the view's state word is 0 and given it back after.
bool CollectViewObjects(std::vector<std::int32_t>& list, int type, int view);
// Every object of the type in the whole document.
bool CollectAllOfType(std::vector<std::int32_t>& list, int type);
// The group holds an object of the type.
bool HasObjectOfType(std::int32_t group, int type);

}  // namespace vent::docs
