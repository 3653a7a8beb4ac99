/*
 * Covers the path from a menu resource script to a picked name. The reader splits the script into
 * raw lines for posts and surnames, the builder turns such lines into nested items, and the picker
 * looks up a caption and returns the value behind it. The item parser is also tested alone, and
 * odd input (an empty stream, a very long line) goes through the same reader.
 */
#include "vediruvavor/dialogs/name_menus.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/codepage.h"

namespace {

using namespace vent::dialogs;

// The source texts are UTF-8, but the reader is fed Windows-1251, so test input is converted
// first.
std::istringstream Cp1251(const std::string& utf8) { return std::istringstream(platform::ToCp1251(utf8)); }

// Menu 35 holds the surnames and menu 33 the posts; menu 40 belongs to neither and must not end up
// in either list. The text after the bar is the value, the text before it the caption.
constexpr const char* kMenus =
    "MENU 35\r\n"
    "BEGIN\r\n"
    "  POPUP \"Отдел 1\"\r\n"
    "  BEGIN\r\n"
    "    MENUITEM \"Иванов|Иванов И.И.\"\r\n"
    "    MENUITEM SEPARATOR\r\n"
    "    MENUITEM \"Петров|Петров П.П.\", GRAYED\r\n"
    "  END\r\n"
    "  MENUITEM \"Сидоров|Сидоров С.С.\"\r\n"
    "END\r\n"
    "MENU 33\r\n"
    "BEGIN\r\n"
    "  MENUITEM \"ГИП|Главный инженер проекта\"\r\n"
    "  MENUITEM \"Разраб.|Разработал\"\r\n"
    "END\r\n"
    "MENU 40\r\n"
    "BEGIN\r\n"
    "  MENUITEM \"Чужой|Чужой\"\r\n"
    "END\r\n";

TEST(NameMenus, ReadsPostsAndSurnamesEachIntoItsOwnList) {
  auto in = Cp1251(kMenus);
  const NameMenuLines menus = ReadNameMenus(in);
  // The MENU line itself is not stored, but BEGIN and END are: 9 of the 10 surname lines remain,
  // and 4 of the 5 post lines.
  ASSERT_EQ(menus.surnames.size(), 9u);
  ASSERT_EQ(menus.posts.size(), 4u);
  EXPECT_EQ(menus.posts[1], "  MENUITEM \"ГИП|Главный инженер проекта\"");
  // The post menu's header closed the surname menu.
  for (const std::string& line : menus.surnames) EXPECT_EQ(line.find("ГИП"), std::string::npos);
}

TEST(NameMenus, BuildsNestedItemsWithSeparatorsAndDisabledOnes) {
  auto in = Cp1251(kMenus);
  const NameMenuLines menus = ReadNameMenus(in);
  const std::vector<NameMenuItem> items = BuildNameMenu(menus.surnames);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].popup);
  EXPECT_EQ(items[0].caption, "Отдел 1");
  ASSERT_EQ(items[0].items.size(), 3u);
  EXPECT_EQ(items[0].items[0].caption, "Иванов");
  EXPECT_EQ(items[0].items[1].caption, "-");
  EXPECT_FALSE(items[0].items[2].enabled);
  EXPECT_EQ(items[1].caption, "Сидоров");
  bool found = false;
  // The search goes into popups, and a grayed item is still found.
  EXPECT_EQ(PickFromMenu(menus.surnames, "Петров", found), "Петров П.П.");
  EXPECT_TRUE(found);
  // If the posts built no items, the surnames would be searched instead, and the expectation would
  // fail.
  EXPECT_EQ(PickFromMenu(BuildNameMenu(menus.posts).empty() ? menus.surnames : menus.posts, "ГИП", found),
            "Главный инженер проекта");
  PickFromMenu(menus.posts, "Нет такого", found);
  EXPECT_FALSE(found);
}

TEST(NameMenus, ParsesCaptionValueAndTabs) {
  // The escape is a backslash and a letter here, not yet a tab.
  std::string line = "MENUITEM \"Нач.\\tотд.|Начальник отдела\"";
  std::string caption, value;
  EXPECT_TRUE(ParseItemText(line, caption, value));
  EXPECT_EQ(caption, "Нач.\tотд.");
  EXPECT_EQ(value, "Начальник отдела");
  // The parser works on the caller's line in place, leaving a real tab in it.
  EXPECT_NE(line.find('\t'), std::string::npos);
  std::string bare = "MENUITEM SEPARATOR";
  EXPECT_FALSE(ParseItemText(bare, caption, value));
}

TEST(NameMenus, MissingOrOddFilesGiveEmptyMenusAndLongLinesAreReadWhole) {
  std::istringstream empty;
  const NameMenuLines none = ReadNameMenus(empty);
  EXPECT_TRUE(none.posts.empty());
  EXPECT_TRUE(none.surnames.empty());
  const std::string longTitle(2000, 'x');
  // Bare line feeds and unindented items are accepted too, unlike the CRLF script above.
  auto in = Cp1251("MENU 33\nBEGIN\nMENUITEM \"a|" + longTitle + "\"\nEND\n");
  const NameMenuLines menus = ReadNameMenus(in);
  bool found = false;
  EXPECT_EQ(PickFromMenu(menus.posts, "a", found), longTitle);
}

}  // namespace
