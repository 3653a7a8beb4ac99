/*
 * Exercises the wall, column and stair style maps of CBrowser against real files in a test folder.
 * Each kind keeps two maps, one for the common file and one for the document; a true flag in the
 * calls picks the document map and false the file map. The tests load or save, then read the maps,
 * the file's bytes and the traced messages, so the expected message counts depend on the order of
 * the calls. The closing test reads the installed style files instead, without the fixture.
 */
#include "roda/browser/browser.h"

#include <gtest/gtest.h>

#include "platform/file_attributes.h"
#include "platform/files.h"
#include "roda_test_support.h"

namespace roda {
namespace {

class BrowserStylesTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
    // The trailing slash is needed: file names such as "Sys/WallStyles.vore" are appended to this
    // string as it is.
    folder_ = (Settings() / "lib").string() + "/";
  }
  // Only the thickness varies between layers. Layers({10.0}) therefore equals the single layer of
  // the wall style "Default".
  CWallStyle Layers(std::initializer_list<double> thicknesses) {
    CWallStyle style;
    for (double t : thicknesses) style.layers.push_back(CWallLayer{1, t, 2.0, 45.0});
    return style;
  }
  std::string folder_;
};

TEST_F(BrowserStylesTest, AFirstRunWithoutFilesHoldsDefaultOnlyAndWritesEmptyFiles) {
  CBrowser browser(testing::LibraryContext(), folder_);
  browser.LoadStyles();
  // One message for each kind, since none of the three files exists yet.
  EXPECT_EQ(Messages("Не найден файл: "), 3);
  EXPECT_TRUE(Traced("Не найден файл: " + folder_ + "Sys/WallStyles.vore"));
  EXPECT_EQ(browser.currentKind, kNoKind);
  for (int kind : {kWallKind, kColumnKind, kStairKind}) {
    // The vector starts with an entry to show that the call replaces its contents rather than
    // appending to them.
    std::vector<std::string> names{"stale"};
    ASSERT_TRUE(browser.FillStyleNames(names, true, kind));
    EXPECT_EQ(names, std::vector<std::string>{"Default"}) << kind;
    // An empty file map still answers true with an empty list; false is kept for a kind the
    // browser does not know, as checked at the end.
    ASSERT_TRUE(browser.FillStyleNames(names, false, kind));
    EXPECT_TRUE(names.empty()) << kind;
  }
  EXPECT_EQ(browser.wallStyles.documentStyles.Find("Default")->layers, Layers({10.0}).layers);
  EXPECT_DOUBLE_EQ(browser.GetWallStyleThickness("Default"), 10.0);
  EXPECT_EQ(*browser.stairStyles.documentStyles.Find("Default"), CLadderStyle{});
  // "Default" never reaches a common file by itself.
  browser.wallStyles.SaveFile();
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(browser.wallStyles.styleFile, bytes));
  // An empty map is still written, as a file of two bytes. The read-only test below relies on that
  // size.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0}));
  std::vector<std::string> unknown{"kept"};
  // For an unknown kind the caller's list must stay untouched.
  EXPECT_FALSE(browser.FillStyleNames(unknown, true, 3));
  EXPECT_EQ(unknown, std::vector<std::string>{"kept"});
}

