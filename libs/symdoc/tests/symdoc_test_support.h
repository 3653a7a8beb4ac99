#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "symdoc/app/library_binding.h"
#include "symdoc/app/symdoc_app.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "host/inspect.h"
#include "libkit/testing/host_test.h"
#include "platform/host_executable.h"
#include "platform/paths.h"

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
    // The library folder is the installed one; the host hands out a copy in the test's folder, and the
    // test's system folder starts with the installed attribute types, as a run's does.
    platform::SetFolder(platform::kLibsFolder, InstalledRoot() + "/libs");
    std::filesystem::copy_file(InstalledRoot() + "/sys/Symdoc.lat", Settings() / "Symdoc.lat");
    appbase::ReleaseHostBindings();
    GetSymdocApp().Reset();
    RegisterLibModule();
  }
  void TearDown() override {
    GetSymdocApp().Reset();
    appbase::SetLibModule(nullptr);
    appbase::ReleaseHostBindings();
    platform::SetHostExecutablePath("");
    platform::SetFolder(platform::kLibsFolder, "");
    HostTest::TearDown();
  }
  void BindToSheet() {
    NewSheet();
    ASSERT_TRUE(BindSymdocHost());
  }
};

}  // namespace symdoc::testing
