/*
 * Turns a table cell's indices into drawing coordinates.
 */
#include "zavizadu/objects/table_cells.h"

namespace zavizadu {

const appbase::CDrawTable::Line* GetCellOrigin(appbase::CDrawTable& table, int row, int column, double& x, double& y) {
  auto& rows = table.Rows();
  auto& columns = table.Columns();
  // A failed check leaves x and y unchanged. With origin (100, 200), column position 50 and row
  // position 30 the answer is (150, 170).
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows.size() ||
      static_cast<std::size_t>(column) >= columns.size())
    return nullptr;
  x = columns[static_cast<std::size_t>(column)].position + table.OriginX();
  y = table.OriginY() - rows[static_cast<std::size_t>(row)].position;
  return &rows[static_cast<std::size_t>(row)];
}

}  // namespace zavizadu
