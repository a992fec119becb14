#include "core/CTimeValue.h"
#include "core/TextForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

CTimeValue V(double s) {
    CTimeValue v;
    v.SetRaw(s);
    return v;
}

constexpr unsigned kAll = TV_DAY | TV_HOUR | TV_MIN | TV_SEC;
const double kInf = std::numeric_limits<double>::infinity();

TEST(FormatNumber, DigitRule) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {3, "3"},
        {1.5, "1.5"},
        {0, "0"},
        {-0.0, "0"},
        {2.0 / 3.0, "0.6666666667"},
        {0.00000000001, "0"},
        {0.00000000005, "0.0000000001"},
        {-0.00000000001, "0"},
        {59.99999999999, "60"},
        {99.999999999951, "100"},
        {12345678.123456789, "12345678.123456789"},
        {10000000000.123456789, "10000000000.123457"},
        {-1.25, "-1.25"},
        {1e20, "100000000000000000000"},
        {123456789012345678901.0, "123456789012345680000"},
        {1.0 / 3.0 * 1e-5, "0.0000033333"},
        {0.1, "0.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, -1, 0), c.text) << c.value;
    }
}

TEST(FormatNumber, HugeMagnitudesAreWrittenWhole) {
    const std::string text = FormatNumber(1e300, -1, 0);
    // The double nearest 1e300 has 1.0000000000000001 as its 17 digits.
    EXPECT_EQ(text, "10000000000000001" + std::string(284, '0'));
    const std::string max = FormatNumber(-std::numeric_limits<double>::max(), -1, 0);
    EXPECT_EQ(max.size(), 310u);
    EXPECT_EQ(max.substr(0, 18), "-17976931348623157");
    EXPECT_EQ(max.find_first_not_of('0', 18), std::string::npos);
}

TEST(FormatNumber, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatNumber(kInf, -1, 0), "∞");
    EXPECT_EQ(FormatNumber(-kInf, 3, 0), "-∞");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), 2, 1), "NaN");
}

TEST(FormatNumber, OtherModesAreUntrimmed) {
    EXPECT_EQ(FormatNumber(1.5, 3, 0), "1.500");
    EXPECT_EQ(FormatNumber(2.0, 0, 0), "2");
    EXPECT_EQ(FormatNumber(1234.5, 2, 1), "1.23E+03");
    EXPECT_EQ(FormatNumber(1234.5, -1, 1), "1.234500E+03");
    EXPECT_EQ(FormatNumber(1e300, 1, 0).size(), 303u);
}

TEST(Format, OneDayTwoHoursThreeMinutesAndAHalf) {
    struct Case {
        unsigned flags;
        const char* text;
    } cases[] = {
        {kAll, "1:2:3:4.5"},
        {TV_HOUR | TV_MIN | TV_SEC, "26:3:4.5"},
        {TV_MIN | TV_SEC, "1563:4.5"},
        {TV_SEC, "93784.5"},
        {TV_DAY, "1.08546875:::"},
        {TV_DAY | TV_SEC, "1:::7384.5"},
        {TV_HOUR | TV_MIN, "26:3.075:"},
        {TV_DAY | TV_HOUR, "1:2.05125::"},
        {TV_HOUR | TV_SEC, "26::184.5"},
        {TV_MIN, "1563.075:"},
        {TV_HOUR, "26.05125::"},
        {TV_DAY | TV_MIN, "1::123.075:"},
        {TV_DAY | TV_MIN | TV_SEC, "1::123:4.5"},
        {TV_DAY | TV_HOUR | TV_SEC, "1:2::184.5"},
        {TV_DAY | TV_HOUR | TV_MIN, "1:2:3.075:"},
        {0, ""},
        {TV_ABS, "1:1:2:2:3:4.5"},
        {TV_ABS | kAll, "1:1:2:2:3:4.5"},
    };
    for (double value : {93784.5, -93784.5}) {
        for (const Case& c : cases) {
            EXPECT_EQ(V(value).Format(c.flags), c.text) << c.flags;
        }
    }
}

TEST(Format, MoreResults) {
    EXPECT_EQ(V(0).Format(kAll), "0:0:0:0");
    EXPECT_EQ(V(0).Format(TV_ABS), "1:1:1:0:0:0");
    EXPECT_EQ(V(63083577599.5).Format(TV_ABS), "1999:12:31:23:59:59.5");
    EXPECT_EQ(V(100).Format(TV_MIN), "1.6666666667:");
    EXPECT_EQ(V(28800).Format(TV_DAY), "0.3333333333:::");
    EXPECT_EQ(V(119.99999999999).Format(TV_MIN | TV_SEC), "1:60");
}

TEST(Format, ReadBackFromText) {
    struct Case {
        const char* text;
        double seconds;
        const char* minSec;
        const char* all;
        const char* abs;
    } cases[] = {
        {"90", 90, "1:30", "0:0:1:30", "1:1:1:0:1:30"},
        {"1.5::", 5400, "90:0", "0:1:30:0", "1:1:1:1:30:0"},
        {"1:2:3:4.5", 93784.5, "1563:4.5", "1:2:3:4.5", "1:1:2:2:3:4.5"},
        {"1:2:3:4:5:6", 2865906, "47765:6", "33:4:5:6", "1:2:3:4:5:6"},
        {"2000:1:1:0:0:0", 63083577600, "1051392960:0", "730134:0:0:0", "2000:1:1:0:0:0"},
    };
    for (const Case& c : cases) {
        CTimeValue v;
        ASSERT_EQ(v.Parse(c.text), 1);
        EXPECT_EQ(v.Seconds(), c.seconds);
        EXPECT_EQ(v.Format(TV_MIN | TV_SEC), c.minSec);
        EXPECT_EQ(v.Format(kAll), c.all);
        EXPECT_EQ(v.Format(TV_ABS), c.abs);
    }
}

TEST(Format, ValuesWithoutCalendarFields) {
    EXPECT_EQ(V(kInf).Format(TV_MIN | TV_SEC), "∞:0");
    EXPECT_EQ(V(-kInf).Format(TV_ABS), "∞");
    EXPECT_EQ(V(std::numeric_limits<double>::quiet_NaN()).Format(kAll), "NaN:0:0:0");
    // Beyond the calendar's last year the moment is written as seconds,
    // which read back to the same value.
    const double beyond = 1e17;
    CTimeValue v;
    ASSERT_EQ(v.Parse(V(beyond).Format(TV_ABS)), 1);
    EXPECT_EQ(v.Seconds(), beyond);
}

TEST(ExtractField, FromBothEnds) {
    struct Case {
        const char* text;
        int index;
        int fromEnd;
        const char* field;
    } cases[] = {
        {"12:34:56", 0, 1, "56"}, {"12:34:56", 1, 1, "34"}, {"12:34:56", 2, 1, "12"},
        {"12:34:56", 3, 1, ""},   {"12:34:56", 0, 0, "12"}, {"12:34:56", 1, 0, "34"},
        {"12:34:56", 2, 0, "56"}, {"12:34:56", 3, 0, ""},   {":5", 1, 1, ""},
        {":5", 0, 1, "5"},        {"1::2", 1, 1, ""},       {"1::2", 1, 0, ""},
        {"", 0, 1, ""},           {"", 0, 0, ""},           {"12", -1, 1, ""},
        {"12", -1, 0, ""},        {"5:", 1, 0, ""},         {"5:", 0, 1, ""},
        {"abc", 0, 1, "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractField(c.text, c.index, ':', c.fromEnd), c.field)
            << c.text << " " << c.index << " " << c.fromEnd;
    }
}

} // namespace
