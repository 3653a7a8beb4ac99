#include "vediruvavor/base/vent_services.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "vediruvavor/base/frame.h"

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

}  // namespace
