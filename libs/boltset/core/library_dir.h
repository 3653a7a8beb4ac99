#pragma once

#include <string>

namespace boltset {

// The library's folder with a trailing separator: where the module running this code lies (Boltset's
// own folder, or Manway's when Manway compiles the core in).
std::string GetLibraryDir();
// Tests, which link the code into a program of their own, point it at an installed library.
void SetLibraryDirForTests(const std::string& folder);

}  // namespace boltset
