#include "platform/clock.h"

#include <cstdlib>
#include <optional>

namespace platform {
namespace {

// A run started with DRAFTON_FIXED_TIME (seconds since 1970, UTC) starts with that time fixed, so that
// runs of two builds write the same files.
std::optional<Clock::time_point> FixedFromEnvironment() {
  const char* text = std::getenv("DRAFTON_FIXED_TIME");
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const long long seconds = std::strtoll(text, &end, 10);
  if (*end != '\0' || seconds < 0) return std::nullopt;
  return Clock::time_point(std::chrono::seconds(seconds));
}

std::optional<Clock::time_point>& Fixed() {
  static std::optional<Clock::time_point> fixed = FixedFromEnvironment();
  return fixed;
}

std::uint32_t& Seed() {
  static std::uint32_t seed = 0;
  return seed;
}

std::uint32_t NextSeed() {
  Seed() = Seed() * 134775813u + 1u;
  return Seed();
}

}  // namespace

Clock::time_point Now() { return Fixed() ? *Fixed() : Clock::now(); }

void SetFixedTime(Clock::time_point time) { Fixed() = time; }

void AdvanceFixedTime(Clock::duration step) {
  if (Fixed()) *Fixed() += step;
}

void ClearFixedTime() { Fixed().reset(); }

bool IsTimeFixed() { return Fixed().has_value(); }

std::tm LocalTime(Clock::time_point time) {
  const std::time_t t = Clock::to_time_t(time);
  std::tm out{};
  ::localtime_r(&t, &out);
  return out;
}

std::uint32_t TickCount() {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  const auto ms = Fixed() ? duration_cast<milliseconds>(Fixed()->time_since_epoch())
                          : duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms.count()));
}

int Random(int n) {
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<std::uint64_t>(NextSeed()) * static_cast<std::uint64_t>(n)) >> 32);
}

double RandomReal() { return static_cast<double>(NextSeed()) / 4294967296.0; }

void SetRandomSeed(std::uint32_t seed) { Seed() = seed; }

void Randomize() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch());
  Seed() = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms.count()));
}

}  // namespace platform
