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
  return t ? Cells(t) : Rows{};
}

struct QuirkCase {
  const char* what;
  std::string text;
  Rows rows;
};

TEST(LoaParser, Quirks) {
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
  EXPECT_FALSE(t->HasCell(0, 2));
  EXPECT_EQ(t->Cell(0, 2), "");
}

TEST(LoaParser, DamagedFilesGiveTheLineOfTheFault) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"1 2\n/* never closed\n3 4\n", 2, "unterminated comment"},
      {"1 2\n3 \"open\n4\n", 2, "unterminated quote"},
      {"1 \"open", 1, "unterminated quote"},
      {"\"a\"b\n", 1, "text after a closing quote"},
      {std::string("1\n2 3\0 4\n", 9), 2, "zero byte in the text"},
      {"/* closed by Ctrl-Z \x1A */", 1, "unterminated comment"},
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
}

}  // namespace
