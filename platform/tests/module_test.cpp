#include "platform/module.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host_executable.h"
#include "platform/paths.h"
#include "temp_folder.h"

namespace {

const std::string kFolder = PLATFORM_TEST_MODULE_DIR;

TEST(Module, LoadsByAWindowsNameAndFindsExports) {
  platform::Module m(kFolder + "\\testmodule.DTW");
  ASSERT_TRUE(m.IsOpen()) << m.Error();
  EXPECT_EQ(m.Path(), kFolder + "/TestModule.dtw");
  auto entry = m.Function<int (*)(int)>("LIBRARYENTRY");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(21), 42);
  EXPECT_TRUE(m.Error().empty());

  // Exports only: names kept inside the module and unknown names are not found.
  EXPECT_EQ(m.Symbol("InternalOnly"), nullptr);
  EXPECT_NE(m.Error().find("InternalOnly"), std::string::npos);
  EXPECT_EQ(m.Symbol("libraryentry"), nullptr);  // export names keep their case
  EXPECT_EQ(m.ErrorCode(), platform::kExportNotFound);
  ASSERT_NE(m.Symbol("LIBRARYENTRY"), nullptr);
  EXPECT_EQ(m.ErrorCode(), 0);
}

TEST(Module, APlugInFindsItsOwnFile) {
  platform::Module m(kFolder + "/TestModule.dtw");
  ASSERT_TRUE(m.IsOpen()) << m.Error();
  auto file = m.Function<const char* (*)()>("ModuleFile");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(std::filesystem::path(file()), std::filesystem::canonical(kFolder + "/TestModule.dtw"));
  EXPECT_EQ(platform::ModulePathOf(m.Symbol("LIBRARYENTRY")), file());
  EXPECT_EQ(platform::ModulePathOf(nullptr), "");
  // An address of the test program itself: the program's file.
  static int local = 0;
  EXPECT_EQ(platform::ModulePathOf(&local), platform::ExecutablePath());
}

// A plug-in loaded through a linked folder names itself by that path, as the host loaded it; a ".."
// after the link leads lexically to another place, so there it is named by its real file.
TEST(Module, APlugInThroughALinkedFolderKeepsThePathItWasLoadedBy) {
  namespace fs = std::filesystem;
  const TempFolder folder;
  const fs::path work = fs::canonical(folder.path());
  struct Case {
    const char* load;  // below the work folder
    const char* named;
  };
  // Each case a copy of its own: a second load of one file answers with the first load's path.
  for (const auto& [load, named] : {Case{"linked/TestModule.dtw", "linked/TestModule.dtw"},
                                    Case{"down/../TestModule.dtw", "real/TestModule.dtw"}}) {
    fs::remove_all(work / "real");
    fs::create_directories(work / "real/inner");
    fs::copy_file(kFolder + "/TestModule.dtw", work / "real/TestModule.dtw");
    fs::remove(work / "linked");
    fs::remove(work / "down");
    fs::create_directory_symlink(work / "real", work / "linked");
    fs::create_directory_symlink(work / "real/inner", work / "down");
    platform::Module m((work / load).string());
    ASSERT_TRUE(m.IsOpen()) << m.Error();
    const auto file = m.Function<const char* (*)()>("ModuleFile");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::string(file()), (work / named).string()) << load;
  }
}

TEST(Module, ReportsFailuresInPlainWords) {
  platform::Module missing(kFolder + "/Nothing.dtw");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_NE(missing.Error().find("Nothing.dtw"), std::string::npos);
  EXPECT_EQ(missing.ErrorCode(), platform::kModuleNotFound);
  EXPECT_EQ(missing.Symbol("LIBRARYENTRY"), nullptr);

  // A file that is no shared object.
  const TempFolder folder;
  const std::string bogus = folder / "NotAModule.dtw";
  { std::FILE* f = std::fopen(bogus.c_str(), "w"); std::fputs("text", f); std::fclose(f); }
  platform::Module bad(bogus);
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.Error().find("cannot load module"), std::string::npos);
  EXPECT_EQ(bad.ErrorCode(), platform::kNotAModule);
  std::remove(bogus.c_str());

  platform::Module none("");
  EXPECT_FALSE(none.IsOpen());
}

TEST(Module, MovesAndReopens) {
  platform::Module a(kFolder + "/TestModule.dtw");
  ASSERT_TRUE(a.IsOpen());
  platform::Module b(std::move(a));
  EXPECT_FALSE(a.IsOpen());  // NOLINT(bugprone-use-after-move): a moved-from module is closed
  EXPECT_TRUE(b.IsOpen());
  platform::Module c;
  c = std::move(b);
  EXPECT_NE(c.Symbol("LIBRARYENTRY"), nullptr);
  c.Close();
  EXPECT_FALSE(c.IsOpen());
  EXPECT_TRUE(c.Open("libm.so.6")) << c.Error();  // a system library by its bare name
  EXPECT_NE(c.Symbol("cos"), nullptr);
}

}  // namespace

namespace {

TEST(LoadedModules, AreFoundByFileNameWhileLoadedAndNeverLoaded) {
  EXPECT_FALSE(platform::FindLoadedModule("testmodule.dtw"));  // not loaded: nothing is loaded for it
  {
    platform::Module m(kFolder + "/TestModule.dtw");
    ASSERT_TRUE(m.IsOpen()) << m.Error();
    const platform::Module found = platform::FindLoadedModule("TESTMODULE.DTW");
    ASSERT_TRUE(found);
    EXPECT_EQ(found.Function<int (*)(int)>("LIBRARYENTRY")(4), 8);
    EXPECT_FALSE(platform::FindLoadedModule("TestModule"));  // the whole file name
  }
  EXPECT_FALSE(platform::FindLoadedModule("TestModule.dtw"));
}

TEST(HostExecutable, IsTheRunningProgramUnlessSet) {
  EXPECT_EQ(platform::HostExecutablePath(), platform::ExecutablePath());
  platform::SetHostExecutablePath("/opt/drafton/bin/drafton");
  EXPECT_EQ(platform::HostExecutablePath(), "/opt/drafton/bin/drafton");
  platform::SetHostExecutablePath("");
  EXPECT_EQ(platform::HostExecutablePath(), platform::ExecutablePath());
}

}  // namespace
