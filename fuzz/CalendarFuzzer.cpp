// The calendar conversions on any fields and any doubles. Seconds to
// calendar: refused exactly outside the supported range, record untouched;
// inside it every field in range and the fields name the moment again.
// Calendar to seconds: 0 or a moment whose calendar fields are the whole
// parts of the fields given.
#include "core/Calendar.h"
#include "core/Truncate.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Whole seconds are exact below this; beyond it moments are only checked
// for range.
constexpr double kExact = 9007199254740992.0; // 2^53

std::string Fields(const TimeFields& f) {
    return "year " + std::to_string(f.year) + " month " + std::to_string(f.month) + " day " +
           Describe(f.day) + " hour " + Describe(f.hour) + " min " + Describe(f.min) + " sec " +
           Describe(f.sec) + " weekday " + std::to_string(f.weekday);
}

// The weekday is not looked at: CalendarToSeconds ignores it.
bool InRange(const TimeFields& f) {
    return f.year >= 0 && f.month >= 0 && f.month <= 11 && f.day >= 0.0 &&
           f.day < MonthLength(f.month, f.year) && f.hour >= 0.0 && f.hour <= 23.0 &&
           f.min >= 0.0 && f.min <= 59.0 && f.sec >= 0.0 && f.sec < 60.0;
}

bool Whole(const TimeFields& f) {
    return f.day == std::trunc(f.day) && f.hour == std::trunc(f.hour) && f.min == std::trunc(f.min);
}

void CheckSecondsToCalendar(double x) {
    TimeFields f;
    f.year = -7;
    const TimeFields before = f;
    const int done = SecondsToCalendar(f, x);
    const bool supported = x >= 0.0 && x / kSecondsPerFourYears < 536870912.0;
    FuzzCheck(done == (supported ? 1 : 0), "refused exactly outside the range", Describe(x));
    if (!done) {
        FuzzCheck(std::memcmp(&f, &before, sizeof f) == 0, "a refusal leaves the record",
                  Describe(x));
        return;
    }
    const std::string what = Describe(x) + ": " + Fields(f);
    FuzzCheck(InRange(f) && Whole(f) && f.weekday >= 0 && f.weekday <= 6,
              "calendar fields stay in their ranges", what);
    const double back = CalendarToSeconds(f);
    FuzzCheck(std::fabs(back - x) <= 8 * Ulp(x), "the fields name the moment again",
              what + " -> " + Describe(back));
    const std::int64_t days = TruncateToInt64(x / kSecondsPerDay);
    FuzzCheck(f.weekday == days % 7, "the weekday follows the day count", what);
}

void CheckCalendarToSeconds(const TimeFields& in) {
    const double x = CalendarToSeconds(in);
    const std::string what = Fields(in) + " -> " + Describe(x);
    FuzzCheck((x == 0.0 || InRange(in)) && std::isfinite(x) && x >= 0.0,
              "out-of-range fields give 0, others a moment", what);
    if (!InRange(in))
        return;
    // The moment by the one formula, in wider arithmetic: the result may
    // differ from it only by the rounding of the last sums.
    long double days = 365.0L * in.year + in.year / 4 + std::trunc(in.day);
    for (std::int32_t m = 0; m < in.month; ++m)
        days += MonthLength(m, in.year);
    const long double exact =
        days * 86400.0L + std::trunc(in.hour) * 3600.0L + std::trunc(in.min) * 60.0L + in.sec;
    FuzzCheck(std::fabs(static_cast<long double>(x) - exact) <= 2.0L * Ulp(x),
              "the moment is the sum of its fields", what);
    // Fields come back exactly where the sums are exact: whole seconds below 2^53.
    if (x >= kExact || in.sec != std::trunc(in.sec))
        return;
    TimeFields out;
    FuzzCheck(SecondsToCalendar(out, x) == 1, "a moment has calendar fields", what);
    const bool same = out.year == in.year && out.month == in.month &&
                      out.day == std::trunc(in.day) && out.hour == std::trunc(in.hour) &&
                      out.min == std::trunc(in.min);
    FuzzCheck(same, "the moment has the fields it was made from", what + " -> " + Fields(out));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.Byte();
    if (mode & 1) {
        CheckSecondsToCalendar(in.Double());
        return 0;
    }
    TimeFields f;
    // Small fields reach the interesting range far more often than raw bits.
    const bool small = (mode & 2) != 0;
    f.year =
        small ? static_cast<std::int32_t>(in.Word() % 10000) : static_cast<std::int32_t>(in.Word());
    f.month = small ? static_cast<std::int32_t>(in.Byte() % 14) - 1
                    : static_cast<std::int32_t>(in.Word());
    f.day = small ? in.Byte() / 8.0 : in.Double();
    f.hour = small ? in.Byte() / 10.0 : in.Double();
    f.min = small ? in.Byte() / 4.0 : in.Double();
    f.sec = small ? in.Half() / 1000.0 : in.Double();
    f.weekday = static_cast<std::int32_t>(in.Word());
    const int length = MonthLength(f.month, f.year);
    FuzzCheck(length == 0 || (length >= 28 && length <= 31), "a month has 28 to 31 days",
              Fields(f));
    CheckCalendarToSeconds(f);
    return 0;
}
