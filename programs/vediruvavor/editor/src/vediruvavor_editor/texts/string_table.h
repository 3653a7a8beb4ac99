#pragma once

#include <string>

namespace vedit {

// The string table's text of an id; "" when the id has no entry.
std::string OwnText(int id);

}  // namespace vedit
