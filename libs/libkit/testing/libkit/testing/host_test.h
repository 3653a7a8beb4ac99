#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "hostapi/documents.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace libkit::testing {

// Where a library's tests keep the settings folder.
enum class SettingsFolder { kTestFolder, kSysBelow };
// Whether an error a library let out and no test took fails the test.
enum class LibraryErrors { kFail, kIgnore };

// A fresh host around each test: a folder of the test's own (removed afterwards) holding the
// libraries' settings folder (host folder kind 3), the input driver reset, not strict, its trace kept.
class HostTest : public ::testing::Test {
 protected:
  // The test folder is "<prefix>-<pid>-<test name>" in the temporary folder.
  explicit HostTest(std::string prefix, SettingsFolder settings = SettingsFolder::kTestFolder,
                    LibraryErrors errors = LibraryErrors::kFail)
      : prefix_(std::move(prefix)), settingsBelow_(settings == SettingsFolder::kSysBelow),
        failOnLibraryError_(errors == LibraryErrors::kFail) {}

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              (prefix_ + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(Settings());
    platform::SetFolder(3, Settings().string());
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    host::testing::TakeLibraryError();
  }
  void TearDown() override {
    // Nothing the library let out may pass unseen.
    if (const auto error = host::testing::TakeLibraryError(); error && failOnLibraryError_)
      ADD_FAILURE() << *error;
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }

  // The libraries' settings folder, and a file in it.
  std::filesystem::path Settings() const { return settingsBelow_ ? folder_ / "sys" : folder_; }
  std::string Sys(const std::string& name) const { return (Settings() / name).string(); }

  // A new standard sheet (A3 landscape unless another A-size is given), made the active document.
  static dt::reference NewSheet(int format = 3) {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {static_cast<std::uint8_t>(format), 1, 1};
    return dt::CreateDocument(r);
  }
  static dt::reference NewFragment() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    return dt::CreateDocument(r);
  }

  // The driver's trace lines (forms shown, buttons pressed, messages) that hold the text.
  int CountTraced(const std::string& text) const {
    int n = 0;
    for (const auto& line : trace_) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  bool Traced(const std::string& text) const { return CountTraced(text) > 0; }

  std::filesystem::path folder_;
  std::vector<std::string> trace_;

 private:
  std::string prefix_;
  bool settingsBelow_;
  bool failOnLibraryError_;
};

}  // namespace libkit::testing
