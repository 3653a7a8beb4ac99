/*
 * Checks that GetLibraryDir follows the test override, ends in exactly one delimiter and returns
 * to the module's folder afterwards.
 */
#include "libkit/library_dir.h"

#include <gtest/gtest.h>

#include "platform/module.h"
#include "platform/paths.h"

namespace libkit {
namespace {

TEST(LibraryDir, IsTheModulesFolderUnlessATestPointsElsewhere) {
  // Taken before any override, as the last check compares against it to prove the override is
  // lifted.
  const std::string own = GetLibraryDir();
  // Here the module is the test program itself.
  EXPECT_EQ(own, platform::IncludeTrailingPathDelimiter(
                     platform::ExtractFileDir(platform::ModulePathOf(reinterpret_cast<const void*>(&GetLibraryDir)))));
  SetLibraryDirForTests("/opt/lib/Ziru");
  EXPECT_EQ(GetLibraryDir(), "/opt/lib/Ziru/");
  SetLibraryDirForTests("/opt/lib/Ziru/");
  EXPECT_EQ(GetLibraryDir(), "/opt/lib/Ziru/");
  SetLibraryDirForTests("");
  EXPECT_EQ(GetLibraryDir(), own);
}

}  // namespace
}  // namespace libkit
