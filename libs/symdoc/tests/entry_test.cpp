#include "app/entry.h"

#include "base/ids.h"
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

}  // namespace
}  // namespace symdoc
