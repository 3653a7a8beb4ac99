#include "packed_rows.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "little_endian.h"
#include "number_text.h"

namespace tables {
namespace {

constexpr std::size_t kCachedLayoutsPerTable = 16;

}  // namespace

bool PackCell(const Field& field, bool present, std::string_view cell, std::byte* out) {
  std::memset(out, 0, field.size);
  if (!present) return false;
  switch (field.type) {
    case FieldType::Real32: {
      float v = 0;
      if (!ParseF32(cell, v)) return false;
      StoreLE(out, v);
      return true;
    }
    case FieldType::Real64: {
      double v = 0;
      if (!ParseF64(cell, v)) return false;
      StoreLE(out, v);
      return true;
    }
    case FieldType::Int16: {
      std::int64_t v = 0;
      if (!ParseInteger(cell, std::numeric_limits<std::int16_t>::min(),
                        std::numeric_limits<std::int16_t>::max(), v))
        return false;
      StoreLE(out, static_cast<std::int16_t>(v));
      return true;
    }
    case FieldType::Int32: {
      std::int64_t v = 0;
      if (!ParseInteger(cell, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max(), v))
        return false;
      StoreLE(out, static_cast<std::int32_t>(v));
      return true;
    }
    case FieldType::Text: {
      // The last byte stays zero: a long text is cut, never left unterminated.
      const std::size_t n = std::min<std::size_t>(cell.size(), field.size - 1);
      std::memcpy(out, cell.data(), n);
      return true;
    }
  }
  return false;
}

PackedRows::PackedRows(const Table& table, const std::vector<Field>& fields, std::size_t recordSize,
                       PackKey key)
    : key_(std::move(key)), recordSize_(recordSize), fieldCount_(fields.size()) {
  const std::size_t rows = table.RowCount();
  records_.resize(rows * recordSize_);
  rowFault_.assign(rows, 0);
  cellFault_.assign(rows * fieldCount_, 0);
  for (std::size_t r = 0; r < rows; ++r) {
    std::byte* record = records_.data() + r * recordSize_;
    for (std::size_t f = 0; f < fieldCount_; ++f) {
      const std::uint32_t column = key_.columns[f];
      const bool present = table.HasCell(r, column);
      if (!PackCell(fields[f], present, present ? table.Cell(r, column) : std::string_view{},
                    record + fields[f].offset)) {
        cellFault_[r * fieldCount_ + f] = 1;
        rowFault_[r] = 1;
      }
    }
  }
}

std::shared_ptr<const PackedRows> PackedRowsCache::Get(const Table& table,
                                                       const std::vector<Field>& fields,
                                                       std::size_t recordSize, const PackKey& key) {
  {
    std::lock_guard lock(table.packedMutex_);
    for (const auto& p : table.packed_)
      if (p->Key() == key) return p;
  }
  // Converted outside the lock; two callers racing on one layout both build, one copy is kept.
  auto built = std::make_shared<const PackedRows>(table, fields, recordSize, key);
  std::lock_guard lock(table.packedMutex_);
  for (const auto& p : table.packed_)
    if (p->Key() == key) return p;
  if (table.packed_.size() >= kCachedLayoutsPerTable) table.packed_.erase(table.packed_.begin());
  table.packed_.push_back(built);
  return built;
}

}  // namespace tables
