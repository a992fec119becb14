#include "core/CTimeValue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr double kUnchanged = -12345.0;

struct ParseCase {
    std::string text;
    int result;
    double value; // kUnchanged: the value is left as it was
};

const ParseCase kCases[] = {
    {"", 1, 0},
    {"90", 1, 90},
    {"1:30", 1, 90},
    {"2.5:30", 1, 180},
    {"1.5::", 1, 5400},
    {"0:25:0:0", 1, 90000},
    {"1:2:3:4.5", 1, 93784.5},
    {".5", 1, 0.5},
    {"5.", 1, 5},
    {".", 1, 0},
    {"::", 1, 0},
    {":::", 1, 0},
    {"1:2:3:4:5", 1, kUnchanged},
    {"::::", 1, kUnchanged},
    {"1:1:1:0:0:0", 1, 0},
    {"1:2:3:4:5:6", 1, 2865906},
    {"2000:1:1:0:0:0", 1, 63083577600},
    {"2000:2:29:12:0:0", 1, 63088718400},
    {"1999:12:31:23:59:59.5", 1, 63083577599.5},
    {"1999:1:22:1:1:1.5", 1, 63053859661.5},
    {"2000:1:31.9:0:0:0", 1, 63086169600},
    {"1999.9:1.9:22:0:0:0", 1, 63053856000},
    {"2001:2:29:0:0:0", 1, 0},
    {"2000:13:1:0:0:0", 1, 0},
    {"2000:1:1:24:0:0", 1, 0},
    {"2000:1:1:0:0:60", 1, 0},
    {"2000:1:32:0:0:0", 1, 0},
    {"2000:0:1:0:0:0", 1, 0},
    {"2000:1:0:0:0:0", 1, 0},
    {"0:1:1:0:0:0", 1, 0},
    {":::::", 1, 0},
    {"2147483648:1:1:0:0:0", 1, 0}, // year beyond 32 bits: defined, out of range
    {"99999999999:1:1:0:0:0", 1, 0},
    {"1:2:3:4:5:6:7", 0, kUnchanged},
    {"::::::", 0, kUnchanged},
    {"1.2.3", 0, kUnchanged},
    {"1:2..", 0, kUnchanged},
    {"12a", 0, kUnchanged},
    {"-5", 0, kUnchanged},
    {"+5", 0, kUnchanged},
    {"1 2", 0, kUnchanged},
    {"1e3", 0, kUnchanged},
    {"1,5", 0, kUnchanged},
    {"1\n", 0, kUnchanged},
    {"\xef\xbc\x91", 0, kUnchanged}, // a full-width digit
    {"１:30", 0, kUnchanged},
};

TEST(Parse, Table) {
    for (const ParseCase& c : kCases) {
        CTimeValue v;
        v.SetRaw(kUnchanged);
        EXPECT_EQ(v.Parse(c.text), c.result) << "'" << c.text << "'";
        EXPECT_EQ(v.Seconds(), c.value) << "'" << c.text << "'";
    }
}

// The input line takes a long text without keys at once on the strength of
// this: every beginning of an accepted text is accepted, so a refused text
// has no accepted continuation.
TEST(Parse, EveryBeginningOfAnAcceptedTextIsAccepted) {
    for (const ParseCase& c : kCases) {
        for (std::size_t n = 0; c.result == 1 && n <= c.text.size(); ++n) {
            CTimeValue v;
            EXPECT_EQ(v.Parse(c.text.substr(0, n)), 1) << "'" << c.text.substr(0, n) << "'";
        }
    }
}

TEST(Parse, FieldsBeyondTheDoubleRange) {
    CTimeValue v;
    EXPECT_EQ(v.Parse(std::string(309, '9')), 1);
    EXPECT_EQ(v.Seconds(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(v.Parse("1:" + std::string(400, '0') + "1"), 1); // leading zeros only
    EXPECT_EQ(v.Seconds(), 61);
    EXPECT_EQ(v.Parse("1:0." + std::string(400, '0') + "1"), 1); // underflow reads as 0
    EXPECT_EQ(v.Seconds(), 60);
    EXPECT_EQ(v.Parse("1:" + std::string(308, '9') + ":0"), 1);
    EXPECT_EQ(v.Seconds(), std::numeric_limits<double>::infinity());
}

// A locale whose decimal mark is ',': the system's, or one compiled for
// this test from the i18n sources (Debian's locales package).
bool SetDecimalCommaLocale() {
#ifdef _WIN32
    // The Windows C runtime knows the locales by name.
    return std::setlocale(LC_NUMERIC, "German_Germany.1252") != nullptr;
#else
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        return true;
    }
    const std::string dir = ::testing::TempDir() + "zeitel-locales";
    const std::string command = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                                "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return false;
    }
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
#endif
}

// Some C libraries (Emscripten's) accept the locale's name but keep '.'.
bool UseDecimalCommaLocale() {
    if (SetDecimalCommaLocale() && *std::localeconv()->decimal_point == ',') {
        return true;
    }
    std::setlocale(LC_NUMERIC, "C");
    return false;
}

TEST(Parse, IndependentOfTheDecimalCommaLocale) {
    // A desktop session may run under a locale whose decimal mark is ','.
    if (!UseDecimalCommaLocale()) {
        GTEST_SKIP() << "no decimal-comma locale here, and localedef could not make one";
    }
    ASSERT_EQ(std::strtod("1.5", nullptr), 1.0); // the locale really is in force
    CTimeValue v;
    EXPECT_EQ(v.Parse("1.5:"), 1);
    EXPECT_EQ(v.Seconds(), 90);
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
