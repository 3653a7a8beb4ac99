#include "appbase/forms/number_filter.h"

#include <gtest/gtest.h>

namespace appbase {
namespace {

struct FilterCase {
  const char* typed;
  bool minus, fraction, clamp;
  const char* expected;
  int result;
};

TEST(NumberFilter, KeepsOnlyWhatANumberHolds) {
  const FilterCase cases[] = {
      {"1.2.3", false, true, false, "12.3", kFilterRemoved},  // only the last separator stays
      {"-5", false, true, false, "5", kFilterRemoved},
      {"-5", true, true, false, "-5", kFilterUnchanged},
      {"5-", true, true, false, "5", kFilterRemoved},  // a minus after the first character never stays
      {"1 000", false, true, false, "1000", kFilterRemoved},
      {"2,5", false, true, false, "2.5", kFilterComma},
      {"2,5", false, false, false, "25", kFilterRemoved},
      {"1x,5", false, true, false, "1.5", kFilterRemoved},  // the change nearest the start decides
      {"1,5x", false, true, false, "1.5", kFilterComma},
      {"60", false, true, true, "50", kFilterRemoved},
      {"2", false, true, true, "3", kFilterRemoved},
      {"49.99999", false, true, true, "49.99999", kFilterUnchanged},
      {"", false, true, true, "", kFilterUnchanged},
  };
  for (const FilterCase& c : cases) {
    std::string text = c.typed;
    EXPECT_EQ(FilterNumberText(text, c.minus, c.fraction, "3", "50", c.clamp), c.result) << c.typed;
    EXPECT_EQ(text, c.expected) << c.typed;
  }
}

TEST(NumberFilter, PutsTheCaretBeforeARemovedLetterAndAfterATurnedComma) {
  EXPECT_EQ(CaretAfterFilter(2, kFilterRemoved), 1);  // "1a2" typed 'a' at 1: the caret goes back to 1
  EXPECT_EQ(CaretAfterFilter(2, kFilterComma), 2);
}

}  // namespace
}  // namespace appbase
