// Fills the library's registries when the program or plug-in is loaded, before any of its calls.
// Compiled into the plug-in, the tests and the benchmarks themselves: inside the static library
// nothing would pull this object in.

#include "vediruvavor/frame/library_install.h"

namespace {

[[maybe_unused]] const bool kInstalled = (vent::InstallLibrary(), true);

}  // namespace
