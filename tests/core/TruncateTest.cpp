#include "core/Truncate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(Truncate, TowardZeroWithinRange) {
    EXPECT_EQ(TruncateToInt64(2.9), 2);
    EXPECT_EQ(TruncateToInt64(-2.9), -2);
    EXPECT_EQ(TruncateToInt64(-0.0), 0);
    EXPECT_EQ(TruncateToInt64(-9223372036854775808.0), kMin);
    EXPECT_EQ(TruncateToInt64(9223372036854774784.0), 9223372036854774784);
}

TEST(Truncate, EverythingOutsideGivesTheMinimum) {
    for (double x :
         {9223372036854775808.0, -9223372036854777856.0, 1e300, -1e300,
          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(TruncateToInt64(x), kMin) << x;
        EXPECT_EQ(TruncateToInt32(x), 0) << x; // low 32 bits of the minimum
    }
}

TEST(Truncate, ThirtyTwoBitsAreTheLowBits) {
    EXPECT_EQ(TruncateToInt32(2147483647.5), 2147483647);
    EXPECT_EQ(TruncateToInt32(2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TruncateToInt32(4294967297.0), 1);
    EXPECT_EQ(TruncateToInt32(-1.5), -1);
}

} // namespace
