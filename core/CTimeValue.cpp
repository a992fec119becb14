#include "core/CTimeValue.h"

#include "core/Calendar.h"
#include "core/FloatConversion.h"
#include "core/TextForm.h"
#include "core/Truncate.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kMaxFields = 6;

// A whole number of units. Within the 64-bit range this is the truncation
// through a signed 64-bit integer; beyond it the count is kept whole as a
// double instead of collapsing into the integer minimum.
double WholeUnits(double quotient) {
    constexpr double kLimit = 9223372036854775808.0;
    if (quotient >= -kLimit && quotient < kLimit) {
        return static_cast<double>(TruncateToInt64(quotient));
    }
    return std::trunc(quotient);
}

// An infinite or NaN magnitude has no whole units: all of it stands in the
// largest unit that is set.
void SplitNonFinite(unsigned flags, double b, TimeFields& out) {
    if (flags & TV_DAY) {
        out.day = b;
    } else if (flags & TV_HOUR) {
        out.hour = b;
    } else if (flags & TV_MIN) {
        out.min = b;
    } else if (flags & TV_SEC) {
        out.sec = b;
    }
}

// Takes whole units of the given size off b when the unit is set.
double TakeUnits(unsigned flags, unsigned unit, double size, double& b) {
    if (!(flags & unit)) {
        return 0.0;
    }
    const double count = WholeUnits(b / size);
    b = b + count * -size;
    // Beyond 2^53 seconds the quotient can round up past b, leaving a rest
    // below zero by an ulp or two; a negative field would be written with a
    // sign that no time text may carry.
    if (b < 0.0)
        b = 0.0;
    return count;
}

void SplitUnits(unsigned flags, double b, TimeFields& out) {
    out.day = TakeUnits(flags, TV_DAY, kSecondsPerDay, b);
    out.hour = TakeUnits(flags, TV_HOUR, kSecondsPerHour, b);
    out.min = TakeUnits(flags, TV_MIN, kSecondsPerMinute, b);
    if (flags & TV_SEC) {
        out.sec = b;
        return;
    }
    out.sec = 0.0;
    // The rest goes, as a fraction, to the smallest unit that is set.
    if (flags & TV_MIN) {
        out.min = b / 60.0 + out.min;
    } else if (flags & TV_HOUR) {
        out.hour = b / 3600.0 + out.hour;
    } else if (flags & TV_DAY) {
        out.day = b / 86400.0 + out.day;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks one field (digits with at most one point) and reads it.
bool ReadField(const std::string& field, double& x) {
    int points = 0;
    bool wholeDigits = false; // a non-zero digit before the point
    for (char c : field) {
        if (c == '.') {
            ++points;
        } else if (!IsDigit(c)) {
            return false;
        } else if (points == 0 && c != '0') {
            wholeDigits = true;
        }
    }
    if (points > 1) {
        return false;
    }
    x = 0.0;
    if (field.empty() || field == ".") {
        return true;
    }
    // Locale-independent, unlike strtod under a desktop locale with a
    // decimal comma. Out of range it reports instead of answering, so
    // overflow (a whole part) gives +inf, underflow 0.
    const auto res = ReadDouble(field.data(), field.data() + field.size(), x);
    if (res.ec == std::errc::result_out_of_range) {
        x = wholeDigits ? HUGE_VAL : 0.0;
    }
    return true;
}

std::int32_t MinusOne(std::int32_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) - 1u);
}

// Month and year are 32-bit integers; a written value beyond that range
// names no date, rather than wrapping around into some other year.
bool FitsInt32(double x) {
    return x < 2147483648.0;
}

void StoreField(TimeFields& r, int position, double x) {
    switch (position) {
    case 0:
        r.sec = x;
        break;
    case 1:
        r.min = x;
        break;
    case 2:
        r.hour = x;
        break;
    case 3:
        r.day = x;
        break;
    case 4:
        r.month = TruncateToInt32(x);
        break;
    default:
        r.year = TruncateToInt32(x);
        break;
    }
}

std::string Num(double x) {
    return FormatNumber(x, -1, 0);
}

