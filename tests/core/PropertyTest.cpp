#include "core/CTimeValue.h"
#include "core/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Walks every day of [firstYear, lastYear] through both conversions; the
// weekday must advance by one each day.
void CheckEveryDay(std::int32_t firstYear, std::int32_t lastYear) {
    TimeFields prev;
    ASSERT_EQ(SecondsToCalendar(prev, CalendarToSeconds(TimeFields{0, 0, 0, 0, 0, firstYear, 0}) -
                                          (firstYear > 0 ? 86400 : 0)),
              1);
    bool first = firstYear == 0;
    for (std::int32_t year = firstYear; year <= lastYear; ++year) {
        for (std::int32_t month = 0; month < 12; ++month) {
            for (int day = 0; day < MonthLength(month, year); ++day) {
                TimeFields in{0, 0, 0, static_cast<double>(day), month, year, 0};
                const double s = CalendarToSeconds(in);
                TimeFields out;
                ASSERT_EQ(SecondsToCalendar(out, s), 1);
                ASSERT_EQ(out.year, year);
                ASSERT_EQ(out.month, month);
                ASSERT_EQ(out.day, day) << year << "/" << month;
                ASSERT_EQ(out.hour + out.min + out.sec, 0);
                if (!first) {
                    ASSERT_EQ(out.weekday, (prev.weekday + 1) % 7)
                        << year << "/" << month << "/" << day;
                }
                first = false;
                prev = out;
            }
        }
    }
}

TEST(CalendarProperty, EveryDayOfTheFirstTenThousandYears) {
    CheckEveryDay(0, 9999);
}

TEST(CalendarProperty, EveryDayOfSamplesFarBeyond) {
    for (std::int32_t year : {99416, 1000000, 123456789, 268435455}) {
        CheckEveryDay(year, year + 7);
    }
}

TEST(CalendarProperty, TimesOfDayRoundTrip) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::int64_t> seconds(0, std::int64_t{1} << 50);
    for (int i = 0; i < 200000; ++i) {
        const double s = static_cast<double>(seconds(rng));
        TimeFields f;
        ASSERT_EQ(SecondsToCalendar(f, s), 1);
        ASSERT_GE(f.month, 0);
        ASSERT_LE(f.month, 11);
        ASSERT_LT(f.day, MonthLength(f.month, f.year));
        ASSERT_LE(f.hour, 23);
        ASSERT_LE(f.min, 59);
        ASSERT_LT(f.sec, 60);
        ASSERT_EQ(CalendarToSeconds(f), s);
    }
}

// Seconds in the smallest unit a text under these flags writes.
double SmallestUnit(unsigned flags) {
    if (flags & (TV_SEC | TV_ABS)) {
        return 1;
    }
    return (flags & TV_MIN) ? 60 : (flags & TV_HOUR) ? 3600 : 86400;
}

TEST(TextProperty, ParseOfFormatGivesTheValueBack) {
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> magnitude(0, 1e11);
    for (int i = 0; i < 20000; ++i) {
        CTimeValue v;
        v.SetRaw(magnitude(rng));
        for (unsigned flags = 1; flags <= 0x1F; ++flags) {
            CTimeValue back;
            ASSERT_EQ(back.Parse(v.Format(flags)), 1);
            // Ten decimals of the smallest unit written, plus the rounding of
            // the sum itself.
            const double tolerance = SmallestUnit(flags) * 0.5e-10 + v.Seconds() * 1e-15;
            ASSERT_NEAR(back.Seconds(), v.Seconds(), tolerance)
                << v.Seconds() << " flags " << flags << " '" << v.Format(flags) << "'";
        }
    }
}

} // namespace
