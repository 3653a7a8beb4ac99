// Utilnet.cfg written by a run of the drafton program: once per command however many of its steps
// change the settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "libkit/testing/file_writes.h"
#include "libkit/testing/host_test.h"

namespace utilnet {
namespace {

namespace fs = std::filesystem;

class SettingsWrites : public libkit::testing::HostTest {
 protected:
  SettingsWrites() : HostTest("utilnet-writes") {}
};

// The fitting command with its valve chosen twice saved the tree at each choice and again at its end
// (four writes); now the command writes once, after the built-in tree the loading library writes
// into the fresh settings folder.
TEST_F(SettingsWrites, TheFittingCommandWritesTheFileOnce) {
  const std::string root = std::getenv("DRAFTON_ROOT") ? std::getenv("DRAFTON_ROOT") : DRAFTON_ROOT_BUILT;
  const fs::path settings = folder_ / "out" / "settings";
  fs::create_directories(settings.parent_path());
  fs::copy(fs::path(root) / "sys", settings, fs::copy_options::recursive);
  std::ofstream(folder_ / "fitting.json") << R"({"document": {"new": "sheet", "format": "A3"},
    "library": "Utilnet", "commands": [6], "input": [
      {"panel": 9101, "click": true}, {"request": "dtobject", "value": "Задвижки.lfr|Задвижка01|Ду50"},
      {"panel": 9101, "click": true}, {"request": "dtobject", "value": "Задвижки.lfr|Задвижка01|Ду80"},
      {"request": "placement", "value": {"pick": [200, 151]}}, {"panel": "cancel"}]})";
  libkit::testing::FolderWrites writes(settings.string());
  ASSERT_TRUE(writes.Watching());
  const std::string command = "cd '" + folder_.string() + "' && '" + root + "/bin/drafton' run fitting.json --strict --out out > run.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(folder_ / "run.log").rdbuf();
  EXPECT_EQ(writes.Count("Utilnet.cfg"), 2);
}

}  // namespace
}  // namespace utilnet
