/*
 * Checks how the database editor is started: a running one is raised, otherwise the stored path is
 * looked up, and if that fails the user is asked for the program. EditorHost stands in for the
 * system and records the calls, so no process is started. Each test stores a path in the
 * configuration, calls the start routine and then compares what was started, what was reported and
 * which path is stored afterwards.
 */
#include "vediruvavor/frame/editor_start.h"

#include <gtest/gtest.h>

#include "vediruvavor/base/dictionary.h"
#include "fake_host.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/frame/commands.h"
#include "platform/paths.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_config.h"

namespace {

// The test sets running to choose the answer, and the other members record what was asked.
// Starting a program succeeds each time, so the tests see only the search for it.
class EditorHost : public FakeHost {
 public:
  bool RaiseRunningEditor() override {
    ++raises;
    return running;
  }
  bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) override {
    started.push_back(path);
    startArguments = arguments;
    return true;
  }
  bool running = false;
  int raises = 0;
  std::vector<std::string> started;
  std::vector<std::string> startArguments;
};

class EditorStartTest : public ::testing::Test {
 protected:
  void Store(const std::string& path) {
    // Clearing the whole field first keeps the tail of a longer earlier path from showing behind a
    // shorter one, and leaves the zero that ends the string.
    std::memset(config.editorProgram, 0, sizeof config.editorProgram);
    std::memcpy(config.editorProgram, path.data(), path.size());
  }
  std::string Stored() const { return config.editorProgram; }
  EditorHost host;
  vent::VentConfig config;
  vent::Dictionary dic;
  const std::string notFound = "Не найден редактор Базы данных!";
};

TEST_F(EditorStartTest, ARunningEditorIsOnlyRaisedEvenWithAWrongStoredPath) {
  host.running = true;
  // The path leads nowhere, yet no error appears and it is not replaced: raising comes first and,
  // when it succeeds, the path plays no part.
  Store("C:\\nowhere\\Vediruvavor.exe");
  vent::StartDatabaseEditor(config, dic);
  EXPECT_EQ(host.raises, 1);
  EXPECT_TRUE(host.started.empty());
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(Stored(), "C:\\nowhere\\Vediruvavor.exe");
}

TEST_F(EditorStartTest, TheStoredWindowsNameFindsTheProgramBesideTheLibraryWithoutArguments) {
  // The file is put down without the .exe of the stored name, so the lookup has to bridge that
  // difference.
  const std::string program = host.Put("module/Vediruvavor");
  Store("Vediruvavor.exe");
  vent::StartDatabaseEditor(config, dic);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(platform::NormalizePath(host.started[0]), program);
  EXPECT_TRUE(host.startArguments.empty());
  EXPECT_EQ(Stored(), host.started[0]) << "the found path replaces the stored one";
}

TEST_F(EditorStartTest, APathWithBlanksStartsThatFile) {
  const std::string program = host.Put("module/my tools/Vediruvavor");
  Store(program);
  vent::StartDatabaseEditor(config, dic);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0], program);
}

TEST_F(EditorStartTest, NotFoundShowsTheMessageAndAsksForTheProgram) {
  struct Case {
    std::string stored;
    std::string message;
  };
  const Case cases[] = {
      {"Vediruvavor.exe", notFound + "\n"},
      {"D:\\Vent\\Vediruvavor.exe", notFound + "\n( D:\\Vent\\Vediruvavor.exe )"},
  };
  for (const Case& c : cases) {
    // One host serves both cases, so the records of the first must go before the second is
    // counted.
    host.errors.clear();
    host.started.clear();
    Store(c.stored);
    vent::StartDatabaseEditor(config, dic);
    ASSERT_EQ(host.errors.size(), 1u) << c.stored;
    // The path is added to the message only when the stored name has a folder in it; a bare
    // program name gives just the first line.
    EXPECT_EQ(host.errors[0], c.message);
    EXPECT_EQ(host.openedIn, "1:Vediruvavor:Редактор БД (Vediruvavor.exe)|Vediruvavor.exe| ");
    EXPECT_TRUE(host.started.empty()) << "the choice was cancelled";
    EXPECT_EQ(Stored(), c.stored);
  }
  // Until now chosen was left unset, which counts as a cancelled choice. Now the user picks a
  // program: it is started and takes the place of the stored path.
  host.chosen = "/opt/editor/Vediruvavor";
  vent::StartDatabaseEditor(config, dic);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0], "/opt/editor/Vediruvavor");
  EXPECT_EQ(Stored(), "/opt/editor/Vediruvavor");
}

TEST_F(EditorStartTest, TheSplashStartPassesItsArgumentOnlyWhenTheProgramIsFound) {
  Store("Vediruvavor.exe");
  // The splash start fails silently: it returns false and neither reports an error nor asks for a
  // program. The same call succeeds below once the file exists.
  EXPECT_FALSE(vent::StartDatabaseEditorSplash(config));
  EXPECT_TRUE(host.started.empty());
  EXPECT_TRUE(host.errors.empty());
  host.Put("module/Vediruvavor");
  EXPECT_TRUE(vent::StartDatabaseEditorSplash(config));
  EXPECT_EQ(host.startArguments, std::vector<std::string>{"splash_dtw"});
}

TEST_F(EditorStartTest, TheCommandRunsWithoutACommandObjectOrAnEndOfCommand) {
  host.running = true;
  vent::Frame frame;
  vent::RunLibraryCommand(frame, vent::cmd::kDatabaseEditor);
  EXPECT_EQ(host.raises, 1);
  // This command must not signal an end of command, as it never opened one.
  EXPECT_EQ(host.endCalls, 0);
}

}  // namespace
