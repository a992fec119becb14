// Values at the edges of the core, among them the cases fuzzing found.
#include "core/CTimeValue.h"
#include "core/Calendar.h"
#include "core/FloatConversion.h"
#include "core/TextForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

double FromBits(std::uint64_t bits) {
    return BitCast<double>(bits);
}

double Ulp(double x) {
    return std::nextafter(x, INFINITY) - x;
}

double ReadBack(const std::string& text) {
    CTimeValue value;
    EXPECT_EQ(value.Parse(text), 1) << text;
    return value.Seconds();
}

TEST(CoreEdges, FormatWritesOnlyTextsThatReadBack) {
    struct Case {
        const char* what;
        double seconds;
        unsigned flags;
        const char* text; // nullptr: only the read-back is checked
    } cases[] = {
        // Beyond 2^53 the minute count rounded up past the value and left a
        // rest of about -1e141 seconds, written with a minus sign.
        {"rest below zero", FromBits(0x60af000008200000), TV_HOUR | TV_MIN, nullptr},
        {"rest below zero, all units", 1e300, TV_DAY | TV_HOUR | TV_MIN | TV_SEC, nullptr},
        // Seconds that round to 60 at the tenth decimal: a date cannot hold
        // second 60 (it read as 0), so the next minute is written.
        {"second 60 in a date", FromBits(0x407dffffffffffc5), TV_ABS, "1:1:1:0:8:0"},
        {"second 60 at the day's end", 86399.99999999999, TV_ABS, "1:1:2:0:0:0"},
        {"second 60 in a duration stays", 119.99999999999, TV_MIN | TV_SEC, "1:60"},
        // The last year's written number 2^31 fits no year field: plain seconds.
        {"largest date", std::nextafter(536870912.0 * kSecondsPerFourYears, 0.0), TV_ABS, nullptr},
        {"last year that can be written", 536870911.0 * kSecondsPerFourYears + 2 * kSecondsPerYear,
         TV_ABS, "2147483647:1:1:0:0:0"},
        {"beyond the calendar", 1e17, TV_ABS, "100000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = CTimeValue().SetRaw(c.seconds).Format(c.flags);
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(text.find('-'), std::string::npos) << text;
        EXPECT_NEAR(ReadBack(text), c.seconds, 1e-10 + 16 * Ulp(c.seconds)) << text;
    }
}

TEST(CoreEdges, SplitNeverGivesANegativeField) {
    for (double x : {1e300, 5.3202182697146559e+157, 1.7976931348623157e308, 9007199254740993.0}) {
        for (unsigned flags = 0; flags < 16; ++flags) {
            TimeFields f;
            CTimeValue().SetRaw(-x).Split(flags, f);
            EXPECT_GE(f.sec, 0.0) << x << " flags " << flags;
            EXPECT_GE(f.min, 0.0) << x << " flags " << flags;
            EXPECT_GE(f.hour, 0.0) << x << " flags " << flags;
            EXPECT_GE(f.day, 0.0) << x << " flags " << flags;
        }
    }
}

// NaN through every way a number reaches the screen: every number text mode,
// the colon text under every combination of flags, and the split.
TEST(CoreEdges, NaNInEveryDisplayPath) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double x : {nan, -nan, FromBits(0x7ff0000000000001), FromBits(0xfff8dead0000beef)}) {
        for (int precision : {-1, 0, 3, 20}) {
            EXPECT_EQ(FormatNumber(x, precision, 0), "NaN");
            EXPECT_EQ(FormatNumber(x, precision, 1), "NaN");
        }
        for (unsigned flags = 0; flags < 32; ++flags) {
            SCOPED_TRACE(flags);
            const std::string text = CTimeValue().SetRaw(x).Format(flags);
            CTimeValue back;
            back.SetRaw(7.0);
            // The text never reads as a number: the input line cannot hold it.
            EXPECT_EQ(back.Parse(text) == 1 && !text.empty(), false) << text;
            if ((flags & 0x1F) != 0) {
                EXPECT_NE(text.find("NaN"), std::string::npos) << text;
            }
            TimeFields f;
            f.day = f.hour = f.min = f.sec = 1.0;
            EXPECT_EQ(CTimeValue().SetRaw(x).Split(flags, f), 1);
        }
    }
}

} // namespace
