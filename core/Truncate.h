#pragma once

#include <cstdint>

// The one place where a double becomes an integer. Truncates toward zero
// through a signed 64-bit integer, and is defined for every double: NaN, the
// infinities and anything outside the 64-bit range give INT64_MIN, which is
// what the x86 conversion instruction answers for them.
std::int64_t TruncateToInt64(double x);

// The low 32 bits of TruncateToInt64, as a signed 32-bit integer (two's
// complement wrap-around, never undefined).
std::int32_t TruncateToInt32(double x);
