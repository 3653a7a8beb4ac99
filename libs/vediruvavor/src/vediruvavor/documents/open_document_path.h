#pragma once

#include <string>

namespace vent {

// Two document paths name the same file: equal whole paths, letter case ignored (Cyrillic too), "\" and
// "/" alike and runs of separators as one.
bool SameDocumentPath(const std::string& a, const std::string& b);

}  // namespace vent
