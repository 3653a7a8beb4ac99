#pragma once

#include "host/model/document.h"

namespace host::bench {

// An A1 sheet with four views (scales 1:1, 1:2, 2:1 and one turned) filled with repeated parts: outlines,
// axes, holes, fillets, a hatched section, dimensions and texts, about `objects` objects in all. The one
// place that knows how a document is put together.
Document LargeDrawing(int objects);

}  // namespace host::bench
