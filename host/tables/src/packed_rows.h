#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "tables/field.h"
#include "tables/table.h"

namespace tables {

// What a packed record is made of: the field kinds and sizes in order, and the 0-based file
// column that feeds each field. Names play no part, so relations that differ only in names share.
struct PackKey {
  std::vector<FieldType> types;
  std::vector<std::uint32_t> sizes;
  std::vector<std::uint32_t> columns;

  bool operator==(const PackKey&) const = default;
};

// Every row of a table converted once into its packed record, with the cells that did not
// convert marked. Reading a record is then a copy; conditions test the packed values.
class PackedRows {
 public:
  PackedRows(const Table& table, const std::vector<Field>& fields, std::size_t recordSize,
             PackKey key);

  const PackKey& Key() const { return key_; }
  std::size_t RowCount() const { return rowFault_.size(); }
  std::size_t RecordSize() const { return recordSize_; }
  const std::byte* Record(std::size_t row) const { return records_.data() + row * recordSize_; }
  bool RowHasFault(std::size_t row) const { return rowFault_[row] != 0; }
  bool CellFault(std::size_t row, std::size_t field) const {
    return cellFault_[row * fieldCount_ + field] != 0;
  }

 private:
  PackKey key_;
  std::size_t recordSize_ = 0;
  std::size_t fieldCount_ = 0;
  std::vector<std::byte> records_;
  std::vector<std::uint8_t> rowFault_;
  std::vector<std::uint8_t> cellFault_;
};

// Per-table cache of packed rows, bounded so a caller cycling through layouts cannot grow it.
class PackedRowsCache {
 public:
  static std::shared_ptr<const PackedRows> Get(const Table& table, const std::vector<Field>& fields,
                                               std::size_t recordSize, const PackKey& key);
};

// Converts one cell into its field's bytes; false (and zero bytes) when it does not convert.
bool PackCell(const Field& field, bool present, std::string_view cell, std::byte* out);

}  // namespace tables
