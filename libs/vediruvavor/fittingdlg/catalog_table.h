#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// Reading an element type's list file of the current database through the host's text-table
// database: the fields of the type's columns are declared in order and each row fills one packed
// record. A missing list file, or one that cannot be read, gives no rows and no message.

namespace vent::fit {

// The raw records of the type, each of the record size of the type's columns; false when the list
// file is missing or cannot be opened (no rows).
bool ReadCatalogRecords(int type, std::vector<std::vector<std::uint8_t>>& records);

// The rows as records of type Row (whose size must be the type's record size, else none).
template <class Row>
bool ReadCatalogRows(int type, std::vector<Row>& rows) {
  rows.clear();
  std::vector<std::vector<std::uint8_t>> records;
  if (!ReadCatalogRecords(type, records)) return false;
  for (const auto& r : records) {
    if (r.size() != sizeof(Row)) return false;
    Row row;
    std::memcpy(&row, r.data(), sizeof row);
    rows.push_back(row);
  }
  return true;
}

}  // namespace vent::fit
