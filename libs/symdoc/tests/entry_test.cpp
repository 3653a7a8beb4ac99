#include "symdoc/frame/entry.h"

#include <fstream>
#include <sstream>

#include "symdoc/app/global_settings.h"
#include "symdoc/base/ids.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

using EntryTest = testing::SymdocTest;

TEST(ToolBarTest, OnlyTheMainBarWithoutFlagsIsAnswered) {
  EXPECT_EQ(ToolBarId(1, 0), 3001);
  EXPECT_EQ(ToolBarId(0, 0), -1);
  EXPECT_EQ(ToolBarId(1, 1), -1);
}

TEST_F(EntryTest, CallbacksWithoutASymbolEndTheInput) {
  double x = 1, y = 2;
  EXPECT_EQ(GetSymdocApp().currentCommand, kNoCommand);
  EXPECT_EQ(CursorCallback(-1, &x, &y, nullptr, nullptr, 0), 0);
  EXPECT_EQ(StrainCallback(-1, &x, &y, nullptr, nullptr, 0), 0);
}

TEST_F(EntryTest, WithoutADocumentTheFirstEntryWarnsOnceAndRunsNothing) {
  EXPECT_EQ(RunLibraryEntry(kCmdCutLine), 0);
  EXPECT_EQ(CountTraced("Документ не активизирован или не является листом/фрагментом"), 1);
  // The host stays bound: later entries skip the command without a second message.
  EXPECT_EQ(RunLibraryEntry(kCmdCutLine), 1);
  EXPECT_EQ(CountTraced("Документ не активизирован или не является листом/фрагментом"), 1);
  EXPECT_EQ(GetSymdocApp().currentCommand, kNoCommand);
}

TEST_F(EntryTest, BindingSetsTheLibraryPathAndTheCommand) {
  NewSheet();
  EXPECT_EQ(RunLibraryEntry(kCmdRebuild), 1);
  const CSymdocApp& app = GetSymdocApp();
  ASSERT_FALSE(app.moduleFolder.empty());
  EXPECT_EQ(app.libraryPath, app.moduleFolder + "Symdoc.dtw");
  EXPECT_EQ(app.currentCommand, kCmdRebuild);
  EXPECT_GT(app.viewScale, 0);
}

TEST(BreakLineSettingsTest, WordsEndAtBlanks) {
  struct Case {
    const char* text;
    std::uint8_t flag;
    double a, b, c, d;
  } cases[] = {
      {"1 6 7 2 40 ", 1, 6, 7, 2, 40},
      {"1 6 7 2 40", 1, 6, 7, 2, 50},  // the last word without its blank is not taken
      {"0 6  2 40 ", 0, 6, 0, 2, 40},  // two blanks: an empty word, 0
      {"1 4,5 5 3 50 ", 1, 4.5, 5, 3, 50},
  };
  for (const Case& c : cases) {
    CSymdocApp app;
    CutLineDefaults d;
    ParseBreakLineSettings(c.text, app, d);
    EXPECT_EQ(app.breakLineDefault, c.flag) << c.text;
    EXPECT_EQ(d.sizeA, c.a) << c.text;
    EXPECT_EQ(d.sizeB, c.b) << c.text;
    EXPECT_EQ(d.sizeC, c.c) << c.text;
    EXPECT_EQ(d.sizeD, c.d) << c.text;
  }
  CSymdocApp app;
  CutLineDefaults d;
  d.sizeA = 4.6;
  EXPECT_EQ(FormatBreakLineSettings(app, d), "0 5 5 3 50 ");
}

TEST_F(EntryTest, SettingsLiveInTheRunsLibraryFolderAndGiveNewLinesTheirSizes) {
  NewSheet();
  ASSERT_EQ(RunLibraryEntry(kCmdRebuild), 1);
  const std::string path = GetSymdocApp().settingsPath;
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.rfind(Settings().string(), 0), 0u) << path;
  std::ifstream in(path);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_NE(written.str().find("CLSettings=\"0 4 5 3 50 \""), std::string::npos) << written.str();

  // The next load of the library reads what the file holds.
  {
    std::ofstream out(path);
    out << "[GLOBAL]\nScaleSeries=2\nCLSettings=\"1 6 7 2 40 \"\n";
  }
  GetSymdocApp().Reset();
  appbase::ReleaseHostBindings();
  ASSERT_EQ(RunLibraryEntry(kCmdRebuild), 1);
  EXPECT_EQ(GetSymdocApp().scaleSeries, 2);
  EXPECT_EQ(GetSymdocApp().breakLineDefault, 1);
  CCutLine line;
  EXPECT_EQ(line.Line().sizeA, 6);
  EXPECT_EQ(line.Line().sizeD, 40);
}

}  // namespace
}  // namespace symdoc
