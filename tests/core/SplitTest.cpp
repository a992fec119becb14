#include "core/CTimeValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

CTimeValue V(double s) {
    CTimeValue v;
    v.SetRaw(s);
    return v;
}

constexpr unsigned kAll = TV_DAY | TV_HOUR | TV_MIN | TV_SEC;

TEST(Split, UnitsOfOneDayOneHourOneMinuteAndAHalf) {
    struct Case {
        unsigned flags;
        double day, hour, min, sec;
    } cases[] = {
        {kAll, 1, 1, 1, 1.5},
        {TV_HOUR | TV_MIN, 0, 25, 1.025, 0},
        {TV_DAY, 1.0423784722222222, 0, 0, 0},
        {TV_MIN | TV_SEC, 0, 0, 1501, 1.5},
        {TV_DAY | TV_SEC, 1, 0, 0, 3661.5},
        {TV_HOUR | TV_SEC, 0, 25, 0, 61.5},
        {TV_SEC, 0, 0, 0, 90061.5},
        {0, 0, 0, 0, 0},
        {0x20 | TV_SEC, 0, 0, 0, 90061.5}, // unknown bits are ignored
    };
    for (double value : {90061.5, -90061.5}) {
        for (const Case& c : cases) {
            TimeFields f;
            f.month = f.year = f.weekday = 9;
            EXPECT_EQ(V(value).Split(c.flags, f), 1);
            EXPECT_DOUBLE_EQ(f.day, c.day) << c.flags;
            EXPECT_DOUBLE_EQ(f.hour, c.hour) << c.flags;
            EXPECT_DOUBLE_EQ(f.min, c.min) << c.flags;
            EXPECT_DOUBLE_EQ(f.sec, c.sec) << c.flags;
            EXPECT_EQ(f.month, 0);
            EXPECT_EQ(f.year, 0);
            EXPECT_EQ(f.weekday, 0);
        }
    }
}

TEST(Split, AbsoluteUsesTheMagnitude) {
    TimeFields f;
    V(-63053856000).Split(TV_ABS | TV_SEC, f);
    EXPECT_EQ(f.year, 1998);
    EXPECT_EQ(f.month, 0);
    EXPECT_EQ(f.day, 21);
    EXPECT_EQ(f.weekday, 5);
}

TEST(Split, WholeUnitCountsKeepSixtyFourBits) {
    TimeFields f;
    V(86400.0 * 5e9).Split(TV_DAY | TV_SEC, f); // beyond 32 bits of days
    EXPECT_EQ(f.day, 5e9);
    EXPECT_EQ(f.sec, 0);
    // Beyond 64 bits the count stays a positive whole number rather than
    // turning into the integer minimum.
    V(1e30).Split(TV_DAY, f);
    EXPECT_GT(f.day, 1e24);
}

TEST(Split, NonFiniteValuesStandInTheLargestUnit) {
    const double inf = std::numeric_limits<double>::infinity();
    TimeFields f;
    V(-inf).Split(TV_MIN | TV_SEC, f);
    EXPECT_EQ(f.min, inf);
    EXPECT_EQ(f.sec, 0);
    V(std::numeric_limits<double>::quiet_NaN()).Split(TV_HOUR | TV_MIN, f);
    EXPECT_TRUE(std::isnan(f.hour));
    EXPECT_EQ(f.min, 0);
    V(inf).Split(0, f);
    EXPECT_EQ(f.sec, 0);
    // No calendar fields: the record keeps what the caller put in.
    f.year = 42;
    V(inf).Split(TV_ABS, f);
    EXPECT_EQ(f.year, 42);
}

} // namespace
