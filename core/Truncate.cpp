#include "core/Truncate.h"

#include <limits>

std::int64_t TruncateToInt64(double x) {
    // 2^63 is exact as a double; every double in [-2^63, 2^63) truncates to a
    // representable value. NaN fails both comparisons.
    constexpr double kLimit = 9223372036854775808.0;
    if (x >= -kLimit && x < kLimit) {
        return static_cast<std::int64_t>(x);
    }
    return std::numeric_limits<std::int64_t>::min();
}

std::int32_t TruncateToInt32(double x) {
    // Modular narrowing: defined for every value since C++20.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncateToInt64(x)));
}
