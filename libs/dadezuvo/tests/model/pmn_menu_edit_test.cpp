/*
 * Checks how numbered menus in a menu file are read into lists of names and values and written
 * back. Each page gives the menu's number and separator; the document fills its rows and on
 * writing replaces only the items of those menus. Write follows a Read on the same document, which
 * supplies the rest of the text. Files are in code page 1251 and are converted before comparison.
 */
#include "dadezuvo/boards/pmn_menu_edit.h"

#include <gtest/gtest.h>

#include "dadezuvo_test_support.h"
#include "platform/codepage.h"

namespace dadezuvo {
namespace {

class PmnMenuEditTest : public testing::TempFolderTest {
 protected:
  // The two pages differ in separator and flag: with true a row is written as name, separator and
  // value, with false as the name alone.
  std::vector<PmnMenuPage> Pages() const {
    return {{"57", '/', true, {}}, {"59", '|', false, {}}};
  }
  std::string Text() const { return platform::FromCp1251(ReadFile("Dtobject.pmn")); }
};

// MENU 570 stands first to catch a match on the leading digits 57, and the item ENDURANCE to catch
// a loose test for END.
constexpr const char* kMenus = R"(MENU 570
BEGIN
     MENUITEM "Чужой/1"
END
MENU 57
BEGIN
     MENUITEM "Щит ЩО/12"
     MENUITEM "Без значения"
     MENUITEM "Пустое/"
     MENUITEM "ENDURANCE/3"
END
MENU 59
BEGIN
     MENUITEM "Автомат|подсказка"
END
)";

TEST_F(PmnMenuEditTest, ReadsOnlyTheMenuOfTheExactNumberAndSplitsNameAndValue) {
  const std::string path = WriteCp1251("Dtobject.pmn", kMenus);
  CPmnMenuDocument document;
  auto pages = Pages();
  ASSERT_TRUE(document.Read(path, pages));
  using Rows = std::vector<std::pair<std::string, std::string>>;
  // No separator: the text is both name and value; an empty value reads 0; "END" in an item ends nothing.
  EXPECT_EQ(pages[0].rows, (Rows{{"Щит ЩО", "12"}, {"Без значения", "Без значения"}, {"Пустое", "0"},
                                 {"ENDURANCE", "3"}}));
  EXPECT_EQ(pages[1].rows, (Rows{{"Автомат", ""}}));
}

TEST_F(PmnMenuEditTest, WritesTheRowsInPlaceOfTheOldItemsAndKeepsTheRest) {
  const std::string path = WriteCp1251("Dtobject.pmn", kMenus);
  CPmnMenuDocument document;
  auto pages = Pages();
  ASSERT_TRUE(document.Read(path, pages));
  pages[0].rows = {{"Новый", "7"}};
  ASSERT_TRUE(document.Write(path, pages));
  // MENU 570 is not among the pages and comes back without an empty line before BEGIN, while both
  // edited menus get one. The hint after the bar in MENU 59 is dropped, as that page keeps names
  // only.
  EXPECT_EQ(Text(),
            "MENU 570\r\nBEGIN\r\n     MENUITEM \"Чужой/1\"\r\nEND\r\n"
            "MENU 57\r\n\r\nBEGIN\r\n     MENUITEM \"Новый/7\"\r\nEND\r\n"
            "MENU 59\r\n\r\nBEGIN\r\n     MENUITEM \"Автомат\"\r\nEND\r\n");
  // A second save keeps the one empty line before BEGIN.
  CPmnMenuDocument again;
  auto reread = Pages();
  ASSERT_TRUE(again.Read(path, reread));
  ASSERT_TRUE(again.Write(path, reread));
  EXPECT_NE(Text().find("MENU 57\r\n\r\nBEGIN\r\n     MENUITEM \"Новый/7\"\r\nEND"), std::string::npos);
}

TEST_F(PmnMenuEditTest, SixEmptyLinesComeBackAsFiveAndLongLinesWhole) {
  const std::string longLine = "// " + std::string(300, 'x');
  // Seven line feeds: the first ends the long line and the other six are the empty lines, of which
  // five return.
  const std::string path = WriteCp1251("Dtobject.pmn", longLine + "\n\n\n\n\n\n\nMENU 57\nBEGIN\nEND\n");
  CPmnMenuDocument document;
  auto pages = Pages();
  ASSERT_TRUE(document.Read(path, pages));
  ASSERT_TRUE(document.Write(path, pages));
  // MENU 59 is among the pages but not in this file, and it is not added.
  EXPECT_EQ(Text(), longLine + "\r\n\r\n\r\n\r\n\r\n\r\nMENU 57\r\n\r\nBEGIN\r\nEND\r\n");
}

TEST_F(PmnMenuEditTest, AMissingFileIsCreatedWithTheMenus) {
  const std::string path = (folder_ / "Dtobject.pmn").string();
  CPmnMenuDocument document;
  auto pages = Pages();
  // A missing file counts as read with no rows, and writing then creates both menus, MENU 59
  // without items.
  ASSERT_TRUE(document.Read(path, pages));
  pages[0].rows = {{"Щит", "1"}};
  ASSERT_TRUE(document.Write(path, pages));
  EXPECT_EQ(Text(), "MENU 57\r\n\r\nBEGIN\r\n     MENUITEM \"Щит/1\"\r\nEND\r\nMENU 59\r\n\r\nBEGIN\r\nEND\r\n");
}

TEST_F(PmnMenuEditTest, WhatCannotBeReadIsNotRewritten) {
  const std::filesystem::path path = folder_ / "Dtobject.pmn";
  // A folder in the file's place exists but cannot be read as a file, so Read fails, and Write
  // then refuses too.
  std::filesystem::create_directories(path);
  CPmnMenuDocument document;
  auto pages = Pages();
  EXPECT_FALSE(document.Read(path.string(), pages));
  EXPECT_FALSE(document.Write(path.string(), pages));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(PmnMenuEditTest, TheHostsMenuFileHoldsTheBoardLists) {
  CPmnMenuDocument document;
  std::vector<PmnMenuPage> pages = {{"57", '/', true, {}}, {"59", '|', false, {}}, {"65", '|', false, {}}};
  ASSERT_TRUE(document.Read(std::string(DADEZUVO_DATA) + "/../../../host/data/sys/dtobject.pmn", pages));
  ASSERT_EQ(pages[0].rows.size(), 4u);
  EXPECT_EQ(pages[0].rows[0], (std::pair<std::string, std::string>{"Освещение рабочее", "20"}));
  EXPECT_EQ(pages[1].rows.size(), 4u);
  EXPECT_EQ(pages[2].rows.back().first, "0,6");
}

}  // namespace
}  // namespace dadezuvo
