#pragma once

#include <string>
#include <vector>

#include "host/model/object_list.h"
#include "host/refs.h"

namespace host {

// A group of a document. A temporary group holds the objects drawn while it is open apart from the
// document until it is stored.
struct Group {
  GroupRef ref;
  DocumentRef document;
  bool temporary = true;
  // The name a selection was stored under (StoreSelection); empty for a group of no name. Part of
  // the document: saved, read back and found again by it.
  std::string name;
  std::vector<ObjectRef> objects;  // top-level members, in the order they joined
  // Groups that joined as groups: their objects are among `objects` too (what a walk, a move or a copy
  // of the group sees is unchanged), and each is kept with the member count it joined at, so that
  // the group's members can be told as they joined. `within` names the groups this one joined.
  struct Nested {
    GroupRef group;
    std::size_t at = 0;
  };
  std::vector<Nested> nested;
  std::vector<GroupRef> within;
  ObjectList pending;              // a temporary group's own objects, not in the document
};

}  // namespace host
