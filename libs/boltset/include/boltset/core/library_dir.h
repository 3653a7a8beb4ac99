#pragma once

#include "libkit/library_dir.h"

namespace boltset {

// The library's folder with a trailing separator: where the module running this code lies (Boltset's
// own folder, or Manway's when Manway compiles the core in). Tests point it at an installed library.
using libkit::GetLibraryDir;
using libkit::SetLibraryDirForTests;

}  // namespace boltset
