#pragma once

namespace utilnet {

// The string-table texts of the joining, merging, specification and annotation commands; null for
// another id.
const char* DocumentationString(int id);

}  // namespace utilnet
