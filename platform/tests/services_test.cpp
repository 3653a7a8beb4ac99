// Help and shell requests, the beep counter and the injectable clock and random source.
#include <gtest/gtest.h>

#include "platform/beep.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/shell.h"

namespace {

// The log and the listener outlast a test, so the log is emptied at both ends and the earlier
// listener is put back.
TEST(Help, RequestsAreRecordedAndReported) {
  platform::ClearHelpLog();
  std::vector<std::string> heard;
  auto previous = platform::SetHelpListener(
      [&](const platform::HelpRequest& r) { heard.push_back(r.file + "#" + r.topic); });
  // A numeric topic is recorded as its decimal text, so 1030 becomes "1030" and 0 becomes "0"
  // rather than an empty topic.
  platform::ShowHelp("Rizizi.hlp", 1, 1030u);
  platform::ShowHelp("Symdoc.chm", 0, "html/level.htm");
  platform::ShowHelp("Symdoc.chm", 0, 0u);
  ASSERT_EQ(platform::HelpLog().size(), 3u);
  EXPECT_EQ(platform::HelpLog()[0].file, "Rizizi.hlp");
  EXPECT_EQ(platform::HelpLog()[0].command, 1u);
  EXPECT_EQ(platform::HelpLog()[0].topic, "1030");
  EXPECT_EQ(platform::HelpLog()[1].topic, "html/level.htm");
  EXPECT_EQ(platform::HelpLog()[2].topic, "0");
  EXPECT_EQ(heard, (std::vector<std::string>{"Rizizi.hlp#1030", "Symdoc.chm#html/level.htm", "Symdoc.chm#0"}));

  // A listener that removes itself while it runs is safe.
  platform::SetHelpListener([](const platform::HelpRequest&) { platform::SetHelpListener({}); });
  platform::ShowHelp("a", 0, "b");
  platform::ShowHelp("a", 0, "c");
  // Three requests from above and two from here: the second one finds no listener, yet it is still
  // logged.
  EXPECT_EQ(platform::HelpLog().size(), 5u);
  platform::SetHelpListener(std::move(previous));
  platform::ClearHelpLog();
  EXPECT_TRUE(platform::HelpLog().empty());
}

TEST(Shell, RequestsAreRecordedNotRun) {
  platform::ClearShellLog();
  int heard = 0;
  auto previous = platform::SetShellListener([&](const platform::ShellRequest&) { ++heard; });
  // The call answers success although nothing is opened; the request goes to the log and to the
  // listener.
  EXPECT_TRUE(platform::ShellExecute("open", "hh", "C:\\Libs\\Html\\RoomCategory_Fire.html", "C:\\Libs"));
  ASSERT_EQ(platform::ShellLog().size(), 1u);
  EXPECT_EQ(platform::ShellLog()[0].verb, "open");
  EXPECT_EQ(platform::ShellLog()[0].file, "hh");
  EXPECT_EQ(platform::ShellLog()[0].parameters, "C:\\Libs\\Html\\RoomCategory_Fire.html");
  EXPECT_EQ(platform::ShellLog()[0].folder, "C:\\Libs");
  EXPECT_EQ(heard, 1);
  platform::SetShellListener(std::move(previous));
  platform::ClearShellLog();
  EXPECT_TRUE(platform::ShellLog().empty());
}

TEST(Beep, IsCounted) {
  platform::ResetBeepCount();
  int heard = 0;
  auto previous = platform::SetBeepListener([&] { ++heard; });
  platform::Beep();
  platform::Beep();
  EXPECT_EQ(platform::BeepCount(), 2);
  EXPECT_EQ(heard, 2);
  // The listener refers to the local counter, so it must be replaced before the test returns.
  platform::SetBeepListener(std::move(previous));
  platform::ResetBeepCount();
  EXPECT_EQ(platform::BeepCount(), 0);
}

TEST(Clock, FixedTimeIsWhatEveryoneSees) {
  using namespace std::chrono;
  const platform::Clock::time_point t{seconds(1700000000)};
  platform::SetFixedTime(t);
  EXPECT_TRUE(platform::IsTimeFixed());
  EXPECT_EQ(platform::Now(), t);
  // The tick count is the time in milliseconds cut to 32 bits: 1700000000000 leaves 3487918080
  // after 395 full rounds of 2^32.
  EXPECT_EQ(platform::TickCount(), static_cast<std::uint32_t>(1700000000000ULL));
  platform::AdvanceFixedTime(milliseconds(1500));
  EXPECT_EQ(platform::Now(), t + milliseconds(1500));
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // The time is 22:13:20 UTC on 14 November 2023, so a zone two hours ahead would already show the
  // 15th; that is why the zone is set first. tm_year counts from 1900 and tm_mon from 0.
  const std::tm tm = platform::LocalTime(t);
  EXPECT_EQ(tm.tm_year + 1900, 2023);
  EXPECT_EQ(tm.tm_mon + 1, 11);
  EXPECT_EQ(tm.tm_mday, 14);
  platform::ClearFixedTime();
  EXPECT_FALSE(platform::IsTimeFixed());
  // With the fixed time gone the real clock answers again, and it is past 2023.
  EXPECT_GT(platform::Now(), t);
  platform::AdvanceFixedTime(seconds(5));  // without a fixed time: nothing happens
  EXPECT_FALSE(platform::IsTimeFixed());
}

TEST(Clock, RandomSequenceRepeatsFromASeed) {
  platform::SetRandomSeed(0);
  // seed 0 -> 1 -> 134775814: Random(n) is the seed's share of n.
  EXPECT_EQ(platform::Random(1 << 30), 0);
  // 134775814 * 1000 / 2^32 is about 31.4, so the answer is 31. The product needs 64 bits, hence
  // the ULL.
  EXPECT_EQ(platform::Random(1000), static_cast<int>((134775814ULL * 1000) >> 32));
  platform::SetRandomSeed(12345);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(platform::Random(10));
  platform::SetRandomSeed(12345);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(platform::Random(10), first[static_cast<std::size_t>(i)]);
  for (int v : first) EXPECT_TRUE(v >= 0 && v < 10);
  // A range of zero or less has no valid number in it, so the answer is 0.
  EXPECT_EQ(platform::Random(0), 0);
  EXPECT_EQ(platform::Random(-5), 0);
  for (int i = 0; i < 100; ++i) {
    const double r = platform::RandomReal();
    EXPECT_TRUE(r >= 0 && r < 1);
  }
  // Randomize takes its seed from the clock, so with the time held still two calls give the same
  // seed and the same next number.
  platform::SetFixedTime(platform::Clock::time_point{std::chrono::seconds(42)});
  platform::Randomize();
  const int a = platform::Random(1000000);
  platform::Randomize();
  EXPECT_EQ(platform::Random(1000000), a);
  platform::ClearFixedTime();
}

}  // namespace
