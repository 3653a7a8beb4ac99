// The ini text reader: headers, keys, descriptors and comments as the catalogue databases write them.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "utilnet/host/ini_reader.h"
#include "platform/codepage.h"

namespace utilnet {
namespace {

// Feeds small ini texts to the reader and checks what it keeps, drops or refuses. The literals are
// UTF-8, so the helper converts them to code page 1251 before reading; captions and values are
// then compared with UTF-8 literals again. The later cases take the text helpers one by one, since
// the descriptor rules rest on how much text each of them consumes.
IniReader ReadText(const std::string& utf8) {
  std::istringstream in(platform::ToCp1251(utf8));
  IniReader reader;
  reader.Read(in);
  return reader;
}

TEST(IniReaderTest, HeadersAndKeys) {
  const IniReader r = ReadText(
      "BEFORE=1\r\n"
      "[]\r\n"
      "[open\r\n"
      "  [ID] после\r\n"
      "BASE_TYPE=ELEMENT\r\n"
      "KEY = value \r\n"
      "Q=\"a=b\"\r\n"
      "\"x=y\"\r\n"
      "\"open=1\r\n"
      "[DATA_1]\r\n"
      "TYPES=SSF\r\n"
      "[ID]\r\n"
      "BASE_TYPE=SEGMENT\r\n"
      "SECOND=2\r\n");
  // Neither the empty header, the unclosed one nor the key before any header makes a section, and
  // the second [ID] adds to the first, which leaves ID and DATA_1.
  ASSERT_EQ(r.Sections().size(), 2u);
  const IniSection& id = r.FindSection("ID");
  // The repeated section brings BASE_TYPE=SEGMENT, but the first value stays; only new keys such
  // as SECOND are added.
  EXPECT_EQ(id.GetParam("BASE_TYPE"), "ELEMENT");
  EXPECT_EQ(id.GetParam("SECOND"), "2");
  // Nothing is trimmed about the equals sign: the blank before it belongs to the key, those after
  // it to the value.
  EXPECT_EQ(id.GetParam("KEY "), " value ");
  EXPECT_EQ(id.GetParam("Q"), "\"a=b\"");
  EXPECT_FALSE(id.HasParam("\"x"));
  EXPECT_FALSE(id.HasParam("\"open"));
  EXPECT_FALSE(id.HasParam("BEFORE"));
  EXPECT_EQ(r.FindSection("DATA_1").GetParam("TYPES"), "SSF");
  // Section names are matched with their case.
  EXPECT_THROW(r.FindSection("id"), IniLookupError);
  try {
    id.GetParam("L");
    FAIL();
  } catch (const IniLookupError& e) {
    EXPECT_STREQ(e.what(), "Section [ID]; parametr <L> not found");
    EXPECT_EQ(e.Key(), "L");
  }
  try {
    r.FindSection("PROPERTIES_1");
    FAIL();
  } catch (const IniLookupError& e) {
    EXPECT_STREQ(e.what(), "Section [PROPERTIES_1] not found");
  }
}

TEST(IniReaderTest, Descriptors) {
  const IniReader r = ReadText(
      "[PROPERTIES_1]\r\n"
      "COMBO \"Исполнение\" A3 L10 G1 P[Ст20;09Г2С]\r\n"
      "EDIT \"Второй\" A3 L1 G1\r\n"
      "EDIT \"Без номера\" L2 G2\r\n"
      "EDIT\"x\"\r\n"
      "CHECK \"Слитно\" A5L7 G2\r\n"
      "EDIT \"Скобки\" P[A1] A9\r\n");
  const auto& d = r.FindSection("PROPERTIES_1").Descriptors();
  // Five of the seven lines are lost or merged down to two entries: the second A3 does not replace
  // the first, two lines have no A number, and the last has its A9 behind a bracket.
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d.at(3).caption, "Исполнение");
  EXPECT_EQ(d.at(3).markL, 10);
  EXPECT_EQ(d.at(3).markG, 1);
  EXPECT_EQ(d.at(3).choices, "Ст20;09Г2С");
  // No blank after the number of A: the L goes with it.
  EXPECT_EQ(d.at(5).markL, -1);
  EXPECT_EQ(d.at(5).markG, 2);
  // An A inside the first bracket pair is no tag, even when another follows.
  EXPECT_FALSE(d.contains(1));
  EXPECT_FALSE(d.contains(9));
}

TEST(IniReaderTest, Comments) {
  const IniReader r = ReadText(
      "[S]\r\n"
      "A=left /* note */ right\r\n"
      "B=before /* open\r\n"
      "C=inside\r\n"
      "still */D=after\r\n"
      "/\r\n"
      "E=x/y /*1*/ z /*2*/\r\n");
  const IniSection& s = r.FindSection("S");
  // Removing a comment leaves the blanks on both of its sides, hence two in a row here.
  EXPECT_EQ(s.GetParam("A"), "left  right");
  EXPECT_EQ(s.GetParam("B"), "before ");
  EXPECT_FALSE(s.HasParam("C"));
  // Text after the closing mark is read as a line of its own, so a key may begin there.
  EXPECT_EQ(s.GetParam("D"), "after");
  EXPECT_EQ(s.GetParam("E"), "x/y  z ");
  // A, B, D and E; the line with a lone slash opens no comment and adds no key.
  EXPECT_EQ(s.Params().size(), 4u);
}

TEST(IniReaderTest, CollectsSectionsByPrefix) {
  const IniReader r = ReadText("[SPECIFICATION_700]\nFIRST_PART=1\n[X]\n[SPECIFICATION_711]\n");
  const auto specs = r.CollectSections("SPECIFICATION_");
  ASSERT_EQ(specs.size(), 2u);
  EXPECT_EQ(specs[1].Name(), "SPECIFICATION_711");
  EXPECT_EQ(r.CollectSections("").size(), 3u);
}

TEST(IniReaderTest, TextHelpers) {
  std::string t = "A12 L3";
  // The tag, its digits and one character after them are cut from the text, so a following call
  // starts at the next tag.
  EXPECT_EQ(TakeNumberAfter(t, 'A'), 12);
  EXPECT_EQ(t, "L3");
  EXPECT_EQ(TakeNumberAfter(t, 'L'), 3);
  EXPECT_EQ(t, "");
  std::string none = "xyz";
  // A missing tag gives -1 and leaves the text alone, whereas a tag without digits gives 0.
  EXPECT_EQ(TakeNumberAfter(none, 'A'), -1);
  EXPECT_EQ(none, "xyz");
  std::string bare = "A";
  EXPECT_EQ(TakeNumberAfter(bare, 'A'), 0);
  std::string bracket = "P[A1] A9";
  EXPECT_EQ(TakeNumberAfter(bracket, 'A'), -1);
  EXPECT_EQ(bracket, "P[A1] A9");

  std::string q = "x \"Ду\" rest";
  EXPECT_EQ(TakeQuoted(q), "Ду");
  // Everything up to and including the closing quote is consumed, the leading "x " too.
  EXPECT_EQ(q, " rest");
  std::string noQuote = "abc";
  EXPECT_EQ(TakeQuoted(noQuote), "");

  // Leading blanks are skipped and reading stops at the first character that is no digit; text
  // without a number gives 0, the same as a real zero.
  EXPECT_EQ(ToInt("  -42x"), -42);
  EXPECT_EQ(ToInt("x"), 0);
  EXPECT_EQ(NumberList("A0 + A5 + A12"), (std::vector<int>{0, 5, 12}));
  EXPECT_EQ(NumberList("A1+\"шт.\"+A3"), (std::vector<int>{1, 3}));
  EXPECT_EQ(NumberList("A1 + A2 + 7"), (std::vector<int>{1, 2}));
  // The character after a number goes with it: a '+' written right after it is not seen.
  EXPECT_EQ(NumberList("A1+A2+A3"), (std::vector<int>{1, 3}));
}

TEST(IniReaderTest, ReadsACatalogueDatabaseOfTheCorpus) {
  // Binary mode hands the reader the line ends and code page bytes as they are stored, on every
  // platform.
  std::ifstream in(std::string(QVB_CORPUS_DIR) + "/segment.qvb", std::ios::binary);
  ASSERT_TRUE(in);
  IniReader r;
  r.Read(in);
  EXPECT_EQ(r.FindSection("ID").GetParam("BASE_TYPE"), "SEGMENT");
  EXPECT_FALSE(r.FindSection("DATA_1").GetParam("TYPES").empty());
}

}  // namespace
}  // namespace utilnet
