#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/entry.h"
#include "app/symdoc_app.h"
#include "binding/host_binding.h"
#include "binding/lib_module.h"
#include "host/inspect.h"
#include "libkit/testing/host_test.h"
#include "platform/host_executable.h"

namespace symdoc::testing {

inline std::string InstalledRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : DRAFTON_ROOT_BUILT;
}

// A fresh host and a freshly loaded library around each test.
class SymdocTest : public libkit::testing::HostTest {
 protected:
  SymdocTest() : HostTest("symdoc", libkit::testing::SettingsFolder::kSysBelow) {}
  void SetUp() override {
    HostTest::SetUp();
    platform::SetHostExecutablePath(InstalledRoot() + "/bin/drafton");
    appbase::ReleaseHostBindings();
    GetSymdocApp().Reset();
    RegisterLibModule();
  }
  void TearDown() override {
    GetSymdocApp().Reset();
    appbase::SetLibModule(nullptr);
    appbase::ReleaseHostBindings();
    platform::SetHostExecutablePath("");
    HostTest::TearDown();
  }
  void BindToSheet() {
    NewSheet();
    ASSERT_TRUE(BindSymdocHost());
  }
};

}  // namespace symdoc::testing
