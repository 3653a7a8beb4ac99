/*
 * Checks that the table parser puts each cell text in its place, and that damaged text gives no
 * table but a line and a message. Parse and Cells turn a good text into plain rows for comparison;
 * tests that need line numbers or a fault call the parser directly. Longer texts are generated, to
 * vary the distance between the bytes read and the bytes kept.
 */
#include "tables/loa_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows Cells(const std::shared_ptr<const tables::Table>& t) {
  Rows rows;
  for (std::size_t r = 0; r < t->RowCount(); ++r) {
    rows.emplace_back();
    for (std::size_t c = 0; c < t->CellCount(r); ++c) rows.back().emplace_back(t->Cell(r, c));
  }
  return rows;
}

Rows Parse(std::string_view text) {
  tables::LoaError error;
  auto t = tables::ParseLoa(text, &error);
  EXPECT_TRUE(t) << error.Text();
  // The failure is already recorded above; the empty result only keeps Cells from following a null
  // table.
  return t ? Cells(t) : Rows{};
}

struct QuirkCase {
  const char* what;
  std::string text;
  Rows rows;
};

TEST(LoaParser, Quirks) {
  // A newline ends the record even inside a block comment, so a comment over two lines between 1
  // and 2 gives two rows, while a header comment gives none because empty lines are skipped. A
  // quote opens a text only at the start of a cell. A line holding just an empty text is a record,
  // unlike a blank line.
  const std::vector<QuirkCase> cases = {
      {"blanks and tabs", "1  2\t3\t \t4\n", {{"1", "2", "3", "4"}}},
      {"CRLF", "1 2\r\n3 4\r\n", {{"1", "2"}, {"3", "4"}}},
      {"no final newline", "1 2\n3", {{"1", "2"}, {"3"}}},
      {"blank lines skipped", "\n\n1\n  \t\n\r\n2\n\n", {{"1"}, {"2"}}},
      {"header comment over lines", "/* Table\n   Dy D s */\n10 14 2\n", {{"10", "14", "2"}}},
      {"comment acts as a blank", "10/*x*/20 30\n", {{"10", "20", "30"}}},
      {"line ends inside a comment still end records", "1 /* a\nb */ 2\n", {{"1"}, {"2"}}},
      {"line comment", "1 2 // note 3\n// whole line\n4\n", {{"1", "2"}, {"4"}}},
      {"line comment glued to a cell", "1 2// note\n", {{"1", "2"}}},
      {"quoted blanks", "\"a b\" c\n", {{"a b", "c"}}},
      {"empty text", "1 \"\" 3\n", {{"1", "", "3"}}},
      {"line of one empty text is a record", "\"\"\n", {{""}}},
      {"doubled quote inside quotes", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
      {"comment markers inside quotes are text", "\"a /* b // c\"\n", {{"a /* b // c"}}},
      {"quote inside a bare cell is text", "1/2\" 3\n", {{"1/2\"", "3"}}},
      {"quoted cell before a comment", "\"a\"/* c */ \"b\"// d\n", {{"a", "b"}}},
      {"slash alone is text", "a/b 1/2\n", {{"a/b", "1/2"}}},
      {"Ctrl-Z ends the file", "1 2\n\x1A garbage \"\n", {{"1", "2"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.rows) << c.what;
}

// Edges where a parser that scans in runs and gathers cell texts in place could slip.
TEST(LoaParser, RunsAndInPlaceTextsKeepEveryCell) {
  // A doubled quote keeps one byte of two, so later cells end up further left than they were read:
  // "a""b" takes 6 bytes and keeps 3. The cells after it must still come out whole.
  const std::vector<QuirkCase> cases = {
      {"comment markers right after an opening quote", "\"//x\" \"/*y*/\" z\n", {{"//x", "/*y*/", "z"}}},
      {"quoted cell closes the line", "1 \"a b\"\n2\n", {{"1", "a b"}, {"2"}}},
      {"quoted cell closes a CRLF line", "1 \"a\"\r\n2\r\n", {{"1", "a"}, {"2"}}},
      {"bare cell ends in a quote", "a\" 5\"\n", {{"a\"", "5\""}}},
      {"quoted cell ends the file", "1 \"a b\"", {{"1", "a b"}}},
      {"empty text ends the file", "1 \"\"", {{"1", ""}}},
      {"line comment ends the file", "1 2 // end", {{"1", "2"}}},
      {"block comment ends the file", "1 2 /* end */", {{"1", "2"}}},
      {"slash ends the file", "1 a/", {{"1", "a/"}}},
      {"CR without LF is a blank", "1\r2 3\r\n4\n", {{"1", "2", "3"}, {"4"}}},
      {"tabs only between cells", "\t1\t\t\"a\tb\"\t2\t\n", {{"1", "a\tb", "2"}}},
      {"doubled quotes shift the cells after them",
       "\"a\"\"b\" c \"d\"\"\"\"e\" f \"\"\"\"\"\" g\nh \"\"\"x\"\"\"\n",
       {{"a\"b", "c", "d\"\"e", "f", "\"\"", "g"}, {"h", "\"x\""}}},
      {"cells around comments keep their bytes", "ab/*c*/de//f\ngh /* i\n */ jk\n",
       {{"ab", "de"}, {"gh"}, {"jk"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.rows) << c.what;
}

// A large table read in runs: every row and cell where it belongs, the last line without a newline.
TEST(LoaParser, LargeTableKeepsEveryCell) {
  std::string text = "/* head */\r\n";
  for (int r = 0; r < 5000; ++r) {
    // Row 5 is written as 5, "n ""5""" and x5, so its middle cell must come out as n "5".
    text += std::to_string(r) + "\t\"n \"\"" + std::to_string(r) + "\"\"\" x" + std::to_string(r % 7);
    text += r % 9 == 0 ? " // c\r\n" : "\r\n";
  }
  text += "last";
  tables::LoaError error;
  auto t = tables::ParseLoa(text, &error);
  ASSERT_TRUE(t) << error.Text();
  ASSERT_EQ(t->RowCount(), 5001u);
  for (std::size_t r = 0; r < 5000; ++r) {
    ASSERT_EQ(t->CellCount(r), 3u) << r;
    EXPECT_EQ(t->Cell(r, 0), std::to_string(r));
    EXPECT_EQ(t->Cell(r, 1), "n \"" + std::to_string(r) + "\"");
    EXPECT_EQ(t->Cell(r, 2), "x" + std::to_string(r % 7));
    EXPECT_EQ(t->LineOf(r), static_cast<int>(r) + 2);
  }
  EXPECT_EQ(t->Cell(5000, 0), "last");
}

// Long cells, control bytes that are text, and the kept text lagging behind the read by every
// distance from none to many bytes.
TEST(LoaParser, GatheredTextsKeepEveryByte) {
  // 0x19 and 0x1B lie on either side of Ctrl-Z, which ends the file, and 0x1F lies just below the
  // blank. They must stay text, so a range test that is one off would show here.
  const std::string pieces[] = {"a",    "\x01", "\x1F", "\x1B", "/",
                                "\xFF", "0123456789abcdef", "\x19"};
  Rows expected;
  std::string text;
  for (int r = 0; r < 300; ++r) {
    std::string bare, quoted;
    for (int i = 0; i < r % 41; ++i) bare += pieces[(r + i) % 8];
    // An empty bare cell would vanish and leave the row one cell short, so b goes in front; r = 41
    // is such a row.
    if (bare.empty() || bare[0] == '/' || bare.find("//") != std::string::npos) bare.insert(0, "b");
    // Every fifth piece holds a quote, beginning with the first. With r = 22 there are 22 pieces
    // and five quotes, so the escaped text is five bytes longer than the cell.
    for (int i = 0; i < r % 23; ++i)
      quoted += i % 5 == 0 ? std::string("\t \"") : pieces[(r * 3 + i) % 8];
    std::string escaped;
    for (const char c : quoted) escaped += c == '"' ? std::string("\"\"") : std::string(1, c);
    // Dropped bytes before the cells: every lag between the kept text and the read comes up.
    const auto dropped = static_cast<std::size_t>(r % 19);
    // Every third row drops 0 to 18 blanks, the others a comment of 4 to 10 bytes.
    text += r % 3 == 0 ? std::string(dropped, ' ') : "/*" + std::string(dropped % 7, '*') + "*/";
    text += bare + "\t\"" + escaped + "\"\r\n";
    expected.push_back({bare, quoted});
  }
  EXPECT_EQ(Parse(text), expected);

  // Damage inside a long cell, far into the file, still gives its line.
  using namespace std::string_literals;
  // The s suffix keeps the zero byte and what follows; a plain literal would end there, and the
  // fault would not be tested.
  for (const std::string& damage : {"a_long_cell_far_in_the_file\0x"s, "\"a long text far in the file\0\""s}) {
    tables::LoaError error;
    EXPECT_EQ(tables::ParseLoa(text + damage + "\n", &error), nullptr);
    EXPECT_EQ(error.line, 301);
    EXPECT_EQ(error.message, "zero byte in the text");
  }
}

TEST(LoaParser, KeepsWindows1251BytesAndLines) {
  const std::string text = "/* head */\n\n" + platform::ToCp1251("Ст3сп \"Сталь 20\"") + "\r\n";
  tables::LoaError error;
  auto t = tables::ParseLoa(text, &error);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->RowCount(), 1u);
  EXPECT_EQ(t->LineOf(0), 3);
  EXPECT_EQ(t->Cell(0, 0), platform::ToCp1251("Ст3сп"));
  EXPECT_EQ(t->Cell(0, 0).size(), 5u);  // one byte a letter
  EXPECT_EQ(t->CellUtf8(0, 1), "Сталь 20");
  // An empty result alone does not show that a cell is missing, as an empty text reads the same.
  EXPECT_FALSE(t->HasCell(0, 2));
  EXPECT_EQ(t->Cell(0, 2), "");
}

TEST(LoaParser, DamagedFilesGiveTheLineOfTheFault) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  // An unclosed comment is reported at the line where it opens, and a quote may not run past its
  // line. The explicit length 9 keeps the bytes from the zero byte on, which a plain literal would
  // cut off. Ctrl-Z ends the file even inside a comment.
  const std::vector<Case> cases = {
      {"1 2\n/* never closed\n3 4\n", 2, "unterminated comment"},
      {"1 2\n3 \"open\n4\n", 2, "unterminated quote"},
      {"1 \"open", 1, "unterminated quote"},
      {"\"a\"b\n", 1, "text after a closing quote"},
      {std::string("1\n2 3\0 4\n", 9), 2, "zero byte in the text"},
      {std::string("1\n2 \t\0 4\n", 9), 2, "zero byte in the text"},
      {"/* closed by Ctrl-Z \x1A */", 1, "unterminated comment"},
  };
  for (const auto& c : cases) {
    tables::LoaError error;
    EXPECT_EQ(tables::ParseLoa(c.text, &error), nullptr) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.message, c.message) << c.text;
  }
}

TEST(LoaParser, DamageInsideQuotesAndRuns) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  // In "a"" the last two quotes are one doubled quote, so the text is still open when the line
  // ends. A slash right after a closing quote is a fault unless it starts a comment.
  const std::vector<Case> cases = {
      {std::string("1\n\"a\0b\"\n", 9), 2, "zero byte in the text"},
      {std::string("1\n\nab/\0\n", 9), 3, "zero byte in the text"},
      {"1\n\"a\"/x\n", 2, "text after a closing quote"},
      {"1\n\"a\"/", 2, "text after a closing quote"},
      {"1\n\"a\x1A\"\n", 2, "unterminated quote"},
      {"1\n\"a\"\"\n", 2, "unterminated quote"},
  };
  for (const auto& c : cases) {
    tables::LoaError error;
    EXPECT_EQ(tables::ParseLoa(c.text, &error), nullptr) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.message, c.message) << c.text;
  }
}

TEST(LoaParser, EmptyAndCommentOnlyFilesHaveNoRows) {
  EXPECT_EQ(Parse(""), Rows{});
  EXPECT_EQ(Parse("/* nothing */\r\n// at all\r\n"), Rows{});
  // Vertical tabs and form feeds count as blanks too.
  EXPECT_EQ(Parse(" \t\r\n \v\f "), Rows{});
  EXPECT_EQ(Parse("a b \t"), (Rows{{"a", "b"}}));  // blanks up to the end of the text
}

}  // namespace
