#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "utilnet/commands/line_style_lookup.h"
#include "utilnet/host/library_state.h"
#include "libkit/library_dir.h"
#include "libkit/testing/host_test.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet::testing {

// A host around each test with the library's data installed in a folder of the test's own
// (<test>/libs/Utilnet/), the library pointed at it, and the library's settings fresh.
class UtilnetTest : public libkit::testing::HostTest {
 protected:
  UtilnetTest() : HostTest("utilnet") {}

  void SetUp() override {
    HostTest::SetUp();
    std::filesystem::create_directories(LibraryFolder());
    std::filesystem::copy(UTILNET_DATA, LibraryFolder(), std::filesystem::copy_options::recursive);
    libkit::SetLibraryDirForTests(LibraryFolder().string() + "/");
    Library() = LibraryState();
    ForgetResolvedStyles();
  }
  void TearDown() override {
    Library() = LibraryState();
    libkit::SetLibraryDirForTests("");
    HostTest::TearDown();
  }

  // The installed host's folder: the library finds the host's newer interface beside its program.
  static std::string InstalledRoot() {
    const char* root = std::getenv("DRAFTON_ROOT");
    return root ? root : "";
  }
  static void UseInstalledHost() { platform::SetHostExecutablePath(InstalledRoot() + "/bin/drafton"); }

  std::filesystem::path LibraryFolder() const { return folder_ / "libs" / "Utilnet"; }
  std::filesystem::path ElementFolder() const { return LibraryFolder() / "DB"; }
  std::string CfgPath() const { return Sys("Utilnet.cfg"); }

  static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }
};

// A session as drafton run makes it: the installed host, a new sheet, the library's settings read,
// and the run's own settings folder (a run copies the installed one into it).
class InstalledSessionTest : public UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    UseInstalledHost();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
    platform::SetFolder(3, "");
  }
  void TearDown() override {
    platform::SetHostExecutablePath("");
    UtilnetTest::TearDown();
  }
};

}  // namespace utilnet::testing
