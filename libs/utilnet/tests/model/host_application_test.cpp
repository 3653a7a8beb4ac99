// The rebuild request through the host's newer application object.

#include <gtest/gtest.h>

#include <cstdlib>

#include "utilnet/host/host_application.h"
#include "platform/host_executable.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Posts the rebuild request and reads the outcome from the host's trace, where the flag passed to
// PostRebuild appears as the last number. The application object is shared between tests, so the
// fixture releases it before and after each one, making every test bind it anew under the host
// path it has set.
class HostApplication : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    UseInstalledHost();
    libkit::ReleaseApplication7();
  }
  void TearDown() override {
    libkit::ReleaseApplication7();
    platform::SetHostExecutablePath("");
    UtilnetTest::TearDown();
  }
};

TEST_F(HostApplication, RebuildQueuesCommand50OfTheLibraryByItsTitle) {
  NewSheet();
  PostRebuild(true);
  ASSERT_NE(libkit::Application7(), nullptr);
  EXPECT_TRUE(Traced("post: command 50 of Проектирование инженерных систем (0, 1)"));
  PostRebuild(false);
  EXPECT_TRUE(Traced("post: command 50 of Проектирование инженерных систем (0, 0)"));
}

TEST_F(HostApplication, RebuildWithoutDocumentRaisesTheComError) {
  try {
    PostRebuild(true);
    FAIL() << "no error raised";
  } catch (const dt::com::ComError& e) {
    EXPECT_EQ(e.InterfaceId(), dt::app7::kIidApplication);
    EXPECT_EQ(e.Code(), dt::com::E_FAIL);
  }
  EXPECT_FALSE(Traced("post: command 50"));
}

TEST_F(HostApplication, WithoutTheModuleNothingIsBoundOrPosted) {
  NewSheet();
  // Nothing has been placed at this path, and SetUp has released the bound object, so PostRebuild
  // has to attempt a new binding here and must return quietly when that gives nothing.
  platform::SetHostExecutablePath((folder_ / "bare" / "drafton").string());
  EXPECT_NO_THROW(PostRebuild(true));
  EXPECT_EQ(libkit::Application7(), nullptr);
  EXPECT_FALSE(Traced("post: command 50"));
}

}  // namespace
}  // namespace utilnet
