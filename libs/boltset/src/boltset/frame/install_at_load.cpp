// Fills the model's hooks when the program or plug-in is loaded, before any of its calls. Compiled
// into the plug-in and the tests themselves: inside the static library nothing would pull it in.

#include "boltset/frame/library_install.h"

namespace {

[[maybe_unused]] const bool kBoltsetInstalled = (boltset::InstallLibrary(), true);

}  // namespace
