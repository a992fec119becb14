#pragma once

// The conversions of a double that the core needs from the C++ library and
// that not every C++ library has: decimal text to double, the scientific
// text of a double, and the bits of a double. The standard library does all
// three where it has them (<charconv> for floating point, std::bit_cast).
// Where it has not (Emscripten's libc++), fast_float reads, the C
// library's printf writes and the compiler's builtin gives the bits, with
// the same results bit for bit (tests/core/FloatConversionTest.cpp, run on
// every build). ZEITEL_FLOAT_CONVERSION_FALLBACK chooses the second way on
// any build, so that its test can run natively too.

#include <version>

#include <charconv>
#include <cstddef>
#include <system_error>

#if defined(__cpp_lib_to_chars) && !defined(ZEITEL_FLOAT_CONVERSION_FALLBACK)
#define ZEITEL_FLOAT_CONVERSION_STD 1
#else
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fast_float/fast_float.h>
#include <string>
#endif

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

// The bits of a value as another type of the same size: std::bit_cast.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

#if !defined(ZEITEL_FLOAT_CONVERSION_STD)
namespace float_conversion_detail {

// fast_float answers a number beyond the double range with infinity, and
// one too small with zero, where std::from_chars reports the range error;
// the text itself tells whether infinity or zero was written.
inline bool OutOfRange(const char* first, const char* end, double value) {
    if (std::isinf(value)) {
        const char* p = first + (first != end && *first == '-');
        return p == end || (*p != 'i' && *p != 'I');
    }
    if (value != 0.0)
        return false;
    for (const char* p = first; p != end && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '1' && *p <= '9')
            return true;
    return false;
}

} // namespace float_conversion_detail
#endif

// std::from_chars(first, last, value) for a double in the general format:
// locale-independent, correctly rounded; out of range it reports
// std::errc::result_out_of_range and leaves value as it was.
inline std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
#if defined(ZEITEL_FLOAT_CONVERSION_STD)
    return std::from_chars(first, last, value);
#else
    double read = 0.0;
    const auto result = fast_float::from_chars(first, last, read);
    if (result.ec != std::errc())
        return {result.ptr, result.ec};
    if (float_conversion_detail::OutOfRange(first, result.ptr, read))
        return {result.ptr, std::errc::result_out_of_range};
    value = read;
    return {result.ptr, std::errc()};
#endif
}

// std::to_chars(first, last, value, std::chars_format::scientific,
// precision): precision digits after the point, correctly rounded, the
// exponent with a sign and at least two digits ("1.2500000000000000e+01").
inline std::to_chars_result WriteScientific(char* first, char* last, double value, int precision) {
#if defined(ZEITEL_FLOAT_CONVERSION_STD)
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#else
    // printf writes exactly this form, with '.' in every locale of a C
    // library that has no other decimal mark (musl, Emscripten's), and a
    // terminating NUL: into a buffer of its own, then copied.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    std::string longer;
    const char* text = buffer;
    if (length >= static_cast<int>(sizeof buffer)) {
        longer.resize(static_cast<std::size_t>(length));
        std::snprintf(longer.data(), longer.size() + 1, "%.*e", precision, value);
        text = longer.data();
    }
    if (length < 0 || length > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
#endif
}
