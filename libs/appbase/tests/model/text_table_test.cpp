/*
 * Feeds small Windows-1251 files to the table and menu readers and compares what reaches their
 * callbacks. Load and its section variants filter comments, cut lines into fields and pass them to
 * ParseRow with a column number; the Collector template records those calls as rows. The menu
 * readers work the same way through AddMenuItem. Several tests fix matching by plain substring,
 * which decides what data files may contain, so a stricter parser would change results.
 */
#include "appbase/text/text_table.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "appbase/text/pmn_reader.h"
#include "appbase/text/section_tables.h"
#include "ui/combobox.h"

namespace appbase {
namespace {

// Every field a reader was handed, a row a vector.
template <typename Base>
class Collector : public Base {
 public:
  // Column 0 opens a new row. The test for no rows protects back() should a first field come with
  // another column.
  void ParseRow(const std::string& field, int column) override {
    if (column == 0 || rows.empty()) rows.emplace_back();
    rows.back().push_back(field);
  }
  std::vector<std::vector<std::string>> rows;
};

using Rows = std::vector<std::vector<std::string>>;
using TextTableTest = testing::AppbaseTest;

TEST_F(TextTableTest, FieldsAreSplitQuotedAndPaddedToTheColumnCount) {
  const std::string path = WriteCp1251("t.prm",
                                       "1,5 2.5 \"x, y\"\n"
                                       "a \"\" b\n"
                                       "  \tЛампа\t\t60  \n"
                                       "a b c d e\n");
  Collector<CTextTable> table;
  ASSERT_TRUE(table.Load(path, 4, true));
  // An unquoted decimal comma becomes a dot while the quoted "x, y" stays as it is. The empty
  // quotes yield no field, short rows are filled with empty texts up to four, and the fifth field
  // "e" is dropped.
  EXPECT_EQ(table.rows, (Rows{{"1.5", "2.5", "x, y", ""}, {"a", "b", "", ""}, {"Лампа", "60", "", ""},
                              {"a", "b", "c", "d"}}));
  Collector<CTextTable> two;
  ASSERT_TRUE(two.Load(path, 2, true));
  EXPECT_EQ(two.rows.back(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextTableTest, CommentsAndBlocksAreDroppedByPlainSubstringTests) {
  // Any line holding a comment mark is lost whole, even data before the mark: the two slashes of
  // the address are enough to lose the "url" line, and "start 2" goes with the block it opens.
  const std::string path = WriteCp1251("c.prm",
                                       "   // a comment\n"
                                       "keep 1\n"
                                       "url http://x.org\n"
                                       "both /* c */ here\n"
                                       "start 2 /*\n"
                                       "inside 3\n"
                                       "still /* // */ inside\n"
                                       "end */\n"
                                       "stray */\n"
                                       "\n"
                                       "     \n"
                                       "keep 4\n");
  Collector<CTextTable> table;
  ASSERT_TRUE(table.Load(path, 2, true));
  EXPECT_EQ(table.rows, (Rows{{"keep", "1"}, {"keep", "4"}}));
  Collector<CTextTable> whole;
  // With splitting off, the line arrives as a single field.
  ASSERT_TRUE(whole.Load(path, 1, false));
  EXPECT_EQ(whole.rows, (Rows{{"keep 1"}, {"keep 4"}}));
}

TEST_F(TextTableTest, EmptyCommentOnlyOrMissingFiles) {
  Collector<CTextTable> table;
  EXPECT_TRUE(table.Load(WriteCp1251("e.prm", ""), 2, true));
  // A file without data is still a success; only the one that can't be found fails.
  EXPECT_TRUE(table.Load(WriteCp1251("k.prm", "/* only\n a comment */\n// and this\n"), 2, true));
  EXPECT_TRUE(table.rows.empty());
  EXPECT_FALSE(table.Load((folder_ / "absent.prm").string(), 2, true));
}

TEST_F(TextTableTest, AnOverlongLineIsReadWhole) {
  // Far longer than a usual line, so a reader with a fixed buffer would cut it or break it into
  // two rows.
  const std::string longField(5000, 'x');
  Collector<CTextTable> table;
  ASSERT_TRUE(table.Load(WriteCp1251("l.prm", longField + " 2\nnext 3\n"), 2, true));
  EXPECT_EQ(table.rows, (Rows{{longField, "2"}, {"next", "3"}}));
}

TEST_F(TextTableTest, WithoutAColumnCountTheFirstRowFixesIt) {
  Collector<CTextTable> table;
  ASSERT_TRUE(table.Load(WriteCp1251("n.prm", "a b c\nd\ne f g h\n"), 0, true));
  // The count of 0 is replaced by the three fields of the first row: "d" is padded with two empty
  // fields and "h" is cut off.
  EXPECT_EQ(table.rows, (Rows{{"a", "b", "c"}, {"d", "", ""}, {"e", "f", "g"}}));
}

TEST(GetToken, TokensFoldBlanksAndKeepQuotes) {
  CTextTable table;
  std::string line = "a\tb  c";
  int length = 0;
  std::string token;
  std::vector<std::string> tokens;
  // Indexes start at 0 and false means no such token, which ends the loop. A tab and a double
  // blank each count as one gap.
  for (int i = 0; table.GetToken(token, line, length, i, true); ++i) tokens.push_back(token);
  EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));

  std::string quoted = "\"x y\" 3,75 end ";
  tokens.clear();
  for (int i = 0; table.GetToken(token, quoted, length, i, true); ++i) tokens.push_back(token);
  // GetToken leaves the comma in "3,75" alone, unlike Load. The closing blank yields one more,
  // empty token.
  EXPECT_EQ(tokens, (std::vector<std::string>{"x y", "3,75", "end", ""}));
  std::string reals = "1 3,75";
  EXPECT_DOUBLE_EQ(table.GetTokenReal(reals, length, 0, true), 1.0);
  EXPECT_DOUBLE_EQ(table.GetTokenReal(reals, length, 1, true), 3.75);
  // A token that isn't there reads as 0, the same as a real zero.
  EXPECT_DOUBLE_EQ(table.GetTokenReal(reals, length, 2, true), 0.0);
  // Both numbers lie beyond the range of a double, whose largest value is about 1.8e308, and they
  // read as 0 instead of infinity.
  std::string outOfRange = "1e323 8e580";
  EXPECT_EQ(table.GetTokenReal(outOfRange, length, 0, true), 0.0);
  EXPECT_EQ(table.GetTokenReal(outOfRange, length, 1, true), 0.0);
  std::string empty;
  EXPECT_FALSE(table.GetToken(token, empty, length, 0, true));
}

TEST_F(TextTableTest, TokenTablesSplitAtBlanksAndEndEachRow) {
  struct Tokens : Collector<CTokenTable> {
    // Called after the last field of a row, so two rows give two calls.
    void EndRow() override { ++ends; }
    int ends = 0;
  } table;
  ASSERT_TRUE(table.Load(WriteCp1251("tk.prm", "1,5 \"two words\"\nx\n"), 0, true));
  // A closing quote at the end of the line leaves one empty token behind it, as a closing blank does.
  EXPECT_EQ(table.rows, (Rows{{"1,5", "two words", ""}, {"x"}}));
  EXPECT_EQ(table.ends, 2);
}

TEST_F(TextTableTest, ASectionRunsFromItsHeaderToTheFirstEnd) {
  // The header and the end mark count even inside comment lines. Reading starts after "//
  // [USE_FACTOR]" and stops at "// comment [END]", so only the row "1 0,5" comes through and the
  // later section of the same name isn't reached.
  const std::string path = WriteCp1251("s.prm",
                                       "[OTHER]\nno 0\n[END]\n"
                                       "// [USE_FACTOR]\n"
                                       "1 0,5\n"
                                       "// comment [END]\n"
                                       "2 0,6\n"
                                       "[USE_FACTOR]\n3 0,7\n[END]\n");
  Collector<CTextSectionTable> table;
  ASSERT_TRUE(table.LoadSection(path, "[USE_FACTOR]", 2, true));
  EXPECT_EQ(table.rows, (Rows{{"1", "0.5"}}));
  Collector<CTextSectionTable> missing;
  // A section that isn't in the file is a success without rows, so callers can't tell it from an
  // empty one.
  EXPECT_TRUE(missing.LoadSection(path, "[ABSENT]", 2, true));
  EXPECT_TRUE(missing.rows.empty());

  ui::TComboBox combo(nullptr);
  CTextComboTable names;
  ASSERT_TRUE(names.LoadSectionToCombo(path, "[OTHER]", &combo, false));
  EXPECT_EQ(combo.Items().Count(), 1);
  EXPECT_EQ(combo.Items()[0], "no 0");
  EXPECT_FALSE(names.LoadSectionToCombo((folder_ / "absent").string(), "[OTHER]", &combo, false));
}

TEST_F(TextTableTest, SeveralSectionsAreReadInOnePass) {
  struct Multi : CMultiSectionTable {
    void ParseRow(const std::string& field, int column) override {
      // current_ names the section being read, which is how one callback serves them all.
      got.push_back(current_.name + ":" + std::to_string(column) + "=" + field);
    }
    std::vector<std::string> got;
  } table;
  // The last flag asks for a header line equal to the name, so "[VOLTAGE] extra" is passed over.
  // Without it "[NAM" is enough for "[NAMES]". The flag before it turns splitting on or off.
  table.AddSection("[VOLTAGE]", 2, true, true);
  table.AddSection("[NAMES]", 1, false, false);
  const std::string path = WriteCp1251("m.prm",
                                       "[VOLTAGE] extra\nskipped 1\n[END]\n"
                                       "[VOLTAGE]\n220 1\n[END]\n"
                                       "[NAM\nwhole line\n[END]\n");
  ASSERT_TRUE(table.LoadSections(path));
  EXPECT_EQ(table.got, (std::vector<std::string>{"[VOLTAGE]:0=220", "[VOLTAGE]:1=1", "[NAMES]:0=whole line"}));
}

class Items : public CPmnReader {
 public:
  void AddMenuItem(const std::string& caption, const std::string& hint, int index) override {
    got.push_back(std::to_string(index) + ":" + caption + "/" + hint);
  }
  std::vector<std::string> got;
};

class ItemsOfMany : public CPmnFile {
 public:
  void AddMenuItem(const std::string& caption, const std::string& /*hint*/, int /*index*/) override {
    got.push_back(caption);
  }
  std::vector<std::string> got;
};

// The menus are laid out for near misses: 136 contains 36 and stands before it, and the caption
// LEGEND contains END.
constexpr const char* kMenus =
    "MENU 136\nBEGIN\n MENUITEM \"Сто\"\nEND\n"
    "MENU 36\nBEGIN\n MENUITEM \"Один|Подсказка\", 1\n MENUITEM \"А|Б|В\", 2\n MENUITEM \"Без\"\n"
    " MENUITEM \"LEGEND\"\n MENUITEM \"Не дойдёт\"\nEND\n"
    "MENU 59\nBEGIN\n MENUITEM \"Пятьдесят девять\"\nEND\n"
    "MENU 60\nBEGIN\n MENUITEM \"Шестьдесят\"\nEND\n";

TEST_F(TextTableTest, MenusAreChosenBySelectorAndClosedByEnd) {
  const std::string path = WriteCp1251("lib.pmn", kMenus);
  Items checked;
  ASSERT_TRUE(checked.LoadMenu(path, "36", true, true));
  // The caption runs to the last bar and the hint starts after the first, so "А|Б|В" gives "А|Б"
  // and "Б|В". Without a bar the caption serves as hint too. LEGEND closes the menu, so the item
  // after it doesn't arrive.
  EXPECT_EQ(checked.got, (std::vector<std::string>{"0:Один/Подсказка", "1:А|Б/Б|В", "2:Без/Без"}));
  Items unchecked;
  ASSERT_TRUE(unchecked.LoadMenu(path, "36", false, false));
  // With both flags off "36" also fits "MENU 136", which comes first, and the hint stays empty.
  EXPECT_EQ(unchecked.got, (std::vector<std::string>{"0:Сто/"}));

  ItemsOfMany many;
  many.AddMenu("59", '|');
  many.AddMenu("60", '|');
  ASSERT_TRUE(many.Load(path, true, true));
  EXPECT_EQ(many.got, (std::vector<std::string>{"Пятьдесят девять", "Шестьдесят"}));

  ui::TComboBox combo(nullptr);
  combo.Items().Add("old");
  CPmnComboReader toCombo(&combo);
  ASSERT_TRUE(toCombo.LoadMenu(path, "60", true, true));
  // The old entry is gone, so the reader empties the combo before filling it.
  EXPECT_EQ(combo.Items().Count(), 1);
  EXPECT_EQ(combo.Items()[0], "Шестьдесят");
  EXPECT_FALSE(toCombo.LoadMenu((folder_ / "absent.pmn").string(), "60", true, true));
}

}  // namespace
}  // namespace appbase
