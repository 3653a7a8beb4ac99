#pragma once

#include <string>

namespace libkit {

// The folder of the module running this code, with a trailing separator: each library that links
// this static library keeps its own copy, so the answer is that library's own folder.
std::string GetLibraryDir();
// Tests, which link a library's code into a program of their own, point it at an installed library;
// an empty folder goes back to the module's own.
void SetLibraryDirForTests(const std::string& folder);

}  // namespace libkit
