// The program as a person starts it: from a link in a folder of its own, once at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/codepage.h"
#include "platform/instance_registry.h"
#include "scratch_folder.h"

namespace vedit {
namespace {

namespace fs = std::filesystem;

class ProgramRun : public ::testing::Test {
 protected:
  ProgramRun() {
    fs::create_symlink(VEDIT_PROGRAM, dir.Path("Vediruvavor"));
    dir.Write("ventBD.dic", platform::ToCp1251("\"Вентилятор\" = \"Fans\"\r\n"));
  }
  // Runs the link with a script; the exit code, the trace in `output`.
  int Run(const std::string& steps) {
    dir.Write("script.json", "{\"input\": " + steps + "}");
    const std::string command = "'" + dir.Path("Vediruvavor") + "' --strict --trace --script '" + dir.Path("script.json") +
                                "' --out '" + dir.Path("out") + "' > '" + dir.Path("trace.txt") + "' 2>&1";
    const int code = std::system(command.c_str());
    output = dir.Read("trace.txt");
    return code;
  }
  testing::ScratchFolder dir;
  std::string output;
};

TEST_F(ProgramRun, FindsItsDataBesideTheLinkItWasStartedFrom) {
  ASSERT_EQ(Run(R"([{"node": "pTreeView", "text": "Fans"}, {"menu": "pExit"}])"), 0) << output;
  EXPECT_NE(output.find("node pTreeView \"Fans\""), std::string::npos) << output;
  EXPECT_TRUE(dir.Exists("out/program/VentExe.cfg")) << "the settings stay in the run's folder";
}

TEST_F(ProgramRun, ASecondStartAsksTheRunningOneToComeForwardAndEnds) {
  fs::create_directories(dir.Path("out"));
  ASSERT_TRUE(platform::ClaimInstance(dir.Path("out"), "Vediruvavor"));
  EXPECT_EQ(Run(R"([{"menu": "pExit"}])"), 0) << output;
  EXPECT_NE(output.find("another instance runs"), std::string::npos) << output;
  EXPECT_EQ(platform::TakeRestoreRequests(dir.Path("out"), "Vediruvavor"), 1);
  platform::ReleaseInstance(dir.Path("out"), "Vediruvavor");
}

}  // namespace
}  // namespace vedit
