#pragma once

#include <string>

#include "libkit/library_dir.h"

namespace ziru {

// The folder the library was loaded from, with a trailing delimiter; tests point it at the installed
// library.
using libkit::GetLibraryDir;
using libkit::SetLibraryDirForTests;

// A table beside the library or in its Load folder; empty when neither has it.
std::string FindLoadFile(const std::string& name);

}  // namespace ziru
