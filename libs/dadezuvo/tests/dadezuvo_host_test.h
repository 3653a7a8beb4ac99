#pragma once

#include <cstdlib>
#include <string>

#include "appbase/binding/host_binding.h"
#include "libkit/testing/host_test.h"
#include "platform/host_executable.h"

namespace dadezuvo::testing {

// A fresh host around each test, the automation module found beside the installed program and the
// library's drivers let go.
class DadezuvoHostTest : public libkit::testing::HostTest {
 protected:
  DadezuvoHostTest() : HostTest("dadezuvo-host") {}
  void SetUp() override {
    HostTest::SetUp();
    const char* root = std::getenv("DRAFTON_ROOT");
    platform::SetHostExecutablePath(std::string(root ? root : DRAFTON_ROOT_BUILT) + "/bin/drafton");
    appbase::ReleaseHostBindings();
  }
  void TearDown() override {
    appbase::ReleaseHostBindings();
    platform::SetHostExecutablePath("");
    HostTest::TearDown();
  }
};

}  // namespace dadezuvo::testing
