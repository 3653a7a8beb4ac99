/*
 * Makes numbers from the local date and time, in hundredths of a second, for use as ids. TimeStamp
 * keeps its results rising through lastTimeStamp, and RANDNUMBER subtracts a random amount of the
 * same scale from such a stamp.
 */
#include <cmath>
#include <cstdint>

#include "girdex1/services.h"
#include "platform/clock.h"

namespace girdex1 {

namespace {

double lastTimeStamp = 0;

// Draws from the platform's sequence: non-negative, as a run time's rand gives.
long DrawRandom() { return platform::Random(0x8000); }

}  // namespace

double TimeStamp() {
  const auto now = platform::Now();
  const std::tm t = platform::LocalTime(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const long long hundredths = ((ms % 1000) + 1000) % 1000 / 10;
  // Every month counts as 31 days, so stamps keep calendar order but do not measure elapsed time.
  double stamp = ((((((static_cast<double>(t.tm_year) * 12 + (t.tm_mon + 1)) * 31 + t.tm_mday) * 24 + t.tm_hour) * 60 +
                    t.tm_min) * 60 + t.tm_sec) * 100) + static_cast<double>(hundredths);
  stamp = std::fabs(stamp);
  if (stamp > lastTimeStamp) {
    lastTimeStamp = stamp;
    return stamp;
  }
  // A clock that stood still or went back still yields a larger value: after 500, a second call in
  // the same hundredth gives 600.
  lastTimeStamp += 100;
  return lastTimeStamp;
}

void ResetIdClock() { lastTimeStamp = 0; }

double RANDNUMBER() {
  using namespace std::chrono;
  const auto seconds = duration_cast<std::chrono::seconds>(platform::Now().time_since_epoch()).count();
  // The seed changes once a second, so within one second it is the rising stamp that separates
  // results.
  platform::SetRandomSeed(static_cast<std::uint32_t>(seconds));
  double r = 0;
  const long mods[] = {75, 12, 31, 24, 60, 60};
  for (long m : mods) r = r * static_cast<double>(m) + static_cast<double>(DrawRandom() % m);
  r *= 100;
  const double t = TimeStamp();
  return t - r + static_cast<double>(DrawRandom() % 100);
}

}  // namespace girdex1
