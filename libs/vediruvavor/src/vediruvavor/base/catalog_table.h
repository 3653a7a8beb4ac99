#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Reading an element type's list file of the current database through the host's text-table
// database: the fields of the type's columns are declared in order and each row fills one packed
// record. A missing list file, or one that cannot be read, gives no rows and no message.

namespace vent::fit {

// The raw records of the type, each of the record size of the type's columns; false when the list
// file is missing or cannot be opened (no rows).
bool ReadCatalogRecords(int type, std::vector<std::vector<std::uint8_t>>& records);
// The records read one by one, each into the zero-filled place that `place` (record index) gives;
// `size` is the type's record size. False when the list file is missing or cannot be opened.
bool ReadCatalogInto(int type, std::size_t& size, const std::function<void*(std::size_t)>& place);

// The same from a given list file read with the columns of the type.
bool ReadCatalogFileInto(int type, const std::string& path, std::size_t& size,
                         const std::function<void*(std::size_t)>& place);

// The rows as records of type Row (whose size must be the type's record size, else none), read
// straight into the vector.
// An empty path reads the type's list file of the current database.
template <class Row>
bool ReadCatalogRows(int type, std::vector<Row>& rows, const std::string& path = {}) {
  rows.clear();
  std::size_t size = 0;
  const auto into = [&rows](std::size_t index) -> void* {
    if (index >= rows.size()) rows.resize(index + 1);
    return index < rows.size() ? static_cast<void*>(&rows[index]) : nullptr;
  };
  const bool ok = path.empty() ? ReadCatalogInto(type, size, into) : ReadCatalogFileInto(type, path, size, into);
  if (!ok || size != sizeof(Row)) {
    rows.clear();
    return false;
  }
  return true;
}

}  // namespace vent::fit
