#include "core/Calendar.h"

#include "core/Truncate.h"

namespace {

// Beyond this many four-year cycles the year no longer fits its signed 32-bit
// field (4 * 2^29 + 3 would pass 2^31 - 1).
constexpr std::int64_t kMaxCycles = std::int64_t{1} << 29;

// February has its 29th day when the written year (year + 1) is divisible by
// 4, that is when the two lowest bits of the record year are both set.
bool IsLeapYear(std::int32_t year) {
    return (year & 3) == 3;
}

// Steps whole years, then whole months, off r (seconds into a cycle).
void StepYearsAndMonths(TimeFields& out, double& r) {
    // The fourth year of a cycle is never stepped over: it keeps up to 366 days.
    for (int i = 0; i < 3 && r >= kSecondsPerYear; ++i) {
        r = r - kSecondsPerYear;
        out.year = out.year + 1;
    }
    out.month = 0;
    // December is never stepped over.
    for (std::int32_t m = 0; m < 11; ++m) {
        const double monthSeconds = MonthLength(m, out.year) * 86400.0;
        if (!(monthSeconds <= r)) {
            break;
        }
        out.month = out.month + 1;
        r = MonthLength(m, out.year) * -86400.0 + r;
    }
}

// Splits the seconds of one day off into day, hour, minute and second.
void StepTimeOfDay(TimeFields& out, double r) {
    out.day = TruncateToInt32(r / kSecondsPerDay);
    r = out.day * -86400.0 + r;
    out.hour = TruncateToInt32(r / kSecondsPerHour);
    r = out.hour * -3600.0 + r;
    out.min = TruncateToInt32(r / kSecondsPerMinute);
    r = out.min * -60.0 + r;
    out.sec = r;
}

bool FieldsInRange(const TimeFields& in) {
    if (in.year < 0 || in.month < 0 || in.month > 11) {
        return false;
    }
    // Compared as doubles, so a day count beyond the 32-bit range cannot
    // wrap around into a small index.
    if (!(in.day >= 0.0) || !(in.day < MonthLength(in.month, in.year))) {
        return false;
    }
    if (!(in.hour >= 0.0) || in.hour > 23.0) {
        return false;
    }
    if (!(in.min >= 0.0) || in.min > 59.0) {
        return false;
    }
    return in.sec >= 0.0 && in.sec < 60.0;
}

} // namespace

int MonthLength(std::int32_t month, std::int32_t year) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 0 || month > 11) {
        return 0;
    }
    return month == 1 && IsLeapYear(year) ? 29 : kDays[month];
}

bool IsCalendarMoment(double seconds) {
    return seconds >= 0.0 && seconds / kSecondsPerFourYears < static_cast<double>(kMaxCycles);
}

int SecondsToCalendar(TimeFields& out, double x) {
    if (!IsCalendarMoment(x)) {
        return 0;
    }
    out.weekday = static_cast<std::int32_t>(TruncateToInt64(x / kSecondsPerDay) % 7);
    const std::int64_t cycles = TruncateToInt64(x / kSecondsPerFourYears);
    out.year = static_cast<std::int32_t>(4 * cycles);
    double r = x + static_cast<double>(out.year / 4) * -kSecondsPerFourYears;
    StepYearsAndMonths(out, r);
    StepTimeOfDay(out, r);
    return 1;
}

double CalendarToSeconds(const TimeFields& in) {
    if (!FieldsInRange(in)) {
        return 0.0;
    }
    // The leap days before this year, computed wide so that every year the
    // record can hold stays exact.
    const std::int64_t leapDays = in.year / 4;
    double a = static_cast<double>(leapDays * 86400) + static_cast<double>(in.year) * 31536000.0;
    for (std::int32_t i = 0; i < in.month; ++i) {
        a = a + static_cast<double>(MonthLength(i, in.year) * 86400);
    }
    const std::int32_t dayI = TruncateToInt32(in.day);
    const std::int32_t hourI = TruncateToInt32(in.hour);
    const std::int32_t minI = TruncateToInt32(in.min);
    const std::int32_t t = ((dayI * 24 + hourI) * 60 + minI) * 60;
    return (t + in.sec) + a;
}
