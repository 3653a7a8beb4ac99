#pragma once

#include <string>

namespace ziru {

// The folder the library was loaded from, with a trailing delimiter.
std::string GetLibraryDir();
// Tests link the library's code into their own program: they point it at the installed library.
void SetLibraryDirForTests(const std::string& folder);

// A table beside the library or in its Load folder; empty when neither has it.
std::string FindLoadFile(const std::string& name);

}  // namespace ziru
