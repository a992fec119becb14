#include "core/Calendar.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TimeFields Fields(std::int32_t year, std::int32_t month, double day, double hour = 0,
                  double min = 0, double sec = 0) {
    TimeFields f;
    f.year = year;
    f.month = month;
    f.day = day;
    f.hour = hour;
    f.min = min;
    f.sec = sec;
    return f;
}

struct Moment {
    std::int32_t year, month;
    double day, hour, min, sec;
    double seconds;
    std::int32_t weekday;
};

const Moment kMoments[] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 11, 30, 23, 59, 59, 31535999, 0},
    {3, 1, 28, 0, 0, 0, 99705600, 6},
    {3, 11, 30, 0, 0, 0, 126144000, 4},
    {3, 11, 30, 23, 59, 59, 126230399, 4},
    {4, 0, 0, 0, 0, 0, 126230400, 5},
    {1, 0, 0, 0, 0, 0, 31536000, 1},
    {1969, 0, 0, 0, 0, 0, 62136892800, 4},
    {1998, 0, 21, 0, 0, 0, 63053856000, 5},
    {1998, 0, 21, 1, 1, 1.5, 63053859661.5, 5},
    {1999, 1, 28, 0, 0, 0, 63088675200, 2},
    {1999, 11, 30, 23, 59, 59, 63115199999, 0},
};

TEST(Calendar, WorkedExamplesBothWays) {
    for (const Moment& m : kMoments) {
        EXPECT_EQ(CalendarToSeconds(Fields(m.year, m.month, m.day, m.hour, m.min, m.sec)),
                  m.seconds)
            << m.year << "/" << m.month << "/" << m.day;
        TimeFields f;
        ASSERT_EQ(SecondsToCalendar(f, m.seconds), 1);
        EXPECT_EQ(f.year, m.year) << m.seconds;
        EXPECT_EQ(f.month, m.month) << m.seconds;
        EXPECT_EQ(f.day, m.day) << m.seconds;
        EXPECT_EQ(f.hour, m.hour) << m.seconds;
        EXPECT_EQ(f.min, m.min) << m.seconds;
        EXPECT_EQ(f.sec, m.sec) << m.seconds;
        EXPECT_EQ(f.weekday, m.weekday) << m.seconds;
    }
}

TEST(Calendar, MonthLengths) {
    const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (std::int32_t m = 0; m < 12; ++m) {
        EXPECT_EQ(MonthLength(m, 1998), common[m]);
        EXPECT_EQ(MonthLength(m, 1999), m == 1 ? 29 : common[m]); // written 2000
    }
    EXPECT_EQ(MonthLength(1, 1899), 29); // no century rule
}

TEST(Calendar, OutOfRangeFieldsGiveZero) {
    const TimeFields refused[] = {
        Fields(1998, 1, 28),   // 29 February 1999
        Fields(0, 1, 28),      // 29 February of year 1
        Fields(-1, 0, 0),      // written year 0
        Fields(1999, 12, 0),   // written month 13
        Fields(1999, -1, 0),   //
        Fields(1998, 0, 31),   // 32 January
        Fields(1998, 0, -0.5), //
        Fields(1998, 0, std::numeric_limits<double>::quiet_NaN()),
        Fields(1998, 0, 4294967296.0), // would wrap to day 0 in 32 bits
        Fields(1998, 0, 0, 23.5),      //
        Fields(1998, 0, 0, 24),        //
        Fields(1998, 0, 0, 0, 59.5),
        Fields(1998, 0, 0, 0, 0, 60),
        Fields(1998, 0, 0, 0, 0, -1e-9),
    };
    for (const TimeFields& f : refused) {
        EXPECT_EQ(CalendarToSeconds(f), 0.0) << f.year << "/" << f.month << "/" << f.day << " "
                                             << f.hour << ":" << f.min << ":" << f.sec;
    }
}

TEST(Calendar, FractionsOfDayHourMinuteAreDropped) {
    EXPECT_EQ(CalendarToSeconds(Fields(1998, 0, 21.7, 12.9, 30.5, 15.25)), 63053901015.25);
    EXPECT_EQ(CalendarToSeconds(Fields(1998, 0, 21, 12, 30, 15.25)), 63053901015.25);
    EXPECT_EQ(CalendarToSeconds(Fields(1998, 0, 30.99)), 63054633600);
    EXPECT_DOUBLE_EQ(CalendarToSeconds(Fields(1998, 0, 0, 23, 59, 59.999)), 63052127999.999);
}

TEST(Calendar, LargeYearsStayExact) {
    // (year / 4) * 86400 passes the 32-bit range from year 99,420 on.
    for (std::int32_t year : {99419, 99423, 1000000, 200000000}) {
        const double expected = 86400.0 * (365.0 * year + year / 4);
        EXPECT_EQ(CalendarToSeconds(Fields(year, 0, 0)), expected) << year;
    }
}

TEST(Calendar, RefusesWhatHasNoFields) {
    TimeFields f = Fields(7, 7, 7);
    const double beyond = 536870912.0 * 126230400.0; // 2^29 four-year cycles
    for (double x : {-1.0, -0.5, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), beyond, 1e300}) {
        EXPECT_EQ(SecondsToCalendar(f, x), 0) << x;
        EXPECT_EQ(f.year, 7);
        EXPECT_FALSE(IsCalendarMoment(x));
    }
}

TEST(Calendar, LastCycleFitsTheYearField) {
    const double lastCycle = 536870911.0 * 126230400.0;
    TimeFields f;
    ASSERT_EQ(SecondsToCalendar(f, lastCycle + 3 * 31536000.0 + 365 * 86400.0), 1);
    EXPECT_EQ(f.year, 2147483647);
    EXPECT_EQ(f.month, 11);
    EXPECT_EQ(f.day, 30);
}

} // namespace
