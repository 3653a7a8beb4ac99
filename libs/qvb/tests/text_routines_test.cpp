/*
 * Pins down the text helpers by tables of input and expected result. Positions in Between count
 * characters from 1, and its cursor can be fed back as the next start, so the values left behind
 * after a hit or a miss matter as much as the token. The replacing helpers are checked for where
 * they resume and for arguments that could loop for ever.
 */
#include "qvb/text_routines.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace qvb {
namespace {

// One call of Between with the token it gives and the two positions it leaves behind. A start of 0
// picks the mode that ignores left and skips leading blanks; there a missing right delimiter gives
// an empty token, while in the other mode it gives the rest of the text. In both, cursorAfter is
// then 0.
struct BetweenCase {
  const char* text;
  std::int32_t start;
  const char* left;
  const char* right;
  const char* token;
  // Where the token begins, or how far the search got on a miss: in "x=1,2" the "=" is at 2, so
  // this is 3 and the cursor stands on the comma at 4.
  std::int32_t startAfter;
  std::int32_t cursorAfter;  // -1: left as it was (77 before the call)
};

TEST(Between, CasesOfBothModes) {
  const std::string far = std::string(1001, 'x') + "=1,";
  const std::string near = std::string(1000, 'x') + "=1,";
  const BetweenCase cases[] = {
      {"  ab cd", 0, "any", " ", "ab", 3, 5},
      {"abc", 0, "any", ",", "", 1, 0},
      {"x=1,2", 1, "=", ",", "1", 3, 4},
      {"x==1", 1, "=", ",", "1", 4, 0},
      {"[a]", 1, "[", "]", "a", 2, 3},
      {"[a", 1, "[", "]", "a", 2, 0},
      {"ab,", 1, ",", ",", "", 3, -1},
      {"abcde", 10, "a", "b", "", 10, 10},
      {"abc", 1, "", "c", "", 1, -1},
      {"a=b", -4, "=", "x", "b", 3, 0},
      {"ab=", 1, "=", ",", "", 3, -1},  // the delimiter only at the last character
      {near.c_str(), 1, "=", ",", "1", 1002, 1003},
      {far.c_str(), 1, "=", ",", "", 1002, -1},
      // Characters, not bytes.
      {"Ёж=Ель,", 1, "=", ",", "Ель", 4, 7},
  };
  for (const BetweenCase& c : cases) {
    SCOPED_TRACE(std::string(c.text).substr(0, 20));
    std::int32_t start = c.start;
    ArgCursor cursor{77};
    EXPECT_EQ(Between(c.text, start, c.left, c.right, cursor), c.token);
    EXPECT_EQ(start, c.startAfter);
    EXPECT_EQ(cursor.value, c.cursorAfter == -1 ? 77 : c.cursorAfter);
  }
}

TEST(Between, TheCursorPassedAsStartWalksThroughArguments) {
  ArgCursor cursor;
  cursor.value = 1;
  const std::string text = "f(1,22,3)";
  // The same variable is start and cursor here, so the delimiter's position must be the value that
  // remains: the token begins at 3, yet 4 is left. The next call then finds that comma as its left
  // delimiter.
  EXPECT_EQ(Between(text, cursor.value, "(", ",", cursor), "1");
  EXPECT_EQ(cursor.value, 4);
  EXPECT_EQ(Between(text, cursor.value, ",", ",", cursor), "22");
  EXPECT_EQ(cursor.value, 7);
  EXPECT_EQ(Between(text, cursor.value, ",", ")", cursor), "3");
  EXPECT_EQ(cursor.value, 9);
  // A miss leaves the advanced search position in the cursor.
  EXPECT_EQ(Between(text, cursor.value, ";", ")", cursor), "");
  EXPECT_EQ(cursor.value, 10);
}

TEST(Replace, ResumesAtTheReplacement) {
  EXPECT_EQ(Replace("a,,b", ",,", ", ,"), "a, ,b");
  EXPECT_EQ(Replace("abb", "ab", "a"), "a");
  EXPECT_EQ(Replace("xaab", "ab", "a"), "xaa");  // never looks back
  // The first pair becomes quote, blank, quote; the search resumes on that replacement, whose last
  // quote pairs with the third one and is split too.
  EXPECT_EQ(Replace("\"\"\"", "\"\"", "\" \""), "\" \" \"");
  EXPECT_EQ(Replace("Щит Щит", "Щит", "Шкаф"), "Шкаф Шкаф");
  EXPECT_EQ(Replace("", "a", "b"), "");
}

TEST(Replace, ArgumentsThatNeverEndGiveTheTextUnchanged) {
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  // As the search resumes at the replacement, "bb" would offer a new "b" each time.
  EXPECT_EQ(Replace("abc", "b", "bb"), "abc");
  EXPECT_EQ(ReplaceChar("a b", ' ', ' '), "a b");
}

TEST(ReplaceChar, TurnsCodesOfTheCyrillicPage) {
  // Codes are those of Windows-1251, not of Unicode: 160 is the no-break blank, and 0xC5 below is
  // the capital Е.
  EXPECT_EQ(ReplaceChar("a\u00A0b\u00A0", 160, 9), "a\tb\t");
  EXPECT_EQ(ReplaceChar("a\tb", 9, 32), "a b");
  EXPECT_EQ(ReplaceChar("Ель", 0xC5, 0xE5), "ель");
}

TEST(ReadFile, GivesTheBytesAsCyrillicText) {
  test::TempFolder dir;
  test::Spit(dir / "a.txt", "\xC5\xEB\xFC\r\n");
  EXPECT_EQ(ReadFile(dir / "a.txt"), "Ель\r\n");
  EXPECT_FALSE(ReadFile(dir / "missing.txt"));
}

TEST(CheckRange, WarnsOutsideTheBounds) {
  struct Case {
    const char* value;
    double lower;
    double upper;
    const char* message;
  };
  const Case cases[] = {
      {"1500", 1, 1000, "Значение должно быть в пределах от 1 до 1000 !"},
      {"abc", 1, 1000, "Значение должно быть в пределах от 1 до 1000 !"},
      {"abc", 0, 100, nullptr},
      {"1000.00001", 1, 1000, nullptr},  // four decimal places
      {"-1", 0, 0.5, "Значение должно быть в пределах от 0 до 0,5 !"},
      {"1e300", 0, 1, nullptr},  // beyond the fixed-point form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    test::ScriptedUi ui;
    CheckRange(c.value, c.lower, c.upper, ui);
    if (c.message == nullptr) {
      EXPECT_TRUE(ui.messages.empty());
    } else {
      // One warning leaves two entries, the message and then its title.
      ASSERT_EQ(ui.messages.size(), 2u);
      EXPECT_EQ(ui.messages[0], c.message);
      EXPECT_EQ(ui.messages[1], "Внимание!");
    }
  }
}

}  // namespace
}  // namespace qvb
