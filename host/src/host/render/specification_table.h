#pragma once

#include "host/model/document.h"
#include "host/render/canvas.h"

// A specification document shows its objects as a table: the column titles of their style, then one row
// per object in the order the objects were made; a filled title block goes under the table.

namespace host::render {

void DrawSpecificationTable(Canvas& canvas, const Document& doc);

}  // namespace host::render
