#pragma once

#include <string>

namespace catalog {

// A string of the plug-in's string table (its title 4011, the global context's; message 3005); empty
// for another id.
std::string LoadResString(int id);

}  // namespace catalog
