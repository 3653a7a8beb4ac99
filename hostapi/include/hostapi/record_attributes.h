#pragma once

#include <cstdint>
#include <string>

#include "hostapi/attributes.h"
#include "hostapi/export.h"
#include "hostapi/types.h"

// Attributes whose type holds one binary row: a record column of a fixed size declared in the type's
// file ("record:N"), kept under two integer keys. The owner is an object or a group kept in the
// document (0: the active document).

namespace dt {

// Creates the attribute with the record; 0 when the owner, the type or its record size (which must be
// `size`) is wrong.
DT_API reference CreateRecordAttr(reference owner, attr_key type, const std::string& typeLibrary, int key1, int key2,
                                  const void* record, int size, const std::string& password);
// Copies the record into `record` when it holds exactly `size` bytes; false (nothing copied) otherwise.
DT_API bool ReadRecordAttr(reference attribute, void* record, int size);
DT_API bool GetAttrKeys(reference attribute, int& key1, int& key2);
// An iterator over every attribute of a type in the active document, whoever owns it (MoveAttrIterator
// steps it; AttrOwner names the owner).
DT_API reference CreateDocAttrIterator(attr_key type);

}  // namespace dt
