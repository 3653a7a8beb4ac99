#include <gtest/gtest.h>

#include "qvb/base_line.h"
#include "qvb/check_text.h"
#include "qvb/system_formats.h"

namespace qvb {
namespace {

TEST(SystemFormats, GeneralDateTimeBothWays) {
  const std::pair<double, const char*> cases[] = {
      {0, "0:00:00"},
      {(3600 * 5 + 61) / 86400.0, "5:01:01"},
      {1, "31.12.1899 0:00:00"},
      {2 + 0.5, "01.01.1900 12:00:00"},
      {45366.25, "15.03.2024 6:00:00"},
  };
  for (const auto& [days, text] : cases) {
    EXPECT_EQ(FormatGeneralDateTime(days), text);
    EXPECT_EQ(ParseGeneralDateTime(text), days);
  }
  EXPECT_EQ(FormatGeneralDateTime(0.9999999), "31.12.1899 0:00:00");  // whole seconds
  EXPECT_EQ(ParseGeneralDateTime("15.03.2024"), 45366);
  EXPECT_EQ(ParseGeneralDateTime("7:05"), (7 * 60 + 5) / 1440.0);
  for (const char* bad : {"", "ab", "25:00:00", "31.02.2024", "1.2", "1:2:3:4", "15.03.2024 x"}) {
    EXPECT_FALSE(ParseGeneralDateTime(bad)) << bad;
  }
  EXPECT_EQ(FormatReal(1.5), "1,5");
  EXPECT_EQ(FormatReal(-0.25), "-0,25");
  EXPECT_EQ(FormatReal(1200), "1200");
}

TEST(BaseLine, ScrambledByAFixedOffset) {
  EXPECT_EQ(ScrambleEditingTime(2 + (3 * 3600 + 4 * 60 + 5) / 86400.0), "5635636>55%8?59?5:");
  EXPECT_EQ(UnscrambleEditingTime("5635636>55%8?59?5:"), 2 + (3 * 3600 + 4 * 60 + 5) / 86400.0);
  EXPECT_FALSE(UnscrambleEditingTime("1:00:00"));  // not scrambled
}

TEST(CheckText, ForbiddenDelimitersPerField) {
  struct Case {
    TextField field;
    const char* text;
    const char* found;
  };
  const Case cases[] = {
      {TextField::Value, "Окно \"ОК\"", "\""},
      {TextField::Value, "Окно # ] |", ""},
      {TextField::Name, "a\"", "\""},
      {TextField::RowName, "0302 Окна#2", "#"},
      {TextField::RowName, "0302 DATA_4", "DATA_"},
      {TextField::RowName, "0302 Окна \"x\"", ""},
      {TextField::PText, "PN]", "]"},
      {TextField::Cell, "A1|A2", "|"},
      {TextField::Cell, "A1]x[", "]"},
      {TextField::Cell, "A1 + \"шт\"", ""},
      {TextField::SingleWord, "spc\\a b.lfr", " "},
      {TextField::SingleWord, "spc\\a.lfr", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckText(c.field, c.text), c.found) << c.text;
}

}  // namespace
}  // namespace qvb
