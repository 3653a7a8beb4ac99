#pragma once

#include <chrono>

#include "platform/clock.h"

namespace qvb::test {

// Holds the clock at noon UTC of 15.03.2024 (the date of the full corpus file in any time zone
// within eleven hours of UTC).
class FixedClock {
 public:
  FixedClock() {
    using namespace std::chrono;
    platform::SetFixedTime(sys_days{year{2024} / March / 15} + hours{12});
  }
  ~FixedClock() { platform::ClearFixedTime(); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};

}  // namespace qvb::test
