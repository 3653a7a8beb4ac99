/*
 * Checks how the record table parses list lines, clamps or appends rows, and writes itself back.
 * Parsing cases start from a bare or fixed-column table and compare whole rows. Saving cases share
 * a table of one text and two number columns, and look either at the generated text or at the
 * bytes of a scratch file.
 */
#include "vediruvavor_editor/data/field_list.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "scratch_folder.h"

namespace vedit {
namespace {

std::vector<std::string> Row(TFieldListV& t, int row) {
  std::vector<std::string> out;
  for (int c = 0; c < t.ColumnCount(); ++c) {
    // GetValue writes the clamped row back through its reference, so each column starts from a
    // fresh copy.
    int r = row;
    out.push_back(t.GetValue(c, r, false));
  }
  return out;
}

TEST(FieldList, ParsesQuotedTextsCommasAndDashes) {
  TFieldListV t;
  // An unquoted comma is a decimal one: 1,5 is stored as 1.5.
  t.ParseLine("\"a b\"  1,5  -");
  EXPECT_EQ(Row(t, 0), (std::vector<std::string>{"a b", "1.5", "-"}));
  t.ParseLine("\"x,y\"  2  3  4");  // the first line fixed three columns; a comma in quotes stays
  EXPECT_EQ(Row(t, 1), (std::vector<std::string>{"x,y", "2", "3"}));
}

TEST(FieldList, FixedColumnsCompleteOrCutALine) {
  struct Case {
    const char* line;
    std::vector<std::string> values;
  } cases[] = {
      {"1 2", {"1", "2", "", ""}},
      {"1 2 3 4 5", {"1", "2", "3", "4"}},
      {"\"\"  7  8  9", {"", "7", "8", "9"}},  // an empty text keeps its column
      {"\"\"", {"", "", "", ""}},
      {"5\r6 7", {"", "", "", ""}},  // a bare carriage return ends the line and drops the value read
  };
  for (const Case& c : cases) {
    TFieldListV t;
    // Four columns are fixed beforehand, so "1 2" gains two empty values and "1 2 3 4 5" loses its
    // 5.
    t.Init(4, {}, true);
    t.ParseLine(c.line);
    EXPECT_EQ(Row(t, 0), c.values) << c.line;
  }
}

TEST(FieldList, LoadSkipsCommentsAndShortLines) {
  TFieldListV t;
  const std::string text =
      "/*  | header |\r\n  legend\r\n    */\r\n"
      "\"http://x\"  1\r\n"          // a URL in quotes is still a comment
      "/* one line */\r\n"
      "ab\r\n"
      "\"" + platform::ToCp1251("Отвод") + "\"  10  20\r\n"
      "/*\r\n\"hidden\"  1  2\r\n*/\r\n"
      "\"b\"  11  21\r\n";
  ASSERT_TRUE(t.LoadFromText(text));
  // Only the rows Отвод and b remain; the comments, the URL line, the hidden row and the
  // two-character "ab" are dropped.
  EXPECT_EQ(t.RowCount(), 2);
  EXPECT_EQ(Row(t, 0), (std::vector<std::string>{"Отвод", "10", "20"}));
  EXPECT_EQ(Row(t, 1), (std::vector<std::string>{"b", "11", "21"}));
}

TEST(FieldList, GetAndSetClampAndAppend) {
  TFieldListV t;
  // Reading column 2 of an empty table widens it to three columns and pulls the row back from 5 to
  // 0.
  int row = 5;
  EXPECT_EQ(t.GetValue(2, row, false), "");
  EXPECT_EQ(row, 0);
  EXPECT_EQ(t.ColumnCount(), 3);
  row = 0;
  t.SetValue("a", 0, row);
  // Writing past the end appends: 9 becomes 1, the next free row. Reading past the end clamps
  // instead, so 40 below also becomes 1 but adds nothing.
  row = 9;
  t.SetValue("b", 0, row);
  EXPECT_EQ(row, 1);
  row = -3;
  EXPECT_EQ(t.GetValue(0, row, false), "a");
  row = 40;
  EXPECT_EQ(t.GetValue(0, row, false), "b");
  EXPECT_EQ(row, 1);
  t.DeleteRow(0);
  EXPECT_EQ(t.RowCount(), 1);
}

class FieldListSave : public ::testing::Test {
 protected:
  void SetUp() override { t.Init(3, {"0"}, true); }  // a text, then two numbers
  void Add(const std::vector<std::string>& values) {
    // Taken once before the loop. The first SetValue appends the row, so reading RowCount() again
    // for each column would spread the values over several rows.
    const int row = t.RowCount();
    for (int c = 0; c < 3; ++c) {
      int r = row;
      t.SetValue(values[static_cast<std::size_t>(c)], c, r);
    }
  }
  testing::ScratchFolder dir;
  TFieldListV t;
};

TEST_F(FieldListSave, SubstitutesEmptyValuesEvenForOneRow) {
  Add({"", "", "7"});
  ASSERT_EQ(t.SaveToFile(dir.Path("a.l01"), "/* h */", true), TFieldListV::SaveResult::Written);
  // The empty text becomes a dash and the empty number 0. The file has CR LF line ends, while
  // FileText uses a bare line feed.
  EXPECT_EQ(dir.Read("a.l01"), "/* h */\r\n\"-\"  0  7\r\n");
}

TEST_F(FieldListSave, TextsLoseQuotesStarsAndSlashes) {
  Add({"a\"b*c/d", "1", "2"});
  EXPECT_EQ(t.FileText("H", true), "H\n\"abcd\"  1  2\n");
}

TEST_F(FieldListSave, WithoutSubstituteARowWithAnEmptyNumberIsLeftOut) {
  Add({"a", "", "2"});
  Add({"b", "1", "2"});
  EXPECT_EQ(t.FileText("H", false), "H\n\"b\"  1  2\n");
}

TEST_F(FieldListSave, AnAllEmptyRowIsLeftOut) {
  Add({"", "", ""});
  // Substitution does not rescue a row without any value, whereas the single 7 above was enough to
  // keep one.
  EXPECT_EQ(t.FileText("H", true), "H\n");
}

TEST_F(FieldListSave, NoRecordsWritesTheHeaderSoDeletionsPersist) {
  dir.Write("a.l01", "old");
  ASSERT_EQ(t.SaveToFile(dir.Path("a.l01"), "H", true), TFieldListV::SaveResult::Written);
  EXPECT_EQ(dir.Read("a.l01"), "H\r\n");
}

TEST_F(FieldListSave, NoColumnsOrAnUnwritableFileAreReported) {
  TFieldListV empty;
  EXPECT_EQ(empty.SaveToFile(dir.Path("b.l01"), "H", true), TFieldListV::SaveResult::NoColumns);
  EXPECT_FALSE(dir.Exists("b.l01"));
  // The table has columns, so the missing folder is what makes this save fail.
  EXPECT_EQ(t.SaveToFile(dir.Path("missing/b.l01"), "H", true), TFieldListV::SaveResult::Failed);
}

TEST_F(FieldListSave, NotWrittenColumnsAreSkippedAndTheLineKeepsItsSeparator) {
  t.Init(3, {"0", "-2"}, true);
  Add({"a", "1", "sel"});
  // The second kind, "-2", falls on the third column: "sel" is left out, but the two spaces after
  // 1 stay.
  EXPECT_EQ(t.FileText("H", true), "H\n\"a\"  1  \n");
}

TEST_F(FieldListSave, RoundTrip) {
  Add({"Вытяжной  1", "3.15", "0"});
  Add({"", "12", "4"});
  ASSERT_EQ(t.SaveToFile(dir.Path("r.l02"), "/*\n x \n*/", true), TFieldListV::SaveResult::Written);
  TFieldListV back;
  ASSERT_TRUE(back.LoadFromFile(dir.Path("r.l02")));
  EXPECT_EQ(Row(back, 0), (std::vector<std::string>{"Вытяжной  1", "3.15", "0"}));
  // An empty text returns as the dash written for it, so a round trip does not restore it as
  // empty.
  EXPECT_EQ(Row(back, 1), (std::vector<std::string>{"-", "12", "4"}));
}

}  // namespace
}  // namespace vedit
