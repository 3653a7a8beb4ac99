// The entry: one command at a time, the document check, the factory, the configuration command.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "ziru/frame/library_command.h"
#include "host/testing/library_run.h"
#include "test_support.h"
#include "ui/application.h"

namespace ziru {
namespace {

using nlohmann::json;

// Exercises LibraryCommand with a substitute element runner and chooser, so the cases see which
// command was dispatched without running a real element dialog. Outcomes are read from traced
// messages, the busy flag, the current configuration, the application handle and the presence of
// Ziru.cfg.
class Dispatch : public testing::HostTest {
 protected:
  void TearDown() override {
    // The runner and chooser outlive a test body, while most of the lambdas set here capture its
    // locals by reference. Left installed, they could be called after those locals are gone.
    SetElementRunner(nullptr);
    SetChooser(nullptr);
    HostTest::TearDown();
  }
};

TEST_F(Dispatch, LoadedLibraryAnswersItsIdAndUnknownCommands) {
  auto library = host::testing::Library::Load("Ziru");
  ASSERT_TRUE(library);
  NewFragment();
  // A number the library doesn't know must give exactly one message and leave no configuration
  // file behind.
  library->Run(44);
  EXPECT_EQ(CountTraced("Невозможно создать элемент"), 1);
  EXPECT_FALSE(std::filesystem::exists(Sys("Ziru.cfg")));
}

TEST_F(Dispatch, WithoutADocumentNothingRunsAndNothingIsWritten) {
  bool ran = false;
  SetElementRunner([&](CElement&) { ran = true; });
  LibraryCommand(cmd::kEllipticHead);
  EXPECT_FALSE(ran);
  EXPECT_EQ(CountTraced("Документ должен быть листом или фрагментом"), 1);
  EXPECT_FALSE(std::filesystem::exists(Sys("Ziru.cfg")));
  EXPECT_FALSE(CommandRunning());
  EXPECT_EQ(ui::Application().Handle(), 0);
}

TEST_F(Dispatch, OneCommandAtATime) {
  NewFragment();
  int nested = 0;
  SetElementRunner([&](CElement& element) {
    EXPECT_EQ(element.Command(), cmd::kEllipticHead);
    EXPECT_NE(CurrentConfig(), nullptr);
    element.SaveDefaults(*CurrentConfig());
    // The inner call must be refused before it reaches the runner; otherwise this lambda would
    // re-enter itself without end. nested is raised only after that call returns, so 1 means one
    // refused entry and one completed run.
    LibraryCommand(cmd::kEllipticHead);  // a second entry while this one runs
    ++nested;
  });
  LibraryCommand(cmd::kEllipticHead);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(CountTraced("Одновременное выполнение двух команд библиотеки невозможно"), 1);
  EXPECT_FALSE(CommandRunning());
  EXPECT_EQ(CurrentConfig(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(Sys("Ziru.cfg")));  // the element's defaults were kept
}

TEST_F(Dispatch, ThrowingCommandStillClearsTheBusyFlag) {
  NewFragment();
  SetElementRunner([](CElement&) { throw std::runtime_error("broken"); });
  // The exception has to reach the caller, yet the busy flag, configuration and handle must be
  // reset on the way out, or the next command would be refused.
  EXPECT_THROW(LibraryCommand(cmd::kEllipticHead), std::runtime_error);
  EXPECT_FALSE(CommandRunning());
  EXPECT_EQ(CurrentConfig(), nullptr);
  EXPECT_EQ(ui::Application().Handle(), 0);
}

TEST_F(Dispatch, ChooserPicksTheCommand) {
  NewFragment();
  int made = 0;
  SetElementRunner([&](CElement& element) { made = element.Command(); });
  SetChooser([] { return cmd::kEllipticHead; });
  LibraryCommand(cmd::kChooser);
  EXPECT_EQ(made, cmd::kEllipticHead);
  // Cleared so that the first choice can't be mistaken for a result of the second. A chooser
  // returning 0 runs no element and, unlike an unknown command, traces no message.
  made = 0;
  SetChooser([] { return 0; });
  LibraryCommand(cmd::kChooser);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(CountTraced("Невозможно создать элемент"), 0);
}

TEST_F(Dispatch, ConfigurationCancelLeavesTheFileOkWritesIt) {
  ui::TheDriver().Load(json::array({{{"form", "TCfgDlg"}}, {{"click", "cancelButton"}}}));
  LibraryCommand(cmd::kConfiguration);  // no document needed
  EXPECT_FALSE(std::filesystem::exists(Sys("Ziru.cfg")));

  ui::TheDriver().Load(json::array({{{"form", "TCfgDlg"}},
                                    {{"type", "assemblyEdit"}, {"text", "17"}},
                                    {{"click", "okButton"}}}));
  LibraryCommand(cmd::kConfiguration);
  // A fresh object reads the file, so 17 must have reached the disk and not just the dialog.
  LibraryConfig back(Sys("Ziru.cfg"));
  EXPECT_EQ(back.assemblySection, 17);
}

}  // namespace
}  // namespace ziru
