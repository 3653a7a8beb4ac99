/*
 * Runs library commands against a FakeHost and checks what reached the host: error messages,
 * command endings, attribute rows and the configuration file. The first two tests are plain
 * lookups and need no host. The document tests set host.document to a sheet or a fragment before
 * the command runs, then read what the host recorded. The host has to outlive the Frame, because
 * destroying the Frame writes the configuration. Where a test builds CMainVent itself, it calls
 * EnsureObjects() on the frame first.
 */
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "vediruvavor/frame/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "fake_host.h"
#include "platform/files.h"
#include "vediruvavor/base/resource_ids.h"

namespace {

TEST(Frame, TheToolbarIsAnsweredOnlyForASetFirstAndAClearSecondArgument) {
  EXPECT_EQ(vent::ToolBarId(1, 0), 3001);
  EXPECT_EQ(vent::ToolBarId(0, 0), -1);
  EXPECT_EQ(vent::ToolBarId(1, 1), -1);
  EXPECT_EQ(vent::ToolBarId(0, 5), -1);
}

TEST(Frame, CommandsRunInTheirCommandObjects) {
  using vent::CommandObject;
  // 101 and 110 have no command object. 0, 31 and 118 go to the main one like 102 and 104, while
  // 117, right below 118, belongs to the document object.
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
    // The inner block ends the life of the Frame before the file is read. The 9 is set in memory
    // alone, so finding it in the file shows that the destructor saved it.
    vent::Frame frame;
    vent::RunLibraryCommand(frame, vent::cmd::kLibraryConfig);
    EXPECT_TRUE(frame.HasObjects());
    EXPECT_EQ(host.endCalls, 0);
    vent::RunLibraryCommand(frame, 31);
    EXPECT_EQ(host.endCalls, 1);
    frame.Config().lastElementType = 9;
  }
  // Unloading wrote the configuration.
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(host.FullPath(3, "Vediruvavor.cfg"), bytes));
  vent::VentConfig back;
  ASSERT_TRUE(back.Read(bytes));
  EXPECT_EQ(back.lastElementType, 9);
}

}  // namespace

namespace {

class FrameDocumentTest : public ::testing::Test {
 protected:
  // Puts the attribute library where the commands look for it; a test about its absence has to
  // remove it again.
  void SetUp() override { host.Put("kind1/Vediruvavor/Vediruvavor.lat"); }
  // Counts whole messages that match exactly, so a longer message containing the text is not
  // counted.
  int Count(const std::string& text) const {
    return static_cast<int>(std::count(host.errors.begin(), host.errors.end(), text));
  }
  FakeHost host;
  const std::string noSheet = "Документ не активизирован или не является листом";
};

TEST_F(FrameDocumentTest, AFragmentShows689AtCreationAndOnceMoreInTheOperation) {
  host.document = {true, true};
  // The document already has one settings row, of 5104 zero bytes. The message still comes twice,
  // but the command is ended once.
  host.attributes.tables[vent::kProjectSettingsAttr.typeNumber].assign(1, std::vector<std::uint8_t>(5104));
  vent::Frame frame;
  vent::RunLibraryCommand(frame, vent::cmd::kProjectConfig);
  EXPECT_EQ(Count(noSheet), 2);
  EXPECT_EQ(host.endCalls, 1);
}

TEST_F(FrameDocumentTest, KindChecksAcceptASheetWithoutKindAsAModelAndReportTheirOwnKindOnly) {
  host.document = {true, false};
  vent::Frame frame;
  frame.EnsureObjects();
  vent::CMainVent command(frame);
  EXPECT_TRUE(command.CheckDocKind(0, true));
  EXPECT_FALSE(command.CheckDocKind(5, true));
  // Checked between the calls to show that kind 5 is refused silently even with the second
  // argument true, while kind 1 reports its own message.
  EXPECT_TRUE(host.errors.empty());
  EXPECT_FALSE(command.CheckDocKind(1, true));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Данный документ не план системы вентиляции!");
}

TEST_F(FrameDocumentTest, TheFirstCommandOnADocumentCreatesItsProjectSettingsAndWritesThemBack) {
  host.document = {true, false};
  vent::Frame frame;
  frame.EnsureObjects();
  // Set in the configuration before the command, so that the new settings row can be recognised as
  // a copy of it.
  std::strcpy(frame.Config().record.project.organisation, "Org");
  vent::RunLibraryCommand(frame, vent::cmd::kProjectConfig);
  ASSERT_EQ(host.attributes.RowCount(vent::kProjectSettingsAttr), 1);
  vent::ProjectSettings block{};
  ASSERT_TRUE(host.attributes.ReadRow(vent::kProjectSettingsAttr, 0, &block));
  EXPECT_STREQ(block.organisation, "Org");
  EXPECT_EQ(host.attributes.createdWith, host.FullPath(1, "Vediruvavor/Vediruvavor.lat"));
}

TEST_F(FrameDocumentTest, AMissingAttributeLibraryIsReportedAndOfferedInTheFileDialog) {
  std::filesystem::remove(host.FullPath(1, "Vediruvavor/Vediruvavor.lat"));
  host.document = {true, false};
  vent::Frame frame;
  vent::RunLibraryCommand(frame, vent::cmd::kNewSystem);
  ASSERT_FALSE(host.errors.empty());
  EXPECT_EQ(host.errors[0], "Файл Vediruvavor.lat не найден!\n");
  EXPECT_EQ(host.openedIn, "1:Vediruvavor:ДРАФТОН-библиотека типов атрибутов(Vediruvavor.lat)|Vediruvavor.lat|");
  // The command is still ended once, although no settings row could be created.
  EXPECT_EQ(host.endCalls, 1);
  EXPECT_EQ(host.attributes.RowCount(vent::kProjectSettingsAttr), 0);
}

TEST_F(FrameDocumentTest, TypeNamesListFilesAndPairs) {
  vent::Frame frame;
  frame.EnsureObjects();
  vent::CMainVent command(frame);
  EXPECT_EQ(command.GetTypeName(0), " ");
  EXPECT_EQ(command.GetTypeName(31), " ");
  EXPECT_EQ(command.GetTypeName(21, 0), "Решетка вытяжная");
  EXPECT_EQ(command.GetTypeName(21, 1), "Решетка приточная");
  const std::string db = host.Under("db/Sample");
  std::strcpy(frame.Config().record.project.database, db.c_str());
  host.Put("db/Sample.l12");
  // The marker text shows that a type without a list file leaves the caller's path as it was.
  std::string path = "untouched";
  EXPECT_FALSE(command.GetListFile(7, path));
  EXPECT_EQ(path, "untouched");
  EXPECT_TRUE(command.GetListFile(12, path));
  EXPECT_EQ(path, db + ".l12");
  // With false the pair joins the list; with true it is kept in lastPair and the list does not
  // grow.
  command.AddPair(1, 2, false);
  command.AddPair(3, 4, true);
  ASSERT_EQ(command.pairs.size(), 1u);
  EXPECT_EQ(command.lastPair, std::make_pair(3, 4));
}

}  // namespace
