#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/host_binding.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/zavizadu_app.h"
#include "libkit/testing/host_test.h"
#include "platform/codepage.h"
#include "platform/host_executable.h"

namespace zavizadu::testing {

// A file's bytes as they stand ("" when there is none).
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string InstalledRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : DRAFTON_ROOT_BUILT;
}

// The library with its folder a test folder.
class TestApp final : public CZavizaduApp {
 public:
  std::string GetLibDir() const override { return libDir; }
  std::string libDir;
};

// A fresh host around each test, the automation module beside the installed program, the library
// registered with "<test folder>/lib/" as its folder and no settings object.
class ZavizaduTest : public libkit::testing::HostTest {
 protected:
  ZavizaduTest() : HostTest("zavizadu") {}
  void SetUp() override {
    HostTest::SetUp();
    platform::SetHostExecutablePath(InstalledRoot() + "/bin/drafton");
    appbase::ReleaseHostBindings();
    std::filesystem::create_directories(folder_ / "lib");
    app_.libDir = (folder_ / "lib").string() + "/";
    appbase::SetLibModule(&app_);
    DeleteCfg();
  }
  void TearDown() override {
    DeleteCfg();
    appbase::SetLibModule(nullptr);
    appbase::ReleaseHostBindings();
    platform::SetHostExecutablePath("");
    HostTest::TearDown();
  }

  // The settings file the library writes, in UTF-8 ("" when there is none).
  std::string IniPath() const { return (Settings() / "Zavizadu" / "Sys" / "zavizadu.ini").string(); }
  std::string IniText() const {
    std::string text = platform::FromCp1251(FileBytes(IniPath()));
    std::erase(text, '\r');
    return text;
  }
  void WriteIni(const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(IniPath()).parent_path());
    std::ofstream(IniPath(), std::ios::binary) << platform::ToCp1251(text);
  }
  // A settings object pointed at the file, as the first command makes it.
  CCfgZavizadu& Cfg() {
    appbase::BindHost();
    CCfgZavizadu& cfg = EnsureCfg();
    if (cfg.IniPath().empty()) cfg.SetIniPath();
    return cfg;
  }

  TestApp app_;
};

// Sessions run through the host into a folder of their own beside the settings folder (a run copies
// that folder into its own), removed after the test.
class ZavizaduRunsTest : public ZavizaduTest {
 protected:
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Out(), ec);
    ZavizaduTest::TearDown();
  }
  std::filesystem::path Out() const { return std::filesystem::path(folder_.string() + "-runs"); }
};

// A drawing sheet of the host with the installed library and the style library: the drawing code's
// fixture.
class ZavizaduDrawingTest : public ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    app_.libDir = InstalledRoot() + "/libs/Zavizadu/";
    std::filesystem::copy_file(InstalledRoot() + "/sys/graphic.lyt", folder_ / "graphic.lyt");
    NewSheet();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
    Cfg().GetArmLists();
    document_ = appbase::GetDocument2D();
  }

  appbase::DocumentDriver document_;
};

}  // namespace zavizadu::testing
