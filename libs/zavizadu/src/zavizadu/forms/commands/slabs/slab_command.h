#pragma once

namespace zavizadu {

// Command 110: a new slab layout record handed to the layout helper's PLATE (Distribu.dll of the library
// folder); the record, the catalogue and the placer are freed afterwards. A missing helper or export
// ends the command silently.
void RunSlabLayout();

}  // namespace zavizadu