TEST_F(BrowserStylesTest, FileStylesSeedTheDocumentAndDamageIsReportedByName) {
  {
    // The writer lives in its own scope and is gone before the second browser exists, so styles A
    // and B can reach that browser only through the file.
    CBrowser writer(testing::LibraryContext(), folder_);
    writer.wallStyles.fileStyles.Set("A", Layers({120, 250}));
    writer.wallStyles.fileStyles.Set("B", Layers({10}));
    writer.wallStyles.SaveFile();
  }
  CBrowser browser(testing::LibraryContext(), folder_);
  browser.LoadStyles();
  // The wall file is there now, so only the column and stair files are missing.
  EXPECT_EQ(Messages("Не найден файл: "), 2);
  // "Default" is absent: it fills the document map only when the file gave no styles.
  EXPECT_EQ(browser.wallStyles.documentStyles.Names(), (std::vector<std::string>{"A", "B"}));
  std::vector<CWallLayer> layers{CWallLayer{}};
  // The result is the sum of the thicknesses, 120 + 250 = 370. The layer already in the vector is
  // replaced, which leaves 2 layers and not 3.
  EXPECT_DOUBLE_EQ(browser.GetWallStyleLayers("A", layers), 370.0);
  EXPECT_EQ(layers.size(), 2u);
  // An unknown name gives 0 and leaves the vector as the previous call filled it.
  EXPECT_DOUBLE_EQ(browser.GetWallStyleLayers("Z", layers), 0.0);
  EXPECT_EQ(layers.size(), 2u);

  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(browser.wallStyles.styleFile, bytes));
  bytes.resize(bytes.size() - 3);  // B's layer is cut
  ASSERT_TRUE(platform::WriteFileAtomic(browser.wallStyles.styleFile, bytes));
  browser.wallStyles.LoadFile();
  EXPECT_TRUE(Traced("Файл стилей повреждён: " + browser.wallStyles.styleFile));
  // Reading keeps the styles that came before the damage, so A survives the cut in B.
  EXPECT_EQ(browser.wallStyles.fileStyles.Names(), std::vector<std::string>{"A"});

  // A file that did not read whole is never written back: B would be lost. Saved unchanged (walls
  // placed), it is kept silently; with a style added, it is kept and the person told.
  browser.wallStyles.Save(kBothParts);
  std::vector<std::uint8_t> after;
  ASSERT_TRUE(platform::ReadFile(browser.wallStyles.styleFile, after));
  EXPECT_EQ(after, bytes);
  // This has to be checked before C is added, because the next save traces these very words.
  EXPECT_FALSE(Traced("не перезаписан"));
  browser.wallStyles.fileStyles.Set("C", Layers({50}));
  browser.wallStyles.Save(kBothParts);
  ASSERT_TRUE(platform::ReadFile(browser.wallStyles.styleFile, after));
  EXPECT_EQ(after, bytes);
  EXPECT_TRUE(Traced("Файл стилей повреждён и не перезаписан, изменения стилей не сохранены в нём: " +
                     browser.wallStyles.styleFile));
}

TEST_F(BrowserStylesTest, AReadOnlyFileIsReportedAtEverySaveAndKept) {
  CBrowser browser(testing::LibraryContext(), folder_);
  // The first save creates the file, so that there is something to mark read-only.
  browser.columnStyles.SaveFile();
  ASSERT_TRUE(platform::SetFileAttributes(browser.columnStyles.styleFile, platform::kAttrReadOnly));
  browser.columnStyles.fileStyles.Set("K", CPoleStyle{});
  browser.columnStyles.SaveFile();
  browser.columnStyles.SaveFile();
  // Two failed saves give two messages; the report is not limited to the first failure.
  EXPECT_EQ(Messages("Ошибка записи. У файлов с расширением .vore отключите свойство"), 2);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(browser.columnStyles.styleFile, bytes));
  // Still the size of an empty map, so "K" did not reach the file.
  EXPECT_EQ(bytes.size(), 2u);
  platform::SetFileAttributes(browser.columnStyles.styleFile, 0);
}

TEST_F(BrowserStylesTest, DeleteRefusesToEmptyAMapEvenForAnUnknownName) {
  CBrowser browser(testing::LibraryContext(), folder_);
  browser.LoadStyles();
  // The map holds only "Default". The size is tested before the name is looked up, so even a name
  // that is not there brings the message about deleting all styles.
  EXPECT_FALSE(browser.DeleteStyle("Nope", true, kWallKind));
  EXPECT_EQ(Messages("Удаление всех стилей невозможно"), 1);
  browser.wallStyles.documentStyles.Set("A", Layers({1}));
  // With two styles in the map the name itself is looked up. It is not found, so the answer is
  // false and the message count stays at 1.
  EXPECT_FALSE(browser.DeleteStyle("Nope", true, kWallKind));
  EXPECT_EQ(Messages("Удаление всех стилей невозможно"), 1);
  browser.currentKind = kWallKind;
  // kCurrentKind stands for whatever browser.currentKind holds. "Default" can be deleted like
  // another style as long as one remains.
  EXPECT_TRUE(browser.DeleteStyle("Default", true, kCurrentKind));
  EXPECT_EQ(browser.wallStyles.documentStyles.Names(), std::vector<std::string>{"A"});
  browser.currentKind = kNoKind;
  EXPECT_FALSE(browser.DeleteStyle("A", true, kCurrentKind));
}

