#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host_state.h"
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
    host::State::Get().Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
  }
  void TearDown() override {
    ui::TheDriver().Reset();
    host::State::Get().Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }
  std::string Sys(const std::string& name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

}  // namespace rizizi::testing
