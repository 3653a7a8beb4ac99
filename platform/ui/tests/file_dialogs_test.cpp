// The file dialogs ask the back end; a script's answer lands in the run's output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/run_folders.h"
#include "test_support.h"
#include "ui/file_dialogs.h"
#include "ui/folder_dialog.h"

namespace ui::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// An installation with a library folder, and an output folder beside it.
class FileDialogs : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    base_ = fs::temp_directory_path() / ("ui-file-dialogs-" + std::to_string(::getpid()));
    // A process that died before its TearDown may have left a folder of the same name. The tests
    // check that the library folder is empty, so they must start from a fresh tree.
    fs::remove_all(base_);
    fs::create_directories(base_ / "root/libs/Lib");
    fs::create_directories(base_ / "out");
    platform::SetFolder(platform::kRootFolder, (base_ / "root").string());
    TheDriver().SetFileFolder((base_ / "out").string());
  }
  void TearDown() override {
    // Both settings are made through calls outside the fixture, so they are undone by hand, and
    // before the folders they point to are removed.
    TheDriver().SetFileFolder("");
    platform::SetFolder(platform::kRootFolder, "");
    fs::remove_all(base_);
    DriverTest::TearDown();
  }
  std::string Out(const std::string& name) const { return (base_ / "out" / name).string(); }
  std::string Library() const { return (base_ / "root/libs/Lib").string(); }

  // A save dialog as a library sets it up: starting in its own folder.
  TSaveDialog& Dialog() {
    dialog_.SetTitle("Сохранить координаты");
    dialog_.SetFilter("Текстовый файл (*.txt)|*.TXT");
    dialog_.SetDefaultExt("txt");
    // The initial folder is the library on purpose: a relative name resolved against it would land
    // inside the installation, which the first test rules out by finding the library empty.
    dialog_.SetInitialDir(Library());
    dialog_.SetOptions(ofOverwritePrompt);
    // The same member comes back on each call and FileName is not among the settings made here, so
    // a name left by an earlier Execute is still there afterwards.
    return dialog_;
  }

  fs::path base_;
  TSaveDialog dialog_{nullptr};
};

TEST_F(FileDialogs, ARelativeNameGoesToTheOutputFolderWithTheDefaultExtension) {
  // Each Execute takes one answer, in order. "report" has no extension and becomes report.txt;
  // "sub/plate.dat" keeps its own.
  TheDriver().Load(json::parse(R"([{"request": "savefile", "value": {"name": "report"}},
                                   {"request": "savefile", "value": {"name": "sub/plate.dat"}}])"));
  ASSERT_TRUE(Dialog().Execute());
  EXPECT_EQ(dialog_.FileName(), Out("report.txt"));
  ASSERT_TRUE(dialog_.Execute());
  EXPECT_EQ(dialog_.FileName(), Out("sub/plate.dat"));
  EXPECT_TRUE(fs::is_empty(Library()));
  EXPECT_EQ(trace[0], R"(request savefile "Сохранить координаты [Текстовый файл (*.txt)|*.TXT]" -> {"name":"report"})");
  EXPECT_EQ(trace[1], "  file " + Out("report.txt"));
}

TEST_F(FileDialogs, AFileThatExistsIsReplacedOnlyWhenConfirmed) {
  ASSERT_TRUE(platform::WriteFileAtomic(Out("report.txt"), std::string("old")));
  // Five steps serve three calls: a name and a No, a name and a Yes, then a name with "replace"
  // set, which needs no message step.
  TheDriver().Load(json::parse(R"([
    {"request": "savefile", "value": {"name": "report.txt"}}, {"message": "No", "text": "report.txt"},
    {"request": "savefile", "value": {"name": "report.txt"}}, {"message": "Yes"},
    {"request": "savefile", "value": {"name": "report.txt", "replace": true}}
  ])"));
  // The name set here must survive the refused call, so a library that ignores the false result
  // still finds its old name.
  Dialog().SetFileName("kept.txt");
  EXPECT_FALSE(dialog_.Execute());
  EXPECT_EQ(dialog_.FileName(), "kept.txt");
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_EQ(dialog_.FileName(), Out("report.txt"));
  // An empty queue shows that both questions were really asked: an answer nobody wanted would
  // still be waiting.
  EXPECT_EQ(TheDriver().Pending(), 0u);
}

