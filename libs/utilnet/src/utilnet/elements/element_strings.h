#pragma once

// The texts of the element's panel and messages; null for a number the element has none for.

namespace utilnet {

const char* ElementStringResource(int id);

}  // namespace utilnet
