/*
 * Checks the text BuildCatalogueText makes from a model and the bytes ToFileBytes makes of it.
 * Corpus files go through reader and writer and must come back identical; small models built in
 * memory show single rules of form and of what is left out. A fixed clock is set up before each
 * text is built, because the current time is one of the writer's inputs.
 */
#include "qvb/writer.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "fixed_clock.h"
#include "qvb/reader.h"

namespace qvb {
namespace {

using test::Corpus;

// Takes the model by non-const reference because writing can change it: an empty real becomes "0"
// in the model too.
std::string Write(Catalogue& m) { return BuildCatalogueText(m, m.editingTime, platform::Now()); }

TEST(Writer, FullCorpusFileWritesBackByteForByte) {
  test::FixedClock clock;
  for (const char* name : {"full.qvb", "Шаблон.qvb", "segment.qvb", "breakers.qvb"}) {
    SCOPED_TRACE(name);
    const std::string bytes = test::Slurp(Corpus(name));
    ReadOutcome r = ReadCatalogueBytes(bytes);
    ASSERT_EQ(r.status, ReadStatus::Loaded);
    const auto written = ToFileBytes(Write(r.catalogue));
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, bytes);
  }
}

// A model with one database 1 of the given formats and one type size.
Catalogue OneRow(const std::string& types, std::vector<std::string> values) {
  Catalogue m;
  m.databaseList[0] = 1;
  Database& db = m.DatabaseSlot(1);
  for (std::size_t c = 0; c < types.size(); ++c) {
    db.formats[c] = types[c] == 'I' ? ParamFormat::Integer
                    : types[c] == 'F' ? ParamFormat::Real
                                      : ParamFormat::Text;
    db.ValueSlot(0, static_cast<int>(c)) = values[c];
  }
  return m;
}

std::string RowLine(const std::string& text) {
  // Finds the first line that starts with a quote, so the first column must be a text one; the 2
  // steps over the line break.
  const std::size_t start = text.find("\r\n\"") + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

TEST(Writer, ValuesInTheirColumnForms) {
  test::FixedClock clock;
  Catalogue m = OneRow("SSIFFIS", {"0302", "  Окно ОК-1 ", "1200.9", "1.5", "", "-2.5", "  "});
  const std::string text = Write(m);
  // Integers round down, so 1200.9 gives 1200 and -2.5 gives -3. Texts are trimmed, but one of
  // blanks alone keeps a single blank. The decimal comma exists only in the written text.
  EXPECT_EQ(RowLine(text), "\"0302\" \"Окно ОК-1\" 1200 1,5 0 -3 \" \" ");
  EXPECT_EQ(m.DatabaseAt(1).Value(0, 4), "0");  // the empty real stays 0 in the model
  EXPECT_EQ(m.DatabaseAt(1).Value(0, 3), "1.5");
}

TEST(Writer, NoBreakBlankBecomesTab) {
  test::FixedClock clock;
  Catalogue m = OneRow("SS", {"01", "a\u00A0b"});
  EXPECT_EQ(RowLine(Write(m)), "\"01\" \"a\tb\" ");
}

TEST(Writer, PassesOverDatabasesWithoutTypeSizesOrGroups) {
  test::FixedClock clock;
  Catalogue m = OneRow("S", {"01"});
  // The two databases are opposites: 7 has a group but no type sizes, 1 has a type size but no
  // group, so each loses a different section.
  m.databaseList = {7, 1, 0};
  m.DatabaseSlot(7).formats[0] = ParamFormat::Text;  // no type sizes
  m.DatabaseSlot(7).GroupSlot(0).name = "Г";
  m.DatabaseSlot(7).GroupSlot(0).Slot(0) = {PropertyKind::Combo, "Список", 3, ""};
  const std::string text = Write(m);
  EXPECT_EQ(text.find("[DATA_7]"), std::string::npos);
  EXPECT_NE(text.find("[DATA_1]"), std::string::npos);
  // The combo's column 3 is written as A3, after its empty text.
  EXPECT_NE(text.find("[PROPERTIES_7]\r\n\r\n\r\nGROUP \"Г\"\r\nCOMBO \"Список\" \"\" A3\r\nEND\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("[PROPERTIES_1]"), std::string::npos);
}

TEST(Writer, ASpecificationWithoutLibraryIsWritten) {
  test::FixedClock clock;
  Catalogue m = OneRow("S", {"01"});
  m.specifications[0].title = "4";
  m.specifications[1].title = "";
  m.specifications[2].title = "9";  // after the first free slot: not written
  const std::string text = Write(m);
  EXPECT_NE(text.find("[SPECIFICATION_4]\r\n\r\n\r\nLIB_NAME=\r\nFIRST_PART=\r\n"), std::string::npos);
  EXPECT_EQ(text.find("[SPECIFICATION_9]"), std::string::npos);
  EXPECT_TRUE(text.ends_with("[END]\r\n\r\n"));
}

TEST(Writer, CharactersOutsideTheCodePageAreRefused) {
  EXPECT_FALSE(ToFileBytes("труба \u4e2d"));
  // A real question mark passes, so the refusal above concerns the character itself and not a
  // substituted "?".
  EXPECT_EQ(ToFileBytes("труба ?"), std::string("\xF2\xF0\xF3\xE1\xE0 ?"));
}

}  // namespace
}  // namespace qvb
