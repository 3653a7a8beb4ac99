#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "libkit/library_dir.h"
#include "libkit/testing/host_test.h"
#include "platform/codepage.h"
#include "platform/host_executable.h"
#include "platform/paths.h"

namespace appbase::testing {

inline std::string InstalledRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : DRAFTON_ROOT_BUILT;
}

// A library with a string table of its own, its folder a test folder.
class TestLibModule final : public CLibModule {
 public:
  std::string GetLibDir() const override { return libDir; }
  std::string ResourceString(int id) const override {
    const auto it = strings.find(id);
    return it == strings.end() ? std::string() : it->second;
  }
  DataFileSearch SearchOrder() const override { return order; }

  std::string libDir;
  std::map<int, std::string> strings;
  DataFileSearch order = DataFileSearch::kLibraryFirst;
};

// A fresh host around each test, the automation module found beside the installed program, the layer's
// drivers let go and a library registered whose folder is "<test folder>/lib/".
class AppbaseTest : public libkit::testing::HostTest {
 protected:
  AppbaseTest() : HostTest("appbase") {}
  void SetUp() override {
    HostTest::SetUp();
    // The host's folders are those of the installation the test uses, not ones guessed from where the
    // test program runs: without DRAFTON_ROOT the host would look for its libraries beside this program.
    platform::SetFolder(platform::kRootFolder, InstalledRoot());
    platform::SetHostExecutablePath(InstalledRoot() + "/bin/drafton");
    ReleaseHostBindings();
    std::filesystem::create_directories(folder_ / "lib");
    module_.libDir = (folder_ / "lib").string() + "/";
    SetLibModule(&module_);
  }
  void TearDown() override {
    SetLibModule(nullptr);
    ReleaseHostBindings();
    platform::SetHostExecutablePath("");
    platform::SetFolder(platform::kRootFolder, "");
    HostTest::TearDown();
  }

  // Writes a file (made with its folders) under the test folder; its full path.
  std::string WriteFile(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = folder_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // The same in the Windows Cyrillic code page, lines ended by CR LF, as the libraries' data files are.
  std::string WriteCp1251(const std::string& relative, const std::string& text) const {
    std::string crlf;
    for (const char c : text) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    return WriteFile(relative, platform::ToCp1251(crlf));
  }

  TestLibModule module_;
};

}  // namespace appbase::testing