TEST_F(FileDialogs, NothingIsSavedInsideTheInstallationAndAnOpenedFileMustExist) {
  TheDriver().Push({{"request", "savefile"}, {"value", {{"name", Library() + "/report.txt"}}}});
  EXPECT_THROW(Dialog().Execute(), DriverError);
  EXPECT_NE(TheDriver().Failure().find("inside the installation"), std::string::npos) << TheDriver().Failure();

  TheDriver().Reset();
  ASSERT_TRUE(platform::WriteFileAtomic(Out("plate.txt"), std::string("x")));
  TOpenDialog open(nullptr);
  open.SetOptions(ofFileMustExist);
  TheDriver().Load(json::parse(R"([{"request": "openfile", "value": {"name": "plate.txt"}},
                                   {"request": "openfile", "cancel": true},
                                   {"request": "openfile", "value": {"name": "missing.txt"}}])"));
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName(), Out("plate.txt"));
  // A cancelled dialog returns false without an error and keeps the name from the call before it.
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName(), Out("plate.txt"));
  EXPECT_THROW(open.Execute(), DriverError);
  EXPECT_NE(TheDriver().Failure().find("does not exist"), std::string::npos) << TheDriver().Failure();
}

// In a run every answer of a file or folder dialog, opened or saved, stays in the run's folders.
TEST_F(FileDialogs, AnAnswerOutsideTheRunsFoldersFailsTheRun) {
  // Only the output folder belongs to the run, so the installation and "elsewhere", both beside
  // it, count as outside until this scope ends with the test.
  const platform::RunFoldersScope run({(base_ / "out").string()});
  fs::create_directories(base_ / "elsewhere");
  fs::create_directory_symlink(base_ / "elsewhere", base_ / "out/away");
  struct Case {
    const char* request;
    std::string name;
  };
  // Names are judged by where they lead. From out, "sub/../../root/libs/Lib/a.txt" goes into sub,
  // back to out, up to the base folder and down into the library. "away/report.txt" has no ".." at
  // all and is outside only once the link is followed.
  const Case refused[] = {{"savefile", "../report.txt"},
                          {"savefile", (base_ / "elsewhere/report.txt").string()},
                          {"savefile", "away/report.txt"},  // through a folder link out of the run
                          {"openfile", "sub/../../root/libs/Lib/a.txt"},
                          {"openfile", "/etc/hostname"}};
  for (const Case& c : refused) {
    TheDriver().Reset();
    TheDriver().Push({{"request", c.request}, {"value", {{"name", c.name}}}});
    TOpenDialog open(nullptr);
    // Only the chosen branch of the conditional runs, so each answer meets the kind of dialog its
    // request names.
    EXPECT_THROW(std::string(c.request) == "savefile" ? Dialog().Execute() : open.Execute(), DriverError) << c.name;
    EXPECT_NE(TheDriver().Failure().find("outside the run's folders"), std::string::npos) << TheDriver().Failure();
  }
  EXPECT_TRUE(fs::is_empty(base_ / "elsewhere"));

  TheDriver().Reset();
  // SelectFolder takes its start folder and gives its result through this one variable, so a
  // refused answer must leave the old value in it.
  std::string folder = Library();
  TheDriver().Push({{"request", "openfile"}, {"value", {{"name", ".."}}}});
  EXPECT_THROW(SelectFolder("Папка проекта", folder), DriverError);
  EXPECT_EQ(folder, Library());

  // Inside, written any way, the answer is taken.
  TheDriver().Reset();
  // Neither "sub" nor "project" has been created under out: the name is reduced to out/project and
  // accepted without the folder being there.
  TheDriver().Load(json::parse(R"([{"request": "openfile", "value": {"name": "sub/../project"}},
                                   {"request": "savefile", "value": {"name": "report.txt"}}])"));
  ASSERT_TRUE(SelectFolder("Папка проекта", folder));
  EXPECT_EQ(folder, Out("project"));
  ASSERT_TRUE(Dialog().Execute());
  EXPECT_EQ(dialog_.FileName(), Out("report.txt"));
}

}  // namespace
}  // namespace ui::testing
