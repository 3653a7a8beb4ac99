#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/inspect.h"
#include "hostapi/documents.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "ui/driver.h"

namespace catalog::testing {

inline std::string InstalledRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : DRAFTON_ROOT_BUILT;
}

// A host with the installed libraries, its system folder a copy of its own in a fresh folder (where the
// run's copies of library folders go too), the automation module found beside the installed program,
// and the trace kept.
class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    folder_ = fs::temp_directory_path() /
              ("catalog-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "sys");
    fs::copy(InstalledRoot() + "/sys", folder_ / "sys", fs::copy_options::recursive);
    platform::SetFolder(platform::kSysFolder, (folder_ / "sys").string());
    platform::SetHostExecutablePath(InstalledRoot() + "/bin/drafton");
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(true);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    platform::ClearShellLog();
  }
  void TearDown() override {
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().Reset();
    platform::SetFolder(platform::kSysFolder, "");
    platform::SetFolder(platform::kLibsFolder, "");
    platform::SetHostExecutablePath("");
    host::inspect::Reset();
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
  static dt::reference NewFragment() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    return dt::CreateDocument(r);
  }

  // The run's copy of the catalogue system's folder.
  std::filesystem::path Plandir() const { return folder_ / "sys" / "libs" / "plandir"; }

  bool Traced(const std::string& text) const {
    for (const auto& line : trace_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::filesystem::path folder_;
  std::vector<std::string> trace_;
};

}  // namespace catalog::testing
