#include "appbase/text/unique_key.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "platform/clock.h"

namespace appbase {
namespace {

// The C run-time's generator answers 0 to 32767.
constexpr int kRandRange = 32768;
// The random part takes the bits above the counter's 32 and stays below 2^53 in all.
constexpr int kRandomBits = 21;
constexpr std::uint64_t kCounterSpan = std::uint64_t{1} << 32;

std::uint32_t& Counter() {
  static std::uint32_t counter = static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(platform::Now().time_since_epoch()).count());
  return counter;
}

}  // namespace

void FormatUniqueKey(std::string& out, bool pointZero) {
  const auto now = platform::Now();
  const std::tm t = platform::LocalTime(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, pointZero ? "%i%i%i%i%i%i%i%i.0" : "%i%i%i%i%i%i%i%i",
                platform::Random(kRandRange), (t.tm_year + 1900) % 1000, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                t.tm_sec, static_cast<int>(ms));
  out = buffer;
}

std::string NewUniqueKeyText(bool pointZero) {
  std::string out;
  FormatUniqueKey(out, pointZero);
  return out;
}

double NewUniqueKey() {
  const auto random = static_cast<std::uint64_t>(platform::Random(1 << kRandomBits));
  const std::uint64_t key = random * kCounterSpan + Counter()++;
  return static_cast<double>(key);
}

}  // namespace appbase
