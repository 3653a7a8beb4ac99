// Command 20: the control of members and joints, pick by pick or whole, its list and its log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/macro_edit.h"
#include "platform/run_folders.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

// Runs the control command on members whose stored load is set by hand, then checks the messages,
// the list and the log file. Member draws a line, makes a member on it and rewrites the member's
// block; RunControl puts the log path into the configuration, queues the dialog steps and runs the
// command; Log reads the result. The path is taken from the log field at the moment RunControl is
// called, so a test that wants another path sets it first.
class Control : public GirdexTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the sheet and folder_ are used right after it.
    GirdexTest::SetUp();
    NewSheet();
    log = (folder_ / "opora.txt").string();
  }
  // A member on (0, y)-(1000, y) with the marking and a design load no section carries.
  dt::reference Member(double y, const char* marking, float load) {
    dt::LineSeg(0, y, 1000, y, dt::kStyleMain);
    Play((R"([{"request": "cursor", "value": {"pick": [500, )" + std::to_string(y) +
          R"(]}}, {"form": "Профиль", "click": "#1"}, {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(ids::kCmdNewProfile);
    dt::reference macro = 0;
    const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, 0);
    // The loop runs to the end and keeps the last macro, which is taken to be the member just
    // made.
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      macro = o;
    dt::DeleteIterator(it);
    ProfileStruct b{};
    EXPECT_EQ(dt::GetMacroParam(macro, &b, sizeof b), static_cast<int>(sizeof b));
    std::memset(b.marking, 0, sizeof b.marking);
    // The field was cleared and at most its size less one is copied, so the marking stays
    // terminated even when it is cut.
    std::strncpy(b.marking, marking, sizeof b.marking - 1);
    b.load = load;
    b.steelGrade = 1;
    std::string lib, title;
    int command = 0;
    // SetMacroParam takes the library, title and command along with the block, so the present ones
    // are read and handed back unchanged.
    dt::GetMacroLibrary(macro, lib, title, command);
    dt::SetMacroParam(macro, &b, sizeof b, lib, title, command);
    return macro;
  }
  void RunControl(bool all, const char* listSteps) {
    girdex1::CfgFile::cfgFile.controlLogPath = log;
    // The path is set in memory and also written to the configuration file before the command
    // runs.
    girdex1::CfgFile::cfgFile.WriteCfgFile();
    // listSteps goes inside the same array after the first form's steps, so it is either empty or
    // begins with a comma.
    Play((std::string(R"([{"form": "Контроль конструкции", "check": "#403", "value": )") + (all ? "true" : "false") +
          R"(}, {"click": "#1"})" + listSteps + "]")
             .c_str());
    library->Run(ids::kCmdControl);
    EXPECT_FALSE(Traced("error: step"));
  }
  std::string Log() const {
    // A missing file reads as an empty string; tests that must tell the two apart ask fs::exists.
    std::ifstream in(log);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string log;
};

TEST_F(Control, TheWholeRunListsOverloadedMembersAndWritesTheLog) {
  Member(0, "K1", 1e9f);
  Member(200, "K2", 0);
  RunControl(true, R"(, {"form": "Перечень элементов с ошибками", "click": "#2213"}, {"close": true})");
  const std::string text = Log();
  ASSERT_FALSE(text.empty()) << ::testing::PrintToString(trace_);
  // rfind from position 0 can match nowhere but at the start, so this is a test for the prefix.
  EXPECT_EQ(text.rfind("$Профиль K1//", 0), 0u) << text;
  EXPECT_NE(text.find("//0\n"), std::string::npos);
  EXPECT_EQ(text.find("K2"), std::string::npos);
  // Each record starts with a dollar sign, so one sign means one record: the overloaded K1, while
  // K2 with no load is left out.
  EXPECT_EQ(std::count(text.begin(), text.end(), '$'), 1);
}

// A run writes the log only in its folders: a relative path in its output folder, nothing elsewhere.
TEST_F(Control, TheLogPathFollowsTheRunsFolders) {
  const fs::path out = folder_ / "out", elsewhere = folder_ / "elsewhere";
  fs::create_directories(out);
  fs::create_directories(elsewhere);
  // Lasts until the end of the test, so every run in the loop below has out as its folder.
  const platform::RunFoldersScope run({out.string()});
  Member(0, "K1", 1e9f);
  const struct {
    std::string stored;
    fs::path written;  // empty: nothing is written anywhere
  } cases[] = {
      {"ctrl.txt", out / "ctrl.txt"},
      {"logs\\ctrl.txt", {}},  // a folder the output folder lacks
      {(out / "abs.txt").string(), out / "abs.txt"},
      {(elsewhere / "ctrl.txt").string(), {}},
      {"..\\ctrl.txt", {}},
      {"C:\\ctrl.txt", {}},
  };
  for (const auto& c : cases) {
    log = c.stored;
    RunControl(true, R"(, {"form": "Перечень элементов с ошибками", "click": "#2213"}, {"close": true})");
    if (!c.written.empty()) {
      EXPECT_TRUE(fs::exists(c.written)) << c.stored;
      // Removed at once, so that any ctrl.txt found by the search below, here or in a later case,
      // is one that should not exist.
      fs::remove(c.written);
    }
    // The current directory is searched too, because a relative path opened as it stands would end
    // up there.
    for (const fs::path& folder : {out, elsewhere, folder_, fs::current_path()})
      EXPECT_FALSE(fs::exists(folder / "ctrl.txt")) << c.stored << " in " << folder;
  }
}

// The log is written whole beside its name and put in its place: a link planted there is replaced,
// the file it named stays as it was.
TEST_F(Control, ALinkAtTheLogsNameIsReplacedNotWrittenThrough) {
  const fs::path out = folder_ / "out", outside = folder_ / "outside.txt";
  fs::create_directories(out);
  const platform::RunFoldersScope run({out.string()});
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // command runs.
  std::ofstream(outside) << "the user's own file";
  fs::create_symlink(outside, out / "ctrl.txt");
  Member(0, "K1", 1e9f);
  log = "ctrl.txt";
  RunControl(true, R"(, {"form": "Перечень элементов с ошибками", "click": "#2213"}, {"close": true})");
  EXPECT_FALSE(fs::is_symlink(out / "ctrl.txt"));
  std::ifstream kept(outside), written(out / "ctrl.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the user's own file");
  const std::string text(std::istreambuf_iterator<char>(written), {});
  EXPECT_EQ(text.rfind("$Профиль K1//", 0), 0u) << text;
  // The log is first written under another name; no temporary file may stay behind once it is in
  // place.
  for (const auto& entry : fs::directory_iterator(out))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(Control, WithoutFindingsTheRunSaysSo) {
  Member(0, "K2", 0);
  // Drops what making the member left in the trace, so the message found below comes from the
  // control run.
  trace_.clear();
  // No list steps: with no findings the list does not open.
  RunControl(true, "");
  EXPECT_TRUE(Traced("Ошибок не найдено"));
  EXPECT_FALSE(fs::exists(log));
}

TEST_F(Control, PicksAnswerWhatTheyHit) {
  Member(0, "K1", 1e9f);
  dt::LineSeg(0, 5000, 10, 5000, dt::kStyleMain);
  trace_.clear();
  // With the whole run switched off the command asks for picks until one is cancelled. The first
  // pick hits empty space, the second a plain line without a member, the third and fourth the
  // member. The first list is closed without #2213 and the second with it.
  RunControl(false, R"(,
      {"request": "cursor", "value": {"pick": [5000, 20000]}},
      {"request": "cursor", "value": {"pick": [5, 5000]}},
      {"request": "cursor", "value": {"pick": [500, 25]}},
      {"form": "Перечень элементов с ошибками", "close": true},
      {"request": "cursor", "value": {"pick": [500, 25]}},
      {"form": "Перечень элементов с ошибками", "click": "#2213"}, {"close": true},
      {"request": "cursor", "cancel": true})");
  EXPECT_TRUE(Traced("Элемент конструкции не найден"));
  EXPECT_TRUE(Traced("Профиль или узел не найден"));
  // The second pick of the same member lists it again, once.
  const std::string text = Log();
  EXPECT_EQ(std::count(text.begin(), text.end(), '$'), 1) << ::testing::PrintToString(trace_);
}

TEST_F(Control, AnElementMendedFromTheListLeavesItAndTheEmptyListCloses) {
  const dt::reference macro = Member(0, "K1", 1e9f);
  // #2211 opens the member's own form from the list, where the load is typed as 0. The script has
  // no step to close the list, so it must close by itself once its last element is gone.
  RunControl(true, R"(, {"form": "Перечень элементов с ошибками", "click": "#2211"},
      {"form": "Профиль", "choose": "#142", "index": 2}, {"type": "#224", "text": "0"}, {"click": "#1"})");
  EXPECT_TRUE(Traced("form TCheckErrorDialog closed"));
  ProfileStruct b{};
  // Reads the block back from the same macro reference, to show that the change made in the form
  // reached the drawing.
  ASSERT_EQ(dt::GetMacroParam(macro, &b, sizeof b), static_cast<int>(sizeof b));
  EXPECT_EQ(b.load, 0);
}

}  // namespace
}  // namespace girdex::testing
