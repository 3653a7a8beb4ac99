#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/library_dir.h"
#include "core/module_state.h"
#include "host/inspect.h"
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
class ManwayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("manway-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "sys");
    platform::SetFolder(3, (folder_ / "sys").string());
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    boltset::SetLibraryDirForTests(InstalledLibrary());
    boltset::SetCurrentConfig(&config_);
    NewSheet();
  }
  void TearDown() override {
    boltset::SetCurrentConfig(nullptr);
    boltset::SetLibraryDirForTests("");
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }

  static dt::reference NewSheet() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    return dt::CreateDocument(r);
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

  bool Traced(const std::string& text) const {
    for (const auto& line : trace_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::filesystem::path folder_;
  boltset::TConfig config_;
  std::vector<std::string> trace_;
};

}  // namespace manway::testing
