#pragma once

#include <string>

namespace roda {

// The library's string table (UTF-8); "" for an id it has not.
std::string TableText(int id);
// A library text as the host shows it (the host may replace it).
std::string LibText(int id);

}  // namespace roda
