#pragma once

#include <string>

namespace catalog {

// The full path of the module this code runs in (the plug-in's file; a test's program).
std::string OwnModulePath();

}  // namespace catalog
