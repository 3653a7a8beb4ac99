#pragma once

#include <cstdint>
#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Attributes typed by a numeric key, defined in attribute-type files (.lat). An owner is an object, or
// 0 for the active document.

namespace dt {

using attr_key = std::int64_t;

DT_API reference CreateAttr(reference owner, attr_key key, const std::string& typeLibrary,
                            const std::string& password = {});
DT_API bool DeleteAttr(reference owner, reference attribute, const std::string& password);
DT_API reference CreateAttrIterator(reference owner, attr_key key);
DT_API reference MoveAttrIterator(reference iterator, int step);
DT_API bool DeleteAttrIterator(reference iterator);
DT_API attr_key AttrKey(reference attribute);
DT_API reference AttrOwner(reference attribute);
DT_API int AttrRowCount(reference attribute);
DT_API bool SetAttrValue(reference attribute, int row, int column, const std::string& value,
                         const std::string& password);
DT_API bool GetAttrValue(reference attribute, int row, int column, std::string& value);
DT_API bool AddAttrRow(reference attribute, const std::string& password);

}  // namespace dt
