#pragma once

namespace utilnet {

// The library's own text of a string id, as its resources hold it; null when there is none.
const char* StringResource(int id);

}  // namespace utilnet
