/*
 * Sums the widths of the columns that have a field, so sizes and offsets describe a record without
 * padding; columns of kind None take neither bytes nor an index.
 */
#include "vediruvavor/dbfiles/list_columns.h"

namespace vent::files {

std::size_t RecordSize(const ListTable& table) {
  std::size_t size = 0;
  for (const ListColumn& c : table.columns)
    if (c.kind != FieldKind::None) size += static_cast<std::size_t>(c.width);
  return size;
}

std::size_t FieldOffset(const ListTable& table, std::size_t n) {
  std::size_t offset = 0;
  std::size_t index = 0;
  for (const ListColumn& c : table.columns) {
    if (c.kind == FieldKind::None) continue;
    if (index++ == n) return offset;
    offset += static_cast<std::size_t>(c.width);
  }
  return offset;
}

}  // namespace vent::files
