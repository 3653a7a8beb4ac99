/*
 * Keeps the cell texts in one buffer, where each cell starts at the end of the one before, so a
 * cell is a view that lives only as long as the table.
 */
#include "tables/table.h"

#include <utility>

#include "platform/codepage.h"

namespace tables {

Table::Table(std::unique_ptr<char[]> text, std::vector<std::uint32_t> cellEnds, std::vector<Row> rows)
    : text_(std::move(text)), cellEnds_(std::move(cellEnds)), rows_(std::move(rows)) {}

std::string_view Table::Cell(std::size_t row, std::size_t column) const {
  const Row& r = rows_[row];
  // A short row reads as empty past its end; the row index must be in range.
  if (column >= r.cellCount) return {};
  const std::size_t cell = r.firstCell + column;
  const std::uint32_t start = cell == 0 ? 0 : cellEnds_[cell - 1];
  return std::string_view(text_.get() + start, cellEnds_[cell] - start);
}

std::string Table::CellUtf8(std::size_t row, std::size_t column) const {
  return platform::FromCp1251(Cell(row, column));
}

}  // namespace tables
