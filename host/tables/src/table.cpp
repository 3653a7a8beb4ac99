#include "tables/table.h"

#include <utility>

#include "platform/codepage.h"

namespace tables {

Table::Table(std::string text, std::vector<CellSpan> cells, std::vector<Row> rows)
    : text_(std::move(text)), cells_(std::move(cells)), rows_(std::move(rows)) {}

std::string_view Table::Cell(std::size_t row, std::size_t column) const {
  const Row& r = rows_[row];
  if (column >= r.cellCount) return {};
  const CellSpan& c = cells_[r.firstCell + column];
  return std::string_view(text_).substr(c.offset, c.length);
}

std::string Table::CellUtf8(std::size_t row, std::size_t column) const {
  return platform::FromCp1251(Cell(row, column));
}

}  // namespace tables
