#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "boltset/core/config.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/module_state.h"
#include "host/inspect.h"
#include "libkit/testing/host_test.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace manway::testing {

inline std::string Root() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : "";
}

// The installed library folder: Manway.dtw with Boltset.dtw and both libraries' tables beside it.
inline std::string InstalledLibrary() { return Root() + "/libs/Manway"; }

// A fresh host with a sheet, its own settings folder and a settings object; the library's folder is
// the installed one unless a test makes its own.
class ManwayTest : public libkit::testing::HostTest {
 protected:
  ManwayTest()
      : libkit::testing::HostTest("manway", libkit::testing::SettingsFolder::kSysBelow,
                                  libkit::testing::LibraryErrors::kIgnore) {}
  void SetUp() override {
    libkit::testing::HostTest::SetUp();
    boltset::SetLibraryDirForTests(InstalledLibrary());
    boltset::SetCurrentConfig(&config_);
    NewSheet();
  }
  void TearDown() override {
    boltset::SetCurrentConfig(nullptr);
    boltset::SetLibraryDirForTests("");
    libkit::testing::HostTest::TearDown();
  }

  // A library folder of the test's own, with the given tables (file name, text) in its load folder.
  std::string OwnLibrary(const std::vector<std::pair<std::string, std::string>>& tables = {}) {
    const auto lib = folder_ / "lib";
    std::filesystem::create_directories(lib / "load");
    for (const auto& [name, text] : tables) {
      std::FILE* f = std::fopen((lib / "load" / name).c_str(), "wb");
      std::fputs(text.c_str(), f);
      std::fclose(f);
    }
    boltset::SetLibraryDirForTests(lib.string());
    return lib.string();
  }

  boltset::TConfig config_;
};

}  // namespace manway::testing
