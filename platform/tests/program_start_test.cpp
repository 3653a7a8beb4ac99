/*
 * Checks the records that StartProgram and SendKeys leave, and how ActivateProgram picks a started
 * program that ActiveProgram then reports. The records outlive a test, so the fixture clears them
 * before and after it.
 */
#include "platform/program_start.h"

#include <gtest/gtest.h>

namespace {

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearProgramRecords(); }
  void TearDown() override { platform::ClearProgramRecords(); }
};

TEST_F(ProgramStart, RecordsTheCommandLineAndShowCodeAndAnswersNewIds) {
  const int a = platform::StartProgram("\"C:\\Program Files\\Tool\\tool.exe\" /x", 1);
  const int b = platform::StartProgram("notepad.exe a.txt", 0);
  EXPECT_NE(a, 0);
  EXPECT_NE(a, b);
  ASSERT_EQ(platform::ProgramStartLog().size(), 2u);
  const auto& first = platform::ProgramStartLog()[0];
  EXPECT_EQ(first.processId, a);
  EXPECT_EQ(first.commandLine, "\"C:\\Program Files\\Tool\\tool.exe\" /x");
  EXPECT_EQ(first.showCode, 1);
  // The title is the file name without folder, extension and arguments; the quotes keep the blank
  // in "Program Files" from ending the path.
  EXPECT_EQ(first.title, "tool");
  EXPECT_EQ(platform::ProgramStartLog()[1].title, "notepad");
}

TEST_F(ProgramStart, ActivatesByIdOrByTitleExactBeforePrefix) {
  const int longer = platform::StartProgram("notepadplus.exe", 1);
  const int exact = platform::StartProgram("notepad.exe", 1);
  // Both titles begin with "notepad" and the longer one was started first, so start order alone
  // would pick the wrong program.
  EXPECT_TRUE(platform::ActivateProgram("NOTEPAD"));
  EXPECT_EQ(platform::ActiveProgram(), exact);
  EXPECT_TRUE(platform::ActivateProgram("notepadp"));
  EXPECT_EQ(platform::ActiveProgram(), longer);
  EXPECT_TRUE(platform::ActivateProgram(exact));
  EXPECT_EQ(platform::ActiveProgram(), exact);
  EXPECT_FALSE(platform::ActivateProgram("calc"));
  EXPECT_FALSE(platform::ActivateProgram(exact + 1));
  // An empty text is a prefix of every title, so it has to be refused rather than matched.
  EXPECT_FALSE(platform::ActivateProgram(std::string_view{}));
}

TEST_F(ProgramStart, RecordsKeystrokesWithTheirWaitFlag) {
  EXPECT_TRUE(platform::SendKeys("%{F4}", true));
  ASSERT_EQ(platform::KeySendLog().size(), 1u);
  EXPECT_EQ(platform::KeySendLog()[0].keys, "%{F4}");
  EXPECT_TRUE(platform::KeySendLog()[0].wait);
}

}  // namespace
