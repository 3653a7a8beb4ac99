#pragma once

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
  std::vector<ObjectRef> objects;  // top-level members, in the order they joined
  ObjectList pending;              // a temporary group's own objects, not in the document
};

}  // namespace host
