#pragma once

#include <string>

namespace symdoc {

// The library's string table (UTF-8); "" for an id it has not.
std::string TableText(int id);

}  // namespace symdoc
