// Format on any double bit pattern and any flags. The text has the shape the
// flags ask for; for a finite value Parse accepts it and gives the magnitude
// back to ten decimals of the smallest unit written (and, beyond 2^53, to the
// 17 significant digits every number is written with); the fields Split
// gives for it are never negative, and calendar fields stay in range.
#include "core/CTimeValue.h"
#include "core/Calendar.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

std::string Case(double x, unsigned flags, const std::string& text) {
    return Describe(x) + " flags 0x" + std::to_string(flags) + " -> '" + text + "'";
}

int Colons(const std::string& text) {
    int n = 0;
    for (const char c : text)
        n += c == ':';
    return n;
}

// The seconds in the smallest unit that Format writes with its fraction.
double SmallestUnit(unsigned flags) {
    if (flags & (TV_ABS | TV_SEC))
        return 1.0;
    if (flags & TV_MIN)
        return kSecondsPerMinute;
    if (flags & TV_HOUR)
        return kSecondsPerHour;
    return kSecondsPerDay;
}

void CheckCalendarFields(const TimeFields& f, const std::string& what) {
    const bool inRange = f.year >= 0 && f.month >= 0 && f.month <= 11 && f.day >= 0.0 &&
                         f.day < MonthLength(f.month, f.year) && f.day == std::trunc(f.day) &&
                         f.hour >= 0.0 && f.hour <= 23.0 && f.hour == std::trunc(f.hour) &&
                         f.min >= 0.0 && f.min <= 59.0 && f.min == std::trunc(f.min) &&
                         f.sec >= 0.0 && f.sec < 60.0 && f.weekday >= 0 && f.weekday <= 6;
    FuzzCheck(inRange, "calendar fields stay in range", what);
}

void CheckUnitFields(const TimeFields& f, const std::string& what) {
    FuzzCheck(f.sec >= 0.0 && f.min >= 0.0 && f.hour >= 0.0 && f.day >= 0.0,
              "unit fields are never negative", what);
    FuzzCheck(f.month == 0 && f.year == 0 && f.weekday == 0, "a unit split has no date", what);
}

void CheckShape(double magnitude, unsigned flags, const std::string& text,
                const std::string& what) {
    if ((flags & (TV_ABS | TV_DAY | TV_HOUR | TV_MIN | TV_SEC)) == 0) {
        FuzzCheck(text.empty(), "no unit gives the empty text", what);
        return;
    }
    int colons = 0;
    if (flags & TV_ABS)
        colons = IsCalendarMoment(magnitude) && text.find(':') != std::string::npos ? 5 : 0;
    else if (flags & TV_DAY)
        colons = 3;
    else if (flags & TV_HOUR)
        colons = 2;
    else if (flags & TV_MIN)
        colons = 1;
    FuzzCheck(Colons(text) == colons, "the text has the fields of its flags", what);
}

void CheckRoundTrip(double magnitude, unsigned flags, const std::string& text,
                    const std::string& what) {
    CTimeValue back;
    back.SetRaw(-1.0);
    FuzzCheck(back.Parse(text) == 1, "Parse accepts what Format writes", what);
    const double tolerance = 5e-11 * SmallestUnit(flags) * 1.0001 + 16 * Ulp(magnitude);
    FuzzCheck(std::fabs(back.Seconds() - magnitude) <= tolerance,
              "Parse gives back what Format wrote", what + " reads " + Describe(back.Seconds()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const double x = in.Double();
    const unsigned flags = in.Word();
    const CTimeValue value = CTimeValue().SetRaw(x);
    const std::string text = value.Format(flags);
    const std::string what = Case(x, flags, text);
    const double magnitude = std::fabs(x);

    CheckShape(magnitude, flags, text, what);
    TimeFields fields;
    value.Split(flags, fields);
    if (flags & TV_ABS) {
        if (IsCalendarMoment(magnitude))
            CheckCalendarFields(fields, what);
    } else if (std::isfinite(x)) {
        CheckUnitFields(fields, what);
    }
    const bool anyUnit = (flags & (TV_ABS | TV_DAY | TV_HOUR | TV_MIN | TV_SEC)) != 0;
    if (std::isfinite(x) && anyUnit)
        CheckRoundTrip(magnitude, flags, text, what);
    return 0;
}