TEST_F(BrowserStylesTest, CopyAnswersTrueOnlyForANewEntryInTheTarget) {
  CBrowser browser(testing::LibraryContext(), folder_);
  browser.LoadStyles();
  EXPECT_TRUE(browser.CopyStyle("Default", true, kStairKind));
  CLadderStyle changed;
  changed.stepCount = 12;
  browser.stairStyles.documentStyles.Set("Default", changed);
  EXPECT_FALSE(browser.CopyStyle("Default", true, kStairKind));  // replaced, not listed twice
  // The false above does not mean that nothing was copied: the file's entry now has the changed
  // step count.
  EXPECT_EQ(browser.stairStyles.fileStyles.Find("Default")->stepCount, 12);
  EXPECT_FALSE(browser.CopyStyle("Missing", false, kStairKind));
  EXPECT_EQ(browser.stairStyles.documentStyles.Size(), 1u);
}

TEST_F(BrowserStylesTest, RenameRefusesATakenNameAndMovesTheStyle) {
  CBrowser browser(testing::LibraryContext(), folder_);
  browser.LoadStyles();
  browser.wallStyles.documentStyles.Set("A", Layers({12.6}));
  // A style's own name counts as taken, so renaming A to A is refused with the same message.
  EXPECT_FALSE(browser.RenameStyle("A", "A", true, kWallKind));
  EXPECT_TRUE(Traced("Стиль с именем A уже существует"));
  EXPECT_FALSE(browser.RenameStyle("Z", "Y", true, kWallKind));
  EXPECT_TRUE(browser.RenameStyle("A", "B", true, kWallKind));
  EXPECT_EQ(browser.wallStyles.documentStyles.Names(), (std::vector<std::string>{"Default", "B"}));
  // The layers move with the name, and the thickness comes back as 12.6, not rounded.
  EXPECT_DOUBLE_EQ(browser.GetWallStyleThickness("B"), 12.6);
  EXPECT_FALSE(browser.RenameStyle("B", "C", false, kWallKind));  // the file map has no "B"
}

}  // namespace
}  // namespace roda

namespace roda {
namespace {

TEST(InstalledStylesTest, TheInstalledFilesHoldTheDefaultOfEachKind) {
  CBrowser browser(testing::LibraryContext(), testing::InstalledRoot() + "/libs/Roda/");
  // LoadStyleFile is called directly because its result tells a whole read from other outcomes.
  // The assertions stop the test before the lookups below dereference a style that was not loaded.
  ASSERT_EQ(LoadStyleFile(browser.wallStyles.styleFile, browser.wallStyles.fileStyles), StyleFileLoad::kLoaded);
  ASSERT_EQ(LoadStyleFile(browser.columnStyles.styleFile, browser.columnStyles.fileStyles), StyleFileLoad::kLoaded);
  ASSERT_EQ(LoadStyleFile(browser.stairStyles.styleFile, browser.stairStyles.fileStyles), StyleFileLoad::kLoaded);
  EXPECT_EQ(browser.wallStyles.fileStyles.Names(), std::vector<std::string>{"Default"});
  EXPECT_EQ(browser.wallStyles.fileStyles.Find("Default")->layers,
            (std::vector<CWallLayer>{CWallLayer{1, 10.0, 2.0, 45.0}}));
  // Column and stair defaults must equal default-constructed styles, so changing a member's
  // initial value in either type also calls for a new installed file.
  EXPECT_EQ(*browser.columnStyles.fileStyles.Find("Default"), CPoleStyle{});
  EXPECT_EQ(*browser.stairStyles.fileStyles.Find("Default"), CLadderStyle{});
}

}  // namespace
}  // namespace roda
