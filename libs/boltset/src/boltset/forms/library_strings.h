#pragma once

#include <string>

namespace boltset {

// The library's string table: names of things (4002-4020, 4027) and the message dialog's button
// captions (65284-65294). An id it lacks gives an empty text.
std::string LoadStr(int id);

}  // namespace boltset
