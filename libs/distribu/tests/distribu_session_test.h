#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/library_run.h"
#include "libkit/testing/host_test.h"
#include "platform/host_executable.h"
#include "platform/module.h"
#include "ui/driver.h"

namespace distribu::testing {

inline std::string InstalledRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : DRAFTON_ROOT_BUILT;
}

// A fresh host with a sheet, the automation module beside the installed program, and the fake caller
// (which loads the installed Distribu.dll for each command) loaded as the host loads a library.
class SessionTest : public libkit::testing::HostTest {
 protected:
  SessionTest() : HostTest("distribu") {}
  void SetUp() override {
    HostTest::SetUp();
    platform::SetHostExecutablePath(InstalledRoot() + "/bin/drafton");
    NewSheet();
    caller_ = host::testing::Library::Load(DISTRIBU_FAKE_CALLER);
    calls_.Open(DISTRIBU_FAKE_CALLER);
  }
  void TearDown() override {
    calls_.Close();
    caller_.reset();
    platform::SetHostExecutablePath("");
    HostTest::TearDown();
  }
  void Run(unsigned command, const char* steps) {
    ui::TheDriver().Load(nlohmann::json::parse(steps));
    caller_->Run(command);
  }
  template <class Fn>
  Fn Caller(const char* name) const {
    return calls_.Function<Fn>(name);
  }

  std::unique_ptr<host::testing::Library> caller_;
  platform::Module calls_;
};

}  // namespace distribu::testing
