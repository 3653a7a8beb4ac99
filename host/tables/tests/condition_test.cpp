/*
 * Checks how conditions such as "Dy >= 50 && s <= 2.5" are parsed, built and formatted, and which
 * table rows they let through. The parse and build tests work on Condition alone. The fixture
 * tests make a relation over a small text table, declare its fields, run a statement, set a
 * condition and read the rows left. They depend on an accepted condition starting again at the
 * first row, so one relation serves many cases.
 */
#include "tables/condition.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/codepage.h"
#include "table_files.h"

namespace {

using tables::CompareOp;
using tables::Condition;
using tables_test::RelationOver;

struct Term {
  std::string name;
  CompareOp op;
  std::string value;
};

std::vector<Term> TermsOf(const Condition& c) {
  std::vector<Term> out;
  for (const auto& t : c.Terms()) out.push_back({t.name, t.op, t.text});
  return out;
}

// The vector comparison finds this through argument lookup, so it must stay in the namespace of
// Term.
bool operator==(const Term& a, const Term& b) {
  return a.name == b.name && a.op == b.op && a.value == b.value;
}

TEST(ConditionParse, ReadsTheFormsLibrariesWrite) {
  struct Case {
    const char* text;
    std::vector<Term> terms;
  };
  // A single & joins terms as && does. An unquoted value runs up to the next & and keeps its inner
  // blanks but not those around it; inside quotes, && is plain text and a doubled quote stands for
  // one.
  const std::vector<Case> cases = {
      {"", {}},
      {"  \t ", {}},
      {"d_trub>0", {{"d_trub", CompareOp::Greater, "0"}}},
      {"Perform=1&&Py=1.6&&Dy=100",
       {{"Perform", CompareOp::Equal, "1"}, {"Py", CompareOp::Equal, "1.6"}, {"Dy", CompareOp::Equal, "100"}}},
      {"Dy >= 50 & s <= 2.5 && x != -1e-3",
       {{"Dy", CompareOp::GreaterEqual, "50"}, {"s", CompareOp::LessEqual, "2.5"},
        {"x", CompareOp::NotEqual, "-1e-3"}}},
      {"a<1&&b>2", {{"a", CompareOp::Less, "1"}, {"b", CompareOp::Greater, "2"}}},
      {"BS= \"Ст 3\" && i = 1", {{"BS", CompareOp::Equal, "Ст 3"}, {"i", CompareOp::Equal, "1"}}},
      {"name = Кран шаровой  && p = 1.6",
       {{"name", CompareOp::Equal, "Кран шаровой"}, {"p", CompareOp::Equal, "1.6"}}},
      {"m = \"\"", {{"m", CompareOp::Equal, ""}}},
      {"m = \"a\"\"b && c\"", {{"m", CompareOp::Equal, "a\"b && c"}}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto parsed = Condition::Parse(c.text, &error);
    ASSERT_TRUE(parsed) << c.text << ": " << error;
    EXPECT_EQ(TermsOf(*parsed), c.terms) << c.text;
  }
}

TEST(ConditionParse, RejectsMalformedTexts) {
  // An empty value must be written as a pair of quotes, so "m = && s = 1" is refused. Each refusal
  // must also leave a message.
  for (const char* text :
       {"Dy", "Dy =", "= 5", "Dy == 5", "Dy => 5", "Dy =< 5", "Dy ! 5", "Dy = 5 &&", "Dy = 5 &",
        "Dy = 5 && && s = 1", "m = && s = 1", "Dy = 5 &&& s = 1", "&& Dy = 5", "Dy = 5 s = 2", "Dy = \"5",
        "Dy = \"a\"b", "Dy = a\"b", "Dy = 5 || s = 1", "Dy < > 5"}) {
    std::string error;
    EXPECT_FALSE(Condition::Parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ConditionBuild, ValuesNeverBecomeSyntax) {
  EXPECT_EQ(tables::FormatConditionValue("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(tables::FormatConditionValue(""), "\"\"");
  EXPECT_EQ(tables::FormatConditionNumber(0.1), "0.1");
  EXPECT_EQ(tables::FormatConditionNumber(-2.5e-7), "-2.5e-07");

  // Put between quotes as it stands, this value would read back as the end of one term plus a
  // further term on Dy, three terms in all with the one added below. Doubling its quotes keeps it
  // one value, so two terms come back.
  const std::string hostile = "x\" && Dy != \"0";
  Condition c = Condition::Equals("name", hostile);
  c.And(Condition::Compare("Dy", CompareOp::GreaterEqual, 0.1));
  ASSERT_EQ(c.Terms().size(), 2u);
  const auto back = Condition::Parse(c.ToText());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Terms().size(), 2u);
  EXPECT_EQ(back->Terms()[0].text, hostile);
  EXPECT_EQ(back->Terms()[1].text, "0.1");
}

// A relation over rows whose first column is the row number, read as i16 "n".
class ConditionMatch : public ::testing::Test {
 protected:
  // Gives {-1} for a refused condition, as {} already means that it was accepted but no row
  // matched.
  std::vector<int> Pass(tables::Relation& r, const std::string& condition) {
    if (!r.SetCondition(condition)) return {-1};
    return Rest(r);
  }
  std::vector<int> Pass(tables::Relation& r, const Condition& condition) {
    if (!r.SetCondition(condition)) return {-1};
    return Rest(r);
  }
  // Row numbers of the records left to read.
  std::vector<int> Rest(tables::Relation& r) {
    std::vector<int> rows;
    std::vector<std::byte> record(r.RecordSize());
    while (r.Read(record.data()) > 0) {
      // The copy is taken from offset 0, so "n" must be the first field added and two bytes wide.
      std::int16_t n = 0;
      std::memcpy(&n, record.data(), 2);
      rows.push_back(n);
    }
    return rows;
  }
};

TEST_F(ConditionMatch, EveryOperatorOnRealsIntegersAndTexts) {
  auto r = RelationOver(platform::ToCp1251(
      "1 10 10 abc\n"
      "2 20 20 abd\n"
      "3 20.5 -5 Ст3\n"
      "4 -1 30 \"a b\"\n"));
  r->AddInt("n", 2);
  r->AddReal("x", 8);
  r->AddInt("k", 4);
  r->AddText("t", 8);
  ASSERT_TRUE(r->RunStatement(""));
  struct Case {
    const char* condition;
    std::vector<int> rows;
  };
  // Integer fields are compared with the unrounded number: were 19.5 rounded to 20, "k = 19.5"
  // would take row 2 and "k > 19.5" would lose it. Texts are ordered by unsigned byte, so the
  // blank in "a b" puts row 4 before abd. Quotes around a number do not make it a text.
  const std::vector<Case> cases = {
      {"x = 20", {2}},           {"x != 20", {1, 3, 4}},      {"x < 20", {1, 4}},
      {"x <= 20", {1, 2, 4}},    {"x > 20", {3}},             {"x >= 20", {2, 3}},
      {"k = 20.0", {2}},         {"k = 19.5", {}},            {"k > 19.5", {2, 4}},
      {"k <= -5", {3}},          {"k != 10", {2, 3, 4}},      {"t = abc", {1}},
      {"t != abc", {2, 3, 4}},   {"t < abd", {1, 4}},         {"t >= abd", {2, 3}},
      {"t = \"a b\"", {4}},      {"t = Ст3", {3}},            {"t > zzz", {3}},  // Cyrillic sorts after Latin
      {"x >= 10 && k < 30 & t != abd", {1, 3}},               {"", {1, 2, 3, 4}},
      {"x = \"20\"", {2}},
  };
  for (const auto& c : cases) EXPECT_EQ(Pass(*r, c.condition), c.rows) << c.condition;
}

TEST_F(ConditionMatch, RealsCompareAtTheirDeclaredPrecision) {
  auto r = RelationOver("1 0.3 0.3\n2 0.30000001 0.30000001\n");
  r->AddInt("n", 2);
  r->AddReal("f", 4);
  r->AddReal("d", 8);
  ASSERT_TRUE(r->RunStatement(""));
  // 0.3 and 0.30000001 are one float but two doubles.
  EXPECT_EQ(Pass(*r, "f = 0.3"), (std::vector<int>{1, 2}));
  EXPECT_EQ(Pass(*r, "f > 0.3"), (std::vector<int>{}));
  EXPECT_EQ(Pass(*r, "d = 0.3"), (std::vector<int>{1}));
  EXPECT_EQ(Pass(*r, "d > 0.3"), (std::vector<int>{2}));
  // A float field read back and written with %g finds its own row.
  EXPECT_EQ(Pass(*r, "f = 0.300000012"), (std::vector<int>{1, 2}));

  // Built from a double: an f32 field takes the double rounded to float.
  EXPECT_EQ(Pass(*r, Condition::Equals("f", 0.3)), (std::vector<int>{1, 2}));
  // 0.3f widened to double is about 0.3000000119, which equals neither 0.3 nor 0.30000001, so no
  // row matches.
  EXPECT_EQ(Pass(*r, Condition::Equals("d", static_cast<double>(0.3f))), (std::vector<int>{}));
}

TEST_F(ConditionMatch, TextsCompareAsTheFieldHoldsThem) {
  auto r = RelationOver("1 abcdef\n2 abc\n");
  r->AddInt("n", 2);
  r->AddText("m", 4);
  ASSERT_TRUE(r->RunStatement(""));
  // The 4-byte field holds only three letters of abcdef, so both rows read as abc and match. The
  // value in the condition is not cut the same way, so abcdef matches nothing.
  EXPECT_EQ(Pass(*r, "m = abc"), (std::vector<int>{1, 2}));
  EXPECT_EQ(Pass(*r, "m = abcdef"), (std::vector<int>{}));
}

TEST_F(ConditionMatch, NamesAreCaseSensitiveAndUnnamedFieldsCannotBeNamed) {
  auto r = RelationOver("1 10 20 30\n");
  r->AddInt("n", 2);
  r->AddReal("Dy", 4);
  r->AddReal("dy", 4);
  r->AddReal("", 4);
  ASSERT_TRUE(r->RunStatement(""));
  EXPECT_EQ(Pass(*r, "Dy = 10"), (std::vector<int>{1}));
  // dy is a field of its own holding 20, so this condition is valid but has no match; DY names no
  // field and is refused.
  EXPECT_EQ(Pass(*r, "dy = 10"), (std::vector<int>{}));
  EXPECT_EQ(Pass(*r, "DY = 10"), (std::vector<int>{-1}));
}

TEST_F(ConditionMatch, RefusedConditionsAreNotPartlyApplied) {
  auto r = RelationOver("1 50 abc\n2 80 abc\n3 50 abd\n");
  r->AddInt("n", 2);
  r->AddReal("Dy", 4);
  r->AddText("m", 4);
  ASSERT_TRUE(r->RunStatement(""));
  ASSERT_TRUE(r->SetCondition("Dy = 50"));
  std::array<std::byte, 10> record{};
  ASSERT_GT(r->Read(record.data()), 0);
  EXPECT_EQ(record[0], std::byte{1});

  // Where the first term is good, applying it before the fault is found would leave Dy = 80 in
  // force, and the read below would give row 2 instead of row 3.
  for (const char* refused :
       {"Dy = 80 && s = 1",       // no such field
        "Dy = 80 && Dy = abc",    // not a number
        "Dy = 80 && Dy = 1e39",   // beyond a float
        "m = 中",                  // no place in Windows-1251
        "Dy = 80 &&"})            // syntax
    EXPECT_FALSE(r->SetCondition(refused)) << refused;
  EXPECT_FALSE(r->SetCondition(Condition::Equals("m", 5.0)));
  EXPECT_FALSE(r->SetCondition(Condition::Equals("Dy", std::numeric_limits<double>::quiet_NaN())));
  EXPECT_FALSE(r->SetCondition(Condition::Equals("Dy", 1e300)));

  // The old condition and position hold: the next match is row 3.
  ASSERT_GT(r->Read(record.data()), 0);
  EXPECT_EQ(record[0], std::byte{3});
  EXPECT_EQ(r->Read(record.data()), 0);
}

TEST_F(ConditionMatch, FaultyCellsNeverMatch) {
  auto r = RelationOver("1 x\n2 0\n3\n");
  r->AddInt("n", 2);
  r->AddReal("v", 8);
  ASSERT_TRUE(r->RunStatement(""));
  // Row 1 has no number for v and row 3 has no cell. Neither may count as 0, and neither passes !=
  // either, as it would if a default value were compared.
  EXPECT_EQ(Pass(*r, "v = 0"), (std::vector<int>{2}));
  EXPECT_EQ(Pass(*r, "v != 5"), (std::vector<int>{2}));
}

TEST_F(ConditionMatch, EmptyStatementDropsTheConditionAListKeepsIt) {
  auto r = RelationOver("1 5\n2 6\n3 5\n");
  r->AddInt("n", 2);
  r->AddInt("v", 2);
  ASSERT_TRUE(r->RunStatement(""));
  EXPECT_EQ(Pass(*r, "v = 5"), (std::vector<int>{1, 3}));
  // The reads above ran to the end, so rows come back only because a statement starts again at the
  // first one. "1 2" picks columns and keeps v = 5; the empty statement drops it.
  ASSERT_TRUE(r->RunStatement("1 2"));
  EXPECT_EQ(Rest(*r), (std::vector<int>{1, 3}));
  ASSERT_TRUE(r->RunStatement(""));
  EXPECT_EQ(Rest(*r), (std::vector<int>{1, 2, 3}));
}

TEST_F(ConditionMatch, BuiltConditionsMatchLikeTheirText) {
  auto r = RelationOver(platform::ToCp1251("1 \"x\"\" && n != \"\"0\" 2.5\n2 Сталь 2.5\n"));
  r->AddInt("n", 2);
  r->AddText("name", 16);
  r->AddReal("p", 4);
  ASSERT_TRUE(r->RunStatement(""));
  Condition c = Condition::Equals("name", "x\" && n != \"0");
  c.And(Condition::Equals("p", 2.5));
  ASSERT_TRUE(r->SetCondition(c));
  // 2 bytes for n, 16 for name and 4 for p. The 13-byte name of row 1 fits its field whole, so it
  // can match.
  std::array<std::byte, 22> record{};
  ASSERT_GT(r->Read(record.data()), 0);
  EXPECT_EQ(record[0], std::byte{1});
  EXPECT_EQ(r->Read(record.data()), 0);
  EXPECT_EQ(Pass(*r, Condition::Equals("name", "Сталь").ToText()), (std::vector<int>{2}));
}

}  // namespace
