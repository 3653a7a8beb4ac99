#pragma once

// The harnesses' one-time setup: a scratch system folder, the installed library's tables and current
// settings of their own.
#include <cstdlib>
#include <string>

#include "boltset/core/config.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/module_state.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"

namespace boltset::fuzz {

inline void UseInstalledLibrary() {
  static TConfig config;
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    const char* root = std::getenv("DRAFTON_ROOT");
    SetLibraryDirForTests(std::string(root ? root : "") + "/libs/Boltset");
    SetCurrentConfig(&config);
    return true;
  }();
  (void)once;
}

}  // namespace boltset::fuzz
