#include "vediruvavor/base/vent_services.h"

#include <gtest/gtest.h>

#include <memory>

#include "fake_host.h"
#include "platform/codepage.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/elements/main_vent.h"

namespace {

// The host's edits run without a command: the queries answer 0 instead of reaching a null object.
TEST(VentServices, QueriesOutsideACommandAnswerNothing) {
  FakeHost host;
  host.Put("db/Sample.l01");
  std::string path = "kept";
  EXPECT_EQ(vent::SystemHasElements(), 0);
  EXPECT_FALSE(vent::GetListFilePath(1, path));
  EXPECT_EQ(path, "kept");
  EXPECT_FALSE(vent::ListFileExists(1));
  EXPECT_FALSE(vent::HasStraightDucts());
}

// The messages load the library's objects; they go (and write their file) while the fake host stands.
class VentServicesMessages : public ::testing::Test {
 protected:
  void TearDown() override { vent::Frame::Unload(); }
  FakeHost host;
};

TEST_F(VentServicesMessages, ShowTheDictionaryTextOfTheirId) {
  vent::ErrorMsg(669);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Библиотека атрибутов не определена!");
  EXPECT_FALSE(vent::AskMsg(669));  // cancelled is no
  host.answer = 1;
  EXPECT_TRUE(vent::AskMsg(669));
  EXPECT_EQ(host.questions.back(), "Библиотека атрибутов не определена!");
}

// In a command the same queries reach the running command: its database's list files, its system.
TEST_F(VentServicesMessages, QueriesInACommandAskTheRunningCommand) {
  const std::string relative = vent::ListFileName("db/Sample", 1);
  const std::string list = host.Put(relative);
  const std::string base = list.substr(0, list.size() - (relative.size() - std::string("db/Sample").size()));
  vent::Frame& frame = vent::Frame::Instance();
  frame.EnsureObjects();
  auto& database = frame.Config().record.project.database;
  platform::PutFixedUtf8(database, sizeof database, base);
  frame.Adopt(std::make_unique<vent::CMainVent>(frame));
  ASSERT_EQ(vent::CurrentCommand(frame), frame.Command());
  std::string path;
  EXPECT_TRUE(vent::GetListFilePath(1, path));
  EXPECT_EQ(path, list);
  EXPECT_TRUE(vent::ListFileExists(1));
  EXPECT_FALSE(vent::ListFileExists(2));
  vent::CurrentCommand(frame)->connections.hasRoundDucts = true;
  EXPECT_TRUE(vent::HasRoundDucts());
  EXPECT_TRUE(vent::HasStraightDucts());
  EXPECT_FALSE(vent::HasRectDucts());
  frame.Adopt(nullptr);
  EXPECT_EQ(vent::CurrentCommand(frame), nullptr);
  EXPECT_FALSE(vent::GetListFilePath(1, path));
  EXPECT_FALSE(vent::HasStraightDucts());
}

}  // namespace
