#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

#include "platform/export.h"

namespace platform {

// Time and random numbers come from here so that a test or a session script can fix them.

using Clock = std::chrono::system_clock;

// The current time, or the fixed time while one is set.
PLATFORM_API Clock::time_point Now();
PLATFORM_API void SetFixedTime(Clock::time_point time);
// Moves a fixed time on (does nothing while the time is not fixed).
PLATFORM_API void AdvanceFixedTime(Clock::duration step);
// Back to the system's time.
PLATFORM_API void ClearFixedTime();
PLATFORM_API bool IsTimeFixed();

// Broken-down local time of a moment (the process's time zone).
PLATFORM_API std::tm LocalTime(Clock::time_point time);

// Milliseconds as Windows GetTickCount counts them (wrapping at 2^32): the system's steady
// clock, or the fixed time's milliseconds while one is set.
PLATFORM_API std::uint32_t TickCount();

// Pseudo-random numbers from one 32-bit linear congruential sequence (seed * 134775813 + 1),
// the one Delphi's Random uses, starting from seed 0 until a seed is set.
// 0 <= Random(n) < n; 0 for n <= 0.
PLATFORM_API int Random(int n);
// 0 <= RandomReal() < 1.
PLATFORM_API double RandomReal();
PLATFORM_API void SetRandomSeed(std::uint32_t seed);
// Seeds from Now(), so a fixed time gives a fixed sequence.
PLATFORM_API void Randomize();

}  // namespace platform
