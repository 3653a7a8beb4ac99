#pragma once

#include "appbase/host/draw_table.h"

namespace zavizadu {

// Where a cell of a drawn table starts: x the column's left edge, y the row's bottom edge (the
// table's origin is its top-left corner); the row's record, null for a cell outside the table.
const appbase::CDrawTable::Line* GetCellOrigin(appbase::CDrawTable& table, int row, int column, double& x, double& y);

}  // namespace zavizadu
