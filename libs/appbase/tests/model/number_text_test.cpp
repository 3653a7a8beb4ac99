#include "appbase/text/number_text.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "appbase/text/unique_key.h"

namespace appbase {
namespace {

TEST(NumberText, RealsAreWrittenWithTheFewestDecimals) {
  const std::pair<double, const char*> cases[] = {{2.999, "3"}, {1.0049, "1"}, {0.1, "0.1"}, {2.005, "2"},
                                                  {2.3, "2.3"}, {2.35, "2.35"}, {2.345, "2.345"}, {-1.5, "-1.5"}};
  for (const auto& [x, text] : cases) EXPECT_EQ(FormatReal(x), text) << x;
}

TEST(NumberText, OnlyTheFirstCommaIsADecimalPoint) {
  EXPECT_DOUBLE_EQ(StrToReal("2,5"), 2.5);
  EXPECT_DOUBLE_EQ(StrToReal("1,2,3"), 1.2);
  EXPECT_DOUBLE_EQ(StrToReal("abc"), 0.0);
  EXPECT_DOUBLE_EQ(StrToReal(""), 0.0);
}

// Found in catalogue records: what lies beyond a double's range reads as 0, never as an infinity or a
// denormal that a later division or cast carries on.
TEST(NumberText, ValuesBeyondADoublesRangeReadAsZero) {
  for (const char* text : {"1e323", "8e580", "-1e999", "1e-400", "inf", "-INF", "nan"})
    EXPECT_EQ(StrToReal(text), 0.0) << text;
  EXPECT_DOUBLE_EQ(StrToReal("1,5e300"), 1.5e300);
  EXPECT_DOUBLE_EQ(StrToReal("2.3e-308"), 2.3e-308);
}

TEST(NumberText, RomanNumerals) {
  const std::pair<int, const char*> cases[] = {{1994, "MCMXCIV"}, {0, ""}, {4, "IV"}, {9, "IX"},
                                               {3999, "MMMCMXCIX"}, {-5, "V"}, {8, "VIII"}};
  for (const auto& [n, text] : cases) {
    std::string out;
    IntToRoman(n, out);
    EXPECT_EQ(out, text) << n;
  }
}

TEST(UniqueKey, KeysAreExactWholeNumbersThatNeverRepeatInARun) {
  std::set<double> keys;
  for (int i = 0; i < 2000; ++i) {
    const double key = NewUniqueKey();
    EXPECT_LT(key, 9007199254740992.0);
    EXPECT_EQ(key, std::floor(key));
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 2000u);
}

TEST(UniqueKey, TheKeyTextFollowsTheLocalTime) {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  t.tm_isdst = -1;
  platform::SetFixedTime(platform::Clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(45));
  platform::SetRandomSeed(1);
  const int next = [] {
    platform::SetRandomSeed(1);
    return platform::Random(32768);
  }();
  platform::SetRandomSeed(1);
  EXPECT_EQ(NewUniqueKeyText(true), std::to_string(next) + "24357" "8" "9" "45.0");
  platform::ClearFixedTime();
}

}  // namespace
}  // namespace appbase
