#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "library_boundary.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace rizizi::testing {

// Each test gets its own settings folder (Rizizi.cfg and the registry live there), a fresh host
// and an empty input queue.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("rizizi-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    platform::SetFolder(3, folder_.string());
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    host::TakeLibraryError();
  }
  void TearDown() override {
    // Nothing the library let out may pass unseen.
    if (const auto error = host::TakeLibraryError()) ADD_FAILURE() << error->Message();
    ui::TheDriver().Reset();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }
  std::string Sys(const std::string& name) const { return (folder_ / name).string(); }

  // A new standard sheet (A3 landscape unless another A-size is given), made the active document.
  static dt::reference NewSheet(int format = 3) {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {static_cast<std::uint8_t>(format), 1, 1};
    return dt::CreateDocument(r);
  }
  // A title block cell of the active document; empty when it was never filled.
  static std::string Stamp(int cell) {
    const host::Document* doc = host::inspect::ActiveDocument();
    return doc ? dt::GetStampCell(doc->ref.value(), cell) : std::string();
  }
  static dt::reference NewFragment() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    return dt::CreateDocument(r);
  }

  std::filesystem::path folder_;
};

// Each test starts in a new fragment.
class FragmentTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    NewFragment();
  }
};

// Keeps the lines the input driver traces (forms shown, buttons pressed, messages).
class TracedTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
  }
  void TearDown() override {
    ui::TheDriver().SetTraceSink(nullptr);
    HostTest::TearDown();
  }

  bool Traced(const std::string& text) const { return CountTraced(text) > 0; }
  int CountTraced(const std::string& text) const {
    int n = 0;
    for (const auto& line : trace_) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> trace_;
};

}  // namespace rizizi::testing
