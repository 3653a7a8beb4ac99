#include "frame.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "platform/files.h"
#include "resource_ids.h"

namespace {

TEST(Frame, TheToolbarIsAnsweredOnlyForASetFirstAndAClearSecondArgument) {
  EXPECT_EQ(vent::ToolBarId(1, 0), 3001);
  EXPECT_EQ(vent::ToolBarId(0, 0), -1);
  EXPECT_EQ(vent::ToolBarId(1, 1), -1);
  EXPECT_EQ(vent::ToolBarId(0, 5), -1);
}

TEST(Frame, CommandsRunInTheirCommandObjects) {
  using vent::CommandObject;
  const std::pair<int, CommandObject> cases[] = {
      {101, CommandObject::kNone},     {110, CommandObject::kNone},     {102, CommandObject::kMain},
      {104, CommandObject::kMain},     {106, CommandObject::kPlan},     {116, CommandObject::kEstimate},
      {105, CommandObject::kDocument}, {115, CommandObject::kDocument}, {117, CommandObject::kDocument},
      {0, CommandObject::kMain},       {31, CommandObject::kMain},      {118, CommandObject::kMain},
  };
  for (auto [command, object] : cases) EXPECT_EQ(vent::CommandObjectOf(command), object) << command;
}

TEST(Frame, TheFirstConfigurationCommandCreatesTheObjectsWithoutEndingACommand) {
  FakeHost host;
  {
    vent::Frame frame;
    frame.RunCommand(vent::cmd::kLibraryConfig);
    EXPECT_TRUE(frame.HasObjects());
    EXPECT_EQ(host.endCalls, 0);
    frame.RunCommand(31);
    EXPECT_EQ(host.endCalls, 1);
    frame.Config().lastElementType = 9;
  }
  // Unloading wrote the configuration.
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(host.FullPath(1, "Vediruvavor/Vediruvavor.cfg"), bytes));
  vent::VentConfig back;
  ASSERT_TRUE(back.Read(bytes));
  EXPECT_EQ(back.lastElementType, 9);
}

}  // namespace
