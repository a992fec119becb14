#pragma once

#include <cstdint>

// Unit flags: which units a value is broken down into. Bits other than these
// five are ignored; TV_ABS overrides the other four.
inline constexpr unsigned TV_SEC = 0x01;
inline constexpr unsigned TV_MIN = 0x02;
inline constexpr unsigned TV_HOUR = 0x04;
inline constexpr unsigned TV_DAY = 0x08;
inline constexpr unsigned TV_ABS = 0x10;

// A value broken down into units, or into calendar fields. In calendar use
// year, month and day count from 0 (year 0 is written year 1) and weekday 0
// is Sunday.
struct TimeFields {
    double sec = 0.0;
    double min = 0.0;
    double hour = 0.0;
    double day = 0.0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    std::int32_t weekday = 0;
};
