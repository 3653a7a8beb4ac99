// Fills the library's hooks when the program or plug-in is loaded, before any of its calls. Compiled
// into the plug-in, the tests and the fuzzers themselves: inside the static library nothing would
// pull this object in.

#include "rizizi/frame/library_install.h"

namespace {

[[maybe_unused]] const bool kRiziziInstalled = (rizizi::InstallLibrary(), true);

}  // namespace
