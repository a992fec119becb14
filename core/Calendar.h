#pragma once

#include "core/TimeFields.h"

#include <cstdint>

// The calendar of absolute moments: seconds since 00:00:00 on 1 January of
// written year 1, every written year divisible by 4 a leap year (no century
// rule), second 0 a Sunday. Year and month count from 0.

inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kSecondsPerYear = 31536000.0;       // 365 days
inline constexpr double kSecondsPerFourYears = 126230400.0; // 1461 days

// Days in month (0 = January) of year (0 = written year 1).
int MonthLength(std::int32_t month, std::int32_t year);

// Whether x has calendar fields: a moment from 0 up to (not including) 2^29
// four-year cycles, about 6.8e16 seconds, the last whose year fits the
// record's signed 32-bit field. NaN, negative values and infinities do not.
bool IsCalendarMoment(double seconds);

// Fills out with the calendar fields of x. Returns 0 and leaves out untouched
// when x has none (see IsCalendarMoment), else 1.
int SecondsToCalendar(TimeFields& out, double x);

// The moment that the calendar fields of in name (weekday ignored), or 0.0
// when any field is out of range.
double CalendarToSeconds(const TimeFields& in);
