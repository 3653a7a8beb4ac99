#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "roda/frame/entry.h"
#include "roda/frame/vore_app.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "host/inspect.h"
#include "libkit/testing/host_test.h"
#include "platform/host_executable.h"

namespace roda::testing {

// The library's context, as every entry hands it down.
inline RodaContext& LibraryContext() { return GetVoreApp().context; }

inline std::string InstalledRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : DRAFTON_ROOT_BUILT;
}

// A fresh host and a freshly loaded library around each test; the library's folder is the run's copy
// below the test's settings folder.
class RodaTest : public libkit::testing::HostTest {
 protected:
  RodaTest() : HostTest("roda", libkit::testing::SettingsFolder::kSysBelow) {}
  void SetUp() override {
    HostTest::SetUp();
    platform::SetHostExecutablePath(InstalledRoot() + "/bin/drafton");
    // The installed libraries: the host copies the library's folder below the settings, so that
    // nothing a test writes lands beside the test program.
    platform::SetFolder(platform::kLibsFolder, InstalledRoot() + "/libs");
    appbase::ReleaseHostBindings();
    GetVoreApp().Reset();
    RegisterLibModule();
  }
  void TearDown() override {
    GetVoreApp().Reset();
    appbase::SetLibModule(nullptr);
    appbase::ReleaseHostBindings();
    platform::SetFolder(platform::kLibsFolder, "");
    platform::SetHostExecutablePath("");
    HostTest::TearDown();
  }

  // Binds the library to a new sheet, as an entry does.
  void BindToSheet() {
    NewSheet();
    ASSERT_TRUE(BindRodaHost());
    GetVoreApp().Init();
  }

  int Messages(const std::string& text) const { return CountTraced(text); }

  // The objects of the active document of one kind.
  template <class T>
  static std::vector<T> All() {
    std::vector<T> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* d = std::get_if<T>(&o.data)) found.push_back(*d);
    }
    return found;
  }
};

// A session of the whole library: the run's settings folder starts as a copy of the installed one
// (the host's attribute types in it), as a user's first run would.
class RodaSessionTest : public RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    platform::SetFolder(platform::kRootFolder, InstalledRoot());
    platform::SetFolder(platform::kSysFolder, "");
  }
  void TearDown() override {
    platform::SetFolder(platform::kRootFolder, "");
    RodaTest::TearDown();
  }
};

}  // namespace roda::testing