// The six-field text of a moment whose calendar fields are r.
std::string FormatMoment(double magnitude, TimeFields r) {
    // Outside the calendar there is no date to write: the magnitude is
    // written as plain seconds, which reads back to the same value. So is
    // the calendar's last year, whose written number 2^31 no year field can
    // hold.
    if (!IsCalendarMoment(magnitude) || r.year == std::numeric_limits<std::int32_t>::max()) {
        return Num(magnitude);
    }
    // Seconds within half a unit of the tenth decimal below a whole minute
    // would be written "60", which no date may hold (the text would read as
    // 0): write the minute they round up to instead.
    if (Num(r.sec) == "60") {
        SecondsToCalendar(r, magnitude + (60.0 - r.sec));
    }
    return Num(static_cast<double>(r.year) + 1.0) + ":" + Num(static_cast<double>(r.month) + 1.0) +
           ":" + Num(r.day + 1.0) + ":" + Num(r.hour) + ":" + Num(r.min) + ":" + Num(r.sec);
}

} // namespace

CTimeValue& CTimeValue::Assign(const CTimeValue& other) {
    m_seconds = other.m_seconds;
    return *this;
}

CTimeValue& CTimeValue::SetRaw(double seconds) {
    m_seconds = seconds;
    return *this;
}

CTimeValue& CTimeValue::Add(const CTimeValue& other) {
    m_seconds = other.m_seconds + m_seconds;
    return *this;
}

CTimeValue& CTimeValue::Subtract(const CTimeValue& other) {
    m_seconds = m_seconds - other.m_seconds;
    return *this;
}

CTimeValue& CTimeValue::Multiply(const CTimeValue& other) {
    m_seconds = other.m_seconds * m_seconds;
    return *this;
}

CTimeValue& CTimeValue::Divide(const CTimeValue& other) {
    m_seconds = m_seconds / other.m_seconds;
    return *this;
}

int CTimeValue::IsEqual(double d) const {
    return (m_seconds == d || std::isunordered(m_seconds, d)) ? 1 : 0;
}

int CTimeValue::IsNotEqual(double d) const {
    return IsEqual(d) ? 0 : 1;
}

int CTimeValue::ForceSign(int negative) {
    if (negative == 0) {
        if (m_seconds < 0.0 || std::isnan(m_seconds)) {
            m_seconds = -m_seconds;
        }
    } else if (m_seconds > 0.0) {
        m_seconds = -m_seconds;
    }
    return 1;
}

int CTimeValue::Split(unsigned flags, TimeFields& out) const {
    double b = m_seconds;
    if (b < 0.0 || std::isnan(b)) {
        b = -b;
    }
    if (flags & TV_ABS) {
        SecondsToCalendar(out, b);
        return 1;
    }
    out = TimeFields{};
    if (std::isfinite(b)) {
        SplitUnits(flags, b, out);
    } else {
        SplitNonFinite(flags, b, out);
    }
    return 1;
}

int CTimeValue::Parse(const std::string& text) {
    if (text.empty()) {
        m_seconds = 0.0;
        return 1;
    }
    int n = 1;
    for (char c : text) {
        n += c == ':';
        if (n > kMaxFields) {
            return 0;
        }
    }
    TimeFields r;
    bool dateFits = true;
    for (int i = 0; i < n; ++i) {
        double x = 0.0;
        if (!ReadField(ExtractField(text, i, ':', 1), x)) {
            return 0;
        }
        StoreField(r, i, x);
        dateFits = dateFits && (i < 4 || FitsInt32(x));
    }
    if (n <= 4) {
        m_seconds = ((r.hour * 3600.0 + r.day * 86400.0) + r.min * 60.0) + r.sec;
    } else if (n == 6) {
        r.day = r.day - 1.0;
        r.month = MinusOne(r.month);
        r.year = MinusOne(r.year);
        m_seconds = dateFits ? CalendarToSeconds(r) : 0.0;
    }
    return 1;
}

std::string CTimeValue::Format(unsigned flags) const {
    TimeFields r;
    Split(flags, r);
    if (flags & TV_ABS) {
        return FormatMoment(std::fabs(m_seconds), r);
    }
    std::string text;
    if (flags & TV_DAY) {
        text += Num(r.day) + ":";
    }
    if (flags & TV_HOUR) {
        text += Num(r.hour);
    }
    if (flags & (TV_DAY | TV_HOUR)) {
        text += ":";
    }
    if (flags & TV_MIN) {
        text += Num(r.min);
    }
    if (flags & (TV_DAY | TV_HOUR | TV_MIN)) {
        text += ":";
    }
    if (flags & TV_SEC) {
        text += Num(r.sec);
    }
    return text;
}
