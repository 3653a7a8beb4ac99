#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Attributes of fixed-size binary rows. Such an attribute is known by its type number (a type of the
// attribute-type file it is created from) and three key numbers; an owner is an object, or 0 for the
// active document. Rows are written and inserted under the attribute's password (empty: none).

namespace dt {

using BinaryAttrKeys = std::array<std::int32_t, 3>;

// Creates the attribute with one row of zeros. `columnFlags` marks the columns in use (one byte each,
// 1 = in use; at most the type's column count). 0 when the owner, the file or the type is missing or
// the row size is not positive.
DT_API reference CreateBinaryAttr(reference owner, double typeNumber, const BinaryAttrKeys& keys,
                                  const std::string& typeLibrary, const std::uint8_t* columnFlags, int columnCount,
                                  int rowSize);
// The owner's attribute of that type and keys; 0 when it has none.
DT_API reference FindBinaryAttr(reference owner, double typeNumber, const BinaryAttrKeys& keys);
DT_API int BinaryAttrRowCount(reference attribute);
DT_API int BinaryAttrRowSize(reference attribute);
// Copies min(size, row size) bytes of the row; false for a missing attribute or row.
DT_API bool ReadBinaryAttrRow(reference attribute, int row, void* buffer, int size);
// Writes the row (a shorter buffer leaves the rest of the row); false for a wrong password.
DT_API bool WriteBinaryAttrRow(reference attribute, int row, const void* buffer, int size,
                               const std::string& password);
// Inserts a row before `position` (-1 or the row count: appends).
DT_API bool InsertBinaryAttrRow(reference attribute, int position, const void* buffer, int size,
                                const std::string& password);

}  // namespace dt
