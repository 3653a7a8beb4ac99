/*
 * Checks that WholeOr0 cuts the fraction first and only then asks whether the type can hold the
 * result, with 0 as the answer for the rest.
 */
#include "libkit/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(WholeNumber, CutsTowardZeroAndGivesZeroForWhatTheTypeCannotHold) {
  EXPECT_EQ(libkit::WholeOr0<int>(16.9), 16);
  EXPECT_EQ(libkit::WholeOr0<int>(-2.5), -2);
  EXPECT_EQ(libkit::WholeOr0<std::int16_t>(32767.9), 32767);
  EXPECT_EQ(libkit::WholeOr0<std::int16_t>(32768.0), 0);
  // Cut to -32768, this just fits, whereas 32768.0 above is one too many.
  EXPECT_EQ(libkit::WholeOr0<std::int16_t>(-32768.5), -32768);
  EXPECT_EQ(libkit::WholeOr0<int>(3.25e35), 0);
  EXPECT_EQ(libkit::WholeOr0<int>(-1e300), 0);
  EXPECT_EQ(libkit::WholeOr0<int>(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(libkit::WholeOr0<int>(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(libkit::WholeOr0<long>(2147483648.0), 2147483648L);
  EXPECT_EQ(libkit::WholeOr0<std::int64_t>(9223372036854775807.0), 0) << "2^63 as a double";
}

}  // namespace
